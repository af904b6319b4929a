/*
 * Checks which texel lies under a picture pixel, and that work done texel by texel can be replaced
 * by table lookups with equal results. The fixture's texels all differ, so a wrong column or row
 * shows up as a wrong grey. The later tests run the same pixels along two paths, step by step and
 * through prepared tables, and compare them pixel by pixel.
 */
#include "filters/toolkit/sampler.h"

#include "filters/toolkit/texel_layers.h"

#include <memory>
#include <numeric>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// A 16 x 8 grey texture whose texel is 16 y + x, under a 40 x 20 picture.
class Sampling : public testing::Test {
protected:
    Sampling() {
        std::iota(std::begin(texels), std::end(texels), 0);
        ctx.srcWidth = 40;
        ctx.srcHeight = 20;
    }

    uint8_t texels[128];
    const Texture texture{texels, 16, 8, 16, 1};
    EffectCtx ctx{};
    const Band band{ctx, {10, 5, 30, 15}};
};

// Pixel (29, 14) of 40 x 20 falls at 29 * 16 / 40 = 11 and 14 * 8 / 20 = 5. Stretched over the
// rectangle it is pixel (19, 9) of 20 x 10, which gives 15 and 7. Mirroring turns column 11 into
// 15 - 11 = 4.
TEST_F(Sampling, EachRuleFindsItsTexel) {
    // An empty part at the far corner, for which the last texel is expected.
    const MRect nothing{16, 8, 16, 8};
    const MRect square = coverCrop(texture, 1, 1);
    const struct {
        Stretch how;
        int column, row;  // under the rectangle's last pixel
    } cases[] = {
        {{}, 11, 5},
        {{.rule = &AxisStretch::inFloats}, 11, 5},
        {{.rule = &AxisStretch::inSteps}, 11, 5},
        {{.overRectangle = true}, 15, 7},
        {{.mirror = {true, false}}, 4, 5},
        {{.overRectangle = true, .mirror = {false, true}}, 15, 0},
        {{.part = &square}, 9, 5},
        {{.part = &nothing}, 15, 7},
    };
    for (const auto& [how, column, row] : cases) {
        Sampler sampler;
        ASSERT_EQ(sampler.stretch(texture, band, how), ZVE_OK);
        EXPECT_EQ(sampler.at(29, 14).rgb, grey(16 * row + column));
        // The texels under a run are indexed by the picture's x, not by the place in the run: 29
        // is the last of the ten pixels from 20.
        EXPECT_EQ(sampler.under(PixelRun(20, 14, 10))[29].rgb, grey(16 * row + column));
    }
}

// The crop keeps the target's proportions at the largest size that fits. For 100 x 200 the full
// height of 8 allows a width of 4, centred from 6 to 10; for 400 x 100 the full width of 16 allows
// a height of 4.
TEST_F(Sampling, ACoverCropIsCentredOrAtTheTop) {
    EXPECT_EQ(coverCrop(texture, 100, 200), (MRect{6, 0, 10, 8}));
    EXPECT_EQ(coverCrop(texture, 400, 100), (MRect{0, 2, 16, 6}));
    EXPECT_EQ(coverCrop(texture, 400, 100, Anchor::Top), (MRect{0, 0, 16, 4}));
}

TEST_F(Sampling, BilinearInterpolatesAndHoldsTheLastTexel) {
    BilinearSampler sampler;
    ASSERT_EQ(sampler.map(
                  16, 8, ctx.bounds(), [](int x) { return x / 2.0; }, [](int y) { return y / 2.0; }),
              ZVE_OK);
    // Pixel (3, 1) maps to (1.5, 0.5), the mean of 1, 2, 17 and 18, which is 9.5 and loses its
    // fraction.
    EXPECT_EQ(sampler.at(texture, 0, 3, 1), 9);
    EXPECT_EQ(sampler.at(texture, 0, 31, 15), 127);
    // This maps to (19.5, 9.5), beyond the texture, and still gives the last texel.
    EXPECT_EQ(sampler.at(texture, 0, 39, 19), 127);
}

