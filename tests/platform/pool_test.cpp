/*
 * Drives the memory pool beside a simple model of its placement policy and demands that both agree
 * on addresses and on the free list. The model keeps one flag per unit and derives its gaps
 * afresh, while the pool stores them as linked headers inside its own buffer. Each random step
 * changes the model, makes the same request of the pool and compares the two. Further cases cover
 * small or misaligned buffers and requests that must change nothing.
 */
#include <gtest/gtest.h>
#include <ozve/platform.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "platform/arithmetic.h"
#include "tests/support/guarded_memory.h"

namespace ozve::test {
namespace {

constexpr int kHeaderBytes = 16;
constexpr int kUnitBytes = 32;

// A block's header and payload, rounded up to whole units: 16 bytes give 63 / 32 = 1 unit, 17 give
// 64 / 32 = 2.
int unitsFor(size_t size) { return int(size + 47) / kUnitBytes; }

// The pool's policy, on a plain map of which units are in use.
class Model {
public:
    struct Gap {
        int start, units;
    };

    explicit Model(int units) : used_(units) {}

    // The top region, which may be empty, and then the gaps from the highest down.
    std::vector<Gap> gaps() const {
        std::vector<Gap> found = {{int(used_.size()), 0}};
        for (int unit = int(used_.size()) - 1; unit >= 0; --unit) {
            if (used_[unit]) continue;
            // A free unit that touches the last region extends it, and one below a used unit opens
            // another. With only unit 1 of four in use, {4, 0} grows to {2, 2}, and then {0, 1} is
            // added.
            if (found.back().start != unit + 1) found.push_back({});
            found.back() = {unit, found.back().units + 1};
        }
        return found;
    }

    // The first unit, or -1.
    int allocate(int units) {
        for (const Gap& gap : gaps()) {
            if (gap.units < units) continue;
            // A request takes the low end of its gap, so what remains of the gap lies above it.
            std::fill_n(used_.begin() + gap.start, units, true);
            return gap.start;
        }
        return -1;
    }

    void release(int start, int units) { std::fill_n(used_.begin() + start, units, false); }

