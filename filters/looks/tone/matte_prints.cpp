/*
 * Gives pictures the narrowed tonal range of a matte print and then shifts their inks. Each look
 * folds its per-channel curves into one table in prepare. The selective colour depends on all
 * three channels of a pixel, so it stays a stage of its own, and it judges colours as the curves
 * have left them.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// A matte print with deep reds and greenish blacks.
struct A01 {
    static constexpr bool kEndsWithIntensityMix = true;

    ChannelTables grade;
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        // Input levels up to 20 leave the first table at 27 instead of 0, which greys the blacks,
        // while 232 and above reach 255. The spline then adds a little contrast.
        const Lut matte =
            BuildLevelsLUT(20, 232, 27, 255, 1 / 0.8).then(spline({{0, 0}, {66, 65}, {198, 204}, {255, 255}}));
        // The balance touches only the midtones, where it adds a little green and takes out blue.
        grade = ChannelTables::all(matte).then(BuildToneBalanceTable({}, {0, 4, -8}, {}, Balance::Absolute));
        inks.build({.reds = {0, 30, 0, 0}, .neutrals = {-9, -25, -40, 26}, .blacks = {0, 0, 5, 0}},
                   SelectiveColour::Form::Adjustment);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(grade);
        run.apply(inks);
    }
};

// A soft matte print with cool shadows.
struct W01 {
    ChannelTables matte;
    SelectiveColour inks;
    ChannelTables balance;

    ZVEResult prepare(const EffectCtx&) {
        // Black starts at 17, 16 and 20, with blue the highest, which cools the shadows. The curve
        // shared by the channels then brings 255 down to 243, so the whites are dulled too.
        matte =
            ChannelTables{spline({{0, 17}, {255, 255}}), spline({{0, 16}, {255, 247}}), spline({{0, 20}, {255, 255}})}
                .then(spline({{0, 11}, {46, 46}, {204, 206}, {255, 243}}));
        inks.build({.reds = {0, -12, 11, 0},
                    .greens = {-7, -3, -22, 8},
                    .cyans = {20, 3, 2, 0},
                    .blues = {0, -24, 0, 39},
                    .whites = {-14, -20, -8, 0},
                    .neutrals = {-12, -4, -6, 11},
                    .blacks = {32, -8, -17, 15}},
                   SelectiveColour::Form::Adjustment);
        // Kept apart from `matte` because it has to follow the inks. Merged into the first table,
        // it would change the colours that they work on.
        balance = BuildToneBalanceTable({3, 0, -13}, {}, {}, Balance::Relative);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(matte);
        run.apply(inks);
        run.apply(balance);
    }
};

}  // namespace

// This row takes the parameter block, and A01 is the look here that sets kEndsWithIntensityMix.
// W01 has neither.
constexpr Effect kA01 = lookRow<A01>(ZVE_EFFECT_A01, A01_RGB, kTakes<FilterParamBlock>);
constexpr Effect kW01 = lookRow<W01>(ZVE_EFFECT_W01, W01_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(A01_RGB, tone::A01)
ZVE_DEFINE_FILTER(W01_RGB, tone::W01)
