/*
 * Darkens and mutes the source, turns its hues, shifts its inks and overlays a tint picked by
 * luma. A blur of that result is shaded at the corners and screened back over the sharp pixels.
 */
#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/stages/corner_shade.h"
#include "filters/toolkit/stages/hue_turn.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::neighbourhood {
namespace {

// Olive greens and blue shadows, under a glow that fades towards the corners.
struct Forest {
    Lut entry;
    SelectiveColour inks;
    ChannelTables tints;
    BlurKernel kernel;
    Vignette vignette;

    ZVEResult prepare(EffectCtx& ctx) {
        entry = tabulate([](int level) {
            const int darker = alphaLayer256(multiply256(level, level), level, 51);
            // The weights add up to 255 but the shift divides by 256, so even two inputs of 255
            // give 254.
            return (204 * darker + 51 * screen255(darker, darker) + 128) >> 8;
        });
        inks.build(
            {.greens = {.yellow = -20}, .whites = {100, 100, 100}, .neutrals = {25, 25, 87}, .blacks = {50, 50, 50}},
            SelectiveColour::Form::Dividing);
        tints = tintsBetween({26, 94, 195}, {153, 146, 52}, sCurve(1.3));
        kernel.buildGaussian(1, 16.81999969482422, 52.841542841262815);
        ctx.window = Window::radius(3);
        // The circle grows with the sum of the sides: 1000 x 700 pixels give 1700 / 5.1, or 333.
        return vignette.buildCircle(ctx.srcWidth, ctx.srcHeight, toInt((ctx.srcWidth + ctx.srcHeight) / 5.1));
    }

    ZVEResult process(const Band& band) const {
        const auto colour = [&](PixelRun& run) {
            run.apply(entry);
            desaturate(run, 358);
            run.apply(HueTurn{350});
            run.apply(inks);
            // The tint is a run of its own, taken after the inks, so the overlay can rewrite the
            // pixels it was chosen from.
            const PixelRun tint = mappedByLuma(run, tints);
            run.apply(
                [&](Rgb pixel, int x) { return (perChannel(overlay256, tint[x], pixel) * 153 + pixel * 103) >> 8; });
        };
        return colourThenBlur(band, colour, kernel, [&](PixelRun& run, PixelRun& glow) {
            // Only the glow is shaded, and before the screen: where it is black, screening adds no
            // light and the corner keeps its own colour.
            shadeCorners(glow, vignette);
            run.apply([&](Rgb pixel, int x) {
                return (perChannel(screen255, glow[x], pixel) * 178 + pixel * 77 + grey(128)) >> 8;
            });
        });
    }
};

}  // namespace

constexpr Effect kForest = lookRow<Forest>(ZVE_EFFECT_Forest, Forest_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(Forest_RGB, neighbourhood::Forest)
