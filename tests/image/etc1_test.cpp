/*
 * Tests ETC1 decoding, encoding, cropping and merging against blocks worked out by hand and
 * against the codec's own block routines. Painted or random images are wrapped in bitmaps that
 * borrow their bytes, passed through the whole-image calls, and read back as pixels or as pairs of
 * 32-bit words. The helpers check each call's result and the header it fills in, so the tests can
 * chain them. Where a merge has no simple answer, the expected block is rebuilt by decoding,
 * mixing the pixels and encoding again.
 */
#include <gtest/gtest.h>
#include <ozve/codecs.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Words = std::array<uint32_t, 2>;
using Rgb = std::array<uint8_t, 3>;

constexpr uint32_t kFlipBit = 1;
constexpr uint32_t kDifferentialBit = 2;

struct Image {
    MPixelFormat format;
    int width, height;
    // A 4 x 4 block takes 8 bytes, which is half a byte for each pixel. The other formats used
    // here have 3 bytes a pixel and no padding between rows.
    Bytes bytes = Bytes(format == MPF_ETC1 ? width * height / 2 : 3 * width * height);

    // The bitmap only borrows the bytes, so the image must outlive it. Writes through it change
    // even a const Image, and the crop and merge tests rely on that to receive their output.
    MBitmap bitmap() const { return {format, width, height, {}, {const_cast<uint8_t*>(bytes.data())}}; }
    Rgb pixel(int x, int y) const {
        const uint8_t* at = &bytes[3 * (y * width + x)];
        return {at[0], at[1], at[2]};
    }
    // Takes pixel coordinates that are multiples of 4 and reads the block's 8 bytes as two
    // big-endian words. In an image 8 pixels wide, the block at (4, 4) starts at byte 2 * (4 * 8 /
    // 4 + 4) = 24, after three blocks of 8.
    Words block(int x, int y) const {
        Words words{};
        for (int i = 0; i < 8; ++i)
            words[i / 4] = words[i / 4] << 8 | bytes[2 * (y * width / 4 + x) + i];
        return words;
    }
};

template <class Paint>
Image paint(int width, int height, Paint colourAt) {
    Image image = {MPF_RGB24, width, height};
    for (int i = 0; i < width * height; ++i)
        std::ranges::copy(Rgb(colourAt(i % width, i / width)), &image.bytes[3 * i]);
    return image;
}

Image halves(Rgb first, Rgb second, bool stacked) {
    return paint(4, 4, [&](int x, int y) { return (stacked ? y : x) < 2 ? first : second; });
}

// Smooth colours, with edges in both directions.
Image landscape(int width, int height) {
    return paint(width, height, [](int x, int y) {
        // The light lies between -30 and 50, so up to 48 x 40 pixels the channels stay between 30
        // and 204 and the casts to a byte cannot wrap.
        const double light = 30 * std::sin(x * 0.4) * std::cos(y * 0.3) + (x % 13 < 6 ? 20 : 0);
        return Rgb{uint8_t(60 + 2 * x + light), uint8_t(150 - y + light), uint8_t((y % 10 < 6 ? 60 : 120) + light)};
    });
}

Image noiseTexture(int width, int height, unsigned seed) {
    Image texture = {MPF_ETC1, width, height};
    // Each byte keeps the low 8 bits of one draw. The fixed seed makes the texture repeatable, and
    // random bits bring in flipped blocks and differences that leave the range.
    std::ranges::generate(texture.bytes, std::mt19937(seed));
    return texture;
}

Image compress(const Image& image, int mode) {
    Image texture = {MPF_ETC1, image.width, image.height};
    const MBitmap src = image.bitmap();
    // Only the plane is supplied; the call has to fill in the format, size and pitch. The pitch it
    // reports is the size of the whole texture in bytes, not of one row.
    MBitmap dst = {.plane = {texture.bytes.data()}};
    EXPECT_EQ(KvoGL_Compress_ETC(&src, &dst, mode), ZVE_OK);
    EXPECT_EQ(std::tuple(dst.format, dst.width, dst.height, size_t(dst.pitch[0])),
              std::tuple(MPF_ETC1, image.width, image.height, texture.bytes.size()));
    return texture;
}

