/*
 * Prints the picture as a red-brown monochrome, lays a glow texture over it and ends with a tone
 * balance. The red-brown mapping is worked out at compile time; prepare chains it with a spline,
 * builds the finishing tables and decodes the glow, so process only reads them. The finish comes
 * last because it has to grade print and glow together.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// An amber as bright as `level`. At either end of the range it gives up saturation.
constexpr Rgb amberAt(int level) {
    // The middle branch is grey plus a fixed cast, and the outer two take over where that would
    // leave 0 .. 255: at 33 its blue would be -1, and at 243 its red would be 256. The branches
    // meet within a step: level 33 gives (46, 32, 0) and 34 gives (47, 33, 0).
    if (level <= 33) {
        const int red = (level << 20) / 183 >> 12;
        return {red, red * 725 >> 10, 0};
    }
    if (level < 243) return grey(level - 1) + Rgb{14, 0, -33};
    const int blue = ((level - 183) << 20) / 74 >> 12;
    return {255, (299 * blue + 185600) >> 10, blue};
}

constexpr int screened(int top, int base) { return percentMixRounded(screen255(top, base), base, 35); }
constexpr int multiplied(int top, int base) { return halfMixRounded(multiply255(top, base), base); }

// Blue is multiplied before it is screened; the other way round, the lift of its shadows would be
// scaled down again.
constexpr ChannelTables kRedBrown = tabulateChannels([](Rgb level) {
    const Rgb toned = perChannel(halfMixRounded, amberAt(level.r), level);
    return Rgb{screened(171, toned.r), multiplied(250, toned.g), screened(123, multiplied(164, toned.b))};
});

// A red-brown monochrome with a faint glow.
struct SepiaRed {
    static constexpr bool kEndsWithIntensityMix = true;

    Monochrome sepia;
    ChannelTables finish;

    ZVEResult prepare(EffectCtx& ctx) {
        sepia = {kUsualGrey, kRedBrown.then(spline({{0, 0}, {81, 45}, {181, 178}, {255, 255}}))};
        finish = BuildToneBalanceTable({}, {-3, 3, -3}, {}, Balance::Absolute)
                     .then(BuildToneBalanceTable({-2, 1, 1}, {0, -2, 1}, {0, -1, -1}, Balance::Absolute))
                     .then(spline({{0, 0}, {174, 180}, {255, 255}}));
        return ctx.resources.decode({embedded::SepiaRedLayer3_Square});
    }

    ZVEResult process(const Band& band) const {
        Sampler glow;
        ZVE_TRY(glow.stretch(band.ctx.resources[0], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(sepia);
            layTexture(run, glow, [](int top, int base, int alpha) {
                return halfMixRounded(alphaLayer255(screen255(top, base), base, alpha), base);
            });
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kSepiaRed = lookRow<SepiaRed>(ZVE_EFFECT_SepiaRed, SepiaRed_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(SepiaRed_RGB, layered::SepiaRed)
