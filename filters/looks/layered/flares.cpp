/*
 * Screens a stretched flare texture over each run, weighted by the texture's alpha and the host's
 * opacity, and mirrored as the context asks. One template serves both looks.
 */
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// A flare of light screened over the picture.
template <const Embedded& kTexture>
struct Flare {
    // The texture is a template argument, bound by reference, so each flare is a type of its own
    // and needs no field to remember its picture.
    ZVEResult prepare(EffectCtx& ctx) { return ctx.resources.decode({kTexture}); }

    ZVEResult process(const Band& band) const {
        Sampler light;
        ZVE_TRY(light.stretch(band.ctx.resources[0], band, {.mirror = mirrorOf(band.ctx)}));
        const float opacity = opacityOf(band.ctx);
        // The sampler is set up once for the band, and the runs only read from it.
        forEachRun(band, [&](PixelRun& run) {
            layTexture(run, light,
                       [=](int top, int base, int alpha) { return screenLayer(top, base, alpha, opacity); });
        });
        return ZVE_OK;
    }
};

using Flare07 = Flare<embedded::flare07_port>;
using Flare08 = Flare<embedded::flare08_port>;

}  // namespace

constexpr Effect kFlare07 = lookRow<Flare07>(ZVE_EFFECT_Flare07, Flare07_RGB, kTakes<FilterParamBlock>);
constexpr Effect kFlare08 = lookRow<Flare08>(ZVE_EFFECT_Flare08, Flare08_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Flare07_RGB, layered::Flare07)
ZVE_DEFINE_FILTER(Flare08_RGB, layered::Flare08)