Image uncompress(const Image& texture) {
    // In the decoder's BGR24 output the first byte is red, as the blocks worked by hand show, so
    // the result can be compared byte for byte with a painted RGB24 image.
    Image image = {MPF_BGR24, texture.width, texture.height};
    const MBitmap src = texture.bitmap();
    MBitmap dst = {.format = MPF_BGR24, .plane = {image.bytes.data()}};
    EXPECT_EQ(KvoGL_Uncompress_ETC(&src, &dst), ZVE_OK);
    EXPECT_EQ(std::tuple(dst.width, dst.height, dst.pitch[0]), std::tuple(image.width, image.height, 3 * image.width));
    return image;
}

Image merge(const Image& overlay, const Image& base, MRect rect, MPoint at, float alpha, uint8_t before = 0) {
    Image merged = {MPF_ETC1, base.width, base.height};
    // Filling the destination first makes it possible to tell blocks the merge wrote from blocks
    // it left alone.
    std::ranges::fill(merged.bytes, before);
    const MBitmap dst = merged.bitmap(), over = overlay.bitmap(), under = base.bitmap();
    EXPECT_EQ(KvoGL_Merge_ETC(&dst, &over, &under, &rect, &at, alpha), ZVE_OK);
    return merged;
}

double rmsError(const Image& a, const Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.bytes.size(); ++i)
        sum += std::pow(a.bytes[i] - b.bytes[i], 2);
    return std::sqrt(sum / double(a.bytes.size()));
}

TEST(Etc1Decode, GivesBlocksWorkedByHand) {
    const Image image = uncompress(
        {MPF_ETC1,
         8,
         8,
         {// (17, 85, 255) with +-5, 17 beside (34, 102, 0) with +-47, 183. Each column has the indices 0, 1, 2, 3.
          0x12, 0x56, 0xF0, 0x3C, 0xCC, 0xCC, 0xAA, 0xAA,
          // Levels (16, 8, 31) with +-9, 29 above (19, 4, 30) with +-13, 42. Each row has the indices 0, 1, 2, 3.
          0x83, 0x44, 0xFF, 0x4F, 0xFF, 0x00, 0xF0, 0xF0,
          // Differences that leave the range: 0 - 1, 31 + 1 and 31 + 3. Every pixel adds 2.
          0x07, 0xF9, 0xFB, 0x02, 0x00, 0x00, 0x00, 0x00,
          // Grey 136, where codewords 4 and 6 subtract their larger modifiers.
          0x88, 0x88, 0x88, 0x98, 0xFF, 0xFF, 0xFF, 0xFF}});
    // Sums are clamped: at (0, 0) blue is 255 + 5 and stays 255. A level that leaves its range is
    // not wrapped to 5 bits; it is expanded first and then cut to a byte. Level 32 becomes 256 + 8
    // = 264, which leaves 8, and adding 2 gives the green 10 at (2, 7). Level 34 becomes 280,
    // which leaves 24 and gives the blue 26.
    const struct {
        int x, y;
        Rgb colour;
    } cases[] = {
        {0, 0, {22, 90, 255}},  {1, 1, {34, 102, 255}},  {0, 2, {12, 80, 250}},  {1, 3, {0, 68, 238}},
        {2, 0, {81, 149, 47}},  {3, 1, {217, 255, 183}}, {3, 2, {0, 55, 0}},     {2, 3, {0, 0, 0}},
        {4, 0, {141, 75, 255}}, {5, 1, {161, 95, 255}},  {6, 0, {123, 57, 246}}, {7, 1, {103, 37, 226}},
        {4, 2, {169, 46, 255}}, {5, 3, {198, 75, 255}},  {6, 3, {143, 20, 234}}, {7, 2, {114, 0, 205}},
        {1, 4, {2, 255, 255}},  {2, 7, {255, 10, 26}},   {5, 7, {76, 76, 76}},   {6, 4, {30, 30, 30}},
    };
    for (const auto& [x, y, colour] : cases)
        EXPECT_EQ(image.pixel(x, y), colour) << x << ", " << y;
}

