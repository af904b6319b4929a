/*
 * Grades each run with one table prepared beforehand, then desaturates it and adjusts its blues,
 * so prepare must come before the first run.
 */
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// Light and soft, with deeper blues.
struct Nature {
    ChannelTables grade;
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        // The blue exponent is 1 / 0.976, the inverse of the other two. Chaining the curves here
        // leaves one lookup per channel.
        grade = powerCurves(0.976, 0.976, 1.0245901639344261).then(masterCurve(1.6384, 1.1008, -2013));
        inks.build({.blues = {27, 68, 29}}, SelectiveColour::Form::Dividing);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(grade);
        desaturate(run, 51);
        run.apply(inks);
    }
};

}  // namespace

constexpr Effect kNature = lookRow<Nature>(ZVE_EFFECT_Nature, Nature_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(Nature_RGB, tone::Nature)
