// More or less chroma in CIE L*a*b* (D50), at the same lightness and hue.
#include <cmath>

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/lab_chroma.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(NaturalSaturationParams) == 4 && sizeof(NewNaturalSaturationParams) == 8);

struct NaturalSaturation {
    int amount;
    LabChroma chroma;

    ZVEResult prepare(const EffectCtx& ctx) {
        // The limit of -100 keeps chroma from going past grey to the opposite hue.
        amount = clampTo(ctx.params<NaturalSaturationParams>().amount, -100, 100);
        chroma.build(amount);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        if (amount != 0) run.apply(chroma);
    }
};

// LabChroma with 15 bits of linear light on the way in, and double precision on the way back.
class FineLabChroma {
public:
    void build(int percent) {
        linear_ = tableOf<int16_t>([](int c) {
            // Here 4 * c puts a byte on the scale of 1023, so 255 counts as 1020 / 1023 and gives
            // about 32550. A full 1 would give 32768, one more than an int16_t holds.
            return c <= 10 ? 79 * c >> 3 : toInt(std::pow((4 * c / kOne + 0.055) / 1.055, 2.4) * 32768 + 0.5);
        });
        for (int i = 0; i < kSteps; ++i) {
            // The toe of the L*a*b* curve, scaled by 1023 like the cube root below it: 141.1034 is
            // 16 / 116 of 1023.
            compressed_[i] = int16_t(toInt(kToeSlope * i + 141.10344827586206));
            compressed_[kSteps + i] = int16_t(toInt(std::pow(i / kOne, 0.3333333333333333) * kOne));
            // In the toe rgbIndices() has already worked out the byte, so this half hands its
            // index back.
            encoded_[i] = uint8_t(i);
            encoded_[kSteps + i] = uint8_t(toByte((std::pow(i / kOne, 0.4166666666666667) * 1.055 - 0.055) * 255));
        }
        for (int chroma = -kMaxChroma; chroma < kMaxChroma; ++chroma) {
            // At -100 per cent this is 0, which leaves grey, and at 100 it is doubled. A chroma of
            // 50 at 40 per cent becomes 70, which is 0.14 in fromA_ and -0.35 in fromB_; the minus
            // is there because fz is fy less b* / 200.
            const int scaled = chroma + chroma * percent / 100;
            fromA_[kMaxChroma + chroma] = scaled / 500.0;
            fromB_[kMaxChroma + chroma] = scaled / -200.0;
        }
    }

    // Lookups and arithmetic take turns, so that the arithmetic is vectorised.
    void operator()(PixelRun& run) const {
        // Each step leaves in the run the indices that the next lookup needs, so the order is
        // fixed. From xyzIndices() on, the run's r, g and b hold X, Y and Z.
        run.lookUp(linear_, linear_, linear_);
        run.apply(xyzIndices);
        run.lookUp(compressed_, compressed_, compressed_);

        double shiftX[PixelRun::kCapacity], shiftZ[PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            const auto [fx, fy, fz] = run.at(i);
            // The index is a* moved up by kMaxChroma, as it can be negative: with fx 600 and fy
            // 500, 500 * 100 >> 10 is 48, so entry 248 is read.
            shiftX[i] = fromA_[kMaxChroma + (500 * (fx - fy) >> 10)];
            shiftZ[i] = fromB_[kMaxChroma + (200 * (fy - fz) >> 10)];
        }
        run.apply([&, left = run.x](Rgb compressed, int x) {
            // Lightness is cut to whole steps of 1 / 116, so 1023 gives 115 / 116.
            const double fy = (116 * compressed.g >> 10) / 116.0;
            return rgbIndices(expand(shiftX[x - left] + fy) * kWhiteX, expand(fy),
                              expand(shiftZ[x - left] + fy) * kWhiteZ);
        });
        run.lookUp(encoded_, encoded_, encoded_);
    }

private:
    static constexpr int kSteps = 1024;
    static constexpr double kOne = kSteps - 1;
    static constexpr int kMaxChroma = 200;
    static constexpr double kWhiteX = 0.964221, kWhiteZ = 0.825211;
    static constexpr double kToeSlope = 7.787;

