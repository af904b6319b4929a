/*
 * Shifts hue, saturation and lightness by amounts that depend on a pixel's hue. build() blends the
 * master settings and six hue ranges into one table entry per degree, and must run before the call
 * operators can give its settings' result. A run then passes through master lightness, banded
 * lightness, saturation and the hue turn, in that order. The amounts for all three banded steps
 * are looked up by the hue found after master lightness, not by the hue the later steps leave
 * behind.
 */
#include "filters/toolkit/stages/hue_bands.h"

#include <algorithm>

#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

// How much of a band applies at a hue: `part` of `whole`.
struct Weight {
    int64_t part, whole;

    int64_t of(int64_t amount) const { return amount * part / whole; }
};

// Both ends belong to the arc, and one with `from` above `to` passes through 0: 330 to 30 holds
// 345 and 10 but not 180. Equal ends take in the whole circle, which is why build() skips a range
// whose `a` equals `d`.
bool onArc(int hue, int from, int to) { return from < to ? from <= hue && hue <= to : hue >= from || hue <= to; }

// `distance` degrees up an edge of `length` degrees.
Weight onEdge(int64_t distance, int64_t length, bool passesZero) {
    // Differences taken across 0 come out negative and need a full turn added. On an edge from 350
    // to 10, hue 5 has distance -345 + 360 = 15 and length -340 + 360 = 20, so three quarters
    // apply.
    if (passesZero && distance < 0) distance += 360;
    if (passesZero && length < 0) length += 360;
    return length == 0 ? Weight{1, 1} : Weight{distance, length};
}

// An edge of no width is a hard step.
Weight weightAt(int hue, const HueRange& range) {
    const auto [a, b, c, d] = range;
    // The falling edge is measured back from `d`, so its weight is 1 at `c` and 0 at `d`. For a
    // range of 315, 345, 15, 45, hue 30 gets 15 / 30 here, and hue 330 gets 15 / 30 on the rising
    // edge below.
    if (c != d && onArc(hue, c, d)) return onEdge(int64_t{d} - hue, int64_t{d} - c, c > d);
    if (onArc(hue, b, c)) return {1, 1};
    if (a != b && onArc(hue, a, b)) return onEdge(int64_t{hue} - a, int64_t{b} - a, a > b);
    return {0, 1};
}

// Far beyond any meaning, and small enough that no product overflows.
int64_t inQ10(int amount) { return int64_t{clampTo(amount, -(1 << 20), 1 << 20)} * 1024; }

// A negative percentage scales toward black, a positive one blends toward white. At 50 % the level
// is 127 and 100 becomes (32385 + 100 * 128) >> 8 = 176; at -50 % it becomes 100 * 128 >> 8 = 50.
// Zero still takes a level off any sample but 0.
Lut lightnessCurve(int percent) {
    const int64_t level = int64_t{255} * percent / 100;
    return tabulate([=](int x) { return (percent < 0 ? x * (255 + level) : 255 * level + x * (255 - level)) >> 8; });
}

// The result runs from 0 to 360 inclusive: -30 becomes 330, 361 becomes 1, and 720 becomes 360
// rather than 0. turnHues() copes with both ends.
int intoCircle(int64_t turn) {
    if (turn < 0) return int((turn % 360 + 360) % 360);
    return turn > 360 ? int((turn - 1) % 360 + 1) : int(turn);
}

constexpr auto kDegreesPerLevel = reciprocals<256>(60 * 1024);

// For each pixel, what a level between its largest and its smallest channel is worth in hue.
void findScales(const LaneRun& pixels, LaneRow& scales) {
    pixels.forEach([&](int i) { scales.set(i, pixels.at(i).high() - pixels.at(i).low()); });
    scales.lookUp(pixels.count(), kDegreesPerLevel);
}

inline Lanes hueOf(const LanePixels& p, Lanes scale) {
    const Lanes red = p.r == p.high(), green = p.g == p.high();
    const Lanes rise = red ? p.g - p.b : green ? p.b - p.r : p.r - p.g;
    const Lanes hue = (red ? splat(0) : green ? splat(120) : splat(240)) + scaleLanes(rise, scale, 10);
    return hue < 0 ? hue + 360 : hue;
}