TEST(Etc1Encode, GivesBlocksWorkedByHand) {
    // In 0x83808002 the red byte 0x83 is level 16 with a difference of +3. Level 19 expands to
    // 156, and adding 2 gives 158. In 0x84 the three difference bits mean -4, so the level is 12,
    // which expands to 99 and gives 101. A difference can only be -4 to 3, which is why 17 and 21
    // need the 4-bit form.
    const struct {
        Image image;
        int mode;
        Words words;
    } cases[] = {
        // Level 16 is 132: adding 2 is exact, and equal candidates leave the block unflipped.
        {halves({134, 134, 134}, {134, 134, 134}, false), KVOGL_ETC_SLOW, {0x80808002, 0}},
        // Adding and subtracting 2 are equally wrong: the lower column wins.
        {halves({132, 132, 132}, {132, 132, 132}, false), KVOGL_ETC_FAST, {0x80808002, 0xFFFF0000}},
        // Red at levels 16 and 19, then 16 and 12, can be told by a difference.
        {halves({134, 134, 134}, {158, 134, 134}, false), KVOGL_ETC_FAST, {0x83808002, 0}},
        {halves({134, 134, 134}, {101, 134, 134}, true), KVOGL_ETC_SLOW, {0x84808003, 0}},
        // At 17 and 21 it cannot: 4-bit levels 8 and 10, which are 136 and 170.
        {halves({138, 138, 138}, {172, 138, 138}, false), KVOGL_ETC_FAST, {0x8A888800, 0}},
    };
    for (const auto& [image, mode, words] : cases)
        EXPECT_EQ(compress(image, mode).block(0, 0), words) << std::hex << words[0];
}

TEST(Etc1Encode, ComesCloseAndCloserWhenSlow) {
    const Image image = landscape(48, 40);
    const Image fast = compress(image, KVOGL_ETC_FAST);
    const Image slow = compress(image, KVOGL_ETC_SLOW);
    EXPECT_LT(rmsError(image, uncompress(fast)), 13);
    EXPECT_LT(rmsError(image, uncompress(slow)), 4.5);

    // Scratch space of the right size; its blocks are overwritten before they are measured.
    Image decoded = image;
    int hueWins = 0;
    for (int y = 0; y < image.height; y += 4) {
        for (int x = 0; x < image.width; x += 4) {
            const auto encoded = [&](auto routine) {
                Words words;
                routine(image.bytes.data(), 48, 40, x, y, &words[0], &words[1]);
                return words;
            };
            // Decodes the candidate into the scratch image before measuring it, so the order in
            // which two candidates are compared does not matter.
            const auto errorOf = [&](Words words) {
                KvoGLdecompressBlockDiffFlip(words[0], words[1], decoded.bytes.data(), 48, 40, x, y);
                return KvoGLcalcBlockPerceptualErrorRGB(image.bytes.data(), decoded.bytes.data(), 48, 40, x, y);
            };
            EXPECT_EQ(fast.block(x, y), encoded(KvoGLcompressBlockDiffAveragePerceptual));
            EXPECT_EQ(fast.block(x, y)[0] & kFlipBit, 0u);

            const Words average = encoded(KvoGLcompressBlockDiffFlipAveragePerceptual);
            const Words combined = encoded(KvoGLcompressBlockDiffFlipCombinedPerceptual);
            Words best;
            KvoGLcompressBlockDiffFlipSlowPerceptual(image.bytes.data(), decoded.bytes.data(), 48, 40, x, y, &best[0],
                                                     &best[1]);
            // The slow routine keeps the better of the two candidates, and the averaged one when
            // their errors are equal, as the comparison is strict.
            EXPECT_EQ(best, errorOf(combined) < errorOf(average) ? combined : average);
            EXPECT_EQ(best, slow.block(x, y));
            hueWins += best != average;
        }
    }
    // Without a block where the hue-keeping candidate wins, the choice between the two would not
    // have been tested.
    EXPECT_GT(hueWins, 0);
}

