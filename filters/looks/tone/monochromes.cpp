/*
 * Turns colour into grey with six weights and then, in two of the looks, shapes or tints that grey
 * through a table. The mixer has to run first, since the later steps rely on the channels being
 * equal. paintAtOpacity wraps each look, so the lambdas describe only its full strength, and the
 * rows take the parameter block.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::tone {
namespace {

// The mixers' weights are rounded to single precision.

// A neutral black and white, with light yellows and dark blues.
struct BlackWhiteA {
    // The second weight, 1.17, is the largest and the fifth, 0.28, the smallest; these are the
    // light yellows and the dark blues.
    static constexpr BlackAndWhiteMixer kMixer{0.52f, 1.17f, 0.70f, 0.94f, 0.28f, 0.96f};

    Lut tone;

    ZVEResult prepare(const EffectCtx&) {
        // The spline lifts black to 4, but the levels take 3 as their black point, so it ends
        // close to 0 again. Levels of 244 and above become white.
        tone = spline({{0, 4}, {101, 96}, {195, 187}, {255, 255}}).then(BuildLevelsLUT(3, 244, 0, 255, 1 / 0.95));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [&](PixelRun& run) {
            run.apply(kMixer);
            // After the mixer red, green and blue are equal, so reading red alone is enough.
            // Without the mixer before it, this would drop green and blue.
            run.apply([&](Rgb pixel) { return grey(tone[pixel.r]); });
        });
    }
};

// Black and white as on infrared film: glowing foliage under a black sky.
struct BlackWhiteB {
    // The negative weights, above all the -1.83, push their hues down towards black, while those
    // above one brighten theirs.
    static constexpr BlackAndWhiteMixer kMixer{0.87f, 1.41f, 1.5f, -0.06f, -1.83f, -0.04f};

    // Needs no prepare: the mixer is a compile-time constant, and no tone table follows it.
    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [](PixelRun& run) { run.apply(kMixer); });
    }
};

// Black and white, toned steel blue.
struct Monochrome1 {
    static constexpr BlackAndWhiteMixer kMixer{0.54f, 0.90f, 1.78f, 0.82f, 0.42f, 0.82f};
    static constexpr Rgb kSteelBlue{17, 20, 31};

    ChannelTables toning;

    ZVEResult prepare(const EffectCtx&) {
        // Tint, balance and contrast are folded into one table that is looked up by grey level.
        // The balance adds a trace of green to the midtones before the curve deepens them.
        toning = tintByLuma(kSteelBlue)
                     .then(BuildToneBalanceTable({}, {0, 1, 0}, {}, Balance::Absolute))
                     .then(spline({{0, 0}, {88, 83}, {228, 221}, {255, 255}}));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [&](PixelRun& run) {
            run.apply(kMixer);
            // Expects a run that is already grey, so it must stay behind the mixer.
            colourGreys(run, toning);
        });
    }
};

}  // namespace

constexpr Effect kBlackWhiteA = lookRow<BlackWhiteA>(ZVE_EFFECT_BlackWhiteA, BlackWhiteA_RGB, kTakes<FilterParamBlock>);
constexpr Effect kBlackWhiteB = lookRow<BlackWhiteB>(ZVE_EFFECT_BlackWhiteB, BlackWhiteB_RGB, kTakes<FilterParamBlock>);
constexpr Effect kMonochrome1 = lookRow<Monochrome1>(ZVE_EFFECT_Monochrome1, Monochrome1_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(BlackWhiteA_RGB, tone::BlackWhiteA)
ZVE_DEFINE_FILTER(BlackWhiteB_RGB, tone::BlackWhiteB)
ZVE_DEFINE_FILTER(Monochrome1_RGB, tone::Monochrome1)
