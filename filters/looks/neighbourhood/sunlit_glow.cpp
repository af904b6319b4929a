/*
 * Paints a glow in two chained blurs. The first blurs the inverted luma of the source, and each
 * pixel is lightened by that shade before the tables, tints and corner light recolour it. The
 * second blurs those recoloured pixels and blends them over their sharp selves. The tables and
 * gradients come from prepare and are only read afterwards.
 */
#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/stages/hue_turn.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::neighbourhood {
namespace {

// A bright, rosy glow, with orange light from the bottom left corner.
struct GirlSoftLight {
    static constexpr Rgb kRose{234, 26, 26};

    BlurKernel kernel;
    ChannelTables curves, tints;
    Gradient sunGreen, sunBlue, sunAlpha;
    PairTable softLight, glow;
    Lut contrast;

    ZVEResult prepare(EffectCtx& ctx) {
        constexpr CubicSegment kLift[] = {{0, -7, 0, 1433018, 0}, {143, 9, -3142, 983629, 175}};
        curves = ChannelTables::all(cubicCurve(kLift)).then(tabulateChannels([](Rgb pixel) {
            return perChannel(multiply256, Rgb{265, 255, 255}, pixel);
        }));
        tints = tintsBetween({93, 63, 10}, {255, 254, 230}, sCurve(1.3));
        softLight.fill(softLight256);
        contrast = tabulate([](int level) { return alphaLayer256(softLight256(level, level), level, 204); });

        // The glow's soft light darkens less than the usual one.
        glow.fill([&](int blurred, int base) {
            // With a blur of 0, a base of 100 falls by 49 to 51; dividing by 256 in place of 196
            // would take it down to 39. Above 196 the bracket turns negative and the level rises
            // instead: 255 would reach 330, hence the clamp. softLight is read here, so it has to
            // be filled first.
            const int dark = clampByte(base + ((base - base * base / 196) * (2 * blurred - 255) >> 8));
            return alphaLayer256(blurred > 128 ? softLight(blurred, base) : dark, base, 204);
        });
        kernel.buildGaussian(4, 16.81999969482422, 52.841542841262815);
        ctx.window = Window::radius(17);

        // The start lifts the sum by a full height, so that it stays positive while y counts
        // against it. The bottom left pixel comes to 724, which is step 0, and the steps grow
        // towards the top right.
        const Gradient::Direction upwards{724, -724, 724 * ctx.srcHeight};
        const int length = upwards.length(ctx);
        ZVE_TRY(sunGreen.build(ctx, upwards, [&](int step) { return 131 + stripRamp(49, step, length); }));
        ZVE_TRY(sunBlue.build(ctx, upwards, [&](int step) { return stripRamp(60, step, length); }));
        return sunAlpha.build(ctx, upwards, [&](int step) { return stripFade(step, length); });
    }

    // Lightens a channel by how bright its surroundings are. `shade` is their inverted luma.
    static constexpr int lit(int level, int shade) {
        // Bright surroundings mean a small shade, which pulls the level towards 255; dark ones
        // leave it nearly as it was. The multiply below then takes back part of the gain.
        const int screened = alphaLayer256(level, 255, shade);
        return alphaLayer256(multiply256(level, screened), screened, 76);
    }

    // Out of line, so that its runs are not on the stack while the shades below are blurred.
    [[gnu::noinline]] void recolour(PixelRun& run) const {
        run.apply(curves);
        desaturate(run, 102);
        run.apply(HueTurn{10});
        // Multiplying by kRose can only darken, green and blue most of all, so the layer goes in
        // through keepLuma and not straight into the run.
        keepLuma(run, after(run, [](Rgb pixel) {
                     return perChannel(alphaLayer256, perChannel(multiply256, kRose, pixel), pixel, 30);
                 }));
        {  // a scope of its own, so that the tint's run may take the place of the layer's above
            const PixelRun tint = mappedByLuma(run, tints);
            run.apply([&](Rgb pixel, int x) {
                return perChannel(alphaLayer256, perChannel(multiply256, tint[x], pixel), pixel, 127);
            });
        }
        const Gradient::Values green = sunGreen.under(run), blue = sunBlue.under(run), alpha = sunAlpha.under(run);
        run.apply([&](Rgb pixel, int x) {
            const Rgb sunlit = perChannel(softLight, Rgb{255, green[x], blue[x]}, pixel);
            return perChannel(alphaLayer256, sunlit, pixel, alpha[x]);
        });
        run.apply(contrast);
    }

    ZVEResult process(const Band& band) const {
        const auto readShade = [&](PixelRun& run) {
            readRun(band.ctx, band.src, run);
            run.apply([](Rgb pixel) { return grey(255 - luma151(pixel)); });
        };
        // One channel is enough, as the shade is grey and only its red is read.
        BlurredRows shades(kernel, readShade, 1, BlurredRows::kBlurOnly);

        const auto readColours = [&](PixelRun& run) {
            const PixelRun shade = shades.blurredUnder(run);
            readRun(band.ctx, band.src, run);
            run.apply([&](Rgb pixel, int x) { return perChannel(lit, pixel, shade[x].r); });
            recolour(run);
        };
        BlurredRows colours(kernel, readColours);

        ZVE_TRY(colours.start(band.rect, band.ctx.bounds()));
        // The shades must cover what the second blur reads, not just the band's rectangle, and
        // colours knows that area only once it has started. No run may be asked of colours before
        // this line, because readColours draws on shades.
        ZVE_TRY(shades.start(colours.source(), band.ctx.bounds()));
        forEachRunOf(band.rect, [&](PixelRun& place) {
            PixelRun run = colours.sharpUnder(place);
            blend(run, glow, colours.blurredUnder(place));
            writeRun(band, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGirlSoftLight = lookRow<GirlSoftLight>(ZVE_EFFECT_GirlSoftLight, GirlSoftLight_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(GirlSoftLight_RGB, neighbourhood::GirlSoftLight)
