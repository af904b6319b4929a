/*
 * Exercises streams over a caller's fixed buffer and streams that own a growing one. The growing
 * kind is run through random steps next to a vector and a position that model it, and must agree
 * after each step. The copy test repeats its work while allocations fail, and the last test fixes
 * what null streams and negative sizes return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "platform/stream.h"
#include "tests/support/allocations.h"
#include "tests/support/guarded_memory.h"

namespace ozve::test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes noise(size_t count, unsigned seed) {
    Bytes bytes(count);
    std::ranges::generate(bytes, std::minstd_rand(seed));
    return bytes;
}

TEST(MemoryStream, StaysWithinACallersBuffer) {
    const GuardedMemory memory(100);
    const OwnedStream owner(MStreamOpenFromMemoryBlock(memory.data(), 100));
    MStream* stream = owner.get();
    Bytes bytes(150, 7);
    EXPECT_EQ(MStreamGetSize(stream), 100);
    EXPECT_EQ(KvoStreamMemSetPos(stream, 90), 0);
    // Only 10 of the 20 bytes fit between position 90 and the end at 100.
    EXPECT_EQ(MStreamWrite(stream, bytes.data(), 20), 10);
    // Seeks beyond either end succeed and stop at that end, while an unknown origin returns 1 and
    // moves nothing.
    EXPECT_EQ(MStreamSeek(stream, MSTREAM_CURRENT, INT32_MAX), 0);
    EXPECT_EQ(MStreamSeek(stream, 3, 0), 1);
    EXPECT_EQ(MStreamTell(stream), 100);
    EXPECT_EQ(MStreamSeek(stream, MSTREAM_END, INT32_MIN), 0);
    EXPECT_EQ(MStreamRead(stream, bytes.data(), -1), 0);
    EXPECT_EQ(MStreamWrite(stream, bytes.data(), -1), 0);
    EXPECT_EQ(MStreamRead(stream, bytes.data(), 150), 100);
    // The read replaces 100 of the 150 sevens: 90 zeros from the untouched part and the ten sevens
    // written above.
    EXPECT_EQ(std::ranges::count(bytes, 0), 90);
}

TEST(MemoryStream, GrowsLikeAVector) {
    for (const int hint : {0, 100, 1 << 20}) {
        const OwnedStream owner(MStreamOpenFromMemoryBlock(nullptr, hint));
        MStream* stream = owner.get();
        Bytes model;
        int position = 0;
        // Seeded with the hint, so a failure repeats on the next run.
        std::mt19937 random(hint);
        for (int step = 0; step < 200; ++step) {
            const int count = std::array{100, 16384, int(random() % 40000)}[random() % 3];
            const int size = int(model.size());
            Bytes bytes = noise(count, step + 1);
            switch (random() % 4) {
            case 0:
                ASSERT_EQ(MStreamWrite(stream, bytes.data(), count), count);
                // A write inside the contents overwrites and lengthens only past the end: with
                // size 300 and position 250, 100 bytes give 350.
                model.resize(std::max(size, position + count));
                std::ranges::copy(bytes, model.begin() + position);
                position += count;
                break;
            case 1:
                // Cut to what was really read, since a read near the end comes back short.
                bytes.resize(MStreamRead(stream, bytes.data(), count));
                ASSERT_EQ(bytes, Bytes(model.begin() + position, model.begin() + std::min(size, position + count)));
                position += int(bytes.size());
                break;
            default:
                const int origin = int(random() % 3), offset = random() % 2 ? count : -count;
                ASSERT_EQ(MStreamSeek(stream, origin, offset), 0);
                // The origins index this array: 0 is the start, 1 the end, 2 the current position.
                position = std::clamp(std::array{0, size, position}[origin] + offset, 0, size);
            }
            ASSERT_EQ(std::pair(MStreamTell(stream), MStreamGetSize(stream)), std::pair(position, int(model.size())));
        }
    }
}

TEST(MemoryStream, OnlyShrinksWhenItsSizeIsSet) {
    const OwnedStream owner(MStreamOpenFromMemoryBlock(nullptr, 100));
    MStream* stream = owner.get();
    Bytes bytes(300);
    ASSERT_EQ(MStreamWrite(stream, bytes.data(), 300), 300);
    EXPECT_EQ(MStreamSetSize(stream, 50), 50);
    EXPECT_EQ(MStreamSetSize(stream, 500), 50);
    // Shrinking leaves the position beyond the new end, where reads give nothing until a seek.
    EXPECT_EQ(MStreamTell(stream), 300);
    EXPECT_EQ(MStreamRead(stream, bytes.data(), 300), 0);
    MStreamSeek(stream, MSTREAM_BEGIN, 0);
    EXPECT_EQ(MStreamRead(stream, bytes.data(), 300), 50);
    EXPECT_EQ(MStreamSetSize(stream, -1), 0);
}

TEST(MemoryStream, CopiesWhatMemoryAllows) {
    Bytes source = noise(150'000, 1);
    failEachAllocation([&](const AllocationWatch& watch) {
        const OwnedStream src(MStreamOpenFromMemoryBlock(source.data(), int(source.size())));
        const OwnedStream dst(MStreamOpenFromMemoryBlock(nullptr, 0));
        const int copied = MStreamCopy(src.get(), dst.get(), 140'000);
        // The copy is complete exactly when no allocation failed.
        EXPECT_EQ(copied == 140'000, !watch.hasFailedOne());

        Bytes bytes(source.size());
        MStreamSeek(dst.get(), MSTREAM_BEGIN, 0);
        bytes.resize(MStreamRead(dst.get(), bytes.data(), int(bytes.size())));
        // A copy that stopped early must have reported its true length, with a matching prefix of
        // the source.
        EXPECT_EQ(bytes, Bytes(source.begin(), source.begin() + copied));
    });

    const OwnedStream src(MStreamOpenFromMemoryBlock(source.data(), 10));
    const OwnedStream dst(MStreamOpenFromMemoryBlock(nullptr, 0));
    EXPECT_EQ(MStreamCopy(src.get(), dst.get(), -1), 0);
    // The refused copy above did not move the source, so all 10 bytes are still there.
    EXPECT_EQ(MStreamCopy(src.get(), dst.get(), INT32_MAX), 10);
}

TEST(Stream, RefusesNullAndNegativeSizes) {
    uint8_t byte = 0;
    EXPECT_EQ(MStreamOpenFromMemoryBlock(&byte, -1), nullptr);
    EXPECT_EQ(MStreamOpenFromMemoryBlock(nullptr, -16), nullptr);
    for (const int result : {MStreamRead(nullptr, &byte, 1), MStreamWrite(nullptr, &byte, 1), MStreamFlush(nullptr),
                             MStreamClose(nullptr), KvoStreamMemClose(nullptr), MStreamClose64(nullptr)})
        EXPECT_EQ(result, 0);
    // The type is spelled out because int and int64_t results are mixed, from which no common type
    // could be deduced.
    for (const int64_t result : std::initializer_list<int64_t>{
             MStreamSeek(nullptr, 0, 0), MStreamTell(nullptr), MStreamGetSize(nullptr), MStreamSetSize(nullptr, 0),
             MStreamRead64(nullptr, &byte, 1), MStreamWrite64(nullptr, &byte, 1), MStreamSeek64(nullptr, 0, 0),
             MStreamTell64(nullptr), MStreamGetSize64(nullptr), MStreamFileGetSize64W(nullptr)})
        EXPECT_EQ(result, -1);
}

}  // namespace
}  // namespace ozve::test
