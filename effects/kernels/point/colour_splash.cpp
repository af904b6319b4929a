// Keeps the colours near those of a list, and turns the rest of the picture grey.
#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/yuv_variants.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve::point {
namespace {

static_assert(sizeof(void*) != 4 || (sizeof(ColorSplashParams) == 12 && sizeof(ColorSplashByHueParams) == 8));
static_assert(sizeof(ColorSplashEntry) == 8);

constexpr auto kReciprocals = reciprocals<256>(32768);

// Red lies at 0, with its purple side below; the two ends of the range are not joined.
constexpr int kLowestHue = -60;
constexpr int kHighestHue = 300;
constexpr int kHues = kHighestHue - kLowestHue + 1;

// Each pixel's hue, counted from kLowestHue. A grey has that of red.
void findHues(const LaneRun& pixels, LaneRow& hues) {
    pixels.forEach([&](int i) { hues.set(i, pixels.at(i).high() - pixels.at(i).low()); });
    hues.lookUp(pixels.count(), kReciprocals);
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes red = (p.r > greater(p.g, p.b)) | (p.high() == p.low()), green = p.g > p.b;
        const Lanes rise = 120 * (red ? p.g - p.b : green ? p.b - p.r : p.r - p.g);
        // The reciprocal of 1 is 32768, which a signed product takes for its negative.
        const Lanes fromPrimary = multiplyHigh<int16_t>(rise, hues.at(i)) + (rise & (hues.at(i) < 0));
        hues.set(i, (red ? splat(0) : green ? splat(120) : splat(240)) + fromPrimary - kLowestHue);
    });
}

// 0 to 255. Unlimited, a pure colour whose level is a power of two would give 256, and lie in no window.
void findSaturations(const LaneRun& pixels, LaneRow& saturations) {
    pixels.forEach([&](int i) { saturations.set(i, pixels.at(i).high()); });
    saturations.lookUp(pixels.count(), kReciprocals);
    pixels.forEach([&](int i) {
        const Lanes spread = pixels.at(i).high() - pixels.at(i).low();
        saturations.set(i, lesser(unsignedShift(wrappingProduct(saturations.at(i), spread), 7), splat(255)));
    });
}

int measure(Rgb colour, void (*find)(const LaneRun&, LaneRow&)) {
    LaneRow found;
    asRunOfOne(colour, [&](PixelRun& run) { find(LaneRun(run), found); });
    return found.values[0];
}

// How far a pixel moves towards grey, in 1024ths.
constexpr int kKept = 0;
constexpr int kFullFade = 1024;
constexpr int kOutside = kFullFade + 1;  // near no colour: on YUV that is not quite the same

LanePixels faded(const LanePixels& p, Lanes luma, Lanes fade) {
    const Lanes amount = lesser(fade, splat(kFullFade));
    const auto channel = [&](Lanes level) { return level - multiplyHigh<int16_t>((level - luma) * 64, amount); };
    return {channel(p.r), channel(p.g), channel(p.b)};
}

// One colour of the list, and how far from it others are kept.
class KeptColour {
public:
    KeptColour(Rgb colour, int tolerance)
        : hue_(measure(colour, findHues)), saturation_(measure(colour, findSaturations)) {
        constexpr int kEveryHue = 4096;  // whose inner zone alone holds the whole range
        const int reach = clampTo((tolerance >> 1) + 10, -1, kEveryHue);
        reach_ = reach == 10 ? 11 : reach;
        inner_ = std::max(reach_ >> 1, 10);
    }

    int distanceTo(int hue) const { return std::abs(hue - hue_); }

    int fadeAt(int hue) const {
        const int distance = distanceTo(hue);
        if (distance > reach_) return kOutside;
        return distance <= inner_ ? kKept : kFullFade / (reach_ - inner_) * (distance - inner_);
    }

    // The least saturation that is kept in the low byte, and the most in the high one.
    int saturationWindow() const {
        const int margin = 255 * reach_ / 60;
        return clampByte(saturation_ - margin) | clampByte(saturation_ + margin) << 8;
    }

private:
    int hue_, saturation_;
    int reach_, inner_;  // in degrees: the fade begins beyond `inner_` and ends at `reach_`
};

class ColorSplash {
public:
    ZVEResult prepare(const EffectCtx& ctx) {
        testsSaturation_ = ctx.effectId() == ZVE_EFFECT_ColorSplash;
        if (testsSaturation_) {
            const auto params = ctx.params<ColorSplashParams>();
            return buildRules(params.colors, params.count, [&](int index) {
                const uint8_t* bytes = params.colors + 3 * index;
                return KeptColour({bytes[0], bytes[1], bytes[2]}, params.tolerance);
            });
        }
        const auto params = ctx.params<ColorSplashByHueParams>();
        return buildRules(params.colors, params.count, [&](int index) {
            const auto entry = loadUnaligned<ColorSplashEntry>(params.colors + index);
            return KeptColour({entry.red, entry.green, entry.blue}, entry.tolerance);
        });
    }

