// Three lookups that are no table effects: a chain neither folds nor takes them.
#include "effects/kernels/point/basic_effect.h"
#include "effects/setup/tables/curves.h"

namespace ozve::point {
namespace {

static_assert(sizeof(ChannelStretchParams) == 4 && sizeof(GammaCurveParams) == 4 && sizeof(ChannelLut7600Params) == 12);

// More contrast and a yellow cast: blue is stretched from a higher range than red and green.
struct ChannelStretch {
    ChannelTables tables;  // for the image's own samples

    ZVEResult prepare(const EffectCtx& ctx) {
        const int amount = clampTo(ctx.params<ChannelStretchParams>().amount, 0, 80);
        const Lut lower = stretchCurve(amount / 2, toInt(255 - 1.2 * amount));
        const Lut upper = stretchCurve(toInt(1.2 * amount), 255 - amount);
        const Lut centred = stretchCurve(amount, 255 - amount);
        tables = ctx.is(kAnyRgb) ? ChannelTables{lower, lower, upper} : ChannelTables{lower, upper, centred};
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        if (band.ctx.is(kAnyRgb)) return applyTables(band, tables);
        forEachSampleRun(band, ChromaFrom::FirstPixel, [this](PixelRun& run) { run.apply(tables); });
        return ZVE_OK;
    }

    // A fixed stretch of red and green.
    ZVEResult generic(const Band& band) const {
        static constexpr ChannelTables kFixed{stretchCurve(10, 200), stretchCurve(10, 200), kIdentity};
        if (band.ctx.is(kAnyRgb)) return applyTables(band, kFixed);
        copyPixels(band);
        return ZVE_OK;
    }
};

// Brightens or darkens the middle tones.
struct GammaCurve : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        tables = ChannelTables::all(BuildGammaCurve(int64_t{3} * ctx.params<GammaCurveParams>().strength));
        return ZVE_OK;
    }
};

// A gain for each channel.
struct ChannelLut7600 : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        const auto channel = [](int percent) {
            const int64_t gain = toInt((float(percent / 100.0) + 1.0f) * 1024.0f);
            return tabulate([=](int level) { return level * gain >> 10; });
        };
        const auto params = ctx.params<ChannelLut7600Params>();
        tables = {channel(params.red), channel(params.green), channel(params.blue)};
        return ZVE_OK;
    }
};

constexpr Layouts kStretched = kTrueColour | kNv21 | kI420;

}  // namespace

constexpr Effect kChannelStretch =
    basicRow<ChannelStretch>(ZVE_EFFECT_ChannelStretch, kStretched, kStretched, kTakes<ChannelStretchParams>);
constexpr Effect kGammaCurve = routedRow<GammaCurve, kBgr24 | kRgb565>(ZVE_EFFECT_GammaCurve, kTakes<GammaCurveParams>);
constexpr Effect kChannelLut7600 =
    routedRow<ChannelLut7600, kTrueColour>(ZVE_EFFECT_ChannelLut7600, kTakes<ChannelLut7600Params>);

}  // namespace ozve::point