// Moves each channel toward the pixel's smallest one for a positive amount and toward its largest
// for a negative one, with 1024 as the whole way. For a distance of -100 and an amount of 512, the
// high product is -100, and (-100 + 1) >> 1 = -50. The factor 128 keeps the distance within a
// signed 16-bit lane.
void darken(const LaneRun& pixels, const LaneRow& amounts) {
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes amount = amounts.at(i);
        const Lanes target = amount > 0 ? p.low() : p.high();
        const auto toward = [&](Lanes x) {
            return x + ((multiplyHigh<int16_t>((target - x) * 128, greater(amount, -amount)) + 1) >> 1);
        };
        pixels.set(i, {toward(p.r), toward(p.g), toward(p.b)});
    });
}

// More saturation divides by what is left of 256, but stops at full saturation. This turns each positive amount into
// the gain that does so, in 256ths as a negative one is.
void limitGains(const LaneRun& pixels, LaneRow& amounts) {
    static constexpr auto kGain =
        tableOf<int16_t>([](int left) { return std::min(255 * 255 / (left + 1) - 255, INT16_MAX); });
    static constexpr auto kPerSpan = tableOf<uint16_t>([](int span) { return 65535 / std::max(span, 1); });
    // The largest spread possible at this lightness. The minimum of 1 covers black, whose sum is
    // 0, and keeps the divisor above zero.
    const auto spanOf = [](const LanePixels& p) {
        return greater(lesser(p.high() + p.low(), 511 - p.high() - p.low()), splat(1));
    };

    LaneRow row;
    pixels.forEach([&](int i) { row.set(i, spanOf(pixels.at(i))); });
    row.lookUp(pixels.count(), kPerSpan);
    pixels.forEach([&](int i) {
        // 256 spread / span. The reciprocal is rounded down, so the quotient may be one short.
        const LanePixels p = pixels.at(i);
        const Lanes scaled = wrappingProduct(p.high() - p.low(), splat(256));
        const Lanes estimate = multiplyHigh(scaled, row.at(i));
        // Adds the missing one when the remainder still holds a whole span. For high 150 and low
        // 50, 25600 * 327 >> 16 gives 127 with 200 left over, which equals the span, so the
        // saturation is 128.
        const Lanes saturation =
            wrappingSum(scaled, wrappingProduct(-estimate, spanOf(p))) >= spanOf(p) ? estimate + 1 : estimate;
        // A pixel's own saturation is the floor of what is left, so a larger amount cannot push it
        // past full. With saturation 128, amounts of 127 and 200 both leave 128 and get the gain
        // 65025 / 129 - 255 = 249. The cap at 255 keeps negative amounts inside the table; their
        // result is discarded below.
        row.set(i, lesser(greater(255 - amounts.at(i), saturation), splat(255)));
    });
    row.lookUp(pixels.count(), kGain);
    pixels.forEach([&](int i) { amounts.set(i, amounts.at(i) > 0 ? row.at(i) : amounts.at(i)); });
}

void saturate(const LaneRun& pixels, const LaneRow& gains) {
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes centre = (p.high() + p.low()) >> 1;
        // A fully saturated pixel leaves 255, for which kGain yields 65025 / 256 - 255 = -1. That
        // stands for no change, so it is replaced by 0.
        const Lanes gain = gains.at(i) == -1 ? splat(0) : gains.at(i);
        const auto away = [&](Lanes x) { return clampLanes(x + (((x - centre) * gain + 128) >> 8)); };
        pixels.set(i, {away(p.r), away(p.g), away(p.b)});
    });
}

// 273 / 16384 falls just short of a sixtieth.
Lanes sixtieths(Lanes value) { return multiplyHigh(value, splat(4 * 273)); }

void turnHues(const LaneRun& pixels, const LaneRow& turns) {
    LaneRow scales;
    findScales(pixels, scales);
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes sum = hueOf(p, scales.at(i)) + turns.at(i);
        // A sum of exactly 360 is kept: sixtieths() puts it in sector 5 with 60 degrees into it,
        // so no sector 6 arises.
        const Lanes hue = sum > 360 ? sum - 360 : sum;
        const Lanes sector = sixtieths(hue);
        const Lanes into = hue - 60 * sector;
        // Only the middle channel is recomputed; the largest and smallest values are kept. With
        // high 200, low 100 and hue 90, the sector is 1 and the rise is sixtieths(30 * 100) = 49,
        // giving 149. A grey has no spread and comes out unchanged.
        const Lanes rise = sixtieths(((sector & 1) != 0 ? 60 - into : into) * (p.high() - p.low()));
        pixels.set(i, inSector(sector, p.high(), p.low() + rise, p.low()));
    });
}

}  // namespace

