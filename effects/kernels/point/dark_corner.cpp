// A toy camera's picture: one of five colour treatments, and dark corners.
#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/dark_corner_curves.h"
#include "effects/kernels/point/run_levels.h"
#include "effects/kernels/point/yuv_variants.h"
#include "effects/setup/tables/spline.h"
#include "effects/setup/tables/vignette.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/sampler.h"
#include "resources/embedded/basic.h"

namespace ozve::point {
namespace {

static_assert(sizeof(LomoDarkCornerParams) == 24);

// Halves the saturation of the HSL model. Of channels that tie, blue counts as the extreme before green, and green
// before red.
void halveSaturation(PixelRun& run) {
    static constexpr auto kReciprocals = tableOf<int>([](int k) { return 65536 / (k + 1); });
    const auto roomOf = [](Rgb p) { return std::min(largest(p) + smallest(p), 511 - largest(p) - smallest(p)); };
    const LevelsOfRun perRoom = LevelsOfRun(run, roomOf).through(kReciprocals);
    const LevelsOfRun perSpread =
        LevelsOfRun(run, [](Rgb p) { return largest(p) - smallest(p); }).through(kReciprocals);

    run.apply([&](Rgb p, int x) {
        const int high = largest(p), low = smallest(p), light = lightness(p);
        const int halfSaturation = std::min((high - low) * perRoom[x] >> 8, 255) >> 1;
        const int chroma = halfSaturation * std::min(2 * light, 511 - 2 * light);
        const int newLow = std::max((512 * light - chroma) >> 9, 0);
        const int newHigh = (512 * light + chroma) >> 9;
        const int newMiddle = newLow + ((perSpread[x] * (middle(p) - low) >> 6) * chroma >> 18);

        const auto channel = [=](int level, int highBefore, int lowBefore) {
            const int unlessHighest = (level == low) & (lowBefore != low) ? newLow : newMiddle;
            return (level == high) & (highBefore != high) ? newHigh : unlessHighest;
        };
        return clampBytes(
            {channel(p.r, std::max(p.g, p.b), std::min(p.g, p.b)), channel(p.g, p.b, p.b), channel(p.b, -1, -1)});
    });
}

// Cool and washed out.
void coolAndWash(PixelRun& run) {
    run.apply([](Rgb p) { return clampBytes(p + Rgb{-80, 10, 80}); });
    halveSaturation(run);
    run.apply([](Rgb p) { return clampBytes((p * 1434 - grey(31593)) >> 10); });
}

// Green takes its share of the red that has just been mixed.
constexpr Rgb crossMix(Rgb p) {
    const int red = clampByte((234 * p.r - 15 * p.g + 30 * p.b) >> 8);
    return {red, clampByte((239 * p.g + 35 * p.b + 25 * red - 6375) >> 8), p.b};
}

class LomoDarkCorner {
public:
    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<LomoDarkCornerParams>();
        mode_ = params.mode;
        strength_ = std::min(params.strength & 255, 100);
        hasCorners_ = params.radiusX != 0 && params.radiusY != 0;
        if (usesMask(ctx)) return prepareMask(ctx);
        if (mode_ == ZVE_DARK_CORNER_WARM) curves_ = warmContrastCurves();
        if (mode_ == ZVE_DARK_CORNER_CROSS_PROCESS) curves_ = crossProcessCurves();
        if (mode_ == ZVE_DARK_CORNER_FADED_FILM) curves_ = fadedFilmCurves();
        return corners_.buildEllipse(ctx.srcWidth, ctx.srcHeight, params.x, params.y, params.radiusX, params.radiusY);
    }

    ZVEResult process(const Band& band) const {
        if (usesMask(band.ctx)) return darkenThroughMask(band);
        switch (mode_) {
        case ZVE_DARK_CORNER_WARM:
        case ZVE_DARK_CORNER_COOL:
        case ZVE_DARK_CORNER_PLAIN:
            return forEachPixel(band, [this](PixelRun& run) {
                if (mode_ == ZVE_DARK_CORNER_WARM) run.apply(curves_);
                if (mode_ == ZVE_DARK_CORNER_COOL) coolAndWash(run);
                darkenSteeply(run);
            });
        case ZVE_DARK_CORNER_CROSS_PROCESS:
        case ZVE_DARK_CORNER_FADED_FILM:
            return forEachRunVia<YuvQ10>(band, [this](PixelRun& run) {
                run.apply(curves_);
                if (mode_ == ZVE_DARK_CORNER_CROSS_PROCESS) run.apply([](Rgb p) { return crossMix(p); });
                if (hasCorners_) darkenGently(run);
            });
        default: return ZVE_ERR_UNSUPPORTED;
        }
    }

    ZVEResult generic(const Band& band) const {
        copyPixels(band);
        return ZVE_OK;
    }

private:
    // Darkening begins at half the squared radius.
    int beyondCentre(int x, int y) const { return std::max(corners_.distance(x, y) - 128, 0); }

    void darkenSteeply(PixelRun& run) const {
        run.apply([this](Rgb p, int x, int y) {
            const int beyond = beyondCentre(x, y);
            return p * std::max(512 - (beyond * beyond >> 8), 0) >> 9;
        });
    }

    void darkenGently(PixelRun& run) const {
        run.apply([this](Rgb p, int x, int y) { return p * std::max(65536 - 80 * beyondCentre(x, y), 0) >> 16; });
    }

    bool usesMask(const EffectCtx& ctx) const { return mode_ == ZVE_DARK_CORNER_PLAIN && ctx.is(kTrueColour); }

    ZVEResult prepareMask(EffectCtx& ctx) {
        curves_ = ChannelTables::all(spline({{24, 0}, {119, 35}, {212, 128}, {253, 188}}));
        return ctx.resources.decode({embedded::LomoDarkCornerData});
    }

    ZVEResult darkenThroughMask(const Band& band) const {
        Sampler sampler;
        ZVE_TRY(sampler.stretch(band.ctx.resources[0], band, {.rule = &AxisStretch::inFloats}));
        return forEachPixel(band, [&](PixelRun& run) {
            PixelRun dark = run;
            dark.apply(curves_);
            const Texels mask = sampler.under(run);
            run.apply([&, strength = strength_](Rgb p, int x) {
                return perChannel(percentMix, perChannel(alphaLayer256, dark[x], p, mask[x].rgb.r), p, strength);
            });
        });
    }

    int mode_;
    int strength_;
    bool hasCorners_;
    ChannelTables curves_;
    Vignette corners_;
};

}  // namespace

constexpr Effect kLomoDarkCorner = basicRow<LomoDarkCorner>(ZVE_EFFECT_LomoDarkCorner, kAllButPacked422,
                                                            kTrueColour | kNv21 | kI420, kTakes<LomoDarkCornerParams>);

}  // namespace ozve::point
