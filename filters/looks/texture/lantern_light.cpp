/*
 * Warms and brightens a picture from colour settings alone, with no texture to decode. prepare
 * folds each chain of curves into a table, and the call operator takes a run through contrast, a
 * cut in saturation, grade, inks and glow, in that order.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::texture {
namespace {

// As by paper lanterns: bright and yellow, with red shadows.
struct IzaKaya {
    static constexpr Rgb kOrange{222, 106, 13};

    Lut contrast;
    ChannelTables grade, glow;
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        contrast =
            doublePowerCurve(0.9850275807722615, 0.9976057462090983).then(midtoneBend(6291)).then(tabulate([](int c) {
                // Scales by 250/256, so that white comes out at about 249 at most.
                return multiply256(250, c);
            }));
        grade = ChannelTables{stretchCurve(0, 229).then(stretchCurve(25, 255)), kIdentity, stretchCurve(19, 255)}.then(
            {powerCurve(1.0989010989010988), powerCurve(1.0527472527472526), powerCurve(0.91)});
        inks.build({.reds = {-22, 12, 14},
                    .yellows = {-63, 13, 17},
                    .greens = {75, -27, 88},
                    .neutrals = {-69, -65, -41},
                    .blacks = {-23, -5, 29}},
                   SelectiveColour::Form::Direct);
        glow = solidLayer(softLightDouble, kOrange, 12);
        return ZVE_OK;
    }

    // contrast and grade can't be folded into one table: desaturate stands between them and needs
    // all three channels of a pixel at once.
    void operator()(PixelRun& run) const {
        run.apply(contrast);
        desaturate(run, 184);
        run.apply(grade);
        run.apply(inks);
        run.apply(glow);
    }
};

}  // namespace

constexpr Effect kIzaKaya = lookRow<IzaKaya>(ZVE_EFFECT_IzaKaya, IzaKaya_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(IzaKaya_RGB, texture::IzaKaya)
