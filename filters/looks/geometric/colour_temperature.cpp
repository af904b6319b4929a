/*
 * Turns a temperature into channel tables in prepare. The temperature is held between 4000 and
 * 6000 and becomes a signed percentage: its sign picks the coldest or the warmest tables, and its
 * size says how far each level moves towards them.
 */
#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {
namespace {

// Bluer below 5000 K and warmer above, by a percent for every 10 K.
struct ColourTemperature : TableLook {
    static constexpr int kNeutral = 5000, kKelvinPerPercent = 10, kRange = 100 * kKelvinPerPercent;

    ZVEResult prepare(EffectCtx& ctx) {
        const int kelvin = clampTo(ctx.params<WhiteBalanceParams>().temperature, kNeutral - kRange, kNeutral + kRange);
        // The division cuts towards zero, so 4500 gives -50 and half of the cold look, while 5009
        // gives 0 and takes the warm branch with no weight.
        const int percent = (kelvin - kNeutral) / kKelvinPerPercent;
        const ChannelTables full = percent < 0 ? coldest() : warmest();
        tables =
            tabulateChannels([&](Rgb pixel) { return perChannel(percentMix, full(pixel), pixel, std::abs(percent)); });
        return ZVE_OK;
    }

    static ChannelTables coldest() {
        const ChannelTables blue =
            BuildLevelsRangeTables({-20, -20, -20}, {}, {30, 30, 30}, Balance::Absolute).composed();
        return tabulateChannels([&](Rgb pixel) { return (blue(pixel) + pixel) >> 1; });
    }

    static ChannelTables warmest() {
        const ChannelTables amber =
            BuildLevelsRangeTables({15, 15, 15}, {5, 5, 5}, {-40, -30, -30}, Balance::Absolute).composed();
        return tabulateChannels([&](Rgb pixel) { return perChannel(percentMix, amber(pixel), pixel, 40); });
    }
};

}  // namespace

constexpr Effect kColorTemperature =
    lookRow<ColourTemperature>(ZVE_EFFECT_ColorTemperature, ColorTemperature_RGB, kTakes<WhiteBalanceParams>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(ColorTemperature_RGB, geometric::ColourTemperature)
