// Tone curves through control points.
#pragma once

#include <initializer_list>
#include <span>

#include "effects/core/vocabulary/lut.h"

namespace ozve {

struct Knot {
    uint8_t x, y;
};

// The natural cubic spline through knots whose x never decreases, flat before the first and after the last. Of knots
// with the same x, the last counts. There must be at least one.
Lut BuildSplineCurve(std::span<const Knot> knots);

inline Lut spline(std::initializer_list<Knot> knots) { return BuildSplineCurve(knots); }

// A smooth curve through knots whose x rises and whose y never falls. Unlike a natural spline it never falls either,
// and passes through every knot exactly. It is flat beyond its ends. There must be at least two knots.
Lut monotoneCurve(std::span<const Knot> knots);

inline Lut monotoneCurve(std::initializer_list<Knot> knots) { return monotoneCurve(std::span<const Knot>(knots)); }

// A piece of a curve in fixed point. From `start` on, with t = x - start, it is (a t^3 + b t^2 + c t) / 2^20 + d.
struct CubicSegment {
    int start;
    int64_t a, b, c, d;
};

// Not limited to a byte. Before the first segment the curve holds that segment's d.
constexpr int cubicAt(std::span<const CubicSegment> segments, int x, int fractionBits = 20) {
    const CubicSegment* piece = &segments.front();
    for (const CubicSegment& segment : segments) {
        if (segment.start <= x) piece = &segment;
    }
    const int64_t t = std::max(x - piece->start, 0);
    return int((((piece->a * t + piece->b) * t + piece->c) * t >> fractionBits) + piece->d);
}

constexpr Lut cubicCurve(std::span<const CubicSegment> segments) {
    return tabulate([&](int x) { return cubicAt(segments, x); });
}

// The same for segments whose a, b and c are in units of 2^-25.
constexpr Lut fineCubicCurve(std::span<const CubicSegment> segments) {
    return tabulate([&](int x) { return cubicAt(segments, x, 25); });
}

struct ColourStop {
    uint8_t position;
    uint32_t colour;  // 0xRRGGBB
};

// A gradient map: straight lines between stops in ascending order, and the identity outside them.
constexpr ChannelTables BuildCurveLUT(std::initializer_list<ColourStop> stops) {
    return tabulateChannels([&](Rgb level) {
        const int x = level.r;
        for (const ColourStop* to = stops.begin(); to != stops.end(); ++to) {
            if (to + 1 == stops.end() && to->position == x) return colourOf(to->colour);
            if (to->position <= x || to == stops.begin() || to[-1].position > x) continue;
            const ColourStop& from = to[-1];
            const Rgb rise = colourOf(to->colour) - colourOf(from.colour);
            return colourOf(from.colour) + rise * (x - from.position) / (to->position - from.position);
        }
        return level;
    });
}

}  // namespace ozve
