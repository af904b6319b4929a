#pragma once

#include <vector>

#include "resources/painter/core/geometry.h"

namespace ozve::painter {

// A value for each pixel of a frame.
template <class T>
struct Raster {
    Frame frame;
    std::vector<T> values;

    explicit Raster(Frame size, T value = {}) : frame(size), values(size_t(size.width) * size.height, value) {}

    T& operator[](Spot spot) { return values[size_t(spot.row) * frame.width + spot.column]; }
    const T& operator[](Spot spot) const { return values[size_t(spot.row) * frame.width + spot.column]; }

    // The edge pixels repeat for ever.
    const T& at(int column, int row) const {
        return (*this)[{frame, std::clamp(column, 0, frame.width - 1), std::clamp(row, 0, frame.height - 1)}];
    }

    T interpolated(Point position) const {
        const Point exact = position * frame.shorterSide() - Point{0.5, 0.5};
        const int column = int(std::floor(exact.x));
        const int row = int(std::floor(exact.y));
        const auto along = [&](int y) { return mix(at(column, y), at(column + 1, y), exact.x - column); };
        return T(mix(along(row), along(row + 1), exact.y - row));
    }

    // Each pixel is the mean of a block of factor x factor.
    Raster shrunk(int factor) const {
        Raster small({frame.width / factor, frame.height / factor});
        small.forEach([&](Spot spot, T& value) {
            for (int i = 0; i < factor * factor; ++i) {
                value += at(spot.column * factor + i % factor, spot.row * factor + i / factor);
            }
            value = T(value * (1.0 / (factor * factor)));
        });
        return small;
    }

    // Calls visit(Spot, T&) for every pixel.
    template <class Visit>
    void forEach(Visit visit) {
        forEachNear({0, 0}, frame.position({1, 1}), 0, visit);
    }

    // The same, for the box that two positions span, widened by `margin` and by the pixel that a smooth edge needs.
    template <class Visit>
    void forEachNear(Point a, Point b, double margin, Visit visit) {
        const auto index = [&](double position, int limit) {
            return int(std::clamp(position * frame.shorterSide(), 0.0, double(limit)));
        };
        margin += frame.pixel();
        const int left = index(std::min(a.x, b.x) - margin, frame.width);
        const int right = index(std::max(a.x, b.x) + margin, frame.width);
        const int bottom = index(std::max(a.y, b.y) + margin, frame.height);
        for (int row = index(std::min(a.y, b.y) - margin, frame.height); row < bottom; ++row) {
            for (int column = left; column < right; ++column) {
                const Spot spot{frame, column, row};
                visit(spot, (*this)[spot]);
            }
        }
    }

    // Calls visit(T&, coverage) along a line with round ends. One that is thinner than a pixel is fainter instead.
    template <class Visit>
    void forEachOnLine(Point from, Point to, double width, Visit visit) {
        const double radius = std::max(width, frame.pixel()) / 2;
        const double strength = width / (2 * radius);
        forEachNear(from, to, radius, [&](Spot spot, T& value) {
            const double coverage = spot.coverage(distanceToSegment(spot.position(), from, to) - radius);
            if (coverage > 0) visit(value, strength * coverage);
        });
    }
};

// Lines that cross or join are no stronger where they meet.
inline void drawLine(Raster<float>& raster, Point from, Point to, double width, double strength = 1) {
    raster.forEachOnLine(from, to, width,
                         [=](float& value, double coverage) { value = std::max(value, float(strength * coverage)); });
}

}  // namespace ozve::painter
