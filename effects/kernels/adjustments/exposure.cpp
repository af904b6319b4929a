#include <cmath>

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/hsv.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(exposureParams) == 8);

// More light lifts each pixel's value and pales the midtones; less light darkens every channel alike.
struct Exposure {
    static constexpr double kMaxStops = 5;
    static constexpr double kGainPerStop = 1.75;

    Lut curve;
    int strength;  // in 256ths of a stop

    ZVEResult prepare(const EffectCtx& ctx) {
        const double stops = std::clamp(ctx.params<exposureParams>().stops, -kMaxStops, kMaxStops);
        if (std::isnan(stops)) return ZVE_ERR_INVALID;
        strength = toInt(stops * 256);

        const double gain = std::pow(kGainPerStop, std::abs(stops));
        const double exponent = stops < 0 ? 1 / gain : gain;
        // The darkening curve ends beyond white, so that white is dimmed too.
        const double end = stops < 0 ? 260 : 256;
        curve = tabulate([=](int x) { return end - std::pow((end - x) / end, exponent) * end; });
        return ZVE_OK;
    }

    void brighten(PixelRun& run) const {
        HsvRun colours(run);
        colours.apply([paling = strength](Hsv colour, int) {
            const int midtone = colour.value <= 128 ? colour.value : 255 - colour.value;
            return Hsv{colour.hue, std::max(colour.saturation - (paling * midtone >> 10), 0), colour.value};
        });
        colours.apply([this](Hsv colour, int) { return Hsv{colour.hue, colour.saturation, curve[colour.value]}; });

        // The way back would tint a grey.
        run = colours.toRgb();
        run.apply([&](Rgb pixel, int x) {
            const Hsv colour = colours[x];
            return perChannel([&](int level) { return colour.saturation == 0 ? colour.value : level; }, pixel);
        });
    }

    ZVEResult process(const Band& band) const {
        if (strength < 0) return applyTables(band, ChannelTables::all(curve));
        forEachRun(band, [this](PixelRun& run) { brighten(run); });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kExposure = lookRow<Exposure>(ZVE_EFFECT_exposure, exposure_RGB, kTakes<exposureParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(exposure_RGB, adjustments::Exposure)
