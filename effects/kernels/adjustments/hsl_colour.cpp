#include "effects/kernels/adjustments/colour_ranges.h"
#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/hsv.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(HSLColorParams) == 16);

// 0 to 1024, by saturation or by value: greys and blacks keep their lightness.
constexpr auto kVividness = tableOf<int16_t>([](int i) { return 1024 - 1024 * (255 - i) * (255 - i) / (255 * 255); });

// One range of hue turned, saturated and lightened.
struct HslColor {
    // The curves stop at an amount of 100. The two side effects on saturation grow on, as far as an int holds them.
    static constexpr int kFarthestAmount = 1000;

    HSLColorParams amounts;
    std::array<RangeDegree, 360> degrees;
    std::array<int16_t, 256> saturationChange, lightnessChange;
    std::array<int16_t, 256> turnSaturation;  // what comes with a turn of the hue, by value
    int paling;                               // of the oranges as they are lightened, in 1024ths of the value

    static std::array<int16_t, 256> changesOf(const Lut& curve) {
        return tableOf<int16_t>([&](int i) { return curve[i] - i; });
    }

    // Greens and purples gain in the midtones, and blues lose on their way to purple.
    static int turnSaturationAt(int value, int range, int amount) {
        const int midtone = 128 + ((value - 128) * (128 - value) >> 7);
        const bool applies =
            range == ZVE_HSL_GREENS || range == ZVE_HSL_PURPLES || (range == ZVE_HSL_BLUES && amount > 0);
        return applies ? std::abs(amount) * 1024 / 500 * midtone >> 10 : 0;
    }

    bool hasRange() const { return amounts.colorRange <= ZVE_HSL_MAGENTAS; }

    ZVEResult prepare(const EffectCtx& ctx) {
        amounts = ctx.params<HSLColorParams>();
        if (!hasRange()) return ZVE_OK;
        amounts.hue = clampTo(amounts.hue, -kFarthestAmount, kFarthestAmount);
        paling = clampTo(amounts.lightness, -kFarthestAmount, kFarthestAmount) * 1024 / 400;

        const int range = int(amounts.colorRange);
        degrees = rangeDegrees(range, clampTo(amounts.hue, -100, 100));
        saturationChange = changesOf(rangeSaturationCurve(range, clampTo(amounts.saturation, -100, 100)));
        lightnessChange = changesOf(rangeLightnessCurve(range, clampTo(amounts.lightness, -100, 100)));
        turnSaturation = tableOf<int16_t>([&](int value) { return turnSaturationAt(value, range, amounts.hue); });
        return ZVE_OK;
    }

    // Of 2^20.
    int lighteningOf(Hsv colour) const {
        return degrees[colour.hue].weight * kVividness[colour.saturation] * kVividness[colour.value] >> 10;
    }

    int lightened(int level, int weight) const { return level + (weight * lightnessChange[level] >> 20); }

    Hsv turnedAndSaturated(Hsv colour) const {
        const auto [weight, hue] = degrees[colour.hue];
        const int sideEffect = weight * turnSaturation[colour.value] >> 10;
        const int saturation =
            clampByte(colour.saturation + (amounts.colorRange == ZVE_HSL_BLUES ? -sideEffect : sideEffect));
        return {hue, saturation + (weight * saturationChange[saturation] >> 10), colour.value};
    }

    // The oranges are lightened by their value, and pale with it, as skin does. The others go channel by channel.
    Hsv lightenedAsSkin(Hsv colour, int weight) const {
        const int value = lightened(colour.value, weight);
        return {colour.hue, clampByte(colour.saturation - (weight * (paling * value >> 10) >> 20)), value};
    }

    void operator()(PixelRun& run) const {
        if (!hasRange()) return;
        HsvRun colours(run);

        // Most pixels are outside the range. The others are listed, so that no branch has to tell them apart.
        int columns[PixelRun::kCapacity], weights[PixelRun::kCapacity], count = 0;
        for (int x = run.x; x < run.x + run.count; ++x) {
            columns[count] = x;
            count += degrees[colours[x].hue].turnedHue != RangeDegree::kOutside;
        }
        if (count == 0) return;

        const bool isSkin = amounts.colorRange == ZVE_HSL_ORANGES;
        for (int i = 0; i < count; ++i) {
            const Hsv colour = colours[columns[i]], turned = turnedAndSaturated(colour);
            weights[i] = lighteningOf(colour);
            colours.set(columns[i], isSkin ? lightenedAsSkin(turned, weights[i]) : turned);
        }
        const PixelRun changed = colours.toRgb();
        for (int i = 0; i < count; ++i) {
            const auto lighten = [&](int level) { return isSkin ? level : lightened(level, weights[i]); };
            run.set(columns[i] - run.x, perChannel(lighten, changed[columns[i]]));
        }
    }
};

}  // namespace

constexpr Effect kHslColor = lookRow<HslColor>(ZVE_EFFECT_HSLColor, HSLColor_RGB, kTakes<HSLColorParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(HSLColor_RGB, adjustments::HslColor)
