/*
 * Changes saturation by an amount in 1024ths, which the setup derives from the host's percentage.
 * Its sign picks the path: above zero, raiseSaturation works out a push for each pixel from its
 * own saturation; otherwise one factor serves the whole run. Both paths end in scaleSaturation.
 */
#include "effects/kernels/adjustments/saturation.h"

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/saturation.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(SaturationParams) == 4);

constexpr int kFull = 1024;
constexpr auto kReciprocal = reciprocals<kFull + 1>(kFull * kFull);

// From grey to twice as saturated.
struct Saturation {
    int amount;  // of kFull

    ZVEResult prepare(const EffectCtx& ctx) {
        const int percent = clampTo(ctx.params<SaturationParams>().amount, -100, 100);
        // 50 gives 256 and -50 gives -512. The top of 512 keeps the divisor in raiseSaturation at
        // 512 or more.
        amount = percent * kFull / (percent < 0 ? 100 : 200);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        if (amount > 0) return raiseSaturation(run, amount);
        run.apply([pull = amount](Rgb pixel) { return scaleSaturation(pixel, pull); });
    }
};

}  // namespace

void raiseSaturation(PixelRun& run, int amount) {
    int16_t spread[PixelRun::kCapacity], room[PixelRun::kCapacity], push[PixelRun::kCapacity];
    const int count = run.count, left = run.x;
    for (int i = 0; i < count; ++i) {
        const int high = largest(run.at(i)), low = smallest(run.at(i));
        spread[i] = int16_t(high - low);
        room[i] = int16_t(std::min(high + low, 512 - high - low));
    }
    for (int i = 0; i < count; ++i) {
        // The spread never exceeds the room, so the result stays within 1024, the table's last
        // index. Black has no room, but its spread of 0 gives 0.
        const int saturation = kReciprocal[room[i]] * spread[i] >> 10;
        // At amount 512, a saturation of 483 divides by 512 and pushes by 1024; one of 800 pushes
        // by only 1310 - 1024 = 286.
        push[i] = int16_t(kReciprocal[std::max(saturation, kFull - amount)] - kFull);
    }
    run.apply([&](Rgb pixel, int x) { return scaleSaturation(pixel, push[x - left]); });
}

constexpr Effect kSaturation{.id = ZVE_EFFECT_Saturation,
                             .params = kTakes<SaturationParams>,
                             .accepts = kTrueColour | kNv21,
                             .setUp = prepare<Saturation>,
                             .routes = {{{kTrueColour, Saturation_RGB}, {kNv21, Saturation_NV21}}}};

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(Saturation_RGB, adjustments::Saturation)
ZVE_DEFINE_FILTER(Saturation_NV21, adjustments::Saturation, kNv21)