TEST(Etc1Encode, FitsOneHalf) {
    // Around grey 100, codeword 2 is exact: +9 and -29 in the first two columns, but +29 in the second row.
    const Image image = paint(8, 4, [](int x, int y) {
        const uint8_t grey = y == 1 ? 129 : x % 2 ? 71 : 109;
        return Rgb{grey, grey, grey};
    });
    const uint8_t* pixels = image.bytes.data();
    const uint8_t base[3] = {100, 100, 100};
    uint32_t codeword = 0, msb = 0, lsb = 0;
    // The half starts at x = 4, the second block of the image. Index bits run down the columns, 4
    // to a column, with the top pixel lowest. The second column needs -29, +29, -29, -29; only -29
    // sets the high bit, which gives 1101 and so 0xD0, while both sizes of 29 set the low bit,
    // which gives 0xF0. The +29 in the first column adds the 2 in 0xF2.
    EXPECT_EQ(KvoGLtryalltables_3bittable2x4percep(pixels, 8, 4, 4, 0, base, &codeword, &msb, &lsb), 0);
    EXPECT_EQ(std::tuple(codeword, msb, lsb), std::tuple(2u, 0xD0u, 0xF2u));
    EXPECT_EQ(KvoGLtryalltables_3bittable4x2percep(pixels, 8, 4, 4, 0, base, &codeword, &msb, &lsb), 0);
    EXPECT_EQ(std::tuple(codeword, msb, lsb), std::tuple(2u, 0x1010u, 0x3232u));
    // With +-5 and 17, 109 is 4 off and the others 12.
    EXPECT_EQ(KvoGLcompressBlockWithTable2x4percep(pixels, 8, 4, 4, 0, base, 2, &msb, &lsb), 3 * 16 + 5 * 144);
    // The 2 passed as the table selects +-5 and 17, which is codeword 1 and not the codeword 2
    // found above. The upper half has 109 only twice, so six pixels are 12 off. A grey error of 4
    // costs 16 for the pixel, not 16 for each channel.
    EXPECT_EQ(KvoGLcompressBlockWithTable4x2percep(pixels, 8, 4, 4, 0, base, 2, &msb, &lsb), 2 * 16 + 6 * 144);

    // The averages are cut to whole numbers although they are returned as floats: the left half
    // sums to 798, or 99.75 a pixel, and the upper half to 876, or 109.5.
    float average[3];
    KvoGLcomputeAverageColor2x4noQuantFloat(pixels, 8, 4, 4, 0, average);
    EXPECT_EQ(average[0], 99);
    KvoGLcomputeAverageColor4x2noQuantFloat(pixels, 8, 4, 4, 0, average);
    EXPECT_EQ(average[2], 109);

    // Eight pixels differ by 1, 2 and 3, whose squares are weighted by 19, 38 and 7. These weights
    // add up to 64, so this error is on another scale than those of the table fits above.
    const Image black = halves({}, {}, false), tinted = halves({1, 2, 3}, {}, false);
    EXPECT_EQ(KvoGLcalcBlockPerceptualErrorRGB(black.bytes.data(), tinted.bytes.data(), 4, 4, 0, 0),
              8 * (19 + 38 * 4 + 7 * 9));
}

