// Keeps the colours near those of a list, and turns the rest of the picture grey.
#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/run_levels.h"
#include "effects/kernels/point/yuv_variants.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve::point {
namespace {

static_assert(sizeof(void*) != 4 || (sizeof(ColorSplashParams) == 12 && sizeof(ColorSplashByHueParams) == 8));
static_assert(sizeof(ColorSplashEntry) == 8);

constexpr auto kReciprocals = reciprocals<256>(32768);

// Red lies at 0, with its purple side below; the two ends of the range are not joined.
constexpr int kLowestHue = -60;
constexpr int kHighestHue = 300;

// `perSpread` is the reciprocal of the difference between the largest and the smallest channel. A grey gives 0.
constexpr int hueOf(Rgb p, int perSpread) {
    const bool isRed = p.r > std::max(p.g, p.b), isGreen = p.g > p.b;
    const int rise = isRed ? p.g - p.b : isGreen ? p.b - p.r : p.r - p.g;
    const int base = isRed | (largest(p) == smallest(p)) ? 0 : isGreen ? 65536 : 131072;
    return 60 * (perSpread * rise + base) >> 15;
}

constexpr int spreadOf(Rgb p) { return largest(p) - smallest(p); }

// 0 to 256.
constexpr int saturationOf(Rgb p) { return kReciprocals[largest(p)] * spreadOf(p) >> 7; }

// How far a pixel moves towards grey, in 1024ths.
constexpr int kKept = 0;
constexpr int kFullFade = 1024;
constexpr int kOutside = kFullFade + 1;  // near no colour: on YUV that is not quite the same

// What becomes of a hue.
struct HueRule {
    int16_t fade = kOutside;
    int16_t leastSaturation = 0, mostSaturation = 256;
};

// One colour of the list, and how far from it others are kept.
class KeptColour {
public:
    KeptColour(Rgb colour, int tolerance)
        : hue_(hueOf(colour, kReciprocals[spreadOf(colour)])), saturation_(saturationOf(colour)) {
        constexpr int kEveryHue = 4096;  // whose inner zone alone holds the whole range
        const int reach = clampTo((tolerance >> 1) + 10, -1, kEveryHue);
        reach_ = reach == 10 ? 11 : reach;
        inner_ = std::max(reach_ >> 1, 10);
    }

    int distanceTo(int hue) const { return std::abs(hue - hue_); }

    HueRule ruleFor(int hue, bool testsSaturation) const {
        const int distance = distanceTo(hue);
        if (distance > reach_) return {};
        const auto fade = int16_t(distance <= inner_ ? kKept : kFullFade / (reach_ - inner_) * (distance - inner_));
        if (!testsSaturation) return {fade};
        const int margin = 255 * reach_ / 60;
        // A window that reaches 255 takes in 256 too, which pure colours give if their level is a power of two.
        const int most = saturation_ + margin >= 255 ? 256 : saturation_ + margin;
        return {fade, int16_t(std::max(saturation_ - margin, 0)), int16_t(most)};
    }

private:
    int hue_, saturation_;
    int reach_, inner_;  // in degrees: the fade begins beyond `inner_` and ends at `reach_`
};

class ColorSplash {
public:
    ZVEResult prepare(const EffectCtx& ctx) {
        if (ctx.effectId() == ZVE_EFFECT_ColorSplash) {
            const auto params = ctx.params<ColorSplashParams>();
            return buildRules(params.colors, params.count, true, [&](int index) {
                const uint8_t* bytes = params.colors + 3 * index;
                return KeptColour({bytes[0], bytes[1], bytes[2]}, params.tolerance);
            });
        }
        const auto params = ctx.params<ColorSplashByHueParams>();
        return buildRules(params.colors, params.count, false, [&](int index) {
            const auto entry = loadUnaligned<ColorSplashEntry>(params.colors + index);
            return KeptColour({entry.red, entry.green, entry.blue}, entry.tolerance);
        });
    }

