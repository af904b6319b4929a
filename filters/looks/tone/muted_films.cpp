/*
 * Imitates film with one large per-channel table, a hue stage and a few corrections, then mixes
 * the result into the source by the host's intensity. Each prepare composes its curves from static
 * helpers, which serve only to build that table. Steps that mix channels, such as the hue bands
 * and the desaturation, can't be folded in, so they split the tables into separate stages. Both
 * looks run inside paintByShares, which keeps the source until the painted copy is ready.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/hue_bands.h"

namespace ozve::tone {
namespace {

// forEachRun, with the result mixed into the source by the host's intensity. Each share is a quotient of its own in
// single precision, and the sum's fraction is dropped. Above 100 it extrapolates.
ZVEResult paintByShares(const Band& band, RunFunction paint) {
    const int intensity = band.ctx.filterParams.intensity;
    const auto mix = [intensity](int top, int base) {
        // At 50, a top of 101 over a base of 100 gives 50.5 + 50.0, which becomes 100. At 150, a
        // top of 200 over a base of 100 gives 300 - 50 = 250.
        return toByte(float(top * intensity) / 100.0f + float(base * (100 - intensity)) / 100.0f);
    };
    forEachRun(band, [&](PixelRun& run) {
        // At full intensity the source has no share, so the run is painted in place, without a
        // copy or a mix.
        if (intensity == 100) return paint(run);
        // Painted on a copy, because the mix still needs the source pixels in `run`.
        const PixelRun painted = after(run, paint);
        run.apply([&](Rgb pixel, int x) { return perChannel(mix, painted[x], pixel); });
    });
    return ZVE_OK;
}

// Bright, contrasty film with restrained colour.
struct N2vscocam {
    ChannelTables grade;
    HueBands hues;
    ChannelTables lift;
    ChannelTables warmth;

    ZVEResult prepare(const EffectCtx&) {
        // The order matters, as each table takes the output of the one before: the first curves
        // bring white down to 241, and the second ones raise 242 to 255 again.
        grade = firstCurves()
                    .then(BuildLevelsRangeTables({5, -11, 0}, {-8, 0, 0}, {-6, 12, 0}, Balance::Absolute).composed())
                    .then(secondCurves());
        hues.build(
            {.master = {0, -10, 0}, .bands = {{{0, -10, -10}, {}, {}, {0, 23, 0}}}, .hasMasterLightness = false});
        // An overlay of white at 30 percent. It doubles the levels below the middle and makes the
        // upper ones white, so 100 becomes about 0.7 * 100 + 0.3 * 200 = 130, while 0 and 255 stay
        // put.
        const Lut whiteOverlay = tabulate([](int x) { return 0.7 * x + 0.3 * overlay255(255, x); });
        lift = ChannelTables::all(whiteOverlay.then(powerCurve(0.8547008547008548)))
                   .then(BuildToneBalanceTable({}, {0, -1, 5}, {-7, 2, 9}, Balance::Absolute));
        warmth = BuildToneBalanceTable({}, {0, 0, -10}, {}, Balance::Relative);
        return ZVE_OK;
    }

    static ChannelTables firstCurves() {
        return ChannelTables{spline({{0, 0}, {48, 48}, {124, 117}, {255, 255}}), spline({{0, 0}, {250, 255}}),
                             spline({{0, 0}, {127, 128}, {255, 255}})}
            .then(spline({{0, 0}, {82, 64}, {127, 114}, {170, 175}, {255, 241}}));
    }

    static ChannelTables secondCurves() {
        return ChannelTables{spline({{0, 4}, {85, 97}, {173, 162}, {255, 239}}), spline({{4, 0}, {250, 255}}),
                             spline({{8, 0}, {255, 255}})}
            .then(spline({{0, 13}, {56, 57}, {141, 162}, {242, 255}}));
    }

    // Blue bleeds into red, and it is that red which holds back the other two.
    static constexpr Rgb bleed(Rgb p) {
        // Only the upper bound is needed here: the sum can't be negative, but 255 with a blue of
        // 255 gives 268.
        const int red = std::min((255 * p.r + 15 * p.b) >> 8, 255);
        // Uses the new red, not p.r: (200, 100, 100) becomes (205, 96, 95). Green and blue can
        // fall to -5 before they are bounded, as for a pure red. Blue can't pass 254, so it needs
        // just the lower bound.
        return {red, clampByte((255 * p.g + 2 * p.b - 5 * red) >> 8), std::max((255 * p.b - 5 * red) >> 8, 0)};
    }

    ZVEResult process(const Band& band) const {
        return paintByShares(band, [&](PixelRun& run) {
            run.apply(grade);
            run.apply([](Rgb pixel) { return bleed(pixel); });
            run.apply(hues);
            run.apply(lift);
            desaturate(run, 30);
            // Comes after the desaturation, which would otherwise weaken the warm cast.
            run.apply(warmth);
        });
    }
};

// Faded film: grey blacks, dull whites and little colour.
struct T1vscocam {
    static constexpr Rgb kKhaki{152, 132, 87};

    ChannelTables grade;
    HueBands hues;
    ChannelTables balance;
    Lut dimmer;

    ZVEResult prepare(const EffectCtx&) {
        // Four per-channel steps become one table. The khaki overlay is the last of them, so it
        // tints the faded blacks as well.
        grade = curves().then(partialFade()).then(fade()).then(tabulateChannels([](Rgb base) {
            return perChannel(overlayLayer, kKhaki, base, 255, 0.2f);
        }));
        hues.build({.master = {0, -25, 0}, .bands = {{{0, 10, 0}}}, .hasMasterLightness = false});
        balance = BuildToneBalanceTable({}, {1, -5, -4}, {-1, 0, -3}, Balance::Absolute);
        dimmer = BuildLevelsLUT(0, 255, 0, 239, 0.8);
        return ZVE_OK;
    }

    static ChannelTables curves() {
        return ChannelTables{spline({{0, 0}, {72, 52}, {173, 178}, {255, 255}}),
                             spline({{0, 25}, {61, 55}, {149, 164}, {255, 255}}),
                             spline({{14, 0}, {126, 130}, {255, 255}})}
            .then(spline({{0, 0}, {60, 65}, {144, 174}, {255, 255}}));
    }

    static ChannelTables partialFade() {
        const ChannelTables levels =
            ChannelTables{BuildLevelsLUT(0, 248, 0, 255, 0.9433962264150942), BuildLevelsLUT(0, 255, 25, 255, 1),
                          BuildLevelsLUT(0, 248, 10, 255, 1.0526315789473684)}
                .then(BuildLevelsLUT(25, 246, 61, 230, 1.3157894736842106));
        // Lays the levels over their own input at 46 percent. Black comes out of the levels at 61
        // in each channel, so it ends at 0.46 * 61, about 28.
        const auto mix = [](int top, int base) { return toByte(0.54 * base + 0.46 * top); };
        return tabulateChannels([&](Rgb base) { return perChannel(mix, levels(base), base); });
    }

    static ChannelTables fade() {
        // The last levels set the output range, so no channel leaves this step below 45 or above
        // 250.
        return ChannelTables{powerCurve(1.0526315789473684), BuildLevelsLUT(16, 252, 5, 255, 1),
                             BuildLevelsLUT(0, 251, 0, 255, 0.9523809523809523)}
            .then(BuildLevelsLUT(14, 252, 45, 250, 1.5873015873015872));
    }

    ZVEResult process(const Band& band) const {
        return paintByShares(band, [&](PixelRun& run) {
            run.apply(grade);
            run.apply(hues);
            run.apply(balance);
            desaturate(run, 20);
            // Scales the output range to end at 239, so it has to stay last to keep the whites
            // dull.
            run.apply(dimmer);
        });
    }
};

}  // namespace

constexpr Effect kN2vscocam = lookRow<N2vscocam>(ZVE_EFFECT_N2vscocam, N2vscocam_RGB, kTakes<FilterParamBlock>);
constexpr Effect kT1vscocam = lookRow<T1vscocam>(ZVE_EFFECT_T1vscocam, T1vscocam_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(N2vscocam_RGB, tone::N2vscocam)
ZVE_DEFINE_FILTER(T1vscocam_RGB, tone::T1vscocam)
