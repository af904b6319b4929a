// How the painter measures. A recipe never counts pixels, so it keeps its look at any size:
//   a place   runs from (0, 0), the top left corner, to (1, 1), the bottom right one;
//   a length  is a fraction of the shorter side, so that a disc is round on any canvas;
//   an angle  is in degrees, clockwise, with 0 pointing right.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ozve::painter {

constexpr double saturate(double value) { return std::clamp(value, 0.0, 1.0); }
constexpr double square(double value) { return value * value; }
constexpr double mix(double from, double to, double share) { return from + (to - from) * share; }

// 0 up to `from`, 1 from `to` on, and an S between them. `to` may be the lesser.
constexpr double smoothstep(double from, double to, double value) {
    const double t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// 1 at 0, and about a third at 1.
inline double bell(double value) { return std::exp(-value * value); }

struct Point {
    double x, y;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double scale) { return {a.x * scale, a.y * scale}; }
    friend constexpr Point operator/(Point a, double scale) { return a * (1 / scale); }
};

constexpr Point kCentre{0.5, 0.5};

constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
constexpr Point mix(Point from, Point to, double share) { return from + (to - from) * share; }
constexpr Point perpendicular(Point a) { return {-a.y, a.x}; }
inline double length(Point a) { return std::sqrt(dot(a, a)); }

inline Point direction(double degrees) {
    const double radians = degrees * (std::numbers::pi / 180);
    return {std::cos(radians), std::sin(radians)};
}

// An offset as (along, across) a direction.
constexpr Point relativeTo(Point axis, Point offset) { return {dot(offset, axis), dot(offset, perpendicular(axis))}; }

// How far along the segment, from 0 to 1, its nearest point lies.
constexpr double nearestShare(Point point, Point from, Point to) {
    const Point run = to - from;
    return dot(run, run) > 0 ? saturate(dot(point - from, run) / dot(run, run)) : 0;
}

inline double distanceToSegment(Point point, Point from, Point to) {
    return length(point - mix(from, to, nearestShare(point, from, to)));
}

using Path = std::vector<Point>;

// The size of a canvas. A *position* is a place measured in lengths from the top left corner.
struct Frame {
    int width, height;

    int shorterSide() const { return std::min(width, height); }
    double pixel() const { return 1.0 / shorterSide(); }
    Point position(Point place) const { return Point{place.x * width, place.y * height} * pixel(); }

    Path positions(Path places) const {
        for (Point& point : places) {
            point = position(point);
        }
        return places;
    }
};

// One pixel of a canvas.
struct Spot {
    Frame frame;
    int column, row;

    Point place() const { return {(column + 0.5) / frame.width, (row + 0.5) / frame.height}; }
    Point position() const { return Point{column + 0.5, row + 0.5} * frame.pixel(); }
    Point offsetFrom(Point origin) const { return position() - frame.position(origin); }

    // How much of the pixel a shape covers whose edge is `distance` away (negative inside), feathered over `softness`.
    double coverage(double distance, double softness = 0) const {
        if (softness > frame.pixel()) return smoothstep(softness / 2, -softness / 2, distance);
        return saturate(0.5 - distance * frame.shorterSide());
    }
};

}  // namespace ozve::painter
