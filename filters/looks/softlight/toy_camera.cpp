/*
 * Stacks three textures over the picture: a vignette by overlay, then a colour cast and a glow,
 * both by soft light. Each layer has its own fixed opacity and works on what the one before it
 * left. The host's opacity is applied once around the whole stack.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A plastic lens: a hot centre, dark corners and colours that drift across the frame.
struct LomoGraphy57 {
    enum { kVignette, kCast, kGlow };

    TexelLayer shade, cast;
    TintLayer glow;  // one colour, under a soft-edged alpha
    std::array<Sampler, 3> layers;

    ZVEResult prepare(EffectCtx& ctx) {
        shade.build(overlay255, 0.5f);
        cast.build(softLightFloat, 0.6f);
        // The order here sets the slots, so it has to match the enum.
        ZVE_TRY(ctx.resources.decode({embedded::Lomo57Mask1, embedded::Lomo57Mask3, embedded::Lomo57Mask4}));
        // Built from the decoded texture itself, so unlike the other two layers it must wait for
        // the decoding.
        glow.build(softLightFloat, 0.5f, ctx.resources[kGlow]);
        for (const int slot : {kVignette, kCast, kGlow}) {
            ZVE_TRY(place(layers[slot], ctx, slot, {.rule = &AxisStretch::inWholeSteps}));
        }
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [this](PixelRun& run) {
            shade.lay(run, layers[kVignette].under(run));
            cast.lay(run, layers[kCast].under(run));
            glow.lay(run, layers[kGlow].under(run));
        });
    }
};

}  // namespace

constexpr Effect kLomoGraphy57 =
    lookRow<LomoGraphy57>(ZVE_EFFECT_LomoGraphy57, LomoGraphy57_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(LomoGraphy57_RGB, softlight::LomoGraphy57)
