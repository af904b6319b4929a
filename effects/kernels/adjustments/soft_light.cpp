#include "effects/kernels/adjustments/family.h"
#include "effects/setup/tables/curves.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::adjustments {
namespace {

// A light that fades along a straight line across the picture.
class Glow {
public:
    // The direction in which it fades, as a unit vector in 1024ths. It starts in the corner that this points away from.
    struct Direction {
        int across, down;
    };

    // It has gone at `reach` of the way to the far corner. `opacity` is of 256.
    ZVEResult build(const EffectCtx& ctx, Direction direction, double reach, int opacity) {
        direction_ = direction;
        const int acrossAll = direction.across * ctx.srcWidth, downAll = direction.down * ctx.srcHeight;
        start_ = -std::min(acrossAll, 0) - std::min(downAll, 0);
        const int length = (std::abs(acrossAll) + std::abs(downAll) + 512) >> 10;

        // The far corner can lie one step beyond the length.
        ZVE_TRY(alphas_.allocate(length + 1));
        for (int step = 0; step <= length; ++step) {
            alphas_[step] = uint8_t(stripFade(std::min(step, length - 1), toInt(length * reach)) * opacity >> 8);
        }
        return ZVE_OK;
    }

    // `lit` gives a pixel under the full light.
    template <class Lit>
    void lay(PixelRun& run, Lit lit) const {
        uint8_t alphas[PixelRun::kCapacity];
        const int left = run.x, first = start_ + direction_.across * left + direction_.down * run.y;
        for (int i = 0; i < run.count; ++i) {
            alphas[i] = alphas_[(first + direction_.across * i) >> 10];
        }
        run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer256, lit(pixel), pixel, alphas[x - left]); });
    }

private:
    Direction direction_;
    int start_;
    Buffer<uint8_t> alphas_;
};

// Hazy, lifted blacks under three lights: brown from below, gold from the bottom left, and mint from the top right.
struct SoftLight {
    static constexpr Rgb kHaze{213, 255, 253}, kBrown{115, 68, 0}, kGold{182, 116, 37}, kMint{238, 255, 252};
    static constexpr int kHazeAlpha = 63;

    ChannelTables grade;
    SelectiveColour inks;
    Glow brown, gold, mint;

    ZVEResult prepare(const EffectCtx& ctx) {
        const Lut base = doublePowerCurve(1.38, 1.06).then(sCurve(2));
        const Lut deeper = base.then(stretchCurve(20, 255));
        grade = {base.then(powerCurve(0.7)), deeper.then(powerCurve(0.7)), deeper.then(powerCurve(1.4285714285714286))};
        inks.build({.whites = {.cyan = 80}, .blacks = {100, 100, 100}}, SelectiveColour::Form::Dividing);
        ZVE_TRY(brown.build(ctx, {71, -1021}, 0.5, 128));
        ZVE_TRY(gold.build(ctx, {265, -989}, 1, 204));
        return mint.build(ctx, {-942, 400}, 0.8, 204);
    }

    void operator()(PixelRun& run) const {
        run.apply(grade);
        run.apply(inks);
        run.apply([](Rgb pixel) { return perChannel(alphaLayer256, kHaze, pixel, kHazeAlpha); });
        brown.lay(run, [](Rgb) { return kBrown; });
        gold.lay(run, [](Rgb pixel) { return perChannel(screen256, kGold, pixel); });
        mint.lay(run, [](Rgb) { return kMint; });
    }
};

}  // namespace

constexpr Effect kSoftLight = lookRow<SoftLight>(ZVE_EFFECT_SoftLight, SoftLight_RGB);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(SoftLight_RGB, adjustments::SoftLight)