    ZVEResult process(const Band& band) const {
        if (band.ctx.is(kNv21)) return processBlocks(band);
        forEachRun(band, [this](PixelRun& run) {
            LaneRow lumas;
            const LaneRun pixels(run);
            for (int i = 0; i < pixels.count(); ++i) {
                lumas.values[i] = int16_t(lumaQ10(run.at(i)));
            }
            const LaneRow fades = fadesOf(pixels);
            pixels.forEach([&](int i) { pixels.set(i, faded(pixels.at(i), lumas.at(i), fades.at(i))); });
        });
        return ZVE_OK;
    }

private:
    // Each hue follows the colour nearest to it; the first wins a tie.
    ZVEResult buildRules(const void* list, int count, FunctionRef<KeptColour(int)> colourAt) {
        if (count < 0 || count > ZVE_MAX_SPLASH_COLORS || (count > 0 && !list)) return ZVE_ERR_INVALID;
        std::array<int, kHues> nearest;
        nearest.fill(INT32_MAX);
        fades_.fill(kOutside);
        for (int index = 0; index < count; ++index) {
            const KeptColour colour = colourAt(index);
            for (int hue = 0; hue < kHues; ++hue) {
                if (colour.distanceTo(hue) >= nearest[hue]) continue;
                nearest[hue] = colour.distanceTo(hue);
                fades_[hue] = uint16_t(colour.fadeAt(hue));
                saturationWindows_[hue] = uint16_t(colour.saturationWindow());
            }
        }
        return ZVE_OK;
    }

    LaneRow fadesOf(const LaneRun& pixels) const {
        LaneRow hues, fades;
        findHues(pixels, hues);
        fades.lookUp(pixels.count(), fades_, hues.values);
        if (!testsSaturation_) return fades;

        LaneRow saturations, windows;
        findSaturations(pixels, saturations);
        windows.lookUp(pixels.count(), saturationWindows_, hues.values);
        pixels.forEach([&](int i) {
            const Lanes least = windows.at(i) & 255, most = unsignedShift(windows.at(i), 8);
            const Lanes outside = (saturations.at(i) < least) | (saturations.at(i) > most);
            fades.set(i, outside ? splat(kOutside) : fades.at(i));
        });
        return fades;
    }

    // Both rows of a block are read before either is written, as they share their chroma.
    ZVEResult processBlocks(const Band& band) const {
        const MRect rect = band.rect;
        for (int upper = rect.top & ~1; upper < rect.bottom; upper += 2) {
            forEachRunOf({rect.left, upper, rect.right, upper + 1}, [&](PixelRun& first) {
                PixelRun second(first.x, upper + 1, first.count);
                const bool hasFirst = first.y >= rect.top, hasSecond = second.y < rect.bottom;
                if (hasFirst) readRun(band.ctx, band.src, first);
                if (hasSecond) readRun(band.ctx, band.src, second);
                if (hasFirst) splashSamples(band, first);
                if (hasSecond) splashSamples(band, second);
            });
        }
        return ZVE_OK;
    }

    // A pixel that is kept or turned grey keeps its luma; only one that is fading goes through RGB.
    void splashSamples(const Band& band, PixelRun& samples) const {
        PixelRun colours = samples;
        colours.apply([](Rgb yuv) { return YuvQ10::toRgb(yuv); });
        const LaneRun source(samples), pixels(colours);
        const LaneRow fades = fadesOf(pixels);
        pixels.forEach([&](int i) { pixels.set(i, faded(pixels.at(i), source.channel(0, i), fades.at(i))); });
        colours.apply([](Rgb p) { return YuvQ10::toSamples(p); });

        LaneRow fading;
        pixels.forEach([&](int i) {
            const Lanes kept = fades.at(i) == kKept, between = ~kept & (fades.at(i) != kOutside);
            const LanePixels before = source.at(i), after = pixels.at(i);
            const auto chroma = [&](Lanes own, Lanes mixed) { return between ? mixed : kept ? own : splat(128); };
            source.set(i, {between ? after.r : before.r, chroma(before.g, after.g), chroma(before.b, after.b)});
            fading.set(i, between);
        });
        writeSamples(band, samples, fading);
    }

    // Each pixel in turn gives its block its chroma, except one that is fading and is not the block's first.
    static void writeSamples(const Band& band, const PixelRun& run, const LaneRow& fading) {
        std::copy_n(run.channel[0], run.count, band.dstRow(run.y) + run.x);
        uint8_t* u = band.dstRow(run.y / 2, 1);
        uint8_t* v = band.dstRow(run.y / 2, 2);
        const int left = run.x, end = run.x + run.count, row = run.y;
        for (int block = left & ~1; block < end; block += 2) {
            int x = std::min(block + 1, end - 1);
            if (fading.values[x - left]) [[unlikely]] {
                x = std::max(block, left);
                if (fading.values[x - left] && (x | row) & 1) continue;
            }
            u[block] = uint8_t(run.channel[1][x - left]);
            v[block] = uint8_t(run.channel[2][x - left]);
        }
    }

    bool testsSaturation_;
    std::array<uint16_t, kHues> fades_, saturationWindows_;
};

}  // namespace

constexpr Effect kColorSplash =
    routedRow<ColorSplash, kAny24Bit | kNv21>(ZVE_EFFECT_ColorSplash, kTakes<ColorSplashParams>);
constexpr Effect kColorSplashByHue =
    routedRow<ColorSplash, kAny24Bit | kNv21>(ZVE_EFFECT_ColorSplashByHue, kTakes<ColorSplashByHueParams>);

}  // namespace ozve::point
