/*
 * Grades each channel through one folded table, then shifts the inks by colour family and turns
 * the hues by band. The grade comes first, so the two colour steps judge each pixel by its graded
 * colour, not its source colour. Both of them need the three channels together and can't be folded
 * into the table.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::softlight {
namespace {

// Vivid and contrasty, with clean whites and deep blues.
struct C1vscocam {
    // operator() applies the look at full strength and does no mixing of its own.
    static constexpr bool kEndsWithIntensityMix = true;

    ChannelTables grade;
    SelectiveColour inks;
    HueBands hues;

    ZVEResult prepare(EffectCtx&) {
        const ChannelTables first{spline({{0, 6}, {99, 57}, {174, 165}, {249, 255}}),
                                  spline({{0, 0}, {77, 82}, {158, 155}, {255, 255}}), spline({{0, 2}, {255, 251}})};
        const ChannelTables levels{BuildLevelsLUT(0, 240, 3, 255, 1 / 1.25), BuildLevelsLUT(0, 255, 0, 255, 1 / 1.02),
                                   BuildLevelsLUT(0, 255, 0, 250, 1 / 1.05)};
        const ChannelTables second{spline({{10, 0}, {123, 105}, {250, 255}}),
                                   spline({{0, 0}, {62, 59}, {156, 161}, {255, 255}}),
                                   spline({{0, 0}, {26, 23}, {127, 124}, {239, 255}})};
        // Channel curves alternate with curves shared by all three, and each reads the level the
        // one before it gave, so none can be moved without changing the look. The last ends at
        // 252, so even a full level leaves it just short of white.
        grade = first.then(spline({{0, 0}, {64, 55}, {169, 182}, {255, 247}}))
                    .then(levels)
                    .then(BuildLevelsLUT(10, 255, 0, 248, 1 / 1.1))
                    .then(second)
                    .then(spline({{0, 0}, {75, 67}, {152, 158}, {255, 252}}));
        // Families that aren't named, such as the whites, keep their defaults.
        inks.build({.reds = {-10, 14, 15, -5},
                    .yellows = {0, -10, -10, 0},
                    .greens = {0, 0, 0, -25},
                    .cyans = {60, 9, -3, 22},
                    .blues = {85, 0, 0, 0},
                    .neutrals = {-20, 0, -10, 0},
                    .blacks = {0, 0, 5, 0}},
                   SelectiveColour::Form::Adjustment);
        // The two empty entries hold their places, so that the last figures reach the fourth band.
        hues.build({.master = {0, 3, 0}, .bands = {{{0, -5, 20}, {}, {}, {0, -15, 0}}}});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        lookUp(run, grade);
        run.apply(inks);
        run.apply(hues);
    }
};

}  // namespace

constexpr Effect kC1vscocam = lookRow<C1vscocam>(ZVE_EFFECT_C1vscocam, C1vscocam_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(C1vscocam_RGB, softlight::C1vscocam)
