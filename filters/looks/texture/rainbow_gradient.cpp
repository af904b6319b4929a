/*
 * Multiplies a rainbow, running from corner to corner, into a brightened picture. prepare measures
 * the diagonal of the whole source and stores one colour for each step along it; the call operator
 * turns a pixel's position into such a step and looks the colour up. Runs must carry their place
 * in the whole picture, or the rainbow would start anew in each.
 */
#include <cmath>

#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"

namespace ozve::texture {
namespace {

// The distance along the picture's diagonal, from 0 at the bottom right corner to `length` at the top left one.
struct Diagonal {
    int length;
    int perColumn, perRow, atOrigin;  // in 1024ths

    // For 4 by 5 pixels, 3 across and 4 down make a diagonal of 5; the steps are -614 and -819,
    // and the origin lies at 5120.
    static Diagonal of(int width, int height) {
        const float across = float(width - 1), down = float(height - 1);
        const float whole = float(toInt(std::sqrt(double{down * down + across * across})));
        // A picture of one pixel has no diagonal to divide by; all zeros still give a table of one
        // colour.
        if (whole == 0) return {};
        const float stepAcross = -across / whole, stepDown = -down / whole;
        const float distance = -(down * stepDown + across * stepAcross);
        return {toInt(distance), toInt(1024 * stepAcross), toInt(1024 * stepDown), toInt(1024 * distance)};
    }

    // The steps have lost their fractions, so a sum can drift past an end; the clamp keeps it
    // within the length + 1 entries of the table.
    int at(int x, int y) const { return clampTo((perColumn * x + perRow * y + atOrigin) >> 10, 0, length); }
};

// A hue of 0 to 359, on a wheel whose channels run between 54 and 255.
constexpr Rgb wheelColour(int hue) {
    constexpr int kLow = 54;
    const int sector = hue * 546 >> 15;  // just short of a sixtieth: 60 ends the first sector
    const int ramp = 109200 * (hue - 60 * sector);
    // The ramp covers at most 60 degrees, which keeps the product with 255 just inside 32 bits.
    // Hue 0 gives 54 here, and hue 60 gives 253.
    const int rising = ((55 << 15) + ramp) * 255 >> 23;
    const int falling = ((255 << 15) - ramp) * 255 >> 23;
    const Rgb bySector[] = {{255, rising, kLow},  {falling, 255, kLow}, {kLow, 255, rising},
                            {kLow, falling, 255}, {rising, kLow, 255},  {255, kLow, falling}};
    return bySector[sector];
}

// A rainbow along the diagonal, multiplied into a brightened picture.
struct ColorGradient {
    // Adds 30 in the middle and nothing at the ends: 64 becomes 79, 128 becomes 158, and 255
    // stays.
    static constexpr Lut kLifted = tabulate([](int c) { return c + (30 * (c <= 128 ? c : 255 - c) >> 7); });
    static constexpr int kStrength = 89;  // of 256

    Diagonal diagonal;
    Buffer<std::array<uint8_t, 3>> rainbow;  // by distance

    ZVEResult prepare(const EffectCtx& ctx) {
        diagonal = Diagonal::of(ctx.srcWidth, ctx.srcHeight);
        const int count = diagonal.length + 1;
        // The remainder of a negative offset is negative: -30 becomes 330 here, and 30 becomes
        // 390, which the % 360 below brings back to 30.
        const int offset = ctx.params<ColorGradientParams>().hueOffset % 360 + 360;
        ZVE_TRY(rainbow.allocate(count));
        for (int i = 0; i < count; ++i) {
            const Rgb colour = wheelColour((360 * i / count + offset) % 360);
            rainbow[i] = {uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b)};
        }
        return ZVE_OK;
    }

    static int tinted(int top, int base) {
        return ((256 - kStrength) * base + kStrength * multiply256(top, base)) >> 8;
    }

    void operator()(PixelRun& run) const {
        PixelRun colours(run.x, run.y, run.count);
        for (int i = 0; i < run.count; ++i) {
            const auto [r, g, b] = rainbow[diagonal.at(run.x + i, run.y)];
            colours.set(i, {r, g, b});
        }
        run.apply(kLifted);
        run.apply([&](Rgb pixel, int x) { return perChannel(tinted, colours[x], pixel); });
    }
};

}  // namespace

static_assert(sizeof(ColorGradientParams) == 4);

constexpr Effect kColorGradient{
    .id = ZVE_EFFECT_ColorGradient,
    .params = kTakes<ColorGradientParams>,
    .accepts = kAllButPacked422,
    .setUp = prepare<ColorGradient>,
    .routes = {{{kAny24Bit, ColorGradient_RGB24}, {kNv21, ColorGradient_NV21}, {kAnyI420, ColorGradient_I420}}},
};

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(ColorGradient_RGB24, texture::ColorGradient, kAny24Bit)
ZVE_DEFINE_FILTER(ColorGradient_NV21, texture::ColorGradient, kNv21)
ZVE_DEFINE_FILTER(ColorGradient_I420, texture::ColorGradient, kAnyI420)
