#include <cmath>
#include "filters/looks/multiformat/classic.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "resources/embedded/classic.h"

namespace ozve::multiformat {
namespace {

static_assert(sizeof(ReversalFilmParams) == 20);

// An S-curve by `strength`, and a gamma on its lower half that `bend` adds; the upper half is then a straight line.
Lut contrastCurve(int strength, int bend) {
    const float fullGamma = float(1 + bend * -0.0033399999999999997);
    const float gamma = float(strength) * ((fullGamma - 1) / 10000) * float(strength) + 1;
    const float upperSlope = float((255 - (255 - std::pow(127 / 255.0, double{gamma}) * 255)) / 127);
    const int slack = strength - 100;
    const double toe = 2.33 + slack * (slack * -0.000133), shoulder = 1.83 + slack * 0.0083;
    return tabulate([=](int x) {
        const int s =
            toInt(x < 128 ? std::pow(x / 127.0, toe) * 127 : 255 - std::pow((255 - x) / 127.0, shoulder) * 127);
        return s < 128 ? toInt(255 - std::pow((255 - s) / 255.0, double{gamma}) * 255)
                       : toInt(255 + float(s - 255) * upperSlope);
    });
}

// Lifts the channels of a dark pixel and lowers those of a bright one, by a percentage.
int evenOut(int luma, int level, int percent) {
    const double exponent = 1.71 - (luma + 1) * 0.003568627450980392;
    return toByte(level + (255 - std::pow((255 - level) / 255.0, exponent) * 255 - level) * percent / 100);
}

// Takes orange skin tones towards neutral: red and blue move towards green. Reds and yellows nearby are spared.
class SkinCorrection {
public:
    void build(int percent) {
        for (int distance = 0; distance < kReach; ++distance) {
            const double full = 1024 * percent, fading = full * (kReach - 1 - distance);
            const bool inCore = distance < kCore;
            lessRed_[distance] = int16_t(toInt(inCore ? full / 254.99999999999997 : fading / 382244.99999999994));
            moreBlue_[distance] = int16_t(toInt(inCore ? full / 204.99999999999997 : fading / 307294.99999999994));
        }
        fillGuard(redGuard_, 3.9, 2.9058087116145175e-6);
        fillGuard(yellowGuard_, 5.9, 5.480923032180848e-5);
    }

    Rgb operator()(Rgb source, Rgb pixel) const {
        const int cb = (-152 * source.r - 298 * source.g + 450 * source.b + 131072) >> 10;
        const int cr = (450 * source.r - 377 * source.g - 73 * source.b + 131072) >> 10;
        const auto distanceTo = [=](int u, int v) { return (cb - u) * (cb - u) + (cr - v) * (cr - v); };
        const int distance =
            guarded(yellowGuard_, distanceTo(77, 150), guarded(redGuard_, distanceTo(120, 176), distanceTo(91, 159)));
        const int index = std::min(distance, kReach - 1);
        return {pixel.r - (lessRed_[index] * (pixel.r - pixel.g) >> 10), pixel.g,
                pixel.b + (moreBlue_[index] * (pixel.g - pixel.b) >> 10)};
    }

private:
    // Squared distances in the plane of Cb and Cr. The weights have faded to 0 by the last entry.
    static constexpr int kCore = 500, kReach = 2000;

    // Near a guarded colour the distance counts for more. The last entry, a factor of 1, serves all that lies beyond.
    static void fillGuard(std::span<int16_t> factors, double peak, double fall) {
        for (int distance = 0; distance < std::ssize(factors) - 1; ++distance) {
            factors[distance] = int16_t(toInt((peak - distance * distance * fall) * 1024));
        }
        factors.back() = 1024;
    }

    static int guarded(std::span<const int16_t> factors, int distanceToGuard, int distance) {
        return factors[std::min(distanceToGuard, int(factors.size()) - 1)] * distance >> 10;
    }

    std::array<int16_t, kReach> lessRed_, moreBlue_;
    std::array<int16_t, 1000 + 1> redGuard_;
    std::array<int16_t, 300 + 1> yellowGuard_;
};

// Slide film: open shadows, strong contrast and rich colours.
struct ReversalFilm {
    PairTable tone;  // by the pixel's luma and the channel's level
    int push;        // 0: none
    bool correctsSkin;
    SkinCorrection skin;

    // Blue weighs more than red.
    static int lumaOf(Rgb p) { return (111 * p.r + 606 * p.g + 307 * p.b) >> 10; }

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<ReversalFilmParams>();
        const auto percent = [](int word) { return clampTo(word, 0, 100); };
        const Lut contrast = contrastCurve(percent(params.toneStrength), percent(params.curveBend));
        tone.fill([&](int luma, int level) {
            return contrast[evenOut(luma, ReversalFilmToneCurve[level], percent(params.mixStrength))];
        });
        const int slack = percent(params.saturation) - 100;
        push = params.saturation > 0 ? toInt((0.45 + slack * (slack * -4.5e-05)) * 1024) : 0;
        correctsSkin = params.tableAmount > 0;
        skin.build(percent(params.tableAmount));
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        const PixelRun source = run;
        run.apply([&](Rgb pixel) { return perChannel(tone, lumaOf(pixel), pixel); });
        if (push != 0) {
            const auto higher = [](int a, int b) { return std::max(a, b); };
            PixelRun pushed = run;
            pushed.apply(SaturationPush{push});
            run.apply([&](Rgb pixel, int x) { return perChannel(higher, pixel, pushed[x]); });
        }
        if (correctsSkin) run.apply([&](Rgb pixel, int x) { return skin(source[x], pixel); });
    }
};

}  // namespace

constexpr Effect kReversalFilm =
    lookRow<ReversalFilm>(ZVE_EFFECT_ReversalFilm, ReversalFilm_RGB, kTakes<ReversalFilmParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(ReversalFilm_RGB, multiformat::ReversalFilm)
