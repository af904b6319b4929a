/*
 * Screens a haze over each pixel by its luma, grades it, lays the original over that in soft light
 * and finally adjusts the inks. The haze and the whole grade are folded into one set of tables by
 * luma and level, so they cost a single pass.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::softlight {
namespace {

// Very bright and soft, with lilac shadows and glowing reds.
struct Quorlin {
    static constexpr ChannelTables kHaze = BuildCurveLUT({{0, 0x34064F}, {255, 0x958488}});

    LumaTables hazeAndGrade;  // the haze screened on, and then the grade
    PairTable softLight;
    SelectiveColour inks;

    ZVEResult prepare(EffectCtx&) {
        // Each then takes the previous result as its index. The last step is a soft light with a
        // fixed top of 242, so it too depends on the level alone and can be a table.
        const ChannelTables grade =
            ChannelTables{spline({{0, 0}, {221, 201}, {255, 255}}), spline({{0, 0}, {40, 33}, {255, 255}}),
                          spline({{0, 0}, {210, 185}, {255, 255}})}
                .then(spline({{0, 0}, {165, 196}, {255, 255}}))
                .then(tabulate([](int level) { return softLightLayer(242, level, 255, 0.55f); }));
        fillByLuma(hazeAndGrade, kHaze, grade, screen256);
        softLight.fill(softLightFloat);
        inks.build({.reds = {-100, 0, 100}, .yellows = {-10, 0, -100}, .neutrals = {-3, 0, 17}},
                   SelectiveColour::Form::Direct);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // The tables overwrite the run, and the soft light needs the pixels from before them as
        // its top layer.
        const PixelRun source = run;
        layByLuma(run, hazeAndGrade);
        blendChannels(run, softLight, source);
        run.apply(inks);
    }
};

}  // namespace

constexpr Effect kQuorlin = lookRow<Quorlin>(ZVE_EFFECT_Quorlin, Quorlin_RGB);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(Quorlin_RGB, softlight::Quorlin)