TEST(Etc1Encode, QuantisesToKeepTheHue) {
    int32_t levels[3];
    Rgb colour;
    // The nearest levels, 136 and 153, would pull these two apart; rounding all down keeps them together.
    const float nearlyGrey[3] = {144, 145, 144};
    KvoGLquantize444ColorCombinedPerceptual(nearlyGrey, levels, colour.data());
    EXPECT_EQ(colour, (Rgb{136, 136, 136}));
    // Errors of 0, +1 and -1 are the most alike.
    const float bright[3] = {255, 7, 133};
    // The neighbouring levels for 7 are 0 and 8, and for 133 they are 132 and 140. Rounding
    // everything down would give errors of 0, -7 and -1, which are further apart.
    KvoGLquantize555ColorCombinedPerceptual(bright, levels, colour.data());
    EXPECT_EQ(std::to_array(levels), (std::array{31, 1, 16}));
    EXPECT_EQ(colour, (Rgb{255, 8, 132}));
}

TEST(Etc1, RefusesUnsoundImagesWithoutWriting) {
    const Image pixels = landscape(8, 8), texture = noiseTexture(8, 8, 1), out = {MPF_RGB24, 8, 8};
    const MRect rect = {0, 0, 4, 4};
    const MPoint at = {0, 0};
    // Each entry breaks one property of a sound 8 x 8 image. Two of them defeat a check on the
    // pixel count alone: -4 x -4 has the positive product 16, and 2^16 x 2^16 is 2^32, which wraps
    // to 0 in 32 bits.
    void (*const spoilers[])(MBitmap&) = {[](MBitmap& b) { b.plane[0] = nullptr; },
                                          [](MBitmap& b) { b.format = MPF_RGBA32; },
                                          [](MBitmap& b) { b.width = 0; },
                                          [](MBitmap& b) { b.width = 6; },
                                          [](MBitmap& b) { b.height = 2; },
                                          [](MBitmap& b) { b.width = b.height = -4; },
                                          [](MBitmap& b) { b.width = b.height = 1 << 16; }};
    for (const auto spoil : spoilers) {
        MBitmap badPixels = pixels.bitmap(), bad = texture.bitmap(), good = bad, dst = out.bitmap();
        spoil(badPixels);
        spoil(bad);
        EXPECT_EQ(KvoGL_Compress_ETC(&badPixels, &dst, KVOGL_ETC_FAST), ZVE_ERR_INVALID);
        EXPECT_EQ(KvoGL_Uncompress_ETC(&bad, &dst), ZVE_ERR_INVALID);
        // The destination now has the wrong format for decoding, so the next call must fail even
        // with a good texture. It is also the format that crop and merge write, which leaves the
        // spoiled source as their only fault.
        dst.format = MPF_ETC1;
        EXPECT_EQ(KvoGL_Uncompress_ETC(&good, &dst), ZVE_ERR_INVALID);
        EXPECT_EQ(KvoGL_Crop_ETC(&bad, &dst, &rect, &at), ZVE_ERR_INVALID);
        EXPECT_EQ(KvoGL_Merge_ETC(&dst, &bad, &good, &rect, &at, 0.5f), ZVE_ERR_INVALID);
        EXPECT_EQ(KvoGL_Merge_ETC(&dst, &good, &bad, &rect, &at, 0.5f), ZVE_ERR_INVALID);
    }

    MBitmap src = pixels.bitmap(), good = texture.bitmap(), dst = out.bitmap();
    EXPECT_EQ(KvoGL_Compress_ETC(&src, &dst, 2), ZVE_ERR_UNSUPPORTED);
    // A refused mode must not have touched the destination's header either.
    EXPECT_EQ(dst.format, MPF_RGB24);
    dst.format = MPF_ETC1;
    // Each rectangle has an edge off the 4-pixel grid or outside the 8 x 8 texture. The last is
    // empty, yet still refused because it lies beyond the right edge.
    for (const MRect bad : {MRect{2, 0, 4, 4},
                            {0, 1, 4, 4},
                            {0, 0, 6, 4},
                            {0, 0, 4, 3},
                            {-4, 0, 4, 4},
                            {8, 0, 4, 4},
                            {0, 8, 4, 4},
                            {0, 0, 12, 4},
                            {0, 0, 4, 12},
                            {12, 0, 12, 4}}) {
        EXPECT_EQ(KvoGL_Crop_ETC(&good, &dst, &bad, &at), ZVE_ERR_INVALID);
        EXPECT_EQ(KvoGL_Merge_ETC(&dst, &good, &good, &bad, &at, 0.5f), ZVE_ERR_INVALID);
    }
    // An empty rectangle that is otherwise sound is no error, and copies nothing.
    for (const MRect empty : {MRect{4, 4, 4, 8}, {0, 8, 8, 8}})
        EXPECT_EQ(KvoGL_Crop_ETC(&good, &dst, &empty, &at), ZVE_OK);
    const MPoint between = {0, -2};
    EXPECT_EQ(KvoGL_Crop_ETC(&good, &dst, &rect, &between), ZVE_ERR_INVALID);
    EXPECT_EQ(KvoGL_Crop_ETC(&good, &dst, nullptr, &at), ZVE_ERR_INVALID);
    EXPECT_EQ(KvoGL_Merge_ETC(&dst, &good, &good, &rect, nullptr, 1), ZVE_ERR_INVALID);
    // NAN compares false with everything, so a test for values below 0 or above 1 would not catch
    // it on its own.
    for (const float alpha : {-0.01f, 1.01f, NAN})
        EXPECT_EQ(KvoGL_Merge_ETC(&dst, &good, &good, &rect, &at, alpha), ZVE_ERR_INVALID);
    // The output began as zeros, so one byte written by any call above, including the empty crops,
    // would show here.
    EXPECT_EQ(out.bytes, Bytes(out.bytes.size()));
}

