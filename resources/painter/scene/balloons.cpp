/*
 * Paints the balloons, each as a basket with its ropes and then the envelope over them. Shapes are
 * given in the balloon's own terms, with its centre at 0, its radius as 1 and y growing downwards,
 * and are scaled by the radius when they meet the picture. paintEnvelope works out how far a pixel
 * lies from the outline, and fabric supplies the colour of the cloth there. The table runs from
 * the smallest and haziest balloon to the largest and clearest, so nearer ones would cover those
 * further off.
 */
#include <span>

#include "resources/painter/scene/parts.h"

namespace ozve::painter::scene {
namespace {

// The colours are only viewed, so their array must outlive the balloon. The haze is the share of
// kHaze mixed into the cloth, from 0 for none.
struct Balloon {
    Point at;
    double radius;
    std::span<const uint32_t> colours;
    double haze;
};

constexpr uint32_t kRainbow[] = {0xE02028, 0xF87818, 0xFCD818, 0x28A840, 0x10A8D8, 0x2040C0, 0x7828D8, 0xD028A0};
constexpr uint32_t kSunny[] = {0xFCC818, 0xFCC818, 0xE83020};
constexpr uint32_t kCandy[] = {0xE02890, 0xF4F4F4};

constexpr Balloon kBalloons[] = {
    {{0.47, 0.2}, 0.024, kCandy, 0.14},
    {{0.33, 0.4}, 0.043, kSunny, 0.06},
    {{0.83, 0.2}, 0.105, kRainbow, 0.02},
};

// The envelope is a sphere of radius 1 down to where a cone touches it, and the cone from there to the mouth.
constexpr double kJoin = 0.56;
// The cone would close to a point at 1 / 0.56, about 1.79. Cut off at 1.42 it still has a half
// width of about 0.25, which is where the ropes begin.
constexpr double kMouth = 1.42;

Light fabric(const Balloon& balloon, Point point, double girth) {
    constexpr double kGoresInView = 11;
    const double round = std::clamp(point.x / girth, -1.0, 1.0);
    // The arcsine turns the place across into an angle, so gores look narrower towards the sides.
    // The middle gives 0.5 * 11 + 0.3 = 5.8, which is gore 5, and the left edge gives 0.3, so the
    // number stays positive.
    const double gores = (std::asin(round) / std::numbers::pi + 0.5) * kGoresInView + 0.3;
    const double withinGore = gores - std::floor(gores) - 0.5;
    const double facing = std::sqrt(1 - round * round);
    // Seen from below, the rings of panels arch upwards.
    const double rings = (point.y + 0.12 * facing * girth + 1.2) * 4.2;
    // Odd gores are one colour ahead, which makes the rings zigzag. The cast needs rings to be
    // positive: at the top, y is -1 and rings at least 0.2 * 4.2 = 0.84.
    const size_t panel = size_t(rings) + size_t(gores) % 2;

    // Below the join the cone keeps the slope the sphere has there, so its normal stops turning.
    const double down = std::min(point.y, kJoin);
    const double level = std::sqrt(std::max(1 - down * down, 0.0));
    // Tilting the normal by the place within the gore makes each gore bulge between its seams.
    const Vector normal = unit({round * level + 0.55 * withinGore, down, facing * level + 0.01});
    const double seam = mix(1, 0.65, smoothstep(0.4, 0.5, std::abs(withinGore)));
    const Light throughCloth = kSunlight * 0.13;
    const Light cloth = tint(balloon.colours[panel % balloon.colours.size()]) * (daylight(normal) + throughCloth);
    const double sheen = 0.12 * std::pow(saturate(dot(normal, unit(kToSun + Vector{0, 0, 1}))), 14);
    return mix(cloth * seam + kSunlight * sheen, kHaze, balloon.haze);
}

void paintEnvelope(Picture& picture, const Balloon& balloon) {
    const Point centre = picture.frame.position(balloon.at);
    const double joinGirth = std::sqrt(1 - kJoin * kJoin);
    picture.forEachNear(centre, centre, kMouth * balloon.radius, [&](Spot spot, Light& pixel) {
        const Point point = spot.offsetFrom(balloon.at) / balloon.radius;
        const bool onCone = point.y > kJoin;
        const double girth = onCone ? (1 - kJoin * point.y) / joinGirth : std::sqrt(saturate(1 - square(point.y)));
        // On the cone the gap is measured sideways; multiplying by joinGirth, the cosine of the
        // side's slope, makes it the shortest distance. Coverage would be too small along the cone
        // without it.
        const double outside = onCone ? (std::abs(point.x) - girth) * joinGirth : length(point) - 1;
        const double coverage = spot.coverage(std::max(outside, point.y - kMouth) * balloon.radius);
        if (coverage == 0) return;
        // A pixel on the outline may have its middle outside the cloth, so it borrows the colour
        // from the nearest height. The least girth of 0.01 avoids a division by zero at the very
        // top.
        const Point onCloth{point.x, std::clamp(point.y, -1.0, kMouth)};
        cover(pixel, fabric(balloon, onCloth, std::max(girth, 0.01)), coverage);
    });
}

void paintBasket(Picture& picture, const Balloon& balloon) {
    const auto line = [&](Point from, Point to, double width, Light light) {
        const Point centre = picture.frame.position(balloon.at);
        paintLine(picture, centre + from * balloon.radius, centre + to * balloon.radius, width * balloon.radius, light);
    };
    for (double side : {-1.0, -0.4, 0.4, 1.0}) {
        // The ropes start 0.02 above the mouth, and the envelope painted afterwards hides their
        // ends.
        line({0.23 * side, kMouth - 0.02}, {0.08 * side, 1.66}, 0.01, tint(0x302820));
    }
    line({0, 1.46}, {0, 1.52}, 0.045, {3, 1.4f, 0.3f});
    // The strokes go from right to left, so the lit ones overlap the dark ones. The brightness
    // rises from 0.1 on the right to 1 on the left, the side of the sun.
    for (double side : {1.0, 0.5, 0.0, -0.5, -1.0}) {
        line({0.075 * side, 1.68}, {0.065 * side, 1.8}, 0.055, tint(0x8A5A2C) * (0.55 - 0.45 * side));
    }
}

}  // namespace

void paintBalloons(Picture& picture) {
    for (const Balloon& balloon : kBalloons) {
        paintBasket(picture, balloon);
        paintEnvelope(picture, balloon);
    }
}

}  // namespace ozve::painter::scene