    int resize(int start, int units, int newUnits) {
        if (newUnits <= units) {
            release(start + newUnits, units - newUnits);
            return start;
        }
        // The old units stay in use until new ones are found, so the two never overlap, and a
        // refusal leaves the block as it was.
        const int moved = allocate(newUnits);
        if (moved >= 0) release(start, units);
        return moved;
    }

private:
    std::vector<bool> used_;
};

// The pool's header, and each free block's, is a run of units and then a link to the next lower free block.
void expectFreeList(const uint8_t* pool, const Model& model) {
    const uint8_t* header = pool;
    const auto gaps = model.gaps();
    for (size_t i = 0; i < gaps.size(); ++i) {
        // The last header must link to a run of zero units at 0.
        const Model::Gap next = i + 1 < gaps.size() ? gaps[i + 1] : Model::Gap{};
        using Header = std::array<int, 4>;
        ASSERT_EQ(loadUnaligned<Header>(header), (Header{gaps[i].start, gaps[i].units, next.start, next.units}));
        header = pool + kHeaderBytes + next.start * kUnitBytes;
    }
}

TEST(Pool, FollowsTheModelThroughRandomUse) {
    constexpr int kUnits = 96;
    const GuardedMemory memory(kHeaderBytes + kUnits * kUnitBytes);
    MMemMgr* pool = MMemMgrCreate(memory.data(), memory.size());
    // Unit 0 lies behind the pool's header, and its payload behind the block's own.
    uint8_t* firstBlock = memory.data() + 2 * kHeaderBytes;
    Model model(kUnits);

    struct {
        uint8_t* bytes = nullptr;
        size_t size = 0;
    } slots[24];
    std::mt19937 random(1);
    int refusals = 0;
    for (int step = 0; step < 5000 && !HasFailure(); ++step) {
        const auto mark = uint8_t(random() % std::size(slots));
        auto& [bytes, size] = slots[mark];
        const int start = bytes ? int(bytes - firstBlock) / kUnitBytes : -1;
        if (bytes && random() % 2) {
            model.release(start, unitsFor(size));
            MMemFree(pool, std::exchange(bytes, nullptr));
            size = 0;
        } else {
            const size_t wanted = 1 + random() % 300;
            const int unit =
                bytes ? model.resize(start, unitsFor(size), unitsFor(wanted)) : model.allocate(unitsFor(wanted));
            auto* block = static_cast<uint8_t*>(bytes ? MMemRealloc(pool, bytes, wanted) : MMemAlloc(pool, wanted));
            ASSERT_EQ(block, unit < 0 ? nullptr : firstBlock + unit * kUnitBytes) << "step " << step;
            refusals += !block;
            if (block) {
                // A new block has a size of 0 here, so only a resized one has old bytes to keep.
                const size_t kept = std::min(size, wanted);
                ASSERT_EQ(size_t(std::count(block, block + kept, mark)), kept) << "step " << step;
                bytes = static_cast<uint8_t*>(MMemSet(block, mark, size = wanted));
            }
        }
        expectFreeList(memory.data(), model);
    }
    EXPECT_GT(refusals, 50);
    MMemMgrDestroy(pool);
}

TEST(Pool, FitsIntoItsBuffer) {
    alignas(4) uint8_t buffer[64];
    // The pool starts at the next multiple of 4, so offset 1 loses three bytes: 51 leave 48, just
    // a header and one unit, and 50 leave 47.
    const struct {
        int offset;
        size_t size;
        bool isPool, holdsOneUnit;
    } cases[] = {{0, 48, true, true},  {0, 47, true, false},  {1, 50, true, false}, {1, 51, true, true},
                 {0, 20, true, false}, {0, 19, false, false}, {1, 2, false, false}, {0, SIZE_MAX, false, false}};
    for (const auto& [offset, size, isPool, holdsOneUnit] : cases) {
        MMemMgr* pool = MMemMgrCreate(buffer + offset, size);
        EXPECT_EQ(static_cast<void*>(pool), isPool ? buffer + 4 * offset : nullptr) << size;
        EXPECT_EQ(MMemAllocStatic(pool, 17), nullptr);
        EXPECT_EQ(MMemAllocStatic(pool, 16) != nullptr, holdsOneUnit) << size;
    }
    EXPECT_EQ(MMemMgrCreate(nullptr, 100), nullptr);
}

TEST(Pool, RefusesEmptyAndOverflowingRequestsWithoutAChange) {
    std::array<uint32_t, 64> buffer{};
    MMemMgr* pool = MMemMgrCreate(buffer.data(), sizeof buffer);
    void* block = MMemAlloc(pool, 100);
    const auto before = buffer;
    // Adding 47 to UINT32_MAX - 10 in 32 bits, or to SIZE_MAX - 10, would wrap to 36, which passes
    // for one unit.
    for (const size_t size : {size_t{0}, size_t{UINT32_MAX} - 10, SIZE_MAX - 10, SIZE_MAX}) {
        EXPECT_EQ(MMemAlloc(pool, size), nullptr);
        EXPECT_EQ(MMemRealloc(pool, block, size), nullptr);
    }
    EXPECT_EQ(MMemRealloc(pool, nullptr, 10), nullptr);
    MMemFree(pool, nullptr);

    // 1000 bytes exceed the 256 of the buffer, so they have to come from elsewhere.
    void* huge = MHugeMemReAlloc(pool, MHugeMemAlloc(pool, 10), 1000);
    EXPECT_NE(MHugeMemLock(pool, huge), nullptr);
    MHugeMemFree(pool, huge);
    EXPECT_EQ(buffer, before);
}

}  // namespace
}  // namespace ozve::test
