/*
 * Turns a denoising call's strengths and level into tables that give a pull in 1024ths for each
 * signed difference. Denoise::prepare stores the parameters first, as the builders read them from
 * the object, then picks a falloff; buildTables picks the builder by layout. Each builder derives
 * its spreads from the strengths and fills the channel and shadow tables through one member
 * pointer.
 */
#include <cmath>

#include "effects/kernels/retouch/denoise.h"

namespace ozve::retouch {
namespace {

static_assert(sizeof(DenoiseParams) == 28);

int64_t noiseOf(int strength) { return strength / 5; }

void buildForRgb(Denoise& work, Falloff falloff) {
    const int strengths[] = {work.params.redStrength, work.params.greenStrength, work.params.blueStrength};
    const auto build = falloff == Falloff::Rational ? &PullTable::buildRational : &PullTable::buildGaussian;
    for (int c = 0; c < 3; ++c) {
        // The lower bound keeps buildGaussian from dividing by 0: strength 3 gives noise 0 and so
        // variance 1, while 23 gives 4 and 16.
        const int64_t variance = std::max<int64_t>(noiseOf(strengths[c]) * noiseOf(strengths[c]), 1);
        (work.channelPulls[c].*build)(falloff == Falloff::Gaussian ? variance : 2 * variance);
    }
    (work.shadowPull.*build)(falloff == Falloff::Gaussian ? 5 : falloff == Falloff::WideGaussian ? 7 : 20);
}

void buildForYuv(Denoise& work, Falloff falloff) {
    const DenoiseParams& params = work.params;
    const int64_t sum = noiseOf(params.redStrength) + noiseOf(params.greenStrength) + noiseOf(params.blueStrength);
    // The square of the mean noise: strengths of 30 each add up to 18, and 324 / 9 is 36.
    const int64_t variance = std::max<int64_t>(sum * sum / 9, 2);
    const auto build = falloff == Falloff::Rational ? &PullTable::buildRational : &PullTable::buildGaussian;
    (work.channelPulls[0].*build)(variance);
    (work.channelPulls[1].*build)((falloff == Falloff::Rational ? 4 : 2) * variance);
    (work.shadowPull.*build)(7);
}

}  // namespace

void PullTable::buildGaussian(int64_t spread) {
    for (int d = -kLargest; d <= kLargest; ++d) {
        pulls_[kLargest + d] = toInt(1024 * d * std::exp(-d * d / double(spread)));
    }
}

void PullTable::buildRational(int64_t spread) {
    for (int d = -kLargest; d <= kLargest; ++d) {
        // Both divisions are whole, so a difference whose square is below the spread keeps its
        // full size. With a spread of 32, 5 gives 5120, but 8 gives 8192 / 3 = 2730. The 1 keeps
        // the divisor above 0.
        pulls_[kLargest + d] = 1024 * d / (d * d / saturateToInt(spread) + 1);
    }
}

void Denoise::buildTables(const EffectCtx& ctx, Falloff falloff) {
    if (ctx.is(kRgbLayouts)) buildForRgb(*this, falloff);
    if (ctx.is(kPlanar444)) buildForYuv(*this, falloff);
}

ZVEResult Denoise::prepare(EffectCtx& ctx) {
    params = ctx.params<DenoiseParams>();
    const Falloff strong = ctx.is(kRgb565 | kBgr565) ? Falloff::WideGaussian : Falloff::Rational;
    buildTables(ctx, params.level < kFirstStrongLevel ? Falloff::Gaussian : strong);
    ctx.window = Window::radius(ctx.is(kRgbLayouts) ? 3 : ctx.is(kPlanar444) ? 5 : 1);
    return ZVE_OK;
}

}  // namespace ozve::retouch
