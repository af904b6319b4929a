/*
 * Colours the source with tables and ink shifts, lays three corner lights over it, then blends a
 * slight blur of the result back in as soft light. The lights are gradients built in prepare for
 * the size of the picture, and process only looks them up. The lights go on before the blur, so
 * the glow carries their colours too.
 */
#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::neighbourhood {
namespace {

// Sugary pinks, with orange light from the top left corner and purple from the bottom right.
struct CandyColors {
    ChannelTables curves, pink;
    SelectiveColour inks;
    Gradient orange, purple, plum;
    BlurKernel kernel;
    PairTable glow;

    ZVEResult prepare(EffectCtx& ctx) {
        const Lut deeper = stretchCurve(20, 255);
        curves = {powerCurve(0.739), deeper.then(powerCurve(1.3531799729364005)),
                  deeper.then(powerCurve(1.0527740189445196))};
        inks.build({.whites = {-80, -80, -80}, .neutrals = {-50, -50, -40}, .blacks = {100, 100, 100}},
                   SelectiveColour::Form::Dividing);
        // A straight line from 0 at level 41 to 255 at 255: level 148 gives 255 - 255 * 107 / 214
        // = 128.
        const Lut blueFloor = tabulate([](int level) { return 255 + 255 * (level - 255) / (255 - 41); });
        // The steps are folded into one set of tables, and their order counts: the lighten layer
        // comes last, so it lifts the blue that blueFloor has just lowered.
        pink = ChannelTables{kIdentity, kIdentity, blueFloor}
                   .then(tabulate([](int level) { return multiply256(255, level); }))
                   .then(solidLayer256(kLighten, {218, 45, 118}, 51));

        kernel.buildGaussian(1, 0.8450000286102295, 2.654643639881611);
        glow.fill([](int blurred, int base) { return alphaLayer256(softLight256(blurred, base), base, 76); });
        ctx.window = Window::radius(3);
        return buildLights(ctx);
    }

    ZVEResult buildLights(const EffectCtx& ctx) {
        const auto fromBottomRight = [&](int across, int up) {
            // Both weights are negative, so the start is the largest sum and the bottom right
            // pixel still comes to across + up, above zero.
            return Gradient::Direction{-across, -up, across * ctx.srcWidth + up * ctx.srcHeight};
        };
        const Gradient::Direction steep = fromBottomRight(511, 886), steeper = fromBottomRight(480, 904);
        const int diagonal = Gradient::kFromTopLeft.length(ctx);
        // Each light's strength is folded into its alpha: a fade of 255 becomes 88 here and 229
        // for the purple.
        ZVE_TRY(
            orange.build(ctx, Gradient::kFromTopLeft, [&](int step) { return stripFade(step, diagonal) * 89 >> 8; }));
        ZVE_TRY(purple.build(ctx, steep, [&](int step) { return stripFade(step, steep.length(ctx)) * 230 >> 8; }));
        return plum.build(ctx, steeper, [&](int step) {
            // The fade is measured along the other diagonal, so its length can differ from this
            // direction's own: 732 steps against 557 on 1000 x 100 pixels.
            return step < steeper.length(ctx) ? stripFade(step, toInt(0.8 * diagonal)) >> 1 : 0;
        });
    }

    ZVEResult process(const Band& band) const {
        const auto colour = [&](PixelRun& run) {
            run.apply(curves);
            run.apply(inks);
            run.apply(pink);
            layColour(run, {255, 90, 0}, kLighten, orange);
            layColour(run, {95, 10, 154}, kLighten, purple);
            const Gradient::Values alpha = plum.under(run);
            // The weights add up to 256, so an alpha of 0 leaves the pixel exactly as it was.
            run.apply([&](Rgb pixel, int x) {
                return (perChannel(overlay256, Rgb{57, 0, 97}, pixel) * alpha[x] + pixel * (256 - alpha[x])) >> 8;
            });
        };
        return colourThenBlur(band, colour, kernel,
                              [&](PixelRun& run, PixelRun& blurred) { blend(run, glow, blurred); });
    }
};

}  // namespace

constexpr Effect kCandyColors = lookRow<CandyColors>(ZVE_EFFECT_CandyColors, CandyColors_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(CandyColors_RGB, neighbourhood::CandyColors)
