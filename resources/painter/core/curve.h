#pragma once

#include <initializer_list>

#include "resources/painter/core/geometry.h"

namespace ozve::painter {

// A smooth function through points of rising x, in any units. It never overshoots them, is straight if there are only
// two, and is level beyond its ends.
class Curve {
public:
    Curve(std::initializer_list<Point> points) : Curve(Path(points)) {}
    explicit Curve(Path points);

    double operator()(double x) const;

private:
    Path points_;
    std::vector<double> slopes_;
};

// Many short segments along a rounded course through the points.
Path smooth(const Path& points);

}  // namespace ozve::painter
