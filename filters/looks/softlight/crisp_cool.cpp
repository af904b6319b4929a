/*
 * Lays a cast texture over a run, balances its colours, blends in a grey version while grading,
 * and shifts the hues. prepare fills the tables from constants, then decodes the one texture and
 * places its sampler; a failure in either is returned to the caller. operator() then works on the
 * run in place.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// Crisp and cool, with a bright centre.
struct A08 {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    static constexpr BlackAndWhiteMixer kGrey{0.5f, 0.7f, 0.5f, 0.7f, 0.3f, 0.9f};

    ChannelTables balance;
    std::array<PairTable, 3> greyingAndGrade;  // the grey laid over the pixel, and the grade after it
    TexelLayer overlay;
    HueBands hues;
    Sampler cast;

    ZVEResult prepare(EffectCtx& ctx) {
        balance = BuildToneBalanceTable({-5, -5, -10}, {-20, 5, 20}, {-10, 5, -5}, Balance::Relative);
        overlay.build(overlay255, 0.3f);
        // Needed only while the tables below are filled, which take in its values.
        const ChannelTables grade = ChannelTables::all(spline({{0, 0}, {68, 56}, {134, 155}, {255, 255}}))
                                        .then(BuildToneBalanceTable({}, {0, -4, 1}, {0, -3, 0}, Balance::Relative))
                                        .then(spline({{0, 0}, {86, 90}, {255, 255}}));
        const Lut* graded[] = {&grade.r, &grade.g, &grade.b};
        for (int c = 0; c < 3; ++c) {
            // The grade reads the mixed level: grey 100 over level 200 at 0.3 gives 170, and that
            // is what gets graded.
            greyingAndGrade[c].fill(
                [&](int grey, int level) { return (*graded[c])[normalLayer(grey, level, 255, 0.3f)]; });
        }
        hues.build({.master = {-3, 24, 2}});

        ZVE_TRY(ctx.resources.decode({embedded::A08Mask}));
        return place(cast, ctx, 0, {.rule = &AxisStretch::inWholeSteps});
    }

    void operator()(PixelRun& run) const {
        overlay.lay(run, cast.under(run));
        // Has to be a pass of its own: the grey after it is weighed from all three balanced
        // channels, so the balance can't be folded into greyingAndGrade.
        lookUp(run, balance);
        blendChannels(run, greyingAndGrade[0], greyingAndGrade[1], greyingAndGrade[2], after(run, kGrey));
        run.apply(hues);
    }
};

}  // namespace

constexpr Effect kA08 = lookRow<A08>(ZVE_EFFECT_A08, A08_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(A08_RGB, softlight::A08)
