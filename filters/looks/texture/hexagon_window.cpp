#include "effects/setup/tables/curves.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// The largest square in the middle of a rectangle.
MRect middleSquare(const MRect& rect) {
    const int side = std::min(widthOf(rect), heightOf(rect));
    const int left = rect.left + (widthOf(rect) - side) / 2, top = rect.top + (heightOf(rect) - side) / 2;
    return {left, top, left + side, top + side};
}

// The picture, pale and bluish, seen through a hexagon cut in the host's second picture.
struct GeometricHexagon {
    enum { kGradient, kHexagon };

    static constexpr BlackAndWhiteMixer kGrey{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f};
    static constexpr Rgb kLavender{187, 183, 228};
    static constexpr Rgb kIce{237, 236, 255};

    ChannelTables lavender, ice;
    Lut brighter;

    // The terms of softLightUnit: a level on 0 to 1, and how far a dark [0] and a light [1] layer can move it.
    std::array<double, 256> units;
    std::array<std::array<double, 256>, 2> room;

    ZVEResult prepare(EffectCtx& ctx) {
        lavender = tintByLuma(kLavender);
        ice = tintByLuma(kIce);
        brighter = BuildBrightnessContrastTable(30, -20);
        units = tableOf<double>(unitOf);
        room = {tableOf<double>([this](int c) { return units[c] - units[c] * units[c]; }),
                tableOf<double>([this](int c) { return std::sqrt(units[c]) - units[c]; })};
        return ctx.resources.decode({embedded::GeometricHexagonGradientTexture, embedded::GeometricHexagonMaskTexture});
    }

    // Mixes a tinted black-and-white copy into the run.
    static void tone(PixelRun& run, const ChannelTables& tint, int percent) {
        PixelRun toned = after(run, kGrey);
        toned.apply(tint);
        run.apply([&](Rgb pixel, int x) { return perChannel(percentMix, toned[x], pixel, percent); });
    }

    // Soft light by the gradient's grey and alpha, and then four fifths of the way to the square root. Nothing is
    // rounded between them.
    void light(PixelRun& run, const Texels& gradient) const {
        double lit[3][PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            const Texel texel = gradient[run.x + i];
            const double lean = 2 * units[texel.rgb.r] - 1, alpha = units[texel.alpha];
            for (int c = 0; c < 3; ++c) {
                const int level = run.channel[c][i];
                lit[c][i] =
                    units[level] * (1 - alpha) + (units[level] + lean * room[texel.rgb.r >= 128][level]) * alpha;
            }
        }
        for (int c = 0; c < 3; ++c) {
            std::transform(lit[c], lit[c] + run.count, run.channel[c], [](double v) {
                return int16_t(toByte(255 * (double{0.2f} * v + double{0.8f} * (std::sqrt(v) - v + v))));
            });
        }
    }

    // The mask, laid over a square of the image.
    struct Opening {
        Texture mask;
        MRect square;
        BilinearSampler taps;

        ZVEResult map() {
            const AxisStretch across{square.left, widthOf(square), 0, mask.width};
            const AxisStretch down{square.top, heightOf(square), 0, mask.height};
            return taps.map(
                mask.width, mask.height, square, [&](int x) { return across.inDoubles(x); },
                [&](int y) { return down.inDoubles(y); });
        }

        // Sets how much of each pixel of a run shows through. False if none does.
        bool cover(const PixelRun& run, uint8_t* alphas) const {
            const MRect inside = intersection(square, {run.x, run.y, run.x + run.count, run.y + 1});
            if (isEmpty(inside)) return false;
            int any = 0;
            for (int x = inside.left; x < inside.right; ++x) {
                alphas[x - run.x] = uint8_t(taps.at(mask, 0, x, run.y));
                any |= alphas[x - run.x];
            }
            return any != 0;
        }
    };

    ZVEResult process(const Band& band) const {
        SecondPicture second;
        Sampler gradient;
        Opening hexagon{band.ctx.resources[kHexagon], middleSquare(band.rect)};
        ZVE_TRY(second.open(band));
        ZVE_TRY(gradient.stretch(band.ctx.resources[kGradient], band, {.overRectangle = true}));
        ZVE_TRY(hexagon.map());
        const int intensity = intensityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            PixelRun backdrop = second.under(run);
            tone(backdrop, lavender, 10);
            light(backdrop, gradient.under(run));

            uint8_t alphas[PixelRun::kCapacity] = {};
            if (!hexagon.cover(run, alphas)) {
                run = backdrop;
                return;
            }
            tone(run, ice, 40);
            run.apply(brighter);
            run.apply([&, left = run.x](Rgb pixel, int x) {
                const Rgb shown = perChannel(alphaLayer255, pixel, backdrop[x], alphas[x - left]);
                return perChannel(percentMix, shown, backdrop[x], intensity);
            });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGeometricHexagon =
    lookRow<GeometricHexagon>(ZVE_EFFECT_GeometricHexagon, GeometricHexagon_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(GeometricHexagon_RGB, texture::GeometricHexagon)
