/*
 * Three black-and-white looks that join their tone curves into one table in prepare and turn
 * colour into grey through it. They differ in where the blur stands. The first makes the greys,
 * blurs them and multiplies the blur back in; the second takes detail from the colours and their
 * blur, and makes the greys last; the third adds noise, makes the greys and returns only their
 * blur. The third also carries its noise seed from call to call in the context, so its grain
 * depends on the order of the calls.
 */
#include "filters/looks/neighbourhood/shared_steps.h"

namespace ozve::neighbourhood {
namespace {

// Replaces each pixel by a grey: a curve of its lightness.
void greyThrough(PixelRun& run, const Lut& curve) {
    run.apply(toLightness);
    // Only red is read, so toLightness has to run first to leave the lightness there.
    run.apply([&](Rgb pixel) { return grey(curve[pixel.r]); });
}

// Hard black and white, with deep shadows.
struct BlackWhiteContrast {
    Lut tone;
    BlurKernel kernel;

    ZVEResult prepare(EffectCtx& ctx) {
        const Lut shadows = tabulate([](int level) { return deepenShadow(level, 10); });
        tone = sCurve(1.3).then(sCurve(2)).then(doublePowerCurve(1.228, 1.036)).then(shadows);
        kernel.buildGaussian(1, 16.81999969482422, 52.841542841262815);
        ctx.window = Window::radius(3);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const auto colour = [&](PixelRun& run) {
            run.apply([](Rgb pixel) { return scaleSaturation(pixel, 204); });
            greyThrough(run, tone);
        };
        // Both runs are grey by now, so red alone stands for all three channels.
        const auto multiplyIn = [](PixelRun& run, PixelRun& blurred) {
            run.apply(
                [&](Rgb pixel, int x) { return grey(alphaLayer256(multiply256(blurred[x].r, pixel.r), pixel.r, 89)); });
        };
        return colourThenBlur(band, colour, kernel, multiplyIn, 1);
    }
};

// Black and white with its fine detail brought out.
struct BlackWhiteDetails {
    Lut stretch, contrast, tone;
    BlurKernel kernel;

    ZVEResult prepare(EffectCtx& ctx) {
        constexpr CubicSegment kContrast[] = {
            {0, 28, 0, 584641, 0}, {90, -60, 7697, 1277394, 70}, {178, 35, -8165, 1236217, 195}};
        stretch = BuildLevelsLUT(30, 244, 0, 255, 1);
        contrast = cubicCurve(kContrast);
        tone = sCurve(1.3).then(doublePowerCurve(0.6218905472636815, 0.9124087591240875)).then(sCurve(1.2));
        kernel.buildGaussian(5, 776.1799926757813, 2438.4393031903073);
        ctx.window = Window::radius(11);
        return ZVE_OK;
    }

    static constexpr int withDetail(int sharp, int blurred) {
        // Where the picture is flat, sharp and blurred agree: 100 gives 155, and mixing that about
        // evenly with 100 gives roughly 127, a middle grey that an overlay leaves nearly
        // unchanged. A level of 120 over a blur of 100 gives 175 and then about 147, so the
        // overlay brightens it.
        const int highPass = alphaLayer256(clampByte(sharp + 255 - 2 * blurred), sharp, 127);
        return mix256(overlay256(highPass, sharp), sharp, 178);
    }

    ZVEResult process(const Band& band) const {
        return withBlur(band, kernel, [&](PixelRun& run, PixelRun& blurred) {
            // This has to come before the tone steps, because the blur was made without them and
            // the difference would no longer be detail alone.
            run.apply([&](Rgb pixel, int x) { return perChannel(withDetail, pixel, blurred[x]); });
            run.apply(stretch);
            desaturate(run, 409);
            run.apply(contrast);
            greyThrough(run, tone);
        });
    }
};

// A grainy black-and-white print.
struct BlackWhiteNoise {
    static constexpr int kMargin = 3;

    Lut tone;
    BlurKernel kernel;

    ZVEResult prepare(EffectCtx& ctx) {
        const Lut highlights = sCurve(2);
        tone = tabulate([&](int level) {
                   // Below 128 the shadows deepen; from 128 up each level moves 716/1024, about 70
                   // percent, of the way to the S-curve.
                   return level < 128 ? deepenShadow(level, 70) : level + (716 * (highlights[level] - level) >> 10);
               }).then(sCurve(1.4));
        kernel.buildGaussian(1, 0.6612499952316284, 2.0773763725197316);
        ctx.window = Window::radius(kMargin);
        ctx.effectSeed = kFirstSeed;
        return ZVE_OK;
    }

    // Only the rectangle's own columns draw noise.
    static PixelRun noiseUnder(const PixelRun& run, const MRect& rect, uint32_t& seed) {
        const auto draw = [&] { return nextNoise(seed) * 5 >> 2; };
        return after(run, [&](Rgb, int x) {
            // Braces fix the order of the three draws from left to right, so the same seed gives
            // the same colours. Columns outside the rectangle get no noise and leave the seed
            // alone.
            return x >= rect.left && x < rect.right ? Rgb{draw(), draw(), draw()} : Rgb{};
        });
    }

    ZVEResult process(const Band& band) const {
        // The noise begins at the top of the margin, above the one row that the blur reads.
        uint32_t seed = band.ctx.effectSeed;
        // A rectangle from row 10 has its margin from row 7, but the blur reads from row 9, so the
        // draws for 2 rows are skipped, three to a pixel. From row 0 or 1 there is nothing to
        // skip.
        const int unreadRows = std::max(band.rect.top - 1, 0) - std::max(band.rect.top - kMargin, 0);
        for (int draw = 0; draw < 3 * band.width() * unreadRows; ++draw) {
            nextNoise(seed);
        }

        const auto colour = [&](PixelRun& run) {
            const PixelRun noise = noiseUnder(run, band.rect, seed);
            // The blur also needs the row below the rectangle. Its draws are not stored, so the
            // context keeps the seed as it stood after the last row inside.
            if (run.y < band.rect.bottom) band.ctx.effectSeed = seed;
            run.apply([&](Rgb pixel, int x) {
                return (perChannel(overlay256, clampBytes(pixel + noise[x]), pixel) * 255 + pixel) >> 8;
            });
            greyThrough(run, tone);
        };
        return blurOfColour(band, colour, kernel, 1);
    }
};

}  // namespace

constexpr Effect kBlackWhiteContrast =
    lookRow<BlackWhiteContrast>(ZVE_EFFECT_BlackWhiteContrast, BlackWhiteContrast_RGB);
constexpr Effect kBlackWhiteDetails = lookRow<BlackWhiteDetails>(ZVE_EFFECT_BlackWhiteDetails, BlackWhiteDetails_RGB);
constexpr Effect kBlackWhiteNoise = lookRow<BlackWhiteNoise>(ZVE_EFFECT_BlackWhiteNoise, BlackWhiteNoise_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(BlackWhiteContrast_RGB, neighbourhood::BlackWhiteContrast)
ZVE_DEFINE_FILTER(BlackWhiteDetails_RGB, neighbourhood::BlackWhiteDetails)
ZVE_DEFINE_FILTER(BlackWhiteNoise_RGB, neighbourhood::BlackWhiteNoise)
