/*
 * Combines a tone table with a push of saturation, and the order of the two gives each look its
 * character. ColorEnhance pushes the colours after the contrast, LitteMonster before its curves,
 * and PolarizedMaster takes a single channel from a pushed copy. The tables are built in prepare
 * and only read while painting.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/saturation_runs.h"

namespace ozve::tone {
namespace {

// More contrast and fuller colour.
struct ColorEnhance {
    Lut contrast;

    ZVEResult prepare(const EffectCtx&) {
        contrast = spline({{0, 0}, {66, 48}, {122, 114}, {179, 203}, {255, 255}});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(contrast);
        // Works on the contrasted pixels, so the spread that the curve puts between the channels
        // is widened further.
        run.apply(SaturationPush{174});
    }
};

// Bright and colourful, with a trace of teal in the shadows.
struct LitteMonster {
    ChannelTables grade;

    ZVEResult prepare(const EffectCtx&) {
        // Each channel has its own curve before the shared one. Blue is raised strongly in the
        // dark, from 56 to 82, and green less so, which leaves the trace of teal in the shadows.
        grade = ChannelTables{spline({{9, 0}, {112, 106}, {210, 215}, {255, 244}}),
                              spline({{18, 5}, {60, 61}, {181, 197}, {213, 230}, {234, 248}, {247, 254}}),
                              spline({{0, 0}, {56, 82}, {128, 135}, {255, 255}})}
                    .then(spline({{0, 0}, {125, 142}, {255, 255}}));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // Comes first, so the push doesn't exaggerate the tints that the curves add.
        run.apply(SaturationPush{153});
        run.apply(grade);
    }
};

// Very dark, with deep blues and yellows, as through a polariser.
struct PolarizedMaster {
    Lut darken;

    ZVEResult prepare(const EffectCtx&) {
        // Two dark curves in a row: the first takes 74 down to 26, and the second lowers that
        // again. Black and white stay where they are.
        darken = spline({{0, 0}, {74, 26}, {210, 201}, {255, 255}}).then(spline({{0, 0}, {74, 25}, {255, 255}}));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // A copy, because red and green are still to be read from the unpushed run.
        const PixelRun pushed = after(run, SaturationPush{624});
        // Only blue comes from the pushed copy. A push moves blue away from grey, up in blues and
        // down in yellows, so those two colours deepen while red and green keep their levels until
        // `darken`.
        run.apply([&](Rgb pixel, int x) { return darken({pixel.r, pixel.g, pushed[x].b}); });
    }
};

}  // namespace

constexpr Effect kColorEnhance = lookRow<ColorEnhance>(ZVE_EFFECT_ColorEnhance, ColorEnhance_RGB);
constexpr Effect kLitteMonster = lookRow<LitteMonster>(ZVE_EFFECT_LitteMonster, LitteMonster_RGB);
// The id and the filter's name have an underscore that the constant and the type lack. The
// filter's name must match the one defined below.
constexpr Effect kPolarizedMaster = lookRow<PolarizedMaster>(ZVE_EFFECT_Polarized_Master, Polarized_Master_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(ColorEnhance_RGB, tone::ColorEnhance)
ZVE_DEFINE_FILTER(LitteMonster_RGB, tone::LitteMonster)
ZVE_DEFINE_FILTER(Polarized_Master_RGB, tone::PolarizedMaster)
