/*
 * Builds each mask as a function of one pixel that holds its settings by value, so nothing is
 * computed until a frame is rendered. Places given as fractions become positions only then, since
 * the frame's proportions are unknown before.
 */
#include "resources/painter/words/fields.h"

namespace ozve::painter {

Mask linear(Point from, Point to) {
    return [=](Spot spot) { return nearestShare(spot.position(), spot.frame.position(from), spot.frame.position(to)); };
}

Mask radial(Point centre, double radius) {
    return [=](Spot spot) { return saturate(length(spot.offsetFrom(centre)) / radius); };
}

Mask oval(Point centre, Point radii) {
    return [=](Spot spot) {
        const Point offset = spot.place() - centre;
        return saturate(length({offset.x / radii.x, offset.y / radii.y}));
    };
}

Mask vignette(double inner, double outer, double squareness) {
    return [=](Spot spot) {
        const auto term = [&](int index, int count) {
            // Each term is 0 in the middle and 1 at the outermost pixel: for 5 columns, index 0
            // gives |0 - 4| / 4 = 1. The max() keeps a side of one pixel from dividing by zero.
            return std::pow(std::abs(2.0 * index - (count - 1)) / std::max(count - 1, 1), squareness);
        };
        const double mean = (term(spot.column, spot.frame.width) + term(spot.row, spot.frame.height)) / 2;
        return smoothstep(inner, outer, std::pow(mean, 1 / squareness));
    };
}

Mask inset() {
    return [](Spot spot) {
        const Point beyond = spot.offsetFrom({1, 1});
        return std::min({spot.position().x, spot.position().y, -beyond.x, -beyond.y});
    };
}

Mask stripes(double degrees, double period, double duty) {
    return [=, axis = direction(degrees)](Spot spot) {
        const double half = duty * period / 2;
        // remainder() gives the signed distance to the middle of the nearest band, and taking off
        // half its width makes it negative inside. With period 0.2 and duty 0.5, a place 0.05
        // along gives -0.05, 0.1 gives 0 and 0.15 gives 0.05.
        return spot.coverage(std::abs(std::remainder(dot(spot.position(), axis) - half, period)) - half);
    };
}

Mask noise(const Noise& style) {
    // Octaves mostly cancel, which would leave the sum pale.
    constexpr double kContrast = 0.85;
    // Noise is 0 on its lattice, which is kept off the canvas's corner and edges.
    static constexpr Point kOrigin{0.37, 0.61};
    return [style, axis = direction(style.degrees)](Spot spot) {
        const Point point = relativeTo(axis, spot.position()) / style.size;
        return saturate(0.5 + kContrast * fractalNoise(kOrigin + Point{point.x / style.stretch, point.y}, style.seed,
                                                       style.octaves, style.roughness));
    };
}

}  // namespace ozve::painter