    ZVEResult process(const Band& band) const {
        if (band.ctx.is(kNv21)) return processBlocks(band);
        return forEachPixel(band, [this](PixelRun& run) {
            const LevelsOfRun fades = fadesOf(run);
            run.apply([&](Rgb p, int x) { return faded(p, lumaQ10(p), fades[x]); });
        });
    }

private:
    // Each hue follows the colour nearest to it; the first wins a tie.
    ZVEResult buildRules(const void* list, int count, bool testsSaturation, FunctionRef<KeptColour(int)> colourAt) {
        if (count < 0 || count > ZVE_MAX_SPLASH_COLORS || (count > 0 && !list)) return ZVE_ERR_INVALID;
        std::array<int, kHues> nearest;
        nearest.fill(INT32_MAX);
        for (int index = 0; index < count; ++index) {
            const KeptColour colour = colourAt(index);
            for (int hue = kLowestHue; hue <= kHighestHue; ++hue) {
                if (colour.distanceTo(hue) >= nearest[hue - kLowestHue]) continue;
                nearest[hue - kLowestHue] = colour.distanceTo(hue);
                rules_[hue - kLowestHue] = colour.ruleFor(hue, testsSaturation);
            }
        }
        return ZVE_OK;
    }

    LevelsOfRun fadesOf(const PixelRun& run) const {
        const LevelsOfRun perSpread = LevelsOfRun(run, [](Rgb p) { return spreadOf(p); }).through(kReciprocals);
        const LevelsOfRun hues(run, [&](Rgb p, int x) { return hueOf(p, perSpread[x]); });
        return LevelsOfRun(run, [&](Rgb p, int x) {
            const HueRule rule = rules_[hues[x] - kLowestHue];
            const int saturation = saturationOf(p);
            const bool fits = (saturation >= rule.leastSaturation) & (saturation <= rule.mostSaturation);
            return std::max<int>(rule.fade, !fits * kOutside);
        });
    }

    static Rgb faded(Rgb p, int luma, int fade) { return p - ((p - grey(luma)) * std::min(fade, kFullFade) >> 10); }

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

    // Every pixel writes its block's chroma, except one that is fading and is not the block's first.
    void splashSamples(const Band& band, const PixelRun& samples) const {
        PixelRun run = samples;
        run.apply([](Rgb yuv) { return YuvQ10::toRgb(yuv); });
        const LevelsOfRun fades = fadesOf(run);
        run.apply([&](Rgb p, int x) { return YuvQ10::toSamples(faded(p, samples[x].r, fades[x])); });

        uint8_t* luma = band.dstRow(run.y);
        uint8_t* u = band.dstRow(run.y / 2, 1);
        uint8_t* v = band.dstRow(run.y / 2, 2);
        for (int x = run.x, end = run.x + run.count, y = run.y; x < end; ++x) {
            const bool isFading = fades[x] != kKept && fades[x] != kOutside;
            const Rgb out = isFading ? run[x] : fades[x] == kKept ? samples[x] : Rgb{samples[x].r, 128, 128};
            luma[x] = uint8_t(out.r);
            if (isFading && (x | y) & 1) continue;
            u[x & ~1] = uint8_t(out.g);
            v[x & ~1] = uint8_t(out.b);
        }
    }

    static constexpr int kHues = kHighestHue - kLowestHue + 1;
    std::array<HueRule, kHues> rules_;
};

}  // namespace

constexpr Effect kColorSplash =
    routedRow<ColorSplash, kAny24Bit | kNv21>(ZVE_EFFECT_ColorSplash, kTakes<ColorSplashParams>);
constexpr Effect kColorSplashByHue =
    routedRow<ColorSplash, kAny24Bit | kNv21>(ZVE_EFFECT_ColorSplashByHue, kTakes<ColorSplashByHueParams>);

}  // namespace ozve::point
