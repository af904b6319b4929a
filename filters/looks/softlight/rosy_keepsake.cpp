/*
 * Folds a whole grade into one table for each channel, left in the `tables` inherited from
 * TableLook. Each step reads the level the step before it gave: tone balance, soft light, a 17 %
 * salmon multiply and a closing curve.
 */
#include "filters/looks/softlight/layers.h"

namespace ozve::softlight {
namespace {

// A bright, rosy print whose whites have dimmed.
struct Momento_V1 : TableLook {
    static constexpr Rgb kSalmon{255, 133, 117};

    ZVEResult prepare(EffectCtx&) {
        const Lut levels = BuildLevelsLUT(0, 178, 22, 144, 1 / 2.29f);
        // The levelled value is the top and the incoming level the base.
        const Lut selfLit = tabulate([&](int level) { return softLightFloat(levels[level], level); });
        const ChannelTables warmed = tabulateChannels(
            [](Rgb pixel) { return perChannel(percentMix, perChannel(multiply256, kSalmon, pixel), pixel, 17); });
        tables = BuildToneBalanceTable({}, {-19, -29, -14}, {}, Balance::Relative)
                     .then(selfLit)
                     .then(warmed)
                     .then(spline({{0, 0}, {110, 155}, {213, 240}}));
        return ZVE_OK;
    }
};

}  // namespace

// prepare reads no host parameters, and no parameter block is listed here.
constexpr Effect kMomento_V1 = lookRow<Momento_V1>(ZVE_EFFECT_Momento_V1, Momento_V1_RGB);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(Momento_V1_RGB, softlight::Momento_V1)
