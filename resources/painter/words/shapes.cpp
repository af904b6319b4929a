/*
 * Builds masks from signed distances that are negative inside a figure and that a spot's
 * coverage() turns into an anti-aliased edge. Polygons and lines are drawn into a raster, with
 * their points converted to its positions once and then used for the pixels near them. Discs,
 * regular polygons, facets and cracks are worked out spot by spot. Rings and glows are arithmetic
 * on finished masks.
 */
#include "resources/painter/words/shapes.h"

namespace ozve::painter {
namespace {

// Negative inside, by the even-odd rule.
double distanceToPolygon(Point point, const Path& corners) {
    double distance = HUGE_VAL;
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        distance = std::min(distance, distanceToSegment(point, from, to));
        // Counting only one end as above makes a corner level with the point belong to one of two
        // edges that pass through it, not both. It also skips level edges, which would divide by
        // zero below.
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < mix(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        }
    }
    return inside ? -distance : distance;
}

}  // namespace

double distanceToRegularPolygon(Point point, double radius, int sides, Point axis) {
    const double half = std::numbers::pi / sides;
    const Point turned = relativeTo(axis, point);
    // The angle to the nearest side's normal, as the normals lie at half plus multiples of 2 *
    // half. In a square half is 45 degrees, so a point at 80 degrees is 35 off its normal.
    const double offSideNormal = std::remainder(std::atan2(turned.y, turned.x) - half, 2 * half);
    return length(point) * std::cos(offSideNormal) - radius * std::cos(half);
}

Mask polygon(const Path& corners, double softness) {
    return Mask::drawn([=](Raster<float>& raster) {
        const Path outline = raster.frame.positions(corners);
        // The bounds start inside out, so that the first corner sets both.
        Point least{HUGE_VAL, HUGE_VAL};
        Point most = least * -1;
        for (Point corner : outline) {
            least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
            most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
        }
        raster.forEachNear(least, most, softness, [&](Spot spot, float& value) {
            value = float(spot.coverage(distanceToPolygon(spot.position(), outline), softness));
        });
    });
}

Mask box(Point topLeft, Point bottomRight, double softness) {
    return polygon({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}, softness);
}

Mask disc(Point centre, double radius, double softness) {
    return [=](Spot spot) { return spot.coverage(length(spot.offsetFrom(centre)) - radius, softness); };
}

Mask ring(Point centre, double radius, double width, double softness) {
    return disc(centre, radius + width / 2, softness) - disc(centre, radius - width / 2, softness);
}

Mask regularPolygon(Point centre, double radius, int sides, double degrees, double softness) {
    return [=, axis = direction(degrees)](Spot spot) {
        return spot.coverage(distanceToRegularPolygon(spot.offsetFrom(centre), radius, sides, axis), softness);
    };
}

Mask line(const Path& path, double width) {
    return Mask::drawn([=](Raster<float>& raster) {
        const Path course = raster.frame.positions(path);
        for (size_t i = 1; i < course.size(); ++i) {
            drawLine(raster, course[i - 1], course[i], width);
        }
    });
}

Mask glow(const Mask& figure, double reach) {
    // Inside a broad figure the blurs near 1 and the sum nears 4.8, which the curve below turns
    // into 0.99. However much light overlaps, it stays below 1.
    const Mask halo = 1.2 * blur(figure, reach / 16) + 1.6 * blur(figure, reach / 6) + 2 * blur(figure, reach / 2.5);
    return mix(map(halo, [](double light) { return 1 - std::exp(-light); }), 1, figure);
}

Mask facets(double size, Seed seed) {
    return [=](Spot spot) {
        // The mean of four points smooths the borders.
        double sum = 0;
        for (Point within : {Point{-1, -3}, Point{3, -1}, Point{1, 3}, Point{-3, 1}}) {
            sum += cellAt((spot.position() + within * (spot.frame.pixel() / 8)) / size, seed).value;
        }
        return sum / 4;
    };
}

Mask cracks(double size, double width, Seed seed) {
    // The margin is in cells, so it is multiplied by the size to be a length again.
    return [=](Spot spot) { return spot.coverage(cellAt(spot.position() / size, seed).margin * size - width / 2); };
}

}  // namespace ozve::painter