// The weights are in 1024ths, so 512 and 512 is an even mix.
Words mixBlocks(Words a, Words b, int weightA, int weightB) {
    Words mixed;
    EXPECT_EQ(KvoGLABlock(a[0], a[1], b[0], b[1], &mixed[0], &mixed[1], weightA, weightB), 0);
    return mixed;
}

TEST(Etc1Compose, PlacesTheRectangleAndClipsIt) {
    const Image overlay = noiseTexture(16, 16, 1), base = noiseTexture(12, 8, 2);
    // The rectangle is 12 x 8 pixels and does not start at the overlay's origin, so mixing up
    // source and destination coordinates would show. The extreme positions below are multiples of
    // 4 and would overflow 32 bits once a size is added or an offset subtracted.
    const MRect rect = {4, 8, 16, 16};
    constexpr uint8_t kBefore = 0x5A;
    for (const MPoint at :
         {MPoint{0, 0}, {-4, -4}, {8, 4}, {12, 0}, {40, -40}, {INT32_MAX - 3, INT32_MIN}, {INT32_MIN, 0}}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        const Image cropped = base;
        const MBitmap src = overlay.bitmap(), dst = cropped.bitmap();
        ASSERT_EQ(KvoGL_Crop_ETC(&src, &dst, &rect, &at), ZVE_OK);
        const Image merged = merge(overlay, base, rect, at, 0.3f, kBefore);
        // Wholly outside, not even touching an edge, the merge leaves its destination alone.
        const bool outside = std::max<int64_t>(at.x, 0) > std::min<int64_t>(int64_t{at.x} + 12, base.width) ||
                             std::max<int64_t>(at.y, 0) > std::min<int64_t>(int64_t{at.y} + 8, base.height);
        for (int y = 0; y < base.height; y += 4) {
            for (int x = 0; x < base.width; x += 4) {
                // Maps a block of the base back to the overlay block that lands on it. The sum is
                // done in 64 bits because the position may be near either end of the 32-bit range.
                const int64_t fromX = int64_t{x} - at.x + rect.left, fromY = int64_t{y} - at.y + rect.top;
                const bool covered =
                    fromX >= rect.left && fromX < rect.right && fromY >= rect.top && fromY < rect.bottom;
                const Words under = base.block(x, y);
                const Words over = covered ? overlay.block(int(fromX), int(fromY)) : under;
                EXPECT_EQ(cropped.block(x, y), over);
                if (outside) {
                    EXPECT_EQ(merged.block(x, y), (Words{0x5A5A5A5A, 0x5A5A5A5A}));
                } else {
                    // An alpha of 0.3 becomes int(0.5 + 307.2) = 307, and the remainder int(0.5 +
                    // 716.8) = 717, which add up to 1024.
                    EXPECT_EQ(merged.block(x, y), covered ? mixBlocks(over, under, 307, 717) : under);
                }
                // Only mixed blocks are bound to be unflipped; the uncovered ones are copied from
                // the base and may keep the bit.
                if (covered) {
                    EXPECT_EQ(merged.block(x, y)[0] & kFlipBit, 0u);
                }
            }
        }
    }
}