void HueBands::build(const HueBandSettings& settings) {
    hasMasterLightness_ = settings.hasMasterLightness;
    const int percent = settings.master.lightness;
    masterLightness_ = lightnessCurve(percent);
    // Within 100 % the curve never leaves the byte range, and its sums fit 16 bits unsigned.
    lightnessInLanes_ = percent >= -100 && percent <= 100;
    // Outside the range the lane constants go unused, and a level of 0 avoids multiplying a huge
    // percentage.
    const int level = lightnessInLanes_ ? 255 * percent / 100 : 0;
    lightnessBase_ = percent < 0 ? 0 : 255 * level;
    lightnessScale_ = percent < 0 ? 255 + level : 255 - level;
    for (int hue = 0; hue < 360; ++hue) {
        int64_t turn = 0, saturation = inQ10(settings.master.saturation), darkening = 0;
        for (int band = 0; band < 6; ++band) {
            const HueRange& range = settings.ranges[band];
            if (range.a == range.d || !onArc(hue, range.a, range.d)) continue;
            const HsbShift& shift = settings.bands[band];
            const Weight weight = weightAt(hue, range);
            turn += weight.of(inQ10(shift.hue));
            // The sign flips here, so less lightness becomes a positive amount for darken(): -50
            // at full weight gives -51200 / -100 = 512.
            darkening += weight.of(inQ10(shift.lightness)) / -100;
            // More saturation is given in full over the whole band, edges and all.
            saturation += shift.saturation >= 0 ? inQ10(shift.saturation) : weight.of(inQ10(shift.saturation));
        }
        turns_[hue] = int16_t(intoCircle(settings.master.hue + ((turn + 512) >> 10)));
        // Limited only after all bands are summed, since ranges may overlap. The result is -255 to
        // 255: 50 % gives 512, then 255 * 512 >> 10 = 127.
        saturations_[hue] = int16_t(255 * std::clamp<int64_t>(saturation / 100, -1024, 1024) >> 10);
        darkenings_[hue] = int16_t(std::clamp<int64_t>(darkening, -1024, 1024));
    }
    darkens_ = darkenings_ != ByHue{};
    saturates_ = saturations_ != ByHue{};
    raisesSaturation_ = std::ranges::max(saturations_) > 0;
    const auto same = [](const ByHue& byHue) { return std::ranges::count(byHue, byHue[0]) == int(byHue.size()); };
    sameForEveryHue_ = same(turns_) && same(saturations_) && same(darkenings_);
}

Rgb HueBands::operator()(Rgb pixel) const { return asRunOfOne(pixel, *this); }

void HueBands::operator()(PixelRun& run) const {
    if (hasMasterLightness_ && !lightnessInLanes_) run.apply(masterLightness_);
    const LaneRun pixels(run);
    if (hasMasterLightness_ && lightnessInLanes_) {
        const auto lit = [base = splat(lightnessBase_), scale = splat(lightnessScale_)](Lanes x) {
            return unsignedShift(wrappingSum(base, wrappingProduct(x, scale)), 8);
        };
        pixels.forEach([&](int i) {
            const LanePixels p = pixels.at(i);
            pixels.set(i, {lit(p.r), lit(p.g), lit(p.b)});
        });
    }
    // Where every hue gets the same, the hues need not be found.
    LaneRow hues, amounts;
    if (!sameForEveryHue_) {
        // `hues` first holds the scales, and each lane is then replaced by the hue computed from
        // it. Those hues are 0 to 359, so they index the tables directly.
        findScales(pixels, hues);
        pixels.forEach([&](int i) { hues.set(i, hueOf(pixels.at(i), hues.at(i))); });
    }
    const auto amountsOf = [&](const ByHue& byHue) {
        if (sameForEveryHue_) return pixels.forEach([&](int i) { amounts.set(i, splat(byHue[0])); });
        amounts.lookUp(pixels.count(), byHue, hues.values);
    };

    if (darkens_) {
        amountsOf(darkenings_);
        darken(pixels, amounts);
    }
    if (saturates_) {
        amountsOf(saturations_);
        // Must come before saturate(), which expects gains in 256ths. Negative amounts already are
        // such gains, so a table without positive ones skips this step.
        if (raisesSaturation_) limitGains(pixels, amounts);
        saturate(pixels, amounts);
    }
    amountsOf(turns_);
    turnHues(pixels, amounts);
}

}  // namespace ozve
