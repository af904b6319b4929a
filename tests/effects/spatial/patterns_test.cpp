/*
 * Checks the filters that break a picture into patterns: paint strokes, cells, scattered pixels
 * and tinted panels. Each expected pixel comes from a function of column and row. Those for
 * OilPaint and Diffuse carry state from one pixel to the next, a histogram or random generators,
 * so they hold only when called row by row from the left. Further tests render part of an image
 * and compare it with the whole.
 */
#include "tests/effects/spatial/plain.h"

namespace ozve::test {
namespace {

TEST(OilPaint, FollowsTheLevelThatLastTookTheLead) {
    const Picture source = widePicture(MPF_BGR24);
    const Endless at{source};
    const int height = source.height();
    for (const int size : {1, 2, 5}) {
        // Luma is shifted right by 3, so 255 falls into the last level, 31.
        std::array<int, 32> counts{};
        int leader = 0, most = 0;
        Rgb colour{};
        const auto enter = [&](int x, int y) {
            const int level = lumaQ15(at(x, y)) >> 3;
            // A tie also takes the lead, so the colour follows the pixel that entered last among
            // equally frequent levels.
            if (++counts[level] < most) return;
            leader = level;
            most = counts[level];
            // Outside the picture the colour comes from a reflected row, -1 from 1 and height from
            // height - 2, while the level was counted at the position itself.
            colour = at(x, y < 0 ? -y : y >= height ? 2 * height - 2 - y : y);
        };
        EXPECT_COMPUTES(ZVE_EFFECT_OilPaint, OilPaintParams{size}, source, [&](int x, int y) {
            const int left = x - size / 2, top = y - size / 2;
            // Leader and colour need no reset, because with most at 0 the first pixel to enter
            // takes the lead.
            if (x == 0) counts = {}, most = 0;
            for (int i = 0; x == 0 && i < size * size; ++i) {
                enter(left + i % size, top + i / size);
            }
            for (int row = top; x > 0 && row < top + size; ++row) {
                const int lost = lumaQ15(at(left - 1, row)) >> 3;
                --counts[lost];
                // No new leader is sought here. If the leader drops from 5 to 4 while another
                // level has 5, that level leads only once it gains a pixel.
                if (lost == leader) --most;
                enter(left + size - 1, row);
            }
            return colour;
        });
    }
}

TEST(Mosaic, AveragesEachCellOfAnySize) {
    const struct {
        MPixelFormat format;
        int stride;
    } forms[] = {{MPF_RGB24, 1}, {MPF_NV21, 1}, {MPF_I420, 1}, {MPF_RGBA32, 2}, {MPF_NV12, 2}};
    for (const auto& form : forms) {
        const Picture source = testPicture(form.format, 37, 15);
        const Endless at{source};
        for (const int given : {-4, 2, 5, 8, 20}) {
            // Sizes below 1 count as 1. With stride 2, a cell of 5 is sampled at offsets 0, 2 and
            // 4, so 9 samples stand for 25 pixels.
            const int size = std::max(given, 1), across = divideRoundingUp(size, form.stride);
            EXPECT_COMPUTES(
                ZVE_EFFECT_Mosaic, MosaicParams{given}, source,
                [&](int x, int y) {
                    // With stride 1, YUV chroma starts on an even row: the cell from row 5 sums
                    // its luma from row 5 and its chroma from row 4.
                    const int top = y / size * size, chromaTop = !source.isRgb() && form.stride == 1 ? top & ~1 : top;
                    Rgb sum{};
                    for (int i = 0; i < across * across; ++i) {
                        const int column = x / size * size + i % across * form.stride, down = i / across * form.stride;
                        sum = sum + withLuma(at(column, chromaTop + down), at(column, top + down).r);
                    }
                    // A cell that runs past the picture still divides by the full number of
                    // samples, since Endless supplies those outside.
                    return sum / (across * across);
                })
                << ", size " << std::dec << size;
        }
    }
    EXPECT_EQ(effectOn(ZVE_EFFECT_Mosaic, MosaicParams{INT32_MAX}, {255, 1, 77}), (Rgb{255, 1, 77}));
}

// Cells of 5 split the blocks of rows 14 and 15 between two cells, and the outputs split them too: each output writes
// them from its own rows, and the one that holds their last pixels gives them the whole image's chroma.
TEST(Mosaic, WritesBlocksThatAnOutputCutsFromThePixelsInside) {
    constexpr int kWidth = 12, kHeight = 30;
    for (const MPixelFormat format : {MPF_NV21, MPF_NV12, MPF_I420, MPF_I440}) {
        SCOPED_TRACE(testing::Message() << "format 0x" << std::hex << format);
        const Picture source = testPicture(format, kWidth, kHeight);
        const EffectInstance instance(ZVE_EFFECT_Mosaic, MosaicParams{5}, source);
        const Picture whole = rendered(instance, source);
        const auto outputOver = [&](MRect rect) {
            Picture output = blankPicture(format, kWidth, kHeight);
            const MRect asked = rect;
            EXPECT_EQ(instance.render(output, source, rect), ZVE_OK);
            // The cut block must not widen the rectangle that the call hands back.
            EXPECT_EQ(rect, asked);
            return output;
        };
        const Picture above = outputOver({0, 0, kWidth, 15}), below = outputOver({0, 15, kWidth, kHeight});
        int missedAbove = 0;
        for (int x = 0; x < kWidth; ++x) {
            const auto chroma = [x](const Picture& picture) {
                const auto samples = picture.at(x, 15);
                return std::pair{samples[1], samples[2]};
            };
            EXPECT_EQ(chroma(below), chroma(whole)) << "column " << x;
            missedAbove += chroma(above) != chroma(whole);
        }
        // At least one column has to differ, or the two cells would have equal chroma and the
        // check on the lower output would show nothing.
        EXPECT_GT(missedAbove, 0);
    }
}

TEST(Diffuse, TakesEachPixelFromARandomPlaceAboveAndToTheLeft) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_NV21}) {
        const Picture source = widePicture(format);
        const Endless at{source};
        uint32_t across = 50, down = 2596;
        // The top six bits give a step from -7 to -1, so no pixel stays in its row or column. The
        // first steps are -6 across and -7 down. Unsigned wrap-around is part of the generator.
        const auto next = [](uint32_t& state) { return int((state = 1664525 * state + 1) >> 26) % 7 - 7; };
        EXPECT_COMPUTES(ZVE_EFFECT_Diffuse, DiffuseParams{7}, source, [&](int x, int y) {
            // The two generators are separate, so the order in which the arguments are evaluated
            // makes no difference.
            const Rgb moved = at(x + next(across), y + next(down));
            return source.isRgb() ? moved : withLuma(at(x, y), moved.r);
        });
    }
}

