// Levels, curves, and brightness and contrast: the host's own tone curves.
#include "effects/setup/tables/curves.h"

#include "effects/kernels/adjustments/family.h"
#include "effects/setup/tables/spline.h"
#include "filters/toolkit/look.h"

namespace ozve::adjustments {
namespace {

// Both structs hold pointers, so their sizes are fixed only where a pointer takes four bytes:
// LevelsParams is then four channels of 16 bytes and four pointers, 80 in all.
static_assert(sizeof(void*) != 4 || (sizeof(LevelsParams) == 80 && sizeof(CurveParams) == 64));
static_assert(sizeof(LevelsChannel) == 16 && sizeof(newBrightnessContrastParams) == 8);

// Levels and curves differ only in how they are set up, so either's filter runs the other's context.
struct FourCurves : TableLook {
    // This order is also the order of the host's channels and of its output tables, so a change
    // here must be matched in both setups.
    enum { kMaster, kRed, kGreen, kBlue, kCount };
    using Curves = std::array<Lut, kCount>;
    using HostTables = std::span<uint8_t* const, kCount>;

    // The common end of both setups. The null check comes first, so a missing output table fails
    // before the context is prepared or anything is written.
    static ZVEResult install(EffectCtx& ctx, const Curves& curves, HostTables copies) {
        if (std::ranges::count(copies, nullptr) != 0) return ZVE_ERR_INVALID;
        ZVE_TRY(ozve::prepare<FourCurves>(ctx));
        // A channel's own curve runs first and the master curve runs on its result, so red 100
        // becomes master[red[100]]. One lookup per channel is then left for the filter.
        ctx.work.get<FourCurves>()->tables =
            ChannelTables{curves[kRed], curves[kGreen], curves[kBlue]}.then(curves[kMaster]);
        // The host gets the four curves as they were fitted, not the combined tables that the
        // filter uses.
        for (int i = 0; i < kCount; ++i) {
            std::ranges::copy(curves[i].entries, copies[i]);
        }
        return ZVE_OK;
    }
};

ZVEResult setUpLevels(EffectCtx& ctx) {
    const auto params = ctx.params<LevelsParams>();
    FourCurves::Curves curves;
    for (int i = 0; i < FourCurves::kCount; ++i) {
        const LevelsChannel& levels = params.channel[i];
        // White must lie at least two levels above black: 100 and 102 pass, while 100 and 101, or
        // a reversed pair, are refused.
        if (levels.inWhite - levels.inBlack < 2) return ZVE_ERR_INVALID;
        // The curve takes the reciprocal of gamma, so a gamma of 2 gives an exponent of 0.5. The
        // clamp keeps the exponent between 1/6 and 20.
        const double exponent = 1 / std::clamp(levels.gamma, 0.05, 6.0);
        curves[i] = BuildLevelsLUT(levels.inBlack, levels.inWhite, levels.outBlack, levels.outWhite, exponent);
    }
    return FourCurves::install(ctx, curves, params.curveOut);
}

ZVEResult fitCurve(int count, const uint8_t* inputs, const uint8_t* outputs, Lut& curve) {
    // The count and both pointers are tested before is_sorted reads through them. Inputs may
    // repeat but not fall.
    if (count < 2 || !inputs || !outputs || !std::is_sorted(inputs, inputs + count)) return ZVE_ERR_INVALID;
    Buffer<Knot> knots;
    ZVE_TRY(knots.allocate(count));
    for (int i = 0; i < count; ++i) {
        knots[i] = {inputs[i], outputs[i]};
    }
    curve = BuildSplineCurve({knots.data(), knots.size()});
    return ZVE_OK;
}

// All four curves are fitted before install() runs, so a bad one leaves the host's output tables
// untouched.
ZVEResult setUpCurve(EffectCtx& ctx) {
    const auto params = ctx.params<CurveParams>();
    FourCurves::Curves curves;
    ZVE_TRY(fitCurve(params.masterCount, params.masterX, params.masterY, curves[FourCurves::kMaster]));
    ZVE_TRY(fitCurve(params.redCount, params.redX, params.redY, curves[FourCurves::kRed]));
    ZVE_TRY(fitCurve(params.greenCount, params.greenX, params.greenY, curves[FourCurves::kGreen]));
    ZVE_TRY(fitCurve(params.blueCount, params.blueX, params.blueY, curves[FourCurves::kBlue]));
    uint8_t* const copies[] = {params.masterOut, params.redOut, params.greenOut, params.blueOut};
    return FourCurves::install(ctx, curves, copies);
}

struct BrightnessContrast : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<newBrightnessContrastParams>();
        // One table serves all three channels. Unlike levels and curves, nothing is copied back to
        // the host.
        tables = ChannelTables::all(BuildBrightnessContrastTable(params.brightness, params.contrast));
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kLevels{.id = ZVE_EFFECT_Levels,
                         .params = kTakes<LevelsParams>,
                         .setUp = setUpLevels,
                         .routes = {{{kTrueColour, Levels_RGB}}}};

constexpr Effect kCurve{
    .id = ZVE_EFFECT_Curve, .params = kTakes<CurveParams>, .setUp = setUpCurve, .routes = {{{kTrueColour, Curve_RGB}}}};

constexpr Effect kBrightnessContrast = lookRow<BrightnessContrast>(
    ZVE_EFFECT_newBrightnessContrast, newBrightnessContrast_RGB, kTakes<newBrightnessContrastParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(Levels_RGB, adjustments::FourCurves)
ZVE_DEFINE_FILTER(Curve_RGB, adjustments::FourCurves)
ZVE_DEFINE_FILTER(newBrightnessContrast_RGB, adjustments::BrightnessContrast)
