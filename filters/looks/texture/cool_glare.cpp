/*
 * Mixes grey into the picture and then sends each channel through one table for brightness,
 * contrast and a blue cast. The grey needs all three channels of a pixel, so it cannot be part of
 * that table. No texture is used, so there is nothing to decode.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"

namespace ozve::texture {
namespace {

// As against the light: bright, hard, bluish and half drained of colour.
struct LensFlare_44 {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr Rgb kSkyBlue{151, 166, 255};

    ChannelTables glare;

    ZVEResult prepare(const EffectCtx&) {
        const ChannelTables cooled = tabulateChannels([](Rgb pixel) {
            return perChannel(percentMixRounded, perChannel(softLightInteger, kSkyBlue, pixel), pixel, 85);
        });
        glare = ChannelTables::all(spline({{0, 0}, {67, 84}, {127, 152}, {187, 204}, {255, 255}}))
                    .then(BuildBrightnessContrastTable(0, 41))
                    .then(cooled)
                    .then(BuildToneBalanceTable({}, {0, 0, -4}, {0, 0, -2}, Balance::Absolute));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // The grey goes to a copy, as the next step still needs the coloured pixels.
        const PixelRun drained = after(run, kUsualGrey);
        // A red of 200 in a pixel whose grey is 100 becomes 45 + 110 = 155.
        run.apply([&](Rgb pixel, int x) { return perChannel(percentMixRounded, drained[x], pixel, 45); });
        run.apply(glare);
    }
};

}  // namespace

constexpr Effect kLensFlare44 =
    lookRow<LensFlare_44>(ZVE_EFFECT_LensFlare_44, LensFlare_44_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(LensFlare_44_RGB, texture::LensFlare_44)
