/*
 * Lights the picture unevenly with a texture in soft light, reduces it to grey and colours the
 * grey from one gradient. The lighting has to come first: it acts on the colours, and the gradient
 * is looked up by the grey that results.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// Black and white, unevenly lit through an orange gel.
struct OrangeGel {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    static constexpr BlackAndWhiteMixer kGrey{0.3f, 0.6f, 0.3f, 0.5f, 0.1f, 0.7f};

    TexelLayer softLight;
    ChannelTables gel;  // all that follows the grey depends on it alone, so it is one gradient map
    Sampler lighting;

    ZVEResult prepare(EffectCtx& ctx) {
        softLight.build(softLightFloat, 1);
        const ChannelTables toned =
            tintByLuma({255, 198, 0})
                .then(BuildToneBalanceTable({5, 0, 2}, {5, 0, -2}, {5, 0, 2}, Balance::Relative))
                .then(BuildBrightnessContrastTable(10, 20))
                .then(spline({{0, 0}, {97, 103}, {176, 182}, {254, 254}}));
        // Needed only while the gradient is being filled, so it is allocated for this method
        // alone. The allocation can fail, and is checked before use.
        const Owned<HueBands> hues = makeOwned<HueBands>();
        if (!hues) return kNoMemory;
        hues->build({.master = {-4, 15, 0}});
        // Hue shifts need all three channels, yet they can be tabulated here because the toned
        // colour follows from a single grey level.
        gel = tabulateChannels([&](Rgb level) { return (*hues)(toned(level)); });

        ZVE_TRY(ctx.resources.decode({embedded::OrangeGelMask}));
        return place(lighting, ctx, 0, {.rule = &AxisStretch::inWholeSteps});
    }

    void operator()(PixelRun& run) const {
        softLight.lay(run, lighting.under(run));
        run.apply(kGrey);
        // Relies on the mixer having just made the channels equal.
        colourGreys(run, gel);
    }
};

}  // namespace

constexpr Effect kOrangeGel = lookRow<OrangeGel>(ZVE_EFFECT_OrangeGel, OrangeGel_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(OrangeGel_RGB, softlight::OrangeGel)