TEST(Etc1Compose, LeavesTheDestinationAloneOnlyWhenTheRectangleMissesTheBase) {
    const Image overlay = noiseTexture(8, 8, 4), base = noiseTexture(8, 8, 5);
    constexpr uint8_t kBefore = 0xC3;
    const struct {
        MPoint at;
        bool touches;
    } cases[] = {
        // On an edge: the base, with nothing merged into it.
        {{8, 0}, true},
        {{0, 8}, true},
        {{-4, 0}, true},
        {{0, -4}, true},
        // Beyond it.
        {{12, 0}, false},
        {{0, 12}, false},
        {{-8, 0}, false},
        {{0, -8}, false},
        {{12, 12}, false},
    };
    for (const auto& [at, touches] : cases) {
        // A rectangle that merely touches an edge overlaps no block, but the whole base is still
        // copied. One further out leaves every byte at the fill value.
        const Image merged = merge(overlay, base, {0, 0, 4, 4}, at, 0.5f, kBefore);
        EXPECT_EQ(merged.bytes, touches ? base.bytes : Bytes(base.bytes.size(), kBefore)) << at.x << ", " << at.y;
    }
}

// In the first mix, half of 5 - 42 is -18.5, which is rounded down to -19. That is 10 away from
// both -9 and -29, and the index bits 0xFFFF0000 show that the smaller step wins. In the second,
// 127 and 255 would be 5-bit levels 15 and 31, a difference of 16 where at most 3 fits.
TEST(Etc1Compose, MixesFieldsAsWorkedByHand) {
    // Grey 68 with +5 and grey 204 with -42 give 136 (level 17) and codeword 2, where -19 ties between -29 and -9.
    EXPECT_EQ(mixBlocks({0x44444424, 0}, {0xCCCCCC6C, 0xFFFFFFFF}, 512, 512), (Words{0x8888884A, 0xFFFF0000}));
    // Halves of 127 and 255 are too far apart for a difference: levels 7 and 15.
    EXPECT_EQ(mixBlocks({0x0F0F0F00, 0}, {0xFFFFFF00, 0}, 512, 512), (Words{0x7F7F7F00, 0}));
}

