// A heap inside a caller's buffer: a header, then units of 32 bytes. Blocks are cut from the low end of the untouched
// top region. Freed ones form a list from the highest down, in which no block touches another or the top.

#include <ozve/platform/memory.h>

#include <cstring>
#include <new>

namespace ozve {
namespace {

constexpr uint32_t kUnitBytes = 32;
constexpr size_t kMaxPoolBytes = INT32_MAX;

}  // namespace

// Consecutive units. As a link of the free list, an empty run ends the list.
struct UnitRun {
    uint32_t start;
    uint32_t units;

    uint32_t end() const { return start + units; }
    bool empty() const { return units == 0; }
};

// What stands in front of the bytes that the caller is given.
struct PoolBlock {
    UnitRun run;
    UnitRun next;  // the next lower free block; empty while the block is in use
};

}  // namespace ozve

struct MMemMgr {
    ozve::UnitRun top;
    ozve::UnitRun firstFree;
};

namespace ozve {
namespace {

PoolBlock& blockAt(MMemMgr& pool, uint32_t unit) {
    return *reinterpret_cast<PoolBlock*>(reinterpret_cast<uint8_t*>(&pool + 1) + size_t{unit} * kUnitBytes);
}

PoolBlock& blockOf(void* contents) { return static_cast<PoolBlock*>(contents)[-1]; }

// A size that no pool can hold takes more units than any pool has.
uint32_t unitsFor(size_t size) {
    return size > kMaxPoolBytes ? UINT32_MAX : uint32_t((size + sizeof(PoolBlock) + kUnitBytes - 1) / kUnitBytes);
}

// Takes `units` off the low end of `run` as a block in use, and returns its contents.
void* cutBlock(MMemMgr& pool, UnitRun& run, uint32_t units) {
    PoolBlock& block = blockAt(pool, run.start) = {{run.start, units}, {}};
    run = {run.start + units, run.units - units};
    return &block + 1;
}

// Takes the block that `link` leads to out of the free list, and wipes its header.
UnitRun unlinkFree(MMemMgr& pool, UnitRun& link) {
    const UnitRun run = link;
    PoolBlock& block = blockAt(pool, run.start);
    link = block.next;
    block = {};
    return run;
}

void linkFree(MMemMgr& pool, UnitRun& link, UnitRun run) {
    blockAt(pool, run.start) = {run, link};
    link = run;
}

void release(MMemMgr& pool, UnitRun run) {
    blockAt(pool, run.start) = {};

    UnitRun* link = &pool.firstFree;
    while (!link->empty() && link->start > run.end())
        link = &blockAt(pool, link->start).next;

    if (!link->empty() && link->start == run.end()) run.units += unlinkFree(pool, *link).units;
    if (!link->empty() && link->end() == run.start) {
        const UnitRun below = unlinkFree(pool, *link);
        run = {below.start, below.units + run.units};
    }

    if (run.end() == pool.top.start) {
        pool.top = {run.start, run.units + pool.top.units};
    } else {
        linkFree(pool, *link, run);
    }
}

}  // namespace
}  // namespace ozve

using namespace ozve;

MMemMgr* MMemMgrCreate(void* buffer, size_t size) {
    const size_t skipped = -reinterpret_cast<uintptr_t>(buffer) % alignof(MMemMgr);
    if (!buffer || size < skipped + sizeof(MMemMgr)) return nullptr;
    const size_t usable = (size - skipped - sizeof(MMemMgr)) & ~(alignof(MMemMgr) - 1);
    if (usable == 0 || usable > kMaxPoolBytes) return nullptr;
    return new (static_cast<uint8_t*>(buffer) + skipped) MMemMgr{.top = {0, uint32_t(usable / kUnitBytes)}};
}

void MMemMgrDestroy(MMemMgr*) {}

void* MMemAllocStatic(MMemMgr* pool, size_t size) {
    if (!pool || size == 0) return nullptr;
    const uint32_t units = unitsFor(size);
    if (pool->top.units >= units) return cutBlock(*pool, pool->top, units);

    for (UnitRun* link = &pool->firstFree; !link->empty(); link = &blockAt(*pool, link->start).next) {
        if (link->units < units) continue;
        UnitRun rest = unlinkFree(*pool, *link);
        void* contents = cutBlock(*pool, rest, units);
        if (!rest.empty()) linkFree(*pool, *link, rest);
        return contents;
    }
    return nullptr;
}

void MMemFreeStatic(MMemMgr* pool, void* block) {
    if (pool && block) release(*pool, blockOf(block).run);
}

void* MMemReallocStatic(MMemMgr* pool, void* block, size_t size) {
    if (!pool || !block || size == 0) return nullptr;
    const uint32_t units = unitsFor(size);
    UnitRun run = blockOf(block).run;
    if (units <= run.units) {
        cutBlock(*pool, run, units);
        if (!run.empty()) release(*pool, run);
        return block;
    }

    void* larger = MMemAllocStatic(pool, size);
    if (!larger) return nullptr;
    std::memcpy(larger, block, size_t{run.units} * kUnitBytes - sizeof(PoolBlock));
    release(*pool, run);
    return larger;
}
