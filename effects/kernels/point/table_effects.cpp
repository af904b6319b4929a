// The effects that are nothing but a lookup. They differ only in how the tables are made, so that a chain can fold
// them.
#include "effects/kernels/point/basic_effect.h"
#include "effects/setup/tables/linear_light.h"

namespace ozve::point {
namespace {

static_assert(sizeof(BrightnessContrastLutParams) == 8 && sizeof(ChannelPercentLutParams) == 12);
static_assert(sizeof(ChannelGainOffsetLutParams) == 48 && sizeof(CurveLut4600Params) == 48);
static_assert(sizeof(CurveLut2D00Params) == 4);

// The flag is true where each channel has a table of its own, false where one serves all three.
LookupTables shared(const Lut& table) { return {ChannelTables::all(table), false}; }
LookupTables separate(const Lut& red, const Lut& green, const Lut& blue) { return {{red, green, blue}, true}; }

LookupTables brightnessContrast(const EffectCtx& ctx) {
    const auto params = ctx.params<BrightnessContrastLutParams>();
    const int brightness = clampTo(params.brightness, -128, 127);
    const int cut = clampTo(params.contrast, -128, 127);
    // The levels from `cut` to 255 - `cut` are spread over 0 to 255, rounded to nearest. A
    // negative cut flattens instead: at -128 the range is 511, and with no brightness level 0
    // becomes (128 * 255 + 255) / 511 = 64. At 127 the range is still 1, so the division is never
    // by zero.
    const int range = 255 - 2 * cut;
    return shared(tabulate([=](int level) {
        const int x = level + brightness;
        return x < cut ? 0 : x > 255 - cut ? 255 : ((x - cut) * 255 + (range >> 1)) / range;
    }));
}

LookupTables gainAndOffset(const EffectCtx& ctx) {
    const auto params = ctx.params<ChannelGainOffsetLutParams>();
    const auto channel = [&](int c) {
        // Only the diagonal and the fourth column are read, both in 256ths: a gain of 384 and an
        // offset of 2560 take 100 to (38400 + 2560) / 256 = 160. The product is in 64 bits because
        // a large gain would overflow 32.
        return tabulate([&](int x) { return (int64_t{params.matrix[c][c]} * x + params.matrix[c][3]) / 256; });
    };
    return separate(channel(0), channel(1), channel(2));
}

LookupTables BuildLinearGainLUT(const EffectCtx& ctx) {
    const auto channel = [](int gain) {
        return tabulate([=](int x) {
            // A gain of 1024 is one, and a negative gain counts as zero. The half is added in
            // linear light before the gain, so level 255 at gain 1024 gives 255.5. The next line
            // catches that and anything else above 255 before the conversion back.
            const double light = std::max(gain, 0) * (0.5 + toLinearLight(x * kPerLevel) * 255) / 1024;
            return light > 255 ? 255.0 : fromLinearLight(light * kPerLevel) * 255 + 0.5;
        });
    };
    const auto params = ctx.params<CurveLut4600Params>();
    return separate(channel(params.gain[0]), channel(params.gain[1]), channel(params.gain[2]));
}

LookupTables channelPercent(const EffectCtx& ctx) {
    const auto channel = [](int percent) {
        // The percentage is a change, not a factor: 0 leaves a level alone, -100 makes it 0, and
        // 50 takes 100 to 150.
        return tabulate([=](int x) { return (clampTo(percent, -100, 255) + 100) * x / 100; });
    };
    const auto params = ctx.params<ChannelPercentLutParams>();
    return separate(channel(params.red), channel(params.green), channel(params.blue));
}

// Each step is shown as its middle, but for the darkest quarter of the first, which stays black.
LookupTables posterize(const EffectCtx& ctx) {
    const int step = toInt(256.0 / clampTo(ctx.params<CurveLut2D00Params>().levels, 2, 10) + 0.5);
    // With 4 levels the step is 64 and `black` is 16: 10 becomes 0, 20 becomes 32, and 100 becomes
    // 64 + 32 = 96.
    const int black = (step + 2) / 4;
    return shared(tabulate([=](int x) { return x < black ? 0 : x / step * step + step / 2; }));
}

LookupTables negative(const EffectCtx&) {
    return shared(tabulate([](int x) { return 255 - x; }));
}

LookupTables solarize(const EffectCtx&) {
    // Levels from 128 up are inverted, so 200 becomes 55 and nothing exceeds 127.
    return shared(tabulate([](int x) { return std::min(x, 255 - x); }));
}

LookupTables halfWayToWhite(const EffectCtx&) {
    return shared(tabulate([](int x) { return (x + 255) / 2; }));
}

Lut offset(int amount) {
    return tabulate([=](int x) { return x + amount; });
}

LookupTables warmTint(const EffectCtx&) {
    // Blue loses 20 but has a floor of 20, which lifts the darkest levels: 0 and 40 both become
    // 20.
    return separate(offset(30), offset(20), tabulate([](int x) { return std::max(x - 20, 20); }));
}

LookupTables coolTint(const EffectCtx&) { return separate(offset(-30), offset(10), kIdentity); }

template <LookupTables (*kBuild)(const EffectCtx&)>
ZVEResult setUp(EffectCtx& ctx) {
    // The work area must exist before the tables are stored in it. They are built once here, and
    // the bands only read them.
    ZVE_TRY(prepare<LookupTables>(ctx));
    *ctx.work.get<LookupTables>() = kBuild(ctx);
    return ZVE_OK;
}

// On colours: a YUV image goes to RGB and back.
ZVEResult lookUpColours(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return withBand<LookupTables>(
        kAllButPacked422, ctx, rect, dst, src,
        [](const LookupTables& work, const Band& band) { return applyTables(band, work.tables); });
}

// On the image's own samples.
ZVEResult lookUpSamples(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return withBand<LookupTables>(
        kAllButPacked422, ctx, rect, dst, src, [](const LookupTables& work, const Band& band) {
            // Outside RGB the same tables go to the stored samples, chroma included, with no
            // conversion.
            return band.ctx.is(kAnyRgb) ? applyTables(band, work.tables) : forEachSample(band, work.tables);
        });
}

template <LookupTables (*kBuild)(const EffectCtx&)>
constexpr Effect tableRow(EffectId id, Layouts accepts, ParamShape params = {},
                          Route route = {kTrueColour, lookUpColours}) {
    return {id, params, accepts, setUp<kBuild>, {route}, lookUpSamples};
}

}  // namespace

constexpr Effect kBrightnessContrastLut =
    tableRow<brightnessContrast>(ZVE_EFFECT_BrightnessContrastLut, kRgbOrGrey | kSemiPlanar,
                                 kTakes<BrightnessContrastLutParams>, {kTrueColour | kSemiPlanar, lookUpColours});
constexpr Effect kChannelGainOffsetLut =
    tableRow<gainAndOffset>(ZVE_EFFECT_ChannelGainOffsetLut, kRgbOrGrey, kTakes<ChannelGainOffsetLutParams>);
constexpr Effect kChannelGainOffsetLut2 =
    tableRow<gainAndOffset>(ZVE_EFFECT_ChannelGainOffsetLut2, kRgbOrGrey, kTakes<ChannelGainOffsetLutParams>);
constexpr Effect kCurveLut4600 =
    tableRow<BuildLinearGainLUT>(ZVE_EFFECT_CurveLut4600, kRgbOrGrey, kTakes<CurveLut4600Params>);
// The route names lookUpSamples too, so semi-planar YUV is inverted sample by sample, luma and
// chroma alike, without a trip through RGB.
constexpr Effect kNegativeLut =
    tableRow<negative>(ZVE_EFFECT_NegativeLut, kAllButPacked422, {}, {kTrueColour | kSemiPlanar, lookUpSamples});
constexpr Effect kChannelPercentLut =
    tableRow<channelPercent>(ZVE_EFFECT_ChannelPercentLut, kAnyRgb, kTakes<ChannelPercentLutParams>);
constexpr Effect kSolarizeLut = tableRow<solarize>(ZVE_EFFECT_SolarizeLut, kRgbOrGrey);
constexpr Effect kCurveLut2D00 = tableRow<posterize>(ZVE_EFFECT_CurveLut2D00, kAnyRgb, kTakes<CurveLut2D00Params>);
// The empty route leaves the work to lookUpSamples.
constexpr Effect kCurveLut3000 = tableRow<halfWayToWhite>(ZVE_EFFECT_CurveLut3000, kRgbOrGrey, {}, {});
constexpr Effect kWarmTintLut = tableRow<warmTint>(ZVE_EFFECT_WarmTintLut, kAnyRgb);
constexpr Effect kCoolTintLut = tableRow<coolTint>(ZVE_EFFECT_CoolTintLut, kAnyRgb);

}  // namespace ozve::point
