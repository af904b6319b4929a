// Two toy cameras loaded with expired film: colours that have drifted, and dark corners.
#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// What the two films share: an ink shift at half strength and a soft light mask. Each film makes
// its own tables in prepare and ends by calling load, and each decides in process where the two
// shared steps fall among its lookups.
struct ExpiredFilm {
    SelectiveColour inks;
    TexelLayer softLight;
    Sampler corners;

    // The single mask decoded here is texture 0, which is the number that place is given, so the
    // decoding has to come first.
    ZVEResult load(EffectCtx& ctx, const RangeInks& drift, Embedded mask, float opacity) {
        inks.build(drift, SelectiveColour::Form::Adjustment);
        softLight.build(softLightFloat, opacity);
        ZVE_TRY(ctx.resources.decode({mask}));
        return place(corners, ctx, 0, {.rule = &AxisStretch::inWholeSteps});
    }

    // The inks at half strength.
    void driftColours(PixelRun& run) const {
        // The inks work on a copy, as the average needs the untouched pixels as well. Halves are
        // cut off: 10 and 13 give 11.
        const PixelRun inked = after(run, inks);
        run.apply([&](Rgb pixel, int x) { return (inked[x] + pixel) >> 1; });
    }
};

// The shadows have fogged to violet, and yellows have turned to pink.
struct FoggedFilm : ExpiredFilm {
    static constexpr Rgb kFog{92, 3, 0};
    static constexpr RangeInks kDrift{.reds = {25, 15, -10, -10},
                                      .yellows = {-100, 100, -100, -3},
                                      .blues = {-49, 100, 0, 100},
                                      .whites = {-16, 40, -39, -30},
                                      .neutrals = {60, -13, -13, 17},
                                      .blacks = {50, 19, -100, 2}};

    ChannelTables fog, balance, finish;

    ZVEResult prepare(EffectCtx& ctx) {
        // A screen with one fixed colour depends on nothing but the channel's own level, so the
        // whole layer fits in a table.
        fog = tabulateChannels([](Rgb pixel) { return perChannel(screenLayer, kFog, pixel, 255, 0.5f); });
        balance = BuildToneBalanceTable({8, -11, 9}, {-10, -9, -15}, {}, Balance::Relative);
        // The curve and the balance follow each other with nothing between them, so they are
        // joined into one lookup.
        finish = ChannelTables::all(spline({{0, 0}, {171, 175}, {255, 255}}))
                     .then(BuildToneBalanceTable({}, {}, {0, 3, -3}, Balance::Absolute));
        return load(ctx, kDrift, embedded::Lomo58Mask, 1);
    }

    // The inks look at whole pixels and the mask changes from place to place, so neither fits in a
    // channel table. That is why the fog, the balance and the finish stay three separate lookups
    // around them.
    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [&](PixelRun& run) {
            lookUp(run, fog);
            driftColours(run);
            lookUp(run, balance);
            softLight.lay(run, corners.under(run));
            lookUp(run, finish);
        });
    }
};

// Everything leans towards yellow and green.
struct YellowedFilm : ExpiredFilm {
    static constexpr RangeInks kDrift{.reds = {0, -50, 100, -11},
                                      .greens = {-32, 5, 0, 0},
                                      .cyans = {-36, -67, 82, -47},
                                      .blues = {50, -100, 100, 24},
                                      .whites = {18, -20, 30, 100},
                                      .neutrals = {28, 29, 0, -18},
                                      .blacks = {-18, 49, -7, -3}};

    ChannelTables finish;

    ZVEResult prepare(EffectCtx& ctx) {
        const ChannelTables balance = BuildToneBalanceTable({-8, 25, -20}, {}, {}, Balance::Relative);
        // The balance is laid over the plain level at a quarter of its strength, and both are
        // functions of that level, so one table holds the mix.
        finish =
            tabulateChannels([&](Rgb pixel) { return perChannel(normalLayer, balance(pixel), pixel, 255, 0.25f); });
        return load(ctx, kDrift, embedded::Lomo55BlackMask, 0.5f);
    }

    // Here the mask goes on first, so the inks and the finish work on corners that are already
    // shaded; in the fogged film the mask comes after the inks.
    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [&](PixelRun& run) {
            softLight.lay(run, corners.under(run));
            driftColours(run);
            lookUp(run, finish);
        });
    }
};

}  // namespace

constexpr Effect kLomoGraphy55 =
    lookRow<YellowedFilm>(ZVE_EFFECT_LomoGraphy55, LomoGraphy55_RGB, kTakes<FilterParamBlock>);
constexpr Effect kLomoGraphy58 =
    lookRow<FoggedFilm>(ZVE_EFFECT_LomoGraphy58, LomoGraphy58_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(LomoGraphy55_RGB, geometric::YellowedFilm)
ZVE_DEFINE_FILTER(LomoGraphy58_RGB, geometric::FoggedFilm)
