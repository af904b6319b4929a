#include "effects/setup/tables/spline.h"

namespace ozve {
namespace {

// All of it is in single precision, and the order of the operations decides the bytes.
struct Spline {
    int count = 0;
    Knot knots[256];
    float width[256];  // of the segment that starts at each knot
    float slope[256];
    float bend[256];  // the second derivative at each knot

    explicit Spline(std::span<const Knot> given) {
        for (const Knot& knot : given) {
            if (count > 0 && knots[count - 1].x >= knot.x) --count;
            knots[count++] = knot;
        }
        for (int i = 0; i + 1 < count; ++i) {
            width[i] = float(knots[i + 1].x - knots[i].x);
            slope[i] = float(knots[i + 1].y - knots[i].y) / width[i];
        }
        solveBends();
    }

    // The tridiagonal system of a natural spline: forward elimination, then back substitution.
    void solveBends() {
        float share[256], pivot[256], rest[256];
        for (int i = 1; i + 1 < count; ++i) {
            share[i] = width[i - 1] / (width[i - 1] + width[i]);
            pivot[i] = 2;
            rest[i] = 6 * (slope[i] - slope[i - 1]) / float(knots[i + 1].x - knots[i - 1].x);
            if (i == 1) continue;
            const float factor = share[i] / pivot[i - 1];
            pivot[i] -= factor * (1 - share[i - 1]);
            rest[i] -= factor * rest[i - 1];
        }
        bend[0] = bend[count - 1] = 0;
        for (int i = count - 2; i >= 1; --i) {
            bend[i] = (rest[i] - (1 - share[i]) * bend[i + 1]) / pivot[i];
        }
    }

    double at(int x) const {
        if (x < knots[0].x) return knots[0].y;
        if (x >= knots[count - 1].x) return knots[count - 1].y;
        int i = 0;
        while (knots[i + 1].x <= x) {
            ++i;
        }
        const auto t = float(x - knots[i].x);
        const float linear = float(knots[i].y) + (slope[i] - (bend[i] / 3 + bend[i + 1] / 6) * width[i]) * t;
        const double square = double{t} * bend[i] * 0.5 * t;
        const float cube = t * t * t * (bend[i + 1] - bend[i]) / (width[i] * 6);
        return linear + square + cube;
    }
};

double slopeBetween(Knot from, Knot to) { return double(to.y - from.y) / (to.x - from.x); }

// The harmonic mean of the slopes on either side is at most twice the lesser, which keeps a cubic from overshooting.
double monotoneSlopeAt(std::span<const Knot> knots, size_t i) {
    if (i == 0) return slopeBetween(knots[0], knots[1]);
    const double before = slopeBetween(knots[i - 1], knots[i]);
    if (i + 1 == knots.size() || before == 0) return before;
    const double after = slopeBetween(knots[i], knots[i + 1]);
    return 2 * before * after / (before + after);
}

}  // namespace

Lut BuildSplineCurve(std::span<const Knot> knots) {
    const Spline curve(knots);
    return tabulate([&](int x) { return curve.at(x); });
}

Lut monotoneCurve(std::span<const Knot> knots) {
    return tabulate([&](int x) -> double {
        if (x <= knots.front().x) return knots.front().y;
        if (x >= knots.back().x) return knots.back().y;
        size_t i = 0;
        while (knots[i + 1].x <= x) {
            ++i;
        }
        const Knot from = knots[i], to = knots[i + 1];
        const double width = to.x - from.x, t = (x - from.x) / width;
        const double lean = (1 - t) * monotoneSlopeAt(knots, i) - t * monotoneSlopeAt(knots, i + 1);
        return from.y + (to.y - from.y) * t * t * (3 - 2 * t) + width * t * (1 - t) * lean + 0.5;
    });
}

}  // namespace ozve
