// The toolkit's pixel functions under their exported names.
#include <ozve/effects/toolkit.h>

#include "filters/toolkit/frames.h"
#include "filters/toolkit/stages/keep_luma.h"

using namespace ozve;

namespace {

// A host's channel value, of which only the low byte counts.
int byte(uint32_t value) { return int(value & 255); }

// The casts keep the low eight bits and do not clamp, so the pixel must already be within 0 to
// 255.
void store(Rgb pixel, uint8_t* red, uint8_t* green, uint8_t* blue) {
    *red = uint8_t(pixel.r);
    *green = uint8_t(pixel.g);
    *blue = uint8_t(pixel.b);
}

}  // namespace

// The three functions from here on cut their arguments to the low byte first: 256 counts as 0.
uint32_t screenPixel(uint32_t top, uint32_t base) { return screen256(byte(top), byte(base)); }
uint32_t overlayPixel(uint32_t top, uint32_t base) { return overlay255(byte(top), byte(base)); }
uint32_t softPixel(uint32_t top, uint32_t base) { return softLightFloat(byte(top), byte(base)); }
// Takes its arguments whole, unlike the functions above. The shift divides by 256, not 255, so 255
// times 255 gives 65025 >> 8 = 254. The product wraps at 32 bits.
uint32_t Multiply(uint32_t top, uint32_t base) { return top * base >> 8; }
// Compares the full 32-bit values, as darken does, so a result can exceed 255 if the arguments do.
uint32_t lighten(uint32_t top, uint32_t base) { return std::max(top, base); }
uint32_t darken(uint32_t top, uint32_t base) { return std::min(top, base); }

// In this form and the four after it, alpha is cut to its low byte like the colours, while opacity
// is passed on as given.
uint32_t normalPixel(uint32_t top, uint32_t base, uint32_t alpha, float opacity) {
    return normalLayer(byte(top), byte(base), byte(alpha), opacity);
}

uint32_t screenPixel4(uint32_t top, uint32_t base, uint32_t alpha, float opacity) {
    return screenLayer(byte(top), byte(base), byte(alpha), opacity);
}

uint32_t overlayPixel4(uint32_t top, uint32_t base, uint32_t alpha, float opacity) {
    return overlayLayer(byte(top), byte(base), byte(alpha), opacity);
}

uint32_t softPixel4(uint32_t top, uint32_t base, uint32_t alpha, float opacity) {
    return softLightLayer(byte(top), byte(base), byte(alpha), opacity);
}

uint32_t multiplyPixel(uint32_t top, uint32_t base, uint32_t alpha, float opacity) {
    return multiplyLayer(byte(top), byte(base), byte(alpha), opacity);
}

uint32_t Screen(uint32_t top, uint32_t base, float opacity) { return screenAtOpacity(byte(top), byte(base), opacity); }

uint32_t alphaPixel(uint32_t top, uint32_t base, float opacity) {
    return overlayAtOpacity(byte(top), byte(base), opacity);
}

uint32_t overlayPixelWithOpaqueness(uint32_t top, uint32_t base, float baseWeight) {
    return overlayFadedToBase(byte(top), byte(base), baseWeight);
}

uint32_t linearReducePixel(uint32_t top, uint32_t base, float opacity) {
    return addAtOpacity(byte(top), byte(base), opacity);
}

uint32_t MergeWithAlpha(uint32_t top, uint32_t base, float weight) {
    return multiplyByMix(byte(top), byte(base), weight);
}

// Expects the finished look in dst and the untouched original in src. There is no result to
// return, so a call that fails the check leaves the picture as it is without a report. Only 24-
// and 32-bit RGB gets through, which is what mixByIntensity can handle.
void ApplyIntensityOfFilteredImage(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    MRect meant;
    if (checkFilterCall(kTrueColour, ctx, rect, dst, src, meant) != ZVE_OK || isEmpty(meant)) return;
    mixByIntensity({*ctx, meant, *dst, *src});
}

uint8_t BilinearCornerValue(const int32_t xRange[2], const int32_t yRange[2], uint8_t c00, uint8_t c10, uint8_t c01,
                            uint8_t c11, double x, double y) {
    if (!xRange || !yRange) return 0;
    const auto along = [](const int32_t* range, double position, double first, double second) {
        // A range of no width would divide by zero, so its first value stands for both.
        if (range[0] == range[1]) return first;
        // The subtraction is done in double, since the difference of two int32_t values may not
        // fit in one.
        return ((position - range[0]) * second + (range[1] - position) * first) / (double(range[1]) - range[0]);
    };
    return uint8_t(toByte(along(yRange, y, along(xRange, x, c00, c10), along(xRange, x, c01, c11))));
}

// The new colour is computed from all three old values before store writes the first of them. If
// one pointer is null, nothing is written.
void BlendColorKeepLuma(uint8_t* red, uint8_t* green, uint8_t* blue, uint8_t r, uint8_t g, uint8_t b) {
    if (red && green && blue) store(keepLuma({*red, *green, *blue}, {r, g, b}), red, green, blue);
}

uint8_t ApplyBlackAndWhite(double reds, double yellows, double greens, double cyans, double blues, double magentas,
                           uint8_t red, uint8_t green, uint8_t blue) {
    // The mixer is built anew for each call from the six weights, so no state is kept between
    // pixels.
    return uint8_t(BlackAndWhiteMixer{reds, yellows, greens, cyans, blues, magentas}.greyOf({red, green, blue}));
}

void ApplyBlackAndWhiteWithTint(double reds, double yellows, double greens, double cyans, double blues, double magentas,
                                uint8_t* red, uint8_t* green, uint8_t* blue, int32_t r, int32_t g, int32_t b) {
    if (!red || !green || !blue) return;
    // The level is taken from the pixel's old colour, so it has to be computed before store
    // overwrites that.
    const int level = ApplyBlackAndWhite(reds, yellows, greens, cyans, blues, magentas, *red, *green, *blue);
    // The tint arrives as full 32-bit integers, hence clampBytes before it is used as a colour.
    store(colourAtLuma(clampBytes({r, g, b}), level), red, green, blue);
}
