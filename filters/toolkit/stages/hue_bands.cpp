#include "filters/toolkit/stages/hue_bands.h"

#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

// How much of a band applies at a hue: `part` of `whole`.
struct Weight {
    int64_t part, whole;

    int64_t of(int64_t amount) const { return amount * part / whole; }
};

bool onArc(int hue, int from, int to) { return from < to ? from <= hue && hue <= to : hue >= from || hue <= to; }

// `distance` degrees up an edge of `length` degrees.
Weight onEdge(int64_t distance, int64_t length, bool passesZero) {
    if (passesZero && distance < 0) distance += 360;
    if (passesZero && length < 0) length += 360;
    return length == 0 ? Weight{1, 1} : Weight{distance, length};
}

// An edge of no width is a hard step.
Weight weightAt(int hue, const HueRange& range) {
    const auto [a, b, c, d] = range;
    if (c != d && onArc(hue, c, d)) return onEdge(int64_t{d} - hue, int64_t{d} - c, c > d);
    if (onArc(hue, b, c)) return {1, 1};
    if (a != b && onArc(hue, a, b)) return onEdge(int64_t{hue} - a, int64_t{b} - a, a > b);
    return {0, 1};
}

// Far beyond any meaning, and small enough that no product overflows.
int64_t inQ10(int amount) { return int64_t{clampTo(amount, -(1 << 20), 1 << 20)} * 1024; }

Lut lightnessCurve(int percent) {
    const int64_t level = int64_t{255} * percent / 100;
    return tabulate([=](int x) { return (percent < 0 ? x * (255 + level) : 255 * level + x * (255 - level)) >> 8; });
}

int intoCircle(int64_t turn) {
    if (turn < 0) return int((turn % 360 + 360) % 360);
    return turn > 360 ? int((turn - 1) % 360 + 1) : int(turn);
}

constexpr auto kDegreesPerLevel = reciprocals<256>(60 * 1024);

int hueOf(Rgb p) {
    const int high = largest(p);
    const int scale = kDegreesPerLevel[high - smallest(p)];
    const int hue = p.r == high   ? (p.g - p.b) * scale >> 10
                    : p.g == high ? ((p.b - p.r) * scale >> 10) + 120
                                  : ((p.r - p.g) * scale >> 10) + 240;
    return hue < 0 ? hue + 360 : hue;
}

Rgb darkened(Rgb p, int amount) {
    const int target = amount > 0 ? smallest(p) : largest(p);
    return p + (((grey(target) - p) * std::abs(amount) + grey(512)) >> 10);
}

Rgb saturated(Rgb p, int amount) {
    const int high = largest(p), low = smallest(p);
    if (amount > 0) {
        const int sum = high + low;
        const int saturation = std::min(divideSmall((high - low) << 8, std::max(sum < 256 ? sum : 511 - sum, 1)), 255);
        amount = divideSmall(255 * 255, std::max(256 - amount, saturation + 1)) - 255;
    }
    if (amount == -1) return p;
    return clampBytes(p + (((p - grey(lightness(p))) * amount + grey(128)) >> 8));
}

Rgb turned(Rgb p, int turn) {
    int hue = hueOf(p) + turn;
    if (hue > 360) hue -= 360;
    const int sector = hue * 273 >> 14;
    const int into = hue - 60 * sector;
    const int high = largest(p), low = smallest(p);
    const int mid = low + ((sector % 2 ? 60 - into : into) * (high - low) * 273 >> 14);

    // For each sector, where red, green and blue are in a word of the smallest, the middle and the largest.
    constexpr static Rgb kShifts[] = {{16, 8, 0}, {8, 16, 0}, {0, 16, 8}, {0, 8, 16}, {8, 0, 16}, {16, 0, 8}};
    const int levels = low | mid << 8 | high << 16;
    return perChannel([levels](int shift) { return levels >> shift & 255; }, kShifts[sector]);
}

}  // namespace

void HueBands::build(const HueBandSettings& settings) {
    masterLightness_ = lightnessCurve(settings.master.lightness);
    for (int hue = 0; hue < 360; ++hue) {
        int64_t turn = 0, saturation = inQ10(settings.master.saturation), darkening = 0;
        for (int band = 0; band < 6; ++band) {
            const HueRange& range = settings.ranges[band];
            if (range.a == range.d || !onArc(hue, range.a, range.d)) continue;
            const HsbShift& shift = settings.bands[band];
            const Weight weight = weightAt(hue, range);
            turn += weight.of(inQ10(shift.hue));
            darkening += weight.of(inQ10(shift.lightness)) / -100;
            // More saturation is given in full over the whole band, edges and all.
            saturation += shift.saturation >= 0 ? inQ10(shift.saturation) : weight.of(inQ10(shift.saturation));
        }
        degrees_[hue] = {int16_t(intoCircle(settings.master.hue + ((turn + 512) >> 10))),
                         int16_t(255 * std::clamp<int64_t>(saturation / 100, -1024, 1024) >> 10),
                         int16_t(std::clamp<int64_t>(darkening, -1024, 1024))};
    }
}

Rgb HueBands::operator()(Rgb pixel) const {
    pixel = masterLightness_(pixel);
    const Degree& degree = degrees_[hueOf(pixel)];
    return turned(saturated(darkened(pixel, degree.darkening), degree.saturation), degree.turn);
}

void HueBands::operator()(PixelRun& run) const {
    run.apply([this](Rgb pixel) { return (*this)(pixel); });
}

}  // namespace ozve
