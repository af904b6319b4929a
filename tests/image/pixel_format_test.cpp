/*
 * Checks how pixel formats are described: the layout that mbf_GetPixInfo fills in, the pixel sizes
 * that UTIL_GetPixelBytesEX knows, and the pair of colour matrices that mbf_GetMatrix picks. The
 * tests walk tables of formats with the expected answers, so a further format needs only a further
 * row. Layouts are compared as raw words, which also covers the fields that a row leaves at zero.
 * The matrices are checked by sending colours to YUV and back through a small helper.
 */
#include <gtest/gtest.h>
#include <ozve/image.h>

#include <array>
#include <bit>

namespace {

using Words = std::array<uint32_t, 22>;

// A mask is its width in ones, moved up by its shift: for MPF_RGB565 red is 0x1F << 11 = 0xF800
// and green is 0x3F << 5 = 0x7E0.
TEST(PixelInfo, DecodesEachKind) {
    // Format, kind, bytes a sample, subsampling across and down, planes, bits; then widths, shifts and masks.
    const MbfPixInfo cases[] = {
        {MPF_RGB24, 1, {3}, {1}, {1}, 1, 24, {8, 8, 8}, {0, 8, 16}, {0xFF, 0xFF00, 0xFF0000}},
        {MPF_BGRA32, 1, {4}, {1}, {1}, 1, 32, {8, 8, 8}, {16, 8, 0}, {0xFF0000, 0xFF00, 0xFF}},
        {MPF_RGBA32_VARIANT, 1, {4}, {1}, {1}, 1, 32, {8, 8, 8}, {0, 8, 16}, {0xFF, 0xFF00, 0xFF0000}},
        {MPF_RGB565, 1, {2}, {1}, {1}, 1, 16, {5, 6, 5}, {11, 5, 0}, {0xF800, 0x7E0, 0x1F}},
        {MPF_BGR565, 1, {2}, {1}, {1}, 1, 16, {5, 6, 5}, {0, 5, 11}, {0x1F, 0x7E0, 0xF800}},
        {MPF_RGB666, 1, {3}, {1}, {1}, 1, 24, {6, 6, 6}, {12, 6, 0}, {0x3F000, 0xFC0, 0x3F}},
        {0x17000fff, 1, {4}, {1}, {1}, 1, 32, {0, 16, 16}, {0, 16, 0}, {0, 0xFFFF0000, 0xFFFF}},
        {MPF_I420, 2, {1, 1, 1}, {1, 2, 2}, {1, 2, 2}, 3, 8},
        {MPF_I420_VARIANT, 2, {1, 1, 1}, {1, 2, 2}, {1, 2, 2}, 3, 8},
        {MPF_I440 | MPF_BT601_FULL, 4, {1, 1, 1}, {1, 1, 1}, {1, 2, 2}, 3, 8},
        {MPF_I422 | MPF_BT709_STUDIO, 8, {1, 1, 1}, {1, 2, 2}, {1, 1, 1}, 3, 8},
        {MPF_I444 | MPF_BT709_FULL, 16, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 3, 8},
        {MPF_GREY8 | MPF_BT601_FULL, 32, {1}, {1}, {1}, 1, 8},
        {MPF_NV21_RECODED, 48, {1, 1, 1}, {1, 1, 1}, {1, 2, 2}, 3, 0},
        {MPF_NV12_RECODED, 49, {1, 1, 1}, {1, 1, 1}, {1, 2, 2}, 3, 0},
        {MPF_YUYV, 66, {1, 2, 2}, {1, 2, 2}, {1, 1, 1}, 1, 0},
        {MPF_UYVY, 66, {1, 2, 2}, {1, 2, 2}, {1, 1, 1}, 1, 0},
    };
    for (const MbfPixInfo& expected : cases) {
        MbfPixInfo info{};
        EXPECT_EQ(mbf_GetPixInfo(expected.pixelFormat, &info), ZVE_OK);
        // The 22 words are format and kind, nine values for the planes, plane count and bits, then
        // nine for the channels. std::bit_cast compiles only for equal sizes, so a field added to
        // MbfPixInfo has to be added to Words too.
        EXPECT_EQ(std::bit_cast<Words>(info), std::bit_cast<Words>(expected)) << std::hex << expected.pixelFormat;
    }
}

TEST(PixelInfo, RefusesOtherFormats) {
    const MPixelFormat formats[] = {
        0, 0x14000221, 0x25000444, MPF_INDEXED8, 0x50000610, MPF_YUYV | MPF_BT601_FULL, MPF_GREY16, MPF_NV21, MPF_ETC1};
    for (const MPixelFormat format : formats) {
        MbfPixInfo info{};
        EXPECT_EQ(mbf_GetPixInfo(format, &info), ZVE_ERR_INVALID) << std::hex << format;
    }
    // The RGB step takes a structure whose format and kind are already set, and refuses a planar
    // one.
    MbfPixInfo planar = {MPF_I420, MBF_KIND_PLANAR_BT601_STUDIO};
    EXPECT_EQ(mbf_GetRGBPixelInfo(&planar), ZVE_ERR_INVALID);
    EXPECT_EQ(mbf_GetPixInfo(MPF_RGB24, nullptr), ZVE_ERR_INVALID);
}

TEST(PixelBytes, KnowsOnlyTheNamedOnePlaneFormats) {
    // The whole value has to match: MPF_GREY8 gives 1, but with MPF_BT601_FULL added it gives 0,
    // although mbf_GetPixInfo accepts that sum. MPF_GREY16 is the reverse case, refused there and
    // 2 bytes here.
    const std::pair<MPixelFormat, int> cases[] = {{MPF_GREY8, 1},
                                                  {MPF_BGR444, 2},
                                                  {0x25000444, 2},
                                                  {MPF_GREY16, 2},
                                                  {0x26000444, 3},
                                                  {MPF_RGBA32_VARIANT, 4},
                                                  {MPF_GREY8 | MPF_BT601_FULL, 0},
                                                  {MPF_INDEXED8, 0},
                                                  {MPF_YUYV, 0},
                                                  {0x16000666, 0}};
    for (const auto& [format, bytes] : cases)
        EXPECT_EQ(UTIL_GetPixelBytesEX(format), bytes) << std::hex << format;
}

using Colour = std::array<float, 3>;

// Each output is a weighted sum of the three inputs plus the offset of its row. The result is kept
// apart from the input because all rows need the original values.
Colour transformed(const MColorMatrix& matrix, const Colour& colour) {
    Colour result;
    for (int i = 0; i < 3; ++i) {
        const MColorMatrixRow& row = matrix.row[i];
        result[i] = row.c0 * colour[0] + row.c1 * colour[1] + row.c2 * colour[2] + row.offset;
    }
    return result;
}

// Results 2 and 3 still come with a usable pair, the one whose first weight is 0.299, so both
// pointers can be followed whatever the result.
TEST(ColourMatrices, AreChosenByFormatAndUndoEachOther) {
    const struct {
        MPixelFormat format;
        int result;
        float firstOfRed;  // the weight of red in Y tells the pairs apart
    } cases[] = {
        {MPF_I420, 0, 0.2558f},
        {MPF_I420_FULL, 0, 0.299f},
        {MPF_I444 | MPF_BT709_STUDIO, 0, 0.1819f},
        {MPF_I420 | MPF_BT709_FULL, 0, 0.2126f},
        {MPF_GREY8, 0, 0.2558f},
        {MPF_RGB24, 0, 1},
        {MPF_INDEXED8, 0, 1},
        {MPF_YUYV, 2, 0.299f},
        {MPF_I420_VARIANT, 2, 0.299f},
        {MPF_NV21_RECODED, 3, 0.299f},
        {0, 3, 0.299f},
    };
    for (const auto& [format, result, firstOfRed] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        // Only the format is set and the kind stays zero, so the choice must rest on the format
        // alone.
        const MbfPixInfo info = {format};
        const MColorMatrix* toYuv = nullptr;
        const MColorMatrix* toRgb = nullptr;
        ASSERT_EQ(mbf_GetMatrix(&toYuv, &toRgb, &info), result);
        EXPECT_EQ(toYuv->row[0].c0, firstOfRed);
        // A map of weights and offsets is fixed by its values at these four points. Black shows
        // the offsets, and each full primary shows one column of weights.
        for (const Colour& colour : {Colour{0, 0, 0}, Colour{255, 0, 0}, Colour{0, 255, 0}, Colour{0, 0, 255}}) {
            const Colour back = transformed(*toRgb, transformed(*toYuv, colour));
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(back[i], colour[i], 0.1);
        }
    }
}

}  // namespace
