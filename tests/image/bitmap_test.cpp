/*
 * Checks how a bitmap's planes are laid out, allocated, refused and released. A request is a
 * bitmap header with a format, a size and optional pitches; the allocation call fills in pitches
 * and plane addresses, which are compared with worked values. An allocation watch measures the
 * blocks and can make a chosen allocation fail, so the failure paths run through the same calls as
 * the successful ones.
 */
#include "image/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "tests/support/allocations.h"

namespace ozve::test {
namespace {

using Pitches = std::array<int32_t, 3>;

MBitmap describe(MPixelFormat format, int width, int height, Pitches pitches = {}) {
    return {format, width, height, {pitches[0], pitches[1], pitches[2]}};
}

TEST(MBitmapAlloc, LaysOutZeroedPlanesInOneBlock) {
    // An offset left at 0 means that the plane must be null. I420 at 100 x 50 has 112 x 64 = 7168
    // bytes of luma and 56 x 32 = 1792 in each chroma plane, hence 8960 and 10752. One missing
    // pitch makes all three fall back to the defaults. In NV21 plane 1 starts one byte after plane
    // 2.
    const struct {
        MBitmap request;
        Pitches pitches;
        size_t bytes;
        ptrdiff_t plane1 = 0, plane2 = 0;
    } cases[] = {
        {describe(MPF_RGB24, 5, 3), {16}, 48},
        {describe(MPF_RGB24, 5, 3, {15, 7, 7}), {15}, 45},
        {describe(MPF_RGB565, 3, 1), {8}, 8},
        {describe(MPF_RGBA32, 3, 2), {12}, 24},
        {describe(MPF_UYVY, 3, 2), {8}, 16},
        {describe(MPF_INDEXED8, 5, 2), {8}, 16},
        {describe(MPF_GREY8, 10, 10), {16}, 256},
        {describe(MPF_I420, 100, 50), {112, 56, 56}, 10752, 7168, 8960},
        {describe(MPF_I420, 100, 50, {128, 64, 0}), {112, 56, 56}, 10752, 7168, 8960},
        {describe(MPF_I420, 5, 5, {5, 3, 4}), {5, 3, 4}, 136, 80, 104},
        {describe(MPF_I422, 5, 5), {16, 8, 8}, 512, 256, 384},
        {describe(MPF_I440, 5, 5), {16, 16, 16}, 512, 256, 384},
        {describe(MPF_I444 | MPF_BT601_FULL, 5, 5), {16, 16, 16}, 768, 256, 512},
        {describe(MPF_NV21, 100, 50), {112, 112, 112}, 10752, 7169, 7168},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &expected - cases);
        const AllocationWatch watch;
        MBitmap bitmap = expected.request;
        ASSERT_EQ(MBitmapAlloc(&bitmap), ZVE_OK);
        EXPECT_EQ(std::to_array(bitmap.pitch), expected.pitches);
        // This has to stop the test on a mismatch, because the next line reads that many bytes.
        ASSERT_EQ(watch.peakBytes(), expected.bytes);
        EXPECT_EQ(size_t(std::count(bitmap.plane[0], bitmap.plane[0] + expected.bytes, 0)), expected.bytes);
        EXPECT_EQ(bitmap.plane[1], expected.plane1 ? bitmap.plane[0] + expected.plane1 : nullptr);
        EXPECT_EQ(bitmap.plane[2], expected.plane2 ? bitmap.plane[0] + expected.plane2 : nullptr);
        EXPECT_EQ(MBitmapFree(&bitmap), ZVE_OK);
        EXPECT_TRUE(bitmap.format == 0 && !bitmap.plane[0] && !bitmap.plane[2]);
        EXPECT_EQ(watch.liveBlocks(), 0u);
    }
}

TEST(MBitmapAlloc, RefusesWithoutAllocating) {
    // Five RGB24 pixels need 15 bytes, so a pitch of 14 is too short. The large sizes must not
    // wrap: 2^15 x 2^15 x 4 is 2^32, which is 0 in 32 bits. I444 at that size needs 3 x 2^30
    // bytes, which unsigned 32 bits could hold, and is refused all the same.
    const std::pair<MBitmap, ZVEResult> cases[] = {
        {describe(MPF_RGB24, 0, 3), ZVE_ERR_UNSUPPORTED},
        {describe(MPF_RGB24, 3, -1), ZVE_ERR_UNSUPPORTED},
        {describe(MPF_YUYV, 4, 4), ZVE_ERR_UNSUPPORTED},
        {describe(MPF_NV12, 4, 4), ZVE_ERR_UNSUPPORTED},
        {describe(MPF_I420 | MPF_BT709_FULL, 4, 4), ZVE_ERR_UNSUPPORTED},
        {describe(MPF_RGB24, 5, 3, {14}), ZVE_ERR_INVALID},
        {describe(MPF_RGB24, 5, 3, {-16}), ZVE_ERR_INVALID},
        {describe(MPF_I420, 5, 5, {5, 3, 2}), ZVE_ERR_INVALID},
        {describe(MPF_NV21, 5, 5, {5, 5, 5}), ZVE_ERR_INVALID},
        {describe(MPF_RGBA32, 1 << 30, 1), ZVE_ERR_NO_MEMORY},
        {describe(MPF_RGBA32, 1 << 15, 1 << 15), ZVE_ERR_NO_MEMORY},
        {describe(MPF_I444, 1 << 15, 1 << 15), ZVE_ERR_NO_MEMORY},
        {describe(MPF_I444, INT32_MAX, INT32_MAX, {INT32_MAX, INT32_MAX, INT32_MAX}), ZVE_ERR_NO_MEMORY},
    };
    const AllocationWatch watch;
    for (auto [bitmap, result] : cases)
        EXPECT_EQ(MBitmapAlloc(&bitmap), result) << std::hex << bitmap.format;
    EXPECT_EQ(MBitmapAlloc(nullptr), ZVE_ERR_INVALID);
    EXPECT_EQ(MBitmapFree(nullptr), ZVE_ERR_INVALID);
    EXPECT_EQ(UTIL_MBitmapCreate(-4, -4, MPF_GREY8), nullptr);
    EXPECT_EQ(UTIL_MBitmapCreate(1 << 15, 1 << 15, MPF_RGBA32), nullptr);
    EXPECT_EQ(watch.count(), 0);
}

TEST(MBitmapAlloc, ReleasesTheOldPlanesOnlyOnceItHasNewOnes) {
    // With this argument the second allocation is the one that fails; the first and third succeed.
    const AllocationWatch watch(1);
    MBitmap bitmap = describe(MPF_RGB24, 4, 4);
    ASSERT_EQ(MBitmapAlloc(&bitmap), ZVE_OK);
    const uint8_t* old = bitmap.plane[0];
    EXPECT_EQ(MBitmapAlloc(&bitmap), ZVE_ERR_NO_MEMORY);
    // After a failure the bitmap still holds its old planes, so the caller can go on using and
    // freeing them.
    EXPECT_EQ(bitmap.plane[0], old);
    EXPECT_EQ(MBitmapAlloc(&bitmap), ZVE_OK);
    EXPECT_EQ(watch.liveBlocks(), 1u);
    EXPECT_EQ(MBitmapFree(&bitmap), ZVE_OK);
}

TEST(MBitmapCreate, MakesOnePlaneOrNothing) {
    // Rows of 7 and 21 bytes are padded to 8 and 24. NV21 still yields a bitmap, but its pitch is
    // 0, so the count of zero bytes covers nothing.
    for (const auto& [format, pitch] : {std::pair{MPF_GREY8, 8}, {MPF_RGB24, 24}, {MPF_NV21, 0}}) {
        failEachAllocation([format = format, pitch = pitch](const AllocationWatch& watch) {
            MBitmap* bitmap = UTIL_MBitmapCreate(7, 2, format);
            ASSERT_EQ(bitmap == nullptr, watch.hasFailedOne());
            if (bitmap) {
                EXPECT_EQ(std::to_array(bitmap->pitch), Pitches{pitch});
                EXPECT_EQ(std::count(bitmap->plane[0], bitmap->plane[0] + 2 * pitch, 0), 2 * pitch);
            }
            UTIL_MBitmapFree(bitmap);
        });
    }
}

TEST(MBitmapCreate, GivesASideOfNoPixelsAPlaneAllTheSame) {
    // MBitmapAlloc refuses a side of 0, but here it gives a bitmap whose plane is not null.
    for (const auto& [width, height, pitch] : {std::array{0, 0, 0}, {0, 5, 0}, {5, 0, 16}}) {
        MBitmap* bitmap = UTIL_MBitmapCreate(width, height, MPF_RGB24);
        ASSERT_NE(bitmap, nullptr) << width << " x " << height;
        EXPECT_EQ(std::tuple(bitmap->width, bitmap->height, bitmap->pitch[0]), std::tuple(width, height, pitch));
        EXPECT_NE(bitmap->plane[0], nullptr);
        UTIL_MBitmapFree(bitmap);
    }
}

TEST(OwnedBitmap, FreesItsPlanesOnceHoweverItIsMoved) {
    failEachAllocation([](const AllocationWatch&) {
        OwnedBitmap first;
        OwnedBitmap second;
        if (first.allocate(MPF_I420, 6, 6) != ZVE_OK || second.allocatePacked(MPF_GREY8, 3, 3) != ZVE_OK) return;
        const uint8_t* row = first.row(2, 1);
        second = std::move(first);
        const OwnedBitmap third = std::move(second);
        // Chroma rows are 8 bytes apart at this width, so row 2 of plane 1 starts 16 bytes in. Its
        // address must survive both moves.
        EXPECT_EQ(third->plane[1] + 16, row);
    });
}

}  // namespace
}  // namespace ozve::test
