/*
 * Grains the source first and grades it afterwards, so the inks and tables shape the grain as well
 * as the picture. prepare restarts the generator and builds the stages; process gives the whole
 * look to FilmGrain::paint, which calls it once for each run. The generator moves on with each
 * run, so the result depends on the order in which runs are painted.
 */
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/film_grain.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// Grainy, in the amber light of evening.
struct GoldenTime {
    static constexpr ChannelTables kAmber = solidLayer256(multiply256, {240, 124, 0}, 51);

    FilmGrain grain{15};
    Lut soften;
    SelectiveColour hueInks;
    ChannelTables cast;
    SelectiveColour shadowInks;

    ZVEResult prepare(EffectCtx& ctx) {
        // Must come before any painting. Starting from the same seed makes the grain repeat
        // exactly after each prepare.
        grain.restart(ctx);
        soften = masterCurve(1.3496000000000001, 1.0552000000000001, -2076);
        hueInks.build({.reds = {44, 13, -17}, .cyans = {21, 0, 0}, .blues = {-68, 34, 0}},
                      SelectiveColour::Form::Dividing);
        // The outer exponents are reciprocals, 1 / 0.856 = 1.1682, so red is raised about as much
        // as blue is lowered.
        cast = powerCurves(0.856, 0.9700000000000001, 1.1682242990654206);
        shadowInks.build({.blues = {-94, -94, -94}, .blacks = {-12, 18, -12}}, SelectiveColour::Form::Dividing);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return grain.paint(band, [&](PixelRun& run) {
            run.apply(soften);
            run.apply(hueInks);
            run.apply(cast);
            run.apply(shadowInks);
            run.apply(kAmber);
        });
    }
};

}  // namespace

constexpr Effect kGoldenTime = lookRow<GoldenTime>(ZVE_EFFECT_GoldenTime, GoldenTime_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(GoldenTime_RGB, tone::GoldenTime)
