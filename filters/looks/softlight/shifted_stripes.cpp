#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// In fractions of the picture's height.
struct Stripe {
    float top, bottom;
};

// The last one overlaps the first two, and those rows are lit twice.
constexpr Stripe kStripes[] = {
    {0.11094f, 0.253126f}, {0.35782f, 0.44376f}, {0.63125f, 0.77032f}, {0.82344f, 0.97344f}, {0.23907f, 0.37188f}};

// Less than the first stripe's top, so the second image never comes from above the picture.
constexpr float kDrop = 0.05782f;

// Level stripes that show a second, lower image, all recoloured in bands.
struct GeometricHorizontal77 {
    PairTable softLight;
    Sampler colours;

    ZVEResult prepare(EffectCtx& ctx) {
        softLight.fill(softLightFloat);
        ZVE_TRY(ctx.resources.decode({embedded::GeometricHorizontalData}));
        const MRect part = coverCrop(ctx.resources[0], ctx.srcWidth, ctx.srcHeight);
        return place(colours, ctx, 0, {.part = &part});
    }

    void addSecondImage(const Band& band, PixelRun& run) const {
        const auto rowAt = [&](float fraction) { return toInt(fraction * float(band.ctx.srcHeight)); };
        for (const Stripe& stripe : kStripes) {
            if (run.y < rowAt(stripe.top) || run.y >= rowAt(stripe.bottom)) continue;
            PixelRun above(run.x, run.y - rowAt(kDrop), run.count);
            readRun(band.ctx, band.src, above);
            blendChannels(run, softLight, above);
        }
    }

    ZVEResult process(const Band& band) const {
        forEachRun(band, [&](PixelRun& run) {
            addSecondImage(band, run);
            run.apply(kUsualGrey);
            const Texels texels = colours.under(run);
            PixelRun coloured = run;
            keepLuma(coloured, after(run, [&](Rgb, int x) { return texels[x].rgb; }));
            mixAtOpacity(run, coloured, opacityOf(band.ctx));
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGeometricHorizontal77 = lookRow<GeometricHorizontal77>(
    ZVE_EFFECT_GeometricHorizontal77, GeometricHorizontal77_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(GeometricHorizontal77_RGB, softlight::GeometricHorizontal77)
