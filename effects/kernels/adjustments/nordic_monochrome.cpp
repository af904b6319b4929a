/*
 * Greys each pixel by its lightness, colours it through a table, shades the corners, then adjusts
 * the inks and applies a finishing curve. The setup fills the tables and the corner shade once,
 * and the runs only read them. Toning relies on the grey step before it: with three equal
 * channels, each channel's table is indexed by the same lightness.
 */
#include "effects/kernels/adjustments/family.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/corner_shade.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::adjustments {
namespace {

// A monochrome from slate blue to sand, with dark corners.
struct NordicMonochrome {
    static constexpr Rgb kWarmLight{255, 242, 195};
    static constexpr ChannelTables kSlateToSand = BuildCurveLUT({{0, 0x33434F}, {102, 0x6A7E84}, {255, 0xE0D4A1}});

    ChannelTables toning;  // by lightness
    Vignette corners;
    SelectiveColour inks;
    Lut finish;

    ZVEResult prepare(const EffectCtx& ctx) {
        toning = tabulateChannels([](Rgb level) {
            const Rgb warm = perChannel(alphaLayer256, perChannel(softLight256, kWarmLight, level), level, 128);
            // The larger value wins in each channel, so the slate-to-sand colour acts as a floor
            // under the warmed grey.
            return perChannel(std::ranges::max, warm, kSlateToSand[luma150(warm)]);
        });
        inks.build({.whites = {.yellow = 20}, .neutrals = {32, 20, 2}, .blacks = {300, 100, 100}},
                   SelectiveColour::Form::Dividing);
        finish = doublePowerCurve(0.8680555555555556, 0.9765625).then(midtoneBend(314));
        // The circle grows with the sum of the sides: 4000 by 3000 gives 7000 / 4.3, about 1628.
        return corners.buildCircle(ctx.srcWidth, ctx.srcHeight, toInt((ctx.srcWidth + ctx.srcHeight) / 4.3));
    }

    void operator()(PixelRun& run) const {
        run.apply([](Rgb pixel) { return grey(lightness(pixel)); });
        run.apply(toning);
        shadeCorners(run, corners);
        run.apply(inks);
        run.apply(finish);
    }
};

}  // namespace

constexpr Effect kNordicMonochrome = lookRow<NordicMonochrome>(ZVE_EFFECT_NordicMonochrome, NordicMonochrome_RGB);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(NordicMonochrome_RGB, adjustments::NordicMonochrome)
