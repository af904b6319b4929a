/*
 * Brightens the picture, takes out part of its colour, tints it pink and then bleaches its yellows
 * and greens. prepare() builds the tables and ink corrections, and the call operator applies them
 * to a run. The desaturation goes before the tint, so the pink is not weakened by it.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// Bright and pink, with the yellows and greens bleached away.
struct PemsolColor {
    Lut lift;
    ChannelTables blush;
    SelectiveColour inks;
    Lut contrast;

    ZVEResult prepare(const EffectCtx&) {
        constexpr Inks kBleach{-100, -100, -100};
        // The curve comes first, so the levels clip whatever it has raised to 241 or more to
        // white.
        lift = spline({{0, 0}, {111, 141}, {255, 255}}).then(BuildLevelsLUT(0, 241, 0, 255, 1));
        // The powers make the pink: the one below 1 brightens red, and the two above 1 darken
        // green and blue.
        blush = ChannelTables::all(BuildLevelsLUT(0, 248, 0, 255, 0.8333333333333334))
                    .then(ChannelTables{kIdentity, kIdentity, stretchCurve(0, 254)})
                    .then(powerCurves(0.853, 1.1160609613130128, 1.1723329425556859));
        inks.build({.reds = {34, 94, 57},
                    .yellows = kBleach,
                    .greens = kBleach,
                    .cyans = {-21, -73, -69},
                    .whites = {-2, -14, -1}},
                   SelectiveColour::Form::Dividing);
        contrast = masterCurve(1.1672, 1.0264, 817);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(lift);
        desaturate(run, 317);
        run.apply(blush);
        run.apply(inks);
        run.apply(contrast);
    }
};

}  // namespace

constexpr Effect kPemsolColor = lookRow<PemsolColor>(ZVE_EFFECT_PemsolColor, PemsolColor_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(PemsolColor_RGB, tone::PemsolColor)
