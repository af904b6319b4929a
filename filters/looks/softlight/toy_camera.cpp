#include "filters/looks/softlight/layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A plastic lens: a hot centre, dark corners and colours that drift across the frame.
struct LomoGraphy57 {
    enum { kVignette, kCast, kGlow };

    PairTable softLight;
    std::array<Sampler, 3> layers;

    ZVEResult prepare(EffectCtx& ctx) {
        softLight.fill(softLightFloat);
        ZVE_TRY(ctx.resources.decode({embedded::Lomo57Mask1, embedded::Lomo57Mask3, embedded::Lomo57Mask4}));
        for (const int slot : {kVignette, kCast, kGlow}) {
            ZVE_TRY(place(layers[slot], ctx, slot, {.rule = &AxisStretch::inWholeSteps}));
        }
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [this](PixelRun& run) {
            const Texels shade = layers[kVignette].under(run);
            run.apply(
                [&](Rgb pixel, int x) { return perChannel(overlayLayer, shade[x].rgb, pixel, shade[x].alpha, 0.5f); });
            blendAtOpacity(run, softLight, layers[kCast].under(run), 0.6f);
            blendAtOpacity(run, softLight, layers[kGlow].under(run), 0.5f);
        });
    }
};

}  // namespace

constexpr Effect kLomoGraphy57 =
    lookRow<LomoGraphy57>(ZVE_EFFECT_LomoGraphy57, LomoGraphy57_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(LomoGraphy57_RGB, softlight::LomoGraphy57)
