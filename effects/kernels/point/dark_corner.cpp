// A toy camera's picture: one of five colour treatments, and dark corners.
#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/dark_corner_curves.h"
#include "effects/kernels/point/yuv_variants.h"
#include "effects/setup/tables/spline.h"
#include "effects/setup/tables/vignette.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/lanes.h"
#include "resources/embedded/basic.h"

namespace ozve::point {
namespace {

// prepare reads the host's parameters as this struct, so a change of size has to stop the build.
static_assert(sizeof(LomoDarkCornerParams) == 24);

// Halves the saturation of the HSL model. Of channels that tie, blue counts as the extreme before green, and green
// before red.
LanePixels halfSaturated(const LanePixels& p, Lanes perRoom, Lanes perSpread) {
    const Lanes high = p.high(), low = p.low(), light = (high + low) >> 1;
    // The reciprocal scales the spread so that full saturation would be 65536, and the shift by 9
    // leaves half of it in 8 bits, below 128. The product can pass 32767, hence the unsigned
    // shift. For (200, 100, 50) the spread is 150 and the room 250, so 150 * 261 = 39150, which
    // gives 76.
    const Lanes halfSaturation = unsignedShift(wrappingProduct(high - low, perRoom), 9);
    const Lanes chroma = halfSaturation * lesser(2 * light, 511 - 2 * light);
    const Lanes along = unsignedShift(wrappingProduct(p.r + p.g + p.b - high - 2 * low, perSpread), 6);

    const Lanes newLow = light + (-chroma >> 9), newHigh = light + (chroma >> 9);
    // The middle channel keeps its relative place between the extremes, held in 1024ths. In the
    // same example light is 125 and chroma 19000, so the extremes become 87 and 162, and 339 *
    // 19000 >> 18 puts the middle at 87 + 24 = 111.
    const Lanes newMiddle = newLow + (multiplyHigh(along, chroma) >> 2);
    const auto channel = [&](Lanes level, Lanes isFirst) {
        return (isFirst & (level == high)) ? newHigh : (isFirst & (level == low)) ? newLow : newMiddle;
    };
    return {channel(p.r, (p.r != p.g) & (p.r != p.b)), channel(p.g, p.g != p.b), channel(p.b, splat(-1))};
}

void halveSaturation(PixelRun& run) {
    // Entry 0 does not fit, and is only ever multiplied by 0.
    static constexpr auto kReciprocals = tableOf<uint16_t>([](int k) { return 65536 / (k + 1); });
    const LaneRun pixels(run);
    LaneRow perRoom, perSpread;
    pixels.forEach([&](int i) {
        const Lanes high = pixels.at(i).high(), low = pixels.at(i).low();
        perRoom.set(i, lesser(high + low, 511 - high - low));
        perSpread.set(i, high - low);
    });
    // The rows hold indexes before this and reciprocals after it, so the look-ups belong between
    // the two passes. Neither index can pass 255.
    perRoom.lookUp(pixels.count(), kReciprocals);
    perSpread.lookUp(pixels.count(), kReciprocals);
    pixels.forEach([&](int i) { pixels.set(i, halfSaturated(pixels.at(i), perRoom.at(i), perSpread.at(i))); });
}

// Cool and washed out.
void coolAndWash(PixelRun& run) {
    run.apply([](Rgb p) { return clampBytes(p + Rgb{-80, 10, 80}); });
    halveSaturation(run);
    // A contrast of 1.4 that leaves levels near 77 in place: up to 22 they end at 0, and from 205
    // at 255.
    run.apply([](Rgb p) { return clampBytes((p * 1434 - grey(31593)) >> 10); });
}

// Green takes its share of the red that has just been mixed.
constexpr Rgb crossMix(Rgb p) {
    const int red = clampByte((234 * p.r - 15 * p.g + 30 * p.b) >> 8);
    return {red, clampByte((239 * p.g + 35 * p.b + 25 * red - 6375) >> 8), p.b};
}

// prepare readies one of two sources of darkness, an ellipse worked out from the parameters or a
// decoded mask, and process has to take the same route.
class LomoDarkCorner {
public:
    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<LomoDarkCornerParams>();
        mode_ = params.mode;
        // Just the low byte counts, so 300 becomes 44. The strength matters on the mask route
        // alone.
        strength_ = std::min(params.strength & 255, 100);
        hasCorners_ = params.radiusX != 0 && params.radiusY != 0;
        // usesMask reads mode_, so this has to follow its assignment. The mask route leaves
        // corners_ unbuilt.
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
            forEachRun(band, [this](PixelRun& run) {
                if (mode_ == ZVE_DARK_CORNER_WARM) run.apply(curves_);
                if (mode_ == ZVE_DARK_CORNER_COOL) coolAndWash(run);
                darkenSteeply(run);
            });
            return ZVE_OK;
        case ZVE_DARK_CORNER_CROSS_PROCESS:
        case ZVE_DARK_CORNER_FADED_FILM:
            return forEachRunVia<YuvQ10>(band, [this](PixelRun& run) {
                run.apply(curves_);
                if (mode_ == ZVE_DARK_CORNER_CROSS_PROCESS) run.apply([](Rgb p) { return crossMix(p); });
                if (hasCorners_) darkenGently(run);
            });
        // prepare does not check the mode, so an unknown one is refused here.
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
            // The loss grows with the square: 128 beyond the start leaves 448 / 512 of a level,
            // 256 leaves half, and from 363 on the factor is held at 0.
            return p * std::max(512 - (beyond * beyond >> 8), 0) >> 9;
        });
    }

    void darkenGently(PixelRun& run) const {
        // The loss grows evenly, and is complete at 820 beyond the start. Up to about 160 it is
        // larger than that of darkenSteeply, and smaller after.
        run.apply([this](Rgb p, int x, int y) { return p * std::max(65536 - 80 * beyondCentre(x, y), 0) >> 16; });
    }

    // Asked by both prepare and process. The answers have to agree, since each route reads only
    // what its own preparation made.
    bool usesMask(const EffectCtx& ctx) const { return mode_ == ZVE_DARK_CORNER_PLAIN && ctx.is(kTrueColour); }

    ZVEResult prepareMask(EffectCtx& ctx) {
        curves_ = ChannelTables::all(spline({{24, 0}, {119, 35}, {212, 128}, {253, 188}}));
        return ctx.resources.decode({embedded::LomoDarkCornerData});
    }

    ZVEResult darkenThroughMask(const Band& band) const {
        Sampler sampler;
        ZVE_TRY(sampler.stretch(band.ctx.resources[0], band, {.rule = &AxisStretch::inFloats}));
        forEachRun(band, [&](PixelRun& run) {
            // The mix below needs the level both with and without the curve, so the curve goes on
            // a second run.
            PixelRun dark = run;
            dark.apply(curves_);
            const Texels mask = sampler.under(run);
            run.apply([&, strength = strength_](Rgb p, int x) {
                return perChannel(percentMix, perChannel(alphaLayer256, dark[x], p, mask[x].rgb.r), p, strength);
            });
        });
        return ZVE_OK;
    }

    int mode_;
    int strength_;
    bool hasCorners_;
    // Left unset in the cool mode, and in the plain mode without the mask, neither of which reads
    // it.
    ChannelTables curves_;
    Vignette corners_;
};

}  // namespace

constexpr Effect kLomoDarkCorner = basicRow<LomoDarkCorner>(ZVE_EFFECT_LomoDarkCorner, kAllButPacked422,
                                                            kTrueColour | kNv21 | kI420, kTakes<LomoDarkCornerParams>);

}  // namespace ozve::point
