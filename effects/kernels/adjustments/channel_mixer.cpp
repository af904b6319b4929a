/*
 * Computes each output channel as a weighted sum of red, green and blue plus a constant. prepare
 * turns the host's percentages into a recipe and two flags; process uses the flags to refuse the
 * call, run ChannelMixer, or take the 64-bit route through mixWide.
 */
#include "filters/toolkit/stages/channel_mixer.h"

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(ChannelMixerParams) == 52);

// One output of ChannelMixer, for percentages that its ints do not hold.
int mixWide(const Rgb* pixel, int fromRed, int fromGreen, int fromBlue, int constant) {
    // The percentage is scaled and truncated before it meets the level: 50 becomes 127, which at
    // level 200 makes 25400, and the shift by 8 leaves 99.
    const auto part = [](int percent, int level) { return int64_t{percent} * 255 / 100 * level; };
    return clampByte(
        (part(fromRed, pixel->r) + part(fromGreen, pixel->g) + part(fromBlue, pixel->b) + part(constant, 255)) >> 8);
}

struct HostMixer {
    ChannelMixer::Recipe recipe;
    bool isValid, isWide;

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<ChannelMixerParams>();
        // A bad value is just recorded here: prepare still succeeds, and process reports the
        // error.
        isValid = params.monochrome == 0 || params.monochrome == 1;
        const auto outputs = [&](const int32_t* to) {
            // Monochrome gives all three outputs the first one's percentages, so they come out
            // equal.
            return params.monochrome ? grey(to[0]) : Rgb{to[0], to[1], to[2]};
        };
        recipe = {outputs(params.fromRed), outputs(params.fromGreen), outputs(params.fromBlue),
                  outputs(params.constant)};
        for (const Rgb percent : {recipe.fromRed, recipe.fromGreen, recipe.fromBlue, recipe.constant}) {
            // The flag is raised but not cleared here, so it must be false on entry.
            isWide |= smallest(percent) < -ChannelMixer::kMaxPercent || largest(percent) > ChannelMixer::kMaxPercent;
        }
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        if (!isValid) return ZVE_ERR_INVALID;
        if (!isWide) return forEachPixel(band, ChannelMixer(recipe));
        return forEachPixel(band, [this](Rgb pixel) {
            // perChannel splits an Rgb but passes a pointer whole, so each output sees all three
            // levels of the pixel with its own percentages.
            return perChannel(mixWide, &pixel, recipe.fromRed, recipe.fromGreen, recipe.fromBlue, recipe.constant);
        });
    }
};

}  // namespace

constexpr Effect kChannelMixer =
    lookRow<HostMixer>(ZVE_EFFECT_ChannelMixer, ChannelMixer_RGB, kTakes<ChannelMixerParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(ChannelMixer_RGB, adjustments::HostMixer)
