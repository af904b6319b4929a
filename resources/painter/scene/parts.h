// The sample scene: a woman in a flowering meadow watches balloons over a mountain lake. It is painted in light rather
// than in colour, from the back to the front.
#pragma once

#include "resources/painter/core/colour.h"
#include "resources/painter/core/noise.h"
#include "resources/painter/core/raster.h"

namespace ozve::painter::scene {

using Picture = Raster<Light>;

// How far down the picture the far shore lies.
constexpr double kShore = 0.6;

// x is to the right, y down and z towards the viewer.
struct Vector {
    double x, y, z;

    friend constexpr Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector operator*(Vector a, double k) { return {a.x * k, a.y * k, a.z * k}; }
};

constexpr double dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double norm(Vector a) { return std::sqrt(dot(a, a)); }
inline Vector unit(Vector a) { return a * (1 / norm(a)); }

constexpr Light tint(uint32_t code) { return lightOf(rgb(code)); }

// Late afternoon, from the left.
constexpr Vector kToSun{-0.76, -0.42, 0.5};
constexpr Light kSunlight{1.5f, 1.24f, 0.92f};
constexpr Light kSkylight{0.2f, 0.27f, 0.4f};
constexpr Light kHaze{0.36f, 0.48f, 0.68f};

// What falls on a matt surface that gets a share `sunny` of the sun.
constexpr Light daylight(Vector normal, double sunny = 1) {
    return kSunlight * (sunny * std::max(dot(normal, kToSun), 0.0)) + kSkylight * (0.7 - 0.3 * normal.y);
}

inline void cover(Light& pixel, Light light, double coverage) { pixel = mix(pixel, light, coverage); }

inline void paintLine(Picture& picture, Point from, Point to, double width, Light light) {
    picture.forEachOnLine(from, to, width, [&](Light& pixel, double coverage) { cover(pixel, light, coverage); });
}

void paintSky(Picture& picture);
void paintMountains(Picture& picture);
void paintForest(Picture& picture);
void paintBalloons(Picture& picture);
void paintLake(Picture& picture);
void paintBank(Picture& picture);
void paintTree(Picture& picture);
void paintFigure(Picture& picture);

// The band of the meadow between two depths, where 0 is the water's edge and 1 the foot of the picture.
void paintMeadow(Picture& picture, double from, double to);

}  // namespace ozve::painter::scene
