/*
 * Adjusts the inks of the reds and then brightens the run through one table that holds both
 * power-curve steps.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// Brighter midtones, a little rosy.
struct ColorBoots {
    SelectiveColour inks;
    ChannelTables grade;

    ZVEResult prepare(const EffectCtx&) {
        inks.build({.reds = {0, -7, -3}}, SelectiveColour::Form::Dividing);
        // The exponents are reciprocals, 1 / 0.919 = 1.0881, so red is raised a little while green
        // and blue are lowered, and this gives the rosy cast.
        grade = ChannelTables::all(doublePowerCurve(1.4407999999999999, 1.0696))
                    .then(powerCurves(0.919, 1.088139281828074, 1.088139281828074));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // Runs before the grade, so the reds are picked by the colours of the source and not by
        // the rosier ones that `grade` makes.
        run.apply(inks);
        run.apply(grade);
    }
};

}  // namespace

constexpr Effect kColorBoots = lookRow<ColorBoots>(ZVE_EFFECT_ColorBoots, ColorBoots_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(ColorBoots_RGB, tone::ColorBoots)