TEST(Etc1Compose, KeepsADifferentialBlockThatHasAllTheWeight) {
    const Image texture = compress(landscape(48, 40), KVOGL_ETC_SLOW), other = noiseTexture(48, 40, 3);
    const Image over = merge(texture, other, {0, 0, 48, 40}, {0, 0}, 1);
    // Swapping the roles and giving the base all the weight must produce the same bytes.
    EXPECT_EQ(merge(other, texture, {0, 0, 48, 40}, {0, 0}, 0).bytes, over.bytes);
    // A flipped block is encoded again from its pixels, unflipped.
    const Image reencoded = compress(uncompress(texture), KVOGL_ETC_FAST);
    int kept = 0, flipped = 0;
    for (int y = 0; y < 40; y += 4) {
        for (int x = 0; x < 48; x += 4) {
            // Blocks with neither bit set, which hold two separate 4-bit colours, are not checked
            // here.
            const uint32_t bits = texture.block(x, y)[0];
            if (bits & kFlipBit) {
                EXPECT_EQ(over.block(x, y), reencoded.block(x, y));
                ++flipped;
            } else if (bits & kDifferentialBit) {
                EXPECT_EQ(over.block(x, y), texture.block(x, y));
                ++kept;
            }
        }
    }
    // Both kinds have to occur, or the loop would have passed without testing one of them.
    EXPECT_GT(kept, 0);
    EXPECT_GT(flipped, 0);
}

// What the merge makes of a flipped block: the pixels of both blocks mixed, encoded as the fast mode encodes them.
Words pixelMix(const Image& overlay, const Image& base, float alpha) {
    // Rounds both weights to 1024ths, so the shift by 10 below divides by their sum and drops the
    // fraction.
    const int weightA = int(0.5 + alpha * 1024.0), weightB = int(0.5 + (1.0f - alpha) * 1024.0);
    const Image a = uncompress(overlay), b = uncompress(base);
    Image mixed = a;
    for (size_t i = 0; i < mixed.bytes.size(); ++i)
        mixed.bytes[i] = uint8_t((weightA * a.bytes[i] + weightB * b.bytes[i]) >> 10);
    return compress(mixed, KVOGL_ETC_FAST).block(0, 0);
}

TEST(Etc1Compose, MixesFlippedBlocksAsPixelsAndNeverWritesOne) {
    // The slow mode is needed here, since the fast mode does not produce flipped blocks.
    const Image stacked = compress(halves({220, 30, 30}, {30, 30, 220}, true), KVOGL_ETC_SLOW);
    ASSERT_EQ(stacked.block(0, 0)[0] & kFlipBit, kFlipBit);
    for (const bool otherIsStacked : {true, false}) {
        const Image other = compress(halves({90, 90, 90}, {130, 130, 130}, otherIsStacked), KVOGL_ETC_SLOW);
        ASSERT_EQ(other.block(0, 0)[0] & kFlipBit, otherIsStacked ? kFlipBit : 0);
        for (const float alpha : {0.0f, 0.3f, 0.5f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << otherIsStacked << " at " << alpha);
            const Image over = merge(stacked, other, {0, 0, 4, 4}, {0, 0}, alpha);
            // The images trade places and so do their weights, so the flipped block is tested both
            // as overlay and as base with the same share.
            const Image under = merge(other, stacked, {0, 0, 4, 4}, {0, 0}, 1 - alpha);
            EXPECT_EQ(over.block(0, 0)[0] & kFlipBit, 0u);
            EXPECT_EQ(under.block(0, 0)[0] & kFlipBit, 0u);
            // Two flipped blocks are mixed as pixels even at weight 0. Only an unflipped block
            // that holds all the weight avoids the trip through pixels.
            if (alpha == 0 && !otherIsStacked) {
                // A flipped block without weight plays no part: the other might as well be mixed with itself.
                EXPECT_EQ(over.bytes, merge(other, other, {0, 0, 4, 4}, {0, 0}, 0).bytes);
                EXPECT_EQ(under.bytes, merge(other, other, {0, 0, 4, 4}, {0, 0}, 1).bytes);
            } else {
                EXPECT_EQ(over.block(0, 0), pixelMix(stacked, other, alpha));
                EXPECT_EQ(under.block(0, 0), pixelMix(other, stacked, 1 - alpha));
            }
        }
    }
}

}  // namespace
