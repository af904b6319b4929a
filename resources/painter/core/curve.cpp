/*
 * Interpolates with cubic pieces in two ways: Curve gives a y for an x and picks slopes that
 * prevent an overshoot, while smooth() rounds off a path in the plane and makes no such promise.
 * Both go through hermite(), which expects slopes per unit of t, not of x.
 */
#include "resources/painter/core/curve.h"

#include <stdexcept>

namespace ozve::painter {
namespace {

// The cubic that leaves `from` with one slope and reaches `to` with another.
template <class T>
T hermite(T from, T fromSlope, T to, T toSlope, double t) {
    return mix(from, to, smoothstep(0, 1, t)) + (fromSlope * (1 - t) - toSlope * t) * (t * (1 - t));
}

}  // namespace

Curve::Curve(Path points) : points_(std::move(points)) {
    if (points_.size() < 2) throw std::invalid_argument("a curve or a ramp needs two points");
    double before = 0;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Point run = points_[i] - points_[i - 1];
        if (run.x <= 0) throw std::invalid_argument("the points of a curve or a ramp must be in rising order");
        const double after = run.y / run.x;
        // The slope stored in this round belongs to point i - 1, and the first point takes that of
        // its own segment. Slopes of 1 and 3 meet in 1.5; a peak or a flat stretch gets 0.
        if (i == 1) before = after;
        // The harmonic mean is at most twice the gentler slope, which is what rules out an overshoot.
        slopes_.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
        before = after;
    }
    slopes_.push_back(before);
}

double Curve::operator()(double x) const {
    size_t i = 1;
    while (i + 1 < points_.size() && points_[i].x < x) {
        ++i;
    }
    const Point from = points_[i - 1];
    const Point to = points_[i];
    const double span = to.x - from.x;
    // The stored slopes are per unit of x, hence the span. saturate() holds the curve level
    // outside its points.
    return hermite(from.y, slopes_[i - 1] * span, to.y, slopes_[i] * span, saturate((x - from.x) / span));
}

Path smooth(const Path& points) {
    constexpr int kSteps = 24;
    if (points.empty()) return {};
    const int last = int(points.size()) - 1;
    const auto slope = [&](int i) {
        const int before = std::max(i - 1, 0);
        const int after = std::min(i + 1, last);
        return (points[after] - points[before]) / (after - before);
    };
    Path course;
    for (int i = 0; i < last; ++i) {
        // Stops one step short, as the end of a segment is the start of the next: three points
        // give 49.
        for (int step = 0; step < kSteps; ++step) {
            course.push_back(hermite(points[i], slope(i), points[i + 1], slope(i + 1), double(step) / kSteps));
        }
    }
    course.push_back(points.back());
    return course;
}

}  // namespace ozve::painter
