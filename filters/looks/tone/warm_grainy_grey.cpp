/*
 * Turns each pixel grey by its lightness, then tones it through a single table, inside the grain's
 * paint step. The table joins a tone curve made in prepare to a constant sepia toning, so prepare
 * must run first.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/film_grain.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"

namespace ozve::tone {
namespace {

// A ramp from black through sepia to a warm white.
constexpr Rgb sepiaAt(int level) {
    if (level <= 22) {
        const int red = level * 256 / 154;
        return {red, 525 * red >> 10, 0};
    }
    // The pieces meet closely: level 22 gives {36, 18, 0} and 23 gives {38, 19, 0}. Above 240 red
    // would pass 255, so it stays there while green and blue catch up: 240 gives {255, 236, 217}
    // and 241 {255, 237, 218}.
    if (level <= 240) return grey(level) + Rgb{15, -4, -23};
    const int blue = (level - 153) * 256 / 103;
    return {255, (499 * blue + 134400) >> 10, blue};
}

// Grainy black and white, warm and a little faded.
struct BlackWhite {
    static constexpr ChannelTables kToning = tabulateChannels([](Rgb pixel) {
                                                 return perChannel(alphaLayer256, sepiaAt(pixel.r), pixel, 51);
                                             }).then(solidLayer256(multiply256, grey(144), 51));

    FilmGrain grain{5};
    ChannelTables print;

    ZVEResult prepare(EffectCtx& ctx) {
        grain.restart(ctx);
        // The lift comes first, taking black to 25 * 255 >> 8 = 24 before the other curves.
        const Lut tone = liftTowardsWhite(25).then(midtoneBend(1887)).then(BuildLevelsLUT(0, 230, 0, 255, 5.0 / 7));
        print = ChannelTables::all(tone).then(kToning);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return grain.paint(band, [&](PixelRun& run) {
            // The toning picks its sepia by one level, so the channels must be equal before the
            // lookup.
            run.apply([](Rgb pixel) { return grey(lightness(pixel)); });
            colourGreys(run, print);
        });
    }
};

}  // namespace

constexpr Effect kBlackWhite = lookRow<BlackWhite>(ZVE_EFFECT_BlackWhite, BlackWhite_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(BlackWhite_RGB, tone::BlackWhite)
