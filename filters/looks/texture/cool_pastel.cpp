/*
 * Lays each pixel's own lightness over it in soft light, fades the result, shifts its inks and
 * ends with a colour balance. The first two steps share one pass, since the fading tables can take
 * the blended pixel directly. The inks need the whole pixel, so the balance after them has its own
 * table.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::texture {
namespace {

// Pastel tones with no true black or white, leaning to cyan.
struct Test02 {
    static constexpr bool kEndsWithIntensityMix = true;

    PairTable softLight;
    ChannelTables faded, finish;
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        softLight.fill(softLightInteger);
        // Red alone starts at 21: that level first drops to 0, and the next curve lifts it to 30
        // with the blacks of the other channels.
        faded = ChannelTables{spline({{21, 0}, {255, 255}}), kIdentity, kIdentity}
                    .then(spline({{0, 30}, {74, 75}, {197, 195}, {255, 240}}))
                    .then(spline({{5, 19}, {114, 142}, {255, 230}}));
        inks.build({.greens = {.yellow = 8}, .whites = {.yellow = 15}, .neutrals = {4, 0, -2}, .blacks = {20, 9, 0, 8}},
                   SelectiveColour::Form::Adjustment);
        finish = BuildToneBalanceTable({4, 0, -9}, {-11, 5, 12}, {}, Balance::Relative);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply([this](Rgb pixel) { return faded(perChannel(softLight, lightness(pixel), pixel)); });
        run.apply(inks);
        run.apply(finish);
    }
};

}  // namespace

constexpr Effect kTest02 = lookRow<Test02>(ZVE_EFFECT_Test02, Test02_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Test02_RGB, texture::Test02)
