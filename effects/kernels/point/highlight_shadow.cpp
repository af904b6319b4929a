/*
 * Turns four sliders into a single table of 256 levels and applies it to brightness. `prepare`
 * places knots for two curves, one for highlights and shadows and one for whites and blacks, runs
 * a natural cubic spline through either, and chains them into `curve`. `process` looks luma up in
 * that table, while `generic` sends YUV the same way and shifts RGB pixels by the change in their
 * brightness. The table must be built before either of them runs.
 */
#include "effects/kernels/point/highlight_shadow.h"

#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/run_levels.h"

namespace ozve::point {
namespace {

static_assert(sizeof(HighlightShadowParams) == 16);

// The curves here run from 0 to 100, with a knot at every tenth value.
constexpr int kSpacing = 10;
constexpr int kLastKnot = 10;
using Knots = std::array<float, kLastKnot + 1>;
using Samples = std::array<float, kLastKnot * kSpacing + 1>;

constexpr Knots kStraight{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// By the shadows slider at -100, 0 and 100, and then by the highlights slider.
constexpr Knots kBaseCurves[3][3] = {
    {{0, 0, 0, 4, 12, 21, 32, 44, 58, 76, 100},
     {0, 1, 7, 18, 29, 41, 53, 66, 78, 90, 100},
     {0, 1, 10, 22, 35, 50, 65, 80, 91, 98, 100}},
    {{0, 9, 18, 23, 27, 32, 38, 48, 60, 77, 100}, kStraight, {0, 10, 21, 33, 45, 59, 73, 85, 93, 98, 100}},
    {{0, 19, 34, 44, 49, 50, 51, 54, 63, 78, 100},
     {0, 20, 35, 50, 62, 70, 75, 79, 84, 91, 100},
     {0, 20, 36, 53, 69, 83, 92, 97.5f, 99, 100, 100}}};

// How far a slider for either end of the range moves each knot.
constexpr Knots kRaise{0, 9, 12, 8, 2, 0, 1, 5, 7, 6, 0};
// Stored as positive amounts; the negative slider supplies the sign in `endKnots`.
constexpr Knots kLower{0, 7, 6, 3, 2, 0, 3, 10, 14, 12, 0};

// The second derivatives of the natural spline, by elimination and back substitution.
Knots bendsOf(const Knots& slopes) {
    // The first and last bends stay 0, which is what makes the spline natural. The pivots are 40,
    // then 37.5, and stay above 37, so the divisions are sound.
    Knots ratios{}, bends{};
    for (int k = 1; k < kLastKnot; ++k) {
        const float pivot = 4 * kSpacing - kSpacing * ratios[k - 1];
        ratios[k] = kSpacing / pivot;
        bends[k] = (6 * (slopes[k] - slopes[k - 1]) - kSpacing * bends[k - 1]) / pivot;
    }
    // Runs downwards because each bend needs the finished one above it.
    for (int k = kLastKnot - 1; k > 0; --k) {
        bends[k] -= ratios[k] * bends[k + 1];
    }
    return bends;
}

Samples SolveToneSpline(const Knots& knots) {
    Knots slopes{};
    for (int k = 0; k < kLastKnot; ++k) {
        slopes[k] = (knots[k + 1] - knots[k]) / kSpacing;
    }
    const Knots bends = bendsOf(slopes);

    // Sets only the first sample. The loop fills the others, and each later knot is written once,
    // as step 10 of the piece before it.
    Samples samples{knots[0]};
    for (int k = 0; k < kLastKnot; ++k) {
        const float linear = slopes[k] - kSpacing * (2 * bends[k] + bends[k + 1]) / 6;
        const float cubic = (bends[k + 1] - bends[k]) / (6 * kSpacing);
        for (int step = 1; step <= kSpacing; ++step) {
            const float t = float(step);
            const float value = knots[k] + linear * t + bends[k] * (t * t) / 2 + cubic * (t * t * t);
            // Overshoot below zero is cut off, since these values later serve as positions in a
            // table. Overshoot above 100 is left for `between` to handle.
            samples[k * kSpacing + step] = std::max(value, 0.0f);
        }
    }
    return samples;
}

Knots baseKnots(int highlights, int shadows) {
    // Picks the two neighbouring table columns, and likewise rows, then mixes them. Highlights at
    // -30 give column 0 and a share of 0.7 for column 1; at 50 they give column 1 and a share of
    // 0.5 for column 2. Both sliders must lie within -100 to 100, or the shares leave 0 to 1.
    const int column = highlights >= 0, row = shadows >= 0;
    const float across = float(column ? highlights : highlights + 100) * 0.01f;
    const float down = float(row ? shadows : shadows + 100) * 0.01f;
    Knots knots;
    for (int k = 0; k <= kLastKnot; ++k) {
        const auto along = [&](const Knots* curves) {
            return across * curves[column + 1][k] + (1 - across) * curves[column][k];
        };
        knots[k] = down * along(kBaseCurves[row + 1]) + (1 - down) * along(kBaseCurves[row]);
    }
    return knots;
}

Knots endKnots(int whites, int blacks) {
    Knots knots = kStraight;
    for (int k = 0; k <= kLastKnot; ++k) {
        // Blacks move the knots below the middle and whites the rest. The middle knot and both
        // ends have 0 in either table, so they stay put. Whites at 50 lift knot 8 from 80 to 83.5,
        // and at -50 lower it to 73.
        const int slider = k < kLastKnot / 2 ? blacks : whites;
        knots[k] += float(slider) * 0.01f * (slider > 0 ? kRaise : kLower)[k];
    }
    return knots;
}

// A straight line between the values that `at` gives for the whole numbers on either side of `x`.
template <class Function>
double between(Function&& at, double x) {
    // Past the end both neighbours are entry 100, so the fraction cancels out: an `x` of 100.4
    // gives exactly the last value.
    const int below = std::min(toInt(x), 100);
    const double fraction = x - below;
    return fraction * at(std::min(below + 1, 100)) + (1 - fraction) * at(below);
}

}  // namespace

ZVEResult HighlightShadow::prepare(EffectCtx& ctx) {
    finishByCopyingChroma(ctx);
    const auto params = ctx.params<HighlightShadowParams>();
    const auto limited = [](int slider) { return clampTo(slider, -100, 100); };
    const Samples base = SolveToneSpline(baseKnots(limited(params.highlights), limited(params.shadows)));
    const Samples ends = SolveToneSpline(endKnots(limited(params.whites), limited(params.blacks)));
    // The whites and blacks curve comes first, and its result is a position in the base curve.
    // That position is rarely a whole number, hence the inner interpolation.
    const auto chained = [&](int k) { return between([&](int j) { return base[j]; }, ends[k]); };
    // Levels are scaled to the curves' range of 0 to 100 and back, with a half added for rounding.
    // With the sliders at 0, level 128 goes in as 50.196 and comes out as 128.5 before it is
    // stored.
    curve = tabulate([&](int level) { return float(between(chained, level * 0.3921568627450981) * 2.55 + 0.5); });
    return ZVE_OK;
}

ZVEResult HighlightShadow::process(const Band& band) const {
    return mapLuma(band, [this](int luma, int, int) { return curve[luma]; });
}

ZVEResult HighlightShadow::generic(const Band& band) const {
    if (!band.ctx.is(kAnyRgb)) return processKeepingChroma(*this, band);
    forEachRun(band, [this](PixelRun& run) {
        // The largest channel counts twice: {200, 100, 40} has a brightness of (340 + 200) >> 2 =
        // 135.
        const LevelsOfRun brightness(run, [](Rgb p) { return (p.r + p.g + p.b + largest(p)) >> 2; });
        const LevelsOfRun toned = brightness.through(curve);
        // If the curve takes 135 to 150, each channel gains 15. The differences between channels
        // survive except where the clamp cuts in.
        run.apply([&](Rgb p, int x) { return clampBytes(p + grey(toned[x] - brightness[x])); });
    });
    return ZVE_OK;
}

constexpr Effect kHighlightShadow =
    basicRow<HighlightShadow>(ZVE_EFFECT_HighlightShadow, kAllButPacked422, kNv21, kTakes<HighlightShadowParams>);

}  // namespace ozve::point
