/*
 * Casts a picture rosy in three steps: a power curve per channel, an ink correction and a soft
 * light layer of one colour. The inks look at whole pixels, so the curves before them and those
 * after can't share a table. prepare must have filled all three before a run is handed over.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::texture {
namespace {

// Very bright, soft and rosy.
struct Momento {
    static constexpr Rgb kSalmon{255, 162, 150};

    ChannelTables cast, glow;
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        cast = {powerCurve(0.979), powerCurve(1.040582726326743), powerCurve(0.961)};
        inks.build({.reds = {-25, 9, 1},
                    .yellows = {-40, -40, -40},
                    .whites = {-20, -20, -20},
                    .neutrals = {-4, 0, 0},
                    .blacks = {16, 11, 16}},
                   SelectiveColour::Form::Direct);
        // The layer is mixed in before the curves; the first of them takes 115 to 158 and leaves
        // both ends.
        glow = solidLayer(softLightDouble, kSalmon, 17)
                   .then(spline({{0, 0}, {115, 158}, {255, 255}}))
                   .then(doublePowerCurve(1.228, 1.036))
                   .then(midtoneBend(3837));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(cast);
        run.apply(inks);
        run.apply(glow);
    }
};

}  // namespace

constexpr Effect kMomento = lookRow<Momento>(ZVE_EFFECT_Momento, Momento_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Momento_RGB, texture::Momento)
