/*
 * Makes repeatable noise from hashed lattice coordinates and keeps no state between calls.
 * smoothNoise() blends slopes from the four corners of a lattice square, fractalNoise() sums it at
 * rising fineness, and cellAt() finds the nearest of many scattered sites and the distance to the
 * border of its cell.
 */
#include "resources/painter/core/noise.h"

#include <array>

namespace ozve::painter {
namespace {

// Without a call to floor(), for which ARMv7 has no instruction.
int roundDown(double value) { return int(value) - (value < int(value)); }

// Eight slopes, none along an axis, steep enough for the noise to span -1..1.
constexpr Point kSlopes[] = {{1.3, 0.54},   {0.54, 1.3},   {-0.54, 1.3}, {-1.3, 0.54},
                             {-1.3, -0.54}, {-0.54, -1.3}, {0.54, -1.3}, {1.3, -0.54}};

// The first and second derivatives are 0 at both ends, so no crease shows where lattice squares
// meet.
constexpr double ease(double t) { return t * t * t * (t * (6 * t - 15) + 10); }

}  // namespace

double smoothNoise(Point point, Seed seed) {
    const int x = roundDown(point.x);
    const int y = roundDown(point.y);
    const Point within{point.x - x, point.y - y};
    const auto corner = [&](int right, int down) {
        return dot(kSlopes[hash(x + right, y + down, seed) % 8], {within.x - right, within.y - down});
    };
    const double across = ease(within.x);
    return mix(mix(corner(0, 0), corner(1, 0), across), mix(corner(0, 1), corner(1, 1), across), ease(within.y));
}

double fractalNoise(Point point, Seed seed, int octaves, double roughness) {
    double sum = 0;
    double total = 0;
    double strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * smoothNoise(point, seed);
        total += strength;
        strength *= roughness;
        // Doubled, turned and moved, so that the octaves' lattices never line up.
        point = relativeTo({1.6, 1.2}, point) + Point{17.3, 5.7};
    }
    // Dividing by the summed strengths keeps the range the same for any number of octaves from one
    // up.
    return sum / total;
}

Cell cellAt(Point point, Seed seed) {
    constexpr int kSpan = 5;
    struct Site {
        Point offset;
        double value;
    };
    std::array<Site, kSpan * kSpan> sites;
    for (int i = 0; i < kSpan * kSpan; ++i) {
        // Each lattice square holds one site. The search spans five by five squares because a site
        // two squares away can still shape the border.
        const int x = roundDown(point.x) + i % kSpan - kSpan / 2;
        const int y = roundDown(point.y) + i / kSpan - kSpan / 2;
        sites[i] = {Point{x + whiteNoise(x, y, seed), y + whiteNoise(x, y, ~seed)} - point,
                    whiteNoise(x, y, scramble(seed + 1))};
    }
    const Site& own = *std::min_element(sites.begin(), sites.end(), [](const Site& a, const Site& b) {
        return dot(a.offset, a.offset) < dot(b.offset, b.offset);
    });
    double margin = kSpan;
    for (const Site& other : sites) {
        if (&other == &own) continue;
        const Point apart = other.offset - own.offset;
        // Offsets are measured from the point, so this is its distance to the line midway between
        // two sites: 0.3 for sites at -0.2 and 0.8 on one axis.
        margin = std::min(margin, dot(mix(own.offset, other.offset, 0.5), apart) / length(apart));
    }
    return {own.value, margin};
}

}  // namespace ozve::painter
