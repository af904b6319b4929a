/*
 * Builds four stages once in prepare, and operator() then only reads them for each run.
 * Per-channel tables alternate with selective-colour stages, which look at a pixel's three
 * channels together, so the four stages can't be folded into a single table. Their order is part
 * of the look.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "filters/looks/tone/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// Lighter, clearer skin: the yellow is taken out of it.
struct SkinTone {
    // Goes with the kTakes<FilterParamBlock> on this look's row. The stages themselves know
    // nothing of an intensity.
    static constexpr bool kEndsWithIntensityMix = true;

    ChannelTables lift;
    SelectiveColour skinInks;
    ChannelTables balance;
    SelectiveColour backgroundInks;

    ZVEResult prepare(const EffectCtx&) {
        const Lut brighter = BuildLevelsLUT(14, 255, 0, 255, 0.819672131147541);
        // Mixes the brightened level with the level itself, so only a part of the levels curve
        // takes hold. The balance after it then shifts the three channels by equal amounts.
        lift = ChannelTables::all(tabulate([&](int x) {
                   return percentMix(brighter[x], x, 14);
               })).then(BuildToneBalanceTable({}, {}, {30, 30, 30}, Balance::Relative));
        skinInks.build({.reds = {-10, 0, 0, -31}, .yellows = {0, 0, -100, -100}, .whites = {0, 0, -68, -55}},
                       SelectiveColour::Form::Adjustment);
        balance = BuildToneBalanceTable({0, 0, -1}, {-1, -1, 2}, {1, -1, -1}, Balance::Absolute);
        backgroundInks.build({.reds = {-2, 0, 0, 0}, .greens = {43, -5, -23, 6}, .cyans = {0, 0, 14, 0}},
                             SelectiveColour::Form::Adjustment);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(lift);
        // Sees the lifted colours, so a change to `lift` also changes how strongly a pixel counts
        // as yellow or white here.
        run.apply(skinInks);
        run.apply(balance);
        run.apply(backgroundInks);
    }
};

}  // namespace

constexpr Effect kSkinTone = lookRow<SkinTone>(ZVE_EFFECT_SkinTone, SkinTone_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(SkinTone_RGB, tone::SkinTone)
