// Chance, the same on every run and with every standard library.
#pragma once

#include <cstdint>

#include "resources/painter/core/geometry.h"

namespace ozve::painter {

using Seed = uint32_t;

constexpr uint32_t scramble(uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    return bits ^ (bits >> 16);
}

constexpr uint32_t hash(int x, int y, Seed seed) {
    return scramble(uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u + seed * 0xC2B2AE3Du);
}

// From 0 to just under 1, unrelated to its neighbours'.
constexpr double whiteNoise(int x, int y, Seed seed) { return hash(x, y, seed) * 0x1p-32; }

// Draw once in a statement, or within braces: compilers evaluate arguments and operands in different orders.
class Random {
public:
    explicit Random(Seed seed) : seed_(seed) {}

    double between(double low, double high) { return mix(low, high, whiteNoise(++draws_, 1, seed_)); }
    double around(double middle, double spread) { return between(middle - spread, middle + spread); }
    // Mostly near `low` and now and then near `high`, as the sizes of things in nature are.
    double skewed(double low, double high) { return mix(low, high, std::pow(between(0, 1), 3)); }
    bool chance(double probability) { return between(0, 1) < probability; }
    Seed seed() { return hash(++draws_, 1, seed_); }
    Point place() { return {between(0, 1), between(0, 1)}; }

    Point inDisc(double radius) {
        const double distance = radius * std::sqrt(between(0, 1));
        return direction(between(0, 360)) * distance;
    }

private:
    Seed seed_;
    int draws_ = 0;
};

// Smooth hills and hollows about 1 across, within -1..1.
double smoothNoise(Point point, Seed seed);

// Octaves of smoothNoise, each twice as fine as the last and `roughness` times as strong. Within -1..1.
double fractalNoise(Point point, Seed seed, int octaves, double roughness = 0.5);

// Where a point lies in an irregular mosaic of cells about 1 across.
struct Cell {
    double value;   // 0..1, the same all over the cell
    double margin;  // the distance to its border
};
Cell cellAt(Point point, Seed seed);

}  // namespace ozve::painter