TEST_F(Sampling, APaletteHoldsEachTexelOnceAndItsTablesLayThemAsTheStepsDo) {
    // Half the grey texture's texels, each twice, with an alpha.
    uint8_t repeated[16 * 8 * 4];
    for (int i = 0; i < 128; ++i) {
        const uint8_t bytes[] = {uint8_t(i / 2), uint8_t(255 - i / 2), 7, uint8_t(i / 2 * 3)};
        std::copy_n(bytes, 4, repeated + 4 * i);
    }
    const Texture rgba{repeated, 16, 8, 64, 4};
    TexturePalette palette;
    ASSERT_EQ(palette.build(rgba), ZVE_OK);
    ASSERT_EQ(palette.size(), 64);
    const Texture places = palette.places();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Texel texel = places.at(x, y);
            // A place is a number split over two channels, the low byte in red and the high byte
            // in green.
            const Texel found = palette.texel(texel.rgb.r | texel.rgb.g << 8).at(0, 0);
            EXPECT_EQ(found.rgb, rgba.at(x, y).rgb);
            EXPECT_EQ(found.alpha, rgba.at(x, y).alpha);
        }
    }

    // Steps in which the texel's alpha mixes its colour with a screen of it.
    const auto steps = [](PixelRun& run, const Texels& layer) {
        run.apply([&](Rgb pixel, int x) {
            const Texel texel = layer[x];
            return perChannel(alphaLayer255, perChannel(screen255, texel.rgb, pixel), pixel, grey(texel.alpha));
        });
    };
    PlaceTables tables;
    ASSERT_EQ(tables.build(palette.size(),
                           [&](PixelRun& levels, int place) {
                               // All columns are 0, so every pixel of the run sees the palette's
                               // single texel for this place.
                               const int columns[PixelRun::kCapacity] = {};
                               steps(levels, Texels(levels, palette.texel(place), 0, columns));
                           }),
              ZVE_OK);
    Sampler sampler, placed;
    ASSERT_EQ(sampler.stretch(rgba, band), ZVE_OK);
    ASSERT_EQ(placed.stretch(places, band), ZVE_OK);
    for (int y = band.rect.top; y < band.rect.bottom; ++y) {
        PixelRun expected(band.rect.left, y, widthOf(band.rect));
        for (int i = 0; i < expected.count; ++i)
            expected.set(i, Rgb{9 * i + y, 255 - 5 * i, 3 * y});
        // Copied before the steps overwrite expected, so both paths start from the same pixels.
        PixelRun run = expected;
        steps(expected, sampler.under(expected));
        int at[PixelRun::kCapacity];
        TexturePalette::placesIn(run, placed.under(run), at);
        tables.lookUp(run, at);
        for (int i = 0; i < run.count; ++i)
            EXPECT_EQ(run.at(i), expected.at(i)) << i << ", " << y;
    }

    // More distinct texels than a palette holds leave it empty.
    uint8_t many[24 * 24 * 3];
    for (int i = 0; i < 24 * 24; ++i) {
        const uint8_t bytes[] = {uint8_t(i), uint8_t(i >> 8), 0};
        std::copy_n(bytes, 3, many + 3 * i);
    }
    // Too many texels is not an error: build still returns ZVE_OK, so a caller has to ask empty()
    // before using the palette. The 64 texels of the earlier build are gone too.
    ASSERT_EQ(palette.build({many, 24, 24, 72, 3}), ZVE_OK);
    EXPECT_TRUE(palette.empty());
}

TEST_F(Sampling, AnAlphaBlendFoldsTablesOnEitherSideIntoEachKindOfRun) {
    // Alphas of 0, 255 and the commonest, 90, in runs of their own, and all of them in one.
    uint8_t layer[16 * 8 * 4];
    for (int i = 0; i < 128; ++i) {
        // Rows 0 and 1 are clear, 2 and 3 opaque, 4 to 6 hold 90, and row 7 mixes alphas from 0 to
        // 240 in steps of 40.
        const int row = i / 16, alpha = row < 2 ? 0 : row < 4 ? 255 : row < 7 ? 90 : 40 * (i % 7);
        const uint8_t bytes[] = {uint8_t(7 * i), uint8_t(255 - 3 * i), uint8_t(i), uint8_t(alpha)};
        std::copy_n(bytes, 4, layer + 4 * i);
    }
    const Texture rgba{layer, 16, 8, 64, 4};
    // Each channel has a different table, so a table applied to the wrong channel would show.
    const ChannelTables before{tabulate([](int level) { return level / 2; }), kIdentity,
                               tabulate([](int level) { return 255 - level; })};
    const ChannelTables after = ChannelTables::all(tabulate([](int level) { return level * level / 255; }));
    const auto blend = [](int top, int base) { return multiply255(top, base); };
    const auto plain = std::make_unique<AlphaBlend>(), folded = std::make_unique<AlphaBlend>();
    plain->build(blend, rgba);
    folded->build(blend, rgba, before, after);
    Sampler sampler;
    ASSERT_EQ(sampler.stretch(rgba, Band{ctx, ctx.bounds()}, {.rule = &AxisStretch::inWholeSteps}), ZVE_OK);
    for (int y = 0; y < ctx.srcHeight; ++y) {
        PixelRun expected(0, y, ctx.srcWidth);
        // The run is 40 wide here, and 9 * 39 + 19 = 370 would leave the range of a level without
        // the remainder.
        for (int i = 0; i < expected.count; ++i)
            expected.set(i, Rgb{(9 * i + y) % 256, 255 - 5 * i, 3 * y});
        PixelRun run = expected;
        const Texels under = sampler.under(run);
        // The order matters: tables before, blend, tables after. The folded blend has to give all
        // three in its one lay, from the untouched run.
        expected.apply(before);
        plain->lay(expected, under);
        expected.apply(after);
        folded->lay(run, under);
        for (int i = 0; i < run.count; ++i)
            EXPECT_EQ(run.at(i), expected.at(i)) << i << ", " << y;
    }
}

}  // namespace
}  // namespace ozve::test
