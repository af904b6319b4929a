// Black and white, and its negative.
#include "effects/kernels/point/basic_effect.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

// The chroma value that stands for no colour.
constexpr int kNeutral = 128;

struct Gray {
    ZVEResult prepare(EffectCtx& ctx) {
        if (!ctx.is(kAnyRgb)) ctx.finishFlags = kCopyLuma;
        finishByFillingChroma(ctx, kNeutral, kNeutral);
        return ZVE_OK;
    }

    // In YUV the luma plane is already the grey picture, so it is copied as it is; RGB has to be
    // weighed into a luma first. Chroma is written here only for three planes.
    ZVEResult generic(const Band& band) const {
        if (band.ctx.is(kAnyRgb)) return forEachPixel(band, [](Rgb p) { return grey(lumaQ15(p)); });
        copyPlane(band, 0);
        if (band.ctx.is(kThreePlanes)) fillChroma(band, kNeutral, kNeutral);
        return ZVE_OK;
    }
};

struct GrayNegative {
    ZVEResult prepare(EffectCtx& ctx) {
        finishByFillingChroma(ctx, kNeutral, kNeutral);
        return ZVE_OK;
    }

    // Touches luma alone: 0 becomes 255 and 200 becomes 55. `generic` ends here for YUV layouts.
    ZVEResult process(const Band& band) const {
        return mapLuma(band, [](int luma, int, int) { return 255 - luma; });
    }

    ZVEResult generic(const Band& band) const {
        if (band.ctx.is(kAnyRgb)) return forEachPixel(band, [](Rgb p) { return grey(255 - lumaQ15(p)); });
        // Chroma and luma lie in separate planes, so this fill and the negative that follows don't
        // disturb one another.
        if (band.ctx.is(kThreePlanes)) fillChroma(band, kNeutral, kNeutral);
        return process(band);
    }
};

}  // namespace

constexpr Effect kGray = basicRow<Gray>(ZVE_EFFECT_Gray, kAllButPacked422, kTrueColour | kSemiPlanar | kPlanar420);
constexpr Effect kGrayNegative =
    basicRow<GrayNegative>(ZVE_EFFECT_GrayNegative, kAllButPacked422, kThreePlanes | kGrey);

}  // namespace ozve::point