TEST(FourPanelPopArt, PrintsTheLighterPixelsInEachQuarter) {
    const struct {
        MPixelFormat format;
        uint32_t mode;
        Rgb black, panels[4];
    } cases[] = {
        {MPF_BGR24, 7, {0, 0, 0}, {{255, 0, 0}, {18, 255, 0}, {0, 0, 255}, {252, 255, 0}}},
        {MPF_NV21, 4, {0, 128, 128}, {{131, 153, 215}, {232, 97, 127}, {109, 119, 50}, {212, 38, 154}}},
        {MPF_I420, 1, {0, 128, 128}, {{76, 147, 226}, {168, 172, 24}, {221, 77, 151}, {207, 41, 109}}},
    };
    for (const auto& c : cases) {
        // With the threshold at 100, a luma of 100 prints black and 101 takes the panel's colour.
        const Picture source =
            computed(Picture(c.format, 16, 8), [](int x, int y) { return grey(x >= 4 && y < 4 ? 101 : 100); });
        // The source appears at half size in all four panels, so its light area from column 4,
        // above row 4, becomes columns 2 to 7 and rows 0 and 1 of each. Pixel (10, 5) lies in
        // panel 1 + 2 = 3.
        EXPECT_COMPUTES(ZVE_EFFECT_FourPanelPopArt, (FourPanelPopArtParams{c.mode, 100}), source,
                        [&](int x, int y) { return x % 8 >= 2 && y % 4 < 2 ? c.panels[x / 8 + y / 4 * 2] : c.black; });
    }
}

// The pipeline always asks for the whole image, but a host may call the effect's loop itself.
TEST(FourPanelPopArt, WritesOnlyItsShareOfTheGrid) {
    const Picture source = testPicture(MPF_RGB24, 19, 9);
    const EffectInstance instance(ZVE_EFFECT_FourPanelPopArt, FourPanelPopArtParams{0, 60}, source);
    const Picture whole = rendered(instance, source);
    Picture result = source;
    uint8_t *dstRows[9], *srcRows[9];
    for (int y = 0; y < 9; ++y) {
        dstRows[y] = result.planesAt(0, y).plane[0];
        srcRows[y] = source.planesAt(0, y).plane[0];
    }
    const PlaneRows dst{{dstRows}}, src{{srcRows}};
    // The rectangle crosses the middle in both directions, so it takes a share of all four panels.
    const MRect rect{5, 3, 12, 6};
    ASSERT_EQ(ZVEEffectProcess_C(instance.handle()[0], &rect, &dst, &src, nullptr, nullptr), ZVE_OK);
    // The result began as a copy of the source, so pixels outside the rectangle must still equal
    // it.
    EXPECT_TRUE(samePixels(result, computed(source, [&](int x, int y) {
                               return pixelAt(contains(rect, {x, y, x + 1, y + 1}) ? whole : source, x, y);
                           })));
}

}  // namespace
}  // namespace ozve::test
