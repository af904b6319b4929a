/*
 * Fits an equilateral triangle into the picture and finds, for a pixel of the mirrored tile, the
 * point of the triangle it shows. build works in floating point once and leaves integer lines for
 * the triangle's edges and the tile's slanted seams, with a small equation solver for each vertex.
 * originOf measures a tile pixel's distances from the sides of its own triangle and gives two of
 * them to the matching solver. It reads what build stores last, so build must have returned
 * ZVE_OK.
 */
#include "filters/looks/multiformat/kaleidoscope_geometry.h"

#include <cmath>

namespace ozve::multiformat {
namespace {

using Line = KaleidoscopeGeometry::Line;
using Corner = KaleidoscopeGeometry::Corner;

constexpr double kFullTurn = 6.28318;
constexpr double kRootOfThree = 1.7320508075688772;

int toQ15(float value) { return toInt(value * 32768.0); }

struct Point {
    float x, y;
};

// A line in single precision, by its unit normal.
struct FloatLine {
    Point normal;
    float offset;

    Line fixed() const { return {toQ15(normal.x), toQ15(normal.y), toQ15(offset)}; }
};

// The line through `anchor` that is square to the way from the middle of a and b to `target`, and positive on its side.
FloatLine lineFacing(Point target, Point a, Point b, Point anchor) {
    // The two points must not be centred on `target`, or the length is 0 and the division fails.
    const Point way{target.x - (a.x + b.x) * 0.5f, target.y - (a.y + b.y) * 0.5f};
    const float length = float(std::sqrt(double{way.x * way.x + way.y * way.y}));
    const Point normal{way.x / length, way.y / length};
    return {normal, -(normal.x * anchor.x + normal.y * anchor.y)};
}

Corner cornerOf(const FloatLine& first, const FloatLine& second) {
    const Point e = first.normal, f = second.normal;
    // Two distances give two linear equations, solved by Cramer's rule. The edges meet at 60
    // degrees, so the determinant is about 0.866 either way and its reciprocal about 1.155, which
    // fits easily.
    return {first.fixed(), second.fixed(), toQ15(1 / (e.x * f.y - e.y * f.x)),
            toQ15(f.y * first.offset - second.offset * e.y), toQ15(f.x * first.offset - second.offset * e.x)};
}

// In 1024ths of a pixel.
std::pair<int, int> pointAt(const Corner& corner, int fromFirst, int fromSecond) {
    const auto times = [](int distance, int component) { return int64_t{distance} * component >> 15; };
    const int64_t x = times(fromFirst, corner.second.perY) - times(fromSecond, corner.first.perY) - corner.offsetX;
    const int64_t y = times(fromSecond, corner.first.perX) - times(fromFirst, corner.second.perX) + corner.offsetY;
    // Both factors have 15 fraction bits, so the product has 30, and dropping 20 leaves 10. It
    // needs 64 bits.
    return {int(x * corner.perDeterminant >> 20), int(y * corner.perDeterminant >> 20)};
}

}  // namespace

ZVEResult KaleidoscopeGeometry::build(const EffectCtx& ctx, const KaleidoScopeParams& params) {
    if (!isInside(ctx, params.centreX, params.centreY)) return ZVE_ERR_INVALID;
    const int radius = std::max(params.radius, 1);
    // A third of a turn gives the same triangle. The second remainder brings negative angles into
    // range: -30 becomes 90.
    const int degrees = (params.angle % 120 + 120) % 120;
    Point vertex[3];
    for (int k = 0; k < 3; ++k) {
        const double angle = (degrees + 120 * k) * kFullTurn / 360;
        const double x = params.centreX + radius * std::cos(angle), y = params.centreY + radius * std::sin(angle);
        if (!isInside(ctx, toInt(x), toInt(y))) return ZVE_ERR_INVALID;
        vertex[k] = {float(x), float(y)};
    }

    const Point centre{float(params.centreX), float(params.centreY)};
    const FloatLine edge01 = lineFacing(centre, vertex[0], vertex[1], vertex[1]);
    const FloatLine edge12 = lineFacing(centre, vertex[1], vertex[2], vertex[2]);
    const FloatLine edge20 = lineFacing(centre, vertex[2], vertex[0], vertex[2]);
    firstEdge_ = edge01.fixed();
    // Runs from vertex 0 towards vertex 1, with 0 at the middle of that edge, so the source
    // triangle lies half in period -1 and half in period 0.
    axis_ = lineFacing(vertex[1], vertex[0], vertex[1], vertex[2]).fixed();
    atVertex0_ = cornerOf(edge01, edge20);
    atVertex1_ = cornerOf(edge12, edge01);
    atVertex2_ = cornerOf(edge12, edge20);

    // The triangle is 1.5 radii high: a radius of 100 gives 150 rows and about 259.8 columns. A
    // radius of at least 1 keeps both counts above 0 for the divisions below.
    rows_ = 3 * radius / 2;
    columns_ = toInt(3 * rows_ / kRootOfThree);
    perRowQ20_ = (1 << 20) / rows_;
    perColumnQ20_ = (1 << 20) / columns_;

    const Point a{0, float(rows_)}, b{float(columns_ / 3), 0};
    const Point c{float(2 * columns_ / 3), float(rows_)}, d{float(columns_), 0};
    const Point centreOfAbc{b.x, float(radius)}, centreOfRightHalf{d.x, float(radius)};
    ab_ = lineFacing(centreOfAbc, a, b, a).fixed();
    bc_ = lineFacing(centreOfAbc, b, c, c).fixed();
    cd_ = lineFacing(centreOfRightHalf, c, d, d).fixed();
    return ZVE_OK;
}

// A mirror image keeps its distance from every edge.
KaleidoscopeGeometry::Origin KaleidoscopeGeometry::originOf(int column, int row) const {
    const int ab = ab_.at(column, row), bc = bc_.at(column, row), cd = cd_.at(column, row);
    const int top = row << 15, bottom = (rows_ - row) << 15;
    // The order matters, as bc is also positive left of ab. Triangles on both sides of a seam
    // measure it from the same source edge (ab from edge20, bc from edge01, cd from edge12), so
    // the picture continues across it.
    const auto [x, y] = ab < 0    ? pointAt(atVertex0_, top, -ab)
                        : bc >= 0 ? pointAt(atVertex2_, bottom, ab)
                        : cd < 0  ? pointAt(atVertex0_, -bc, top)
                                  : pointAt(atVertex1_, cd, bottom);
    return {.xQ10 = x,
            .yQ10 = y,
            .pointsDown = ab < 0 || (bc < 0 && cd < 0),
            .inLeftHalf = ab < 0,
            .inRightHalf = ab >= 0 && cd >= 0};
}

}  // namespace ozve::multiformat
