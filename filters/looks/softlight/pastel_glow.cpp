/*
 * Lays a glow over the picture in soft light and grades it, then shifts the hues, takes out some
 * colour and balances the result. Where the glow is opaque under a whole run, its layer and the
 * grade are read from one set of tables; elsewhere they are done one after the other. Both routes
 * must give the same look, since neighbouring runs may take different ones.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/soft_light.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// Light pastels with lifted shadows, and a warm glow.
struct A05 {
    static constexpr bool kEndsWithIntensityMix = true;

    SoftLightLayer softLight;
    ChannelTables grade, balance;
    // Where the glow is opaque its alpha mix drops out: the soft light, the mix at 60 % and the grade are one table.
    std::array<PairTable, 3> opaqueGlow;
    HueBands hues;
    Sampler glow;

    ZVEResult prepare(EffectCtx& ctx) {
        softLight.build();
        grade = ChannelTables::all(spline({{0, 0}, {104, 91}, {187, 195}, {255, 255}}))
                    .then(BuildToneBalanceTable({}, {0, 2, -4}, {}, Balance::Absolute))
                    .then(spline({{9, 0}, {149, 152}, {255, 255}}));
        // The grade has to be finished by now, as its curves are copied into the tables below.
        const Lut* grades[] = {&grade.r, &grade.g, &grade.b};
        for (int c = 0; c < 3; ++c) {
            opaqueGlow[c].fill([&](int top, int base) {
                // Soft light, then its mix at alpha 255, then 60 % of that over the base, then the
                // grade. The 60 must match the one passed to softLight.lay in the run operator, or
                // opaque runs would differ from the others.
                return (*grades[c])[percentMixRounded(alphaLayer255(softLightInteger(top, base), base, 255), base, 60)];
            });
        }
        hues.build({.master = {-5, 25, 15},
                    .bands = {{{0, -35, 20}, {-5, -15, 15}, {0, -15, 10}}},
                    .ranges = kRedFirstHueRanges});
        balance = BuildToneBalanceTable({}, {-3, 1, -5}, {1, 3, 0}, Balance::Relative);

        ZVE_TRY(ctx.resources.decode({embedded::A05Mask}));
        return place(glow, ctx, 0);
    }

    void operator()(PixelRun& run) const {
        const Texels texels = glow.under(run);
        if (alphaRange(texels, run).opaque()) {
            blendChannels(run, opaqueGlow[0], opaqueGlow[1], opaqueGlow[2], texels);
        } else {
            softLight.lay(run, texels, 60);
            lookUp(run, grade);
        }
        run.apply(hues);
        desaturate(run, 40);
        // Cannot be merged into the grade, because the hue shifts and the desaturation between
        // them mix the channels.
        lookUp(run, balance);
    }
};

}  // namespace

constexpr Effect kA05 = lookRow<A05>(ZVE_EFFECT_A05, A05_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(A05_RGB, softlight::A05)