    // Into compressed_. For every sum that 15 bits of light can make, multiplying by the reciprocal of the white
    // point's X gives its quotient, and by that of its Z the same index as the quotient.
    static Rgb xyzIndices(Rgb light) {
        // Y's weights add up to 32768, and those of X and Z do nearly so once divided by the white
        // point. White's 32550 therefore gives index 1017 in all three, and the sums stay within
        // an int.
        const int x = int((14289 * light.r + 12618 * light.g + 4689 * light.b) * (1 / kWhiteX));
        const int y = 7291 * light.r + 23491 * light.g + 1986 * light.b;
        const int z = int((456 * light.r + 3182 * light.g + 23402 * light.b) * (1 / kWhiteZ));
        // The threshold, 0.008856 of 2^20, is tested with ten more bits than the index has,
        // because index 9 occurs on both sides of it.
        return perChannel([](int value) { return (value >> 20) + (value >> 10 > 9286 ? kSteps : 0); }, Rgb{x, y, z});
    }

    // Undoes the cube root or, below the threshold, the toe.
    static double expand(double f) { return f > 0.20689303442296383 ? f * f * f : (f - 0.137931) / kToeSlope; }

    // Into encoded_.
    static Rgb rgbIndices(double x, double y, double z) {
        const auto index = [](double light) {
            // More chroma can push a colour out of the RGB range. The limit keeps the index within
            // the table: 1 gives 1023 + 1024 = 2047, the last entry.
            const double limited = std::min(std::max(light, 0.0), 1.0);
            const bool isCurved = limited > 0.0031308072830676845;
            return int(isCurved ? std::trunc(limited * kOne) + kSteps : 12.92 * limited * 255);
        };
        return {index((-1.617 * y + 3.1341 * x) - 0.4907 * z), index((-0.9788 * x + 1.9161 * y) + 0.0334 * z),
                index((-0.229 * y + 0.0719 * x) + 1.4052 * z)};
    }

    std::array<int16_t, 256> linear_;

    // Both curves begin with a straight toe, which has the first half of its table.
    std::array<int16_t, 2 * kSteps> compressed_;
    std::array<uint8_t, 2 * kSteps> encoded_;

    std::array<double, 2 * kMaxChroma> fromA_, fromB_;
};

struct NewNaturalSaturation {
    int chromaAmount;
    FineLabChroma chroma;
    int saturation;  // in 256ths

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<NewNaturalSaturationParams>();
        chromaAmount = clampTo(params.chroma, -100, 100);
        chroma.build(chromaAmount);
        // The full amount is 128 of 256, half of a pixel's distance from its grey: a channel of
        // 200 over a luma of 100 goes to 250 at 100, and to 150 at -100.
        saturation = clampTo(params.saturation, -100, 100) * 128 / 100;
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // Even an unchanged chroma would be rounded on the way to L*a*b* and back, so 0 skips the
        // trip.
        if (chromaAmount != 0) run.apply(chroma);
        run.apply([amount = saturation](Rgb p) { return clampBytes(p + ((p - grey(luma150(p))) * amount >> 8)); });
    }
};

}  // namespace

constexpr Effect kNaturalSaturation =
    lookRow<NaturalSaturation>(ZVE_EFFECT_NaturalSaturation, NaturalSaturation_RGB, kTakes<NaturalSaturationParams>);

constexpr Effect kNewNaturalSaturation = lookRow<NewNaturalSaturation>(
    ZVE_EFFECT_NewNaturalSaturation, NewNaturalSaturation_RGB, kTakes<NewNaturalSaturationParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(NaturalSaturation_RGB, adjustments::NaturalSaturation)
ZVE_DEFINE_FILTER(NewNaturalSaturation_RGB, adjustments::NewNaturalSaturation)
