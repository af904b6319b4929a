/*
 * Bends the contrast, mutes the colours, warms them with curves and a tint chosen by luma, and
 * writes only the blur of that. The sharp colours are never written, so the kernel alone sets how
 * soft the picture is.
 */
#include "filters/looks/neighbourhood/shared_steps.h"

namespace ozve::neighbourhood {
namespace {

// Muted, warm and a little soft.
struct GirlTimes {
    Lut contrast;
    ChannelTables curves, tints;
    PairTable softLight;
    BlurKernel kernel;

    ZVEResult prepare(EffectCtx& ctx) {
        constexpr CubicSegment kToe[] = {
            {0, 27, 0, 387685, 0}, {81, -34, 6737, 933420, 44}, {156, 3, -1039, 1360780, 133}};
        contrast = midtoneBend(1887);
        curves = tabulateChannels([](Rgb pixel) {
                     // The shift rounds down, so 255 loses 13 and becomes 242, while 0 stays 0.
                     const Rgb dimmed = pixel + (pixel * -51 >> 10);
                     return perChannel(screen256, Rgb{57, 22, 4}, dimmed) * 255 >> 8;
                 }).then(cubicCurve(kToe));
        tints = tintsBetween({163, 98, 63}, {255, 254, 215}, sCurve(1.3));

        // In this soft light a dark tint brightens too.
        softLight.fill([](int tint, int base) {
            // The last factor is positive for a tint below 128, so a tint of 0 lifts a base of 100
            // by 61 * 255 >> 8 = 60, to 160.
            const int dark = clampByte(base + ((base - (base * base >> 8)) * (255 - 2 * tint) >> 8));
            return multiply256(255, tint > 128 ? softLight256(tint, base) : dark);
        });
        kernel.buildGaussian(1, 0.6612499952316284, 2.0773763725197316);
        ctx.window = Window::radius(3);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const auto colour = [&](PixelRun& run) {
            run.apply(contrast);
            desaturate(run, 460);
            run.apply(curves);
            blend(run, softLight, mappedByLuma(run, tints));
        };
        return blurOfColour(band, colour, kernel);
    }
};

}  // namespace

constexpr Effect kGirlTimes = lookRow<GirlTimes>(ZVE_EFFECT_GirlTimes, GirlTimes_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(GirlTimes_RGB, neighbourhood::GirlTimes)
