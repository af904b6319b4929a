// Highlights, brights, darks and shadows. Each zone is a power curve whose exponent varies with the level. The
// constants are fitted, and keep the rounding that they got: the last digit can decide a byte.
#include <cmath>

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(void*) != 4 || sizeof(HighlightBrightDarkShadowParams) == 32);

// An exponent that is a parabola over the levels from 0 to 1.
struct Parabola {
    double lowest, at, bend;

    double operator()(int level) const {
        const double distance = level / 255.0 - at;
        return lowest + distance * distance * bend;
    }
};

// The parabola about `at` that is 1 where the squared distance from there is `neutral`.
Parabola parabola(double at, double bend, double neutral) { return {1 - bend * neutral, at, bend}; }

// The exponent that a zone reaches at a strength, less 1.
double straightFit(int strength, double atFull) { return (strength * atFull / 100 + 1) - 1; }
double curvedFit(int strength, double square, double linear, double constant) {
    return (strength * linear + strength * (strength * square) + constant) - 1;
}

// A power curve over the `span` (0 to 1) of the range that ends at black, or at white.
double fromBlack(int level, double span, double exponent) {
    return 0.5 + std::pow(level / 255.0 / span, exponent) * span * 255;
}
double fromWhite(int level, double span, double exponent) {
    return 0.5 + (1 - std::pow((1 - level / 255.0) / span, exponent) * span) * 255;
}

Lut highlightCurve(int strength) {
    const double rise = 2 * curvedFit(strength, 0.00010286000000000001, 0.0117, 1.0086);
    const Parabola lowering = parabola(0.78, straightFit(strength, 0.23) / -0.03000000000000002, 0.07840000000000001);
    return tabulate([&](int i) {
        return i < 128 ? i : fromWhite(i, 0.5, strength > 0 ? i * rise / 255 + (1 - rise * 0.5) : lowering(i));
    });
}

Lut shadowCurve(int strength) {
    const Parabola exponent =
        strength >= 0
            ? parabola(0.23, -straightFit(strength, -0.5) / 0.0729, 0.0729)
            : parabola(0.55, curvedFit(strength, 0.00017143000000000003, -0.0129, 1.0143) / 0.30000000000000004,
                       0.0025000000000000044);
    return tabulate([&](int i) { return i < 128 ? fromBlack(i, 0.5, exponent(i)) : i; });
}

Lut brightCurve(int strength) {
    if (strength > 0) {
        const Parabola exponent{1, 0, curvedFit(strength, 0.00012571000000000004, 0.0094, 1.0171) / 0.6400000000000001};
        return tabulate([&](int i) { return fromWhite(i, 1, exponent(i)); });
    }
    const Parabola exponent = parabola(0.63, straightFit(strength, 0.28) / -0.16560000000000005, 0.30250000000000005);
    return tabulate([&](int i) { return i < 20 ? i : fromWhite(i, 0.92, exponent(i)); });
}

// For the deepest darks: a parabola that meets `exponent` at 0 and at 0.35.
Parabola toeOf(const Parabola& exponent) {
    const double atBlack = exponent.lowest + exponent.bend * 1.44;
    const double bend = ((exponent.lowest + exponent.bend * 0.7224999999999999) - atBlack) / 0.0875;
    return {atBlack - bend * 0.0025000000000000005, 0.05, bend};
}

Lut darkCurve(int strength) {
    const Parabola exponent =
        strength >= 0
            ? parabola(0.45, -straightFit(strength, -0.46) / 0.30250000000000005, 0.30250000000000005)
            : parabola(1.2, curvedFit(strength, 0.00013714000000000003, -0.0095, 0.9914) / 1.4, 0.03999999999999998);
    const Parabola toe = strength < -75 ? toeOf(exponent) : exponent;
    return tabulate([&](int i) { return fromBlack(i, 1, i < 89 ? toe(i) : exponent(i)); });
}

// From the smaller of two results at level `first` to the larger at level `last`.
int crossOver(int one, int other, int level, int first, int last) {
    const auto [low, high] = std::minmax(one, other);
    if (level < first || level > last) return level < first ? low : high;
    const double span = last - first;
    return toByte((high - low) * level / span + low - (high - low) * first / span + 0.5);
}

// The two curves overlap, and neither order of applying them is the right one.
Lut brightAndDark(int bright, int dark) {
    const Lut brights = brightCurve(bright), darks = darkCurve(dark);
    return tabulate([&](int i) {
        const int brightsFirst = darks[brights[i]], darksFirst = brights[darks[i]];
        if (bright < 0 && dark > 0) return brights[i] + darks[i] - i;
        if (bright > 0 && dark > 0) return crossOver(brightsFirst, darksFirst, i, 25, 127);
        if (bright < 0 && dark < 0) return crossOver(brightsFirst, darksFirst, i, 127, 230);
        return (brightsFirst + darksFirst) >> 1;
    });
}

Lut smoothed(const Lut& curve) {
    return tabulate([&](int i) {
        return i < 2 || i > 253 ? curve[i] : (curve[i - 2] + curve[i - 1] + curve[i] + curve[i + 1] + curve[i + 2]) / 5;
    });
}

struct TonalZones : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<HighlightBrightDarkShadowParams>();
        const auto limited = [](int strength) { return clampTo(strength, -100, 100); };
        const Lut curve = highlightCurve(limited(params.highlight))
                              .then(shadowCurve(limited(params.shadow)))
                              .then(brightAndDark(limited(params.bright), limited(params.dark)));
        tables = ChannelTables::all(curve);
        if (params.curveOut) std::ranges::copy(smoothed(curve).entries, params.curveOut);
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kHighlightBrightDarkShadow = lookRow<TonalZones>(
    ZVE_EFFECT_HighlightBrightDarkShadow, HighlightBrightDarkShadow_RGB, kTakes<HighlightBrightDarkShadowParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(HighlightBrightDarkShadow_RGB, adjustments::TonalZones)
