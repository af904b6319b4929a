// A woman seen from behind, with a hand on her straw hat. She is modelled as a distance field, in metres from the nape
// of her neck, and found by marching a ray straight into the picture from each pixel.
#include "resources/painter/scene/parts.h"

namespace ozve::painter::scene {
namespace {

constexpr double kLengthsPerMetre = 0.56;

enum class Material { skin, dress, hair, hat };

struct Nearest {
    double distance;
    Material material;
};

// The union of two shapes, with a fillet of that size between them.
double joined(double a, double b, double fillet) {
    return std::min(a, b) - square(std::max(fillet - std::abs(a - b), 0.0)) / (4 * fillet);
}

inline double ellipsoid(Vector point, Vector centre, Vector radii) {
    const Vector offset = point - centre;
    const Vector scaled{offset.x * (1 / radii.x), offset.y * (1 / radii.y), offset.z * (1 / radii.z)};
    return (norm(scaled) - 1) * std::min({radii.x, radii.y, radii.z});
}

inline double limb(Vector point, Vector from, double fromRadius, Vector to, double toRadius) {
    const Vector run = to - from;
    const double share = saturate(dot(point - from, run) * (1 / dot(run, run)));
    return norm(point - from - run * share) - mix(fromRadius, toRadius, share);
}

double torso(Vector point) {
    const Vector half{std::abs(point.x), point.y, point.z};
    double distance = ellipsoid(point, {0, 0.17, -0.02}, {0.135, 0.17, 0.092});
    distance = joined(distance, ellipsoid(point, {0, 0.34, -0.03}, {0.108, 0.16, 0.08}), 0.03);
    distance = joined(distance, limb(half, {0.07, 0.1, 0.026}, 0.038, {0.065, 0.16, 0.042}, 0.028), 0.03);
    distance = joined(distance, limb(half, {0.03, 0.025, -0.005}, 0.036, {0.14, 0.066, -0.01}, 0.034), 0.035);
    return joined(distance, limb(point, {0, -0.12, -0.025}, 0.04, {0, 0.02, -0.005}, 0.042), 0.025);
}

double arms(Vector point) {
    if (point.x < 0) {
        constexpr Vector kElbow{-0.19, 0.33, 0};
        return joined(limb(point, {-0.146, 0.088, -0.01}, 0.043, kElbow, 0.029),
                      limb(point, kElbow + Vector{0, 0.02, -0.01}, 0.029, {-0.205, 0.62, -0.09}, 0.02), 0.005);
    }
    constexpr Vector kElbow{0.345, -0.02, -0.12};
    constexpr Vector kWrist{0.185, -0.165, -0.11};
    const double forearm = joined(limb(point, kElbow + Vector{-0.015, -0.02, 0}, 0.032, kWrist, 0.019),
                                  limb(point, kWrist, 0.02, {0.12, -0.195, -0.12}, 0.02), 0.01);
    return joined(limb(point, {0.14, 0.058, -0.012}, 0.045, kElbow, 0.029), forearm, 0.012);
}

double skirt(Vector point) {
    const double flare = std::max(point.y - 0.36, 0.0);
    const double folds = flare > 0 ? 0.06 * flare * std::sin(point.x * 17 / (0.15 + 0.5 * flare)) : 0;
    return 0.8 * (limb({point.x, point.y, (point.z + 0.03) * 1.2}, {0, 0.43, 0}, 0.112, {0, 0.8, 0}, 0.26) + folds);
}

// The plait as (how far aside from its middle, how far down in crossings of its strands).
Point plaitAt(Vector point) {
    const double aside = point.x + 0.1 * (point.y + 0.08);
    return {aside, (point.y + 0.9 * std::abs(aside)) * 28 + (aside > 0 ? 0.5 : 0)};
}

double hair(Vector point) {
    const double head = ellipsoid(point, {0, -0.135, -0.02}, {0.076, 0.088, 0.082});
    const double plait = limb(point, {0, -0.08, 0.055}, 0.026, {-0.026, 0.18, 0.094}, 0.012);
    const double strands = plaitAt(point).y;
    const double bulge = plait < 0.02 ? 0.02 * square(strands - std::floor(strands) - 0.5) : 0;
    return joined(head, 0.8 * (plait + bulge), 0.02);
}

// Measured from the middle of the brim, which is pushed back and a little to one side.
Vector onHat(Vector point) {
    const Point rolled = relativeTo({0.99, -0.14}, {point.x, point.y + 0.185});
    const Point pitched = relativeTo({0.91, -0.415}, {rolled.y, point.z + 0.01});
    return {rolled.x, pitched.x, pitched.y};
}

double hat(Vector point) {
    const Vector local = onHat(point);
    const double out = length({local.x, local.z});
    const double droop = 0.6 * out * out + 0.5 * local.x * local.z;
    const double brim = 0.9 * length({std::max(out - 0.195, 0.0), local.y - droop}) - 0.003;
    const double crown = length({std::max(out - 0.04, 0.0), std::max(std::abs(local.y + 0.02) - 0.02, 0.0)}) - 0.046;
    return joined(brim, std::max(crown, local.y - 0.005), 0.008);
}

// Positive where the dress covers the torso: below a scooped back, and under two straps.
double dressed(Vector point) {
    const double bodice = point.y - (0.245 - 4.5 * square(point.x));
    const double straps = 0.007 - std::abs(std::abs(point.x) - (0.1 - 0.12 * point.y));
    return std::max(bodice, point.y > 0 ? straps : -1);
}

Nearest nearestTo(Vector point) {
    const double trunk = torso(point);
    const double arm = arms(point);
    // Only at the shoulder does an arm run into the body.
    const double fillet = mix(0.025, 0.001, saturate(point.y * 12 - 1));
    Nearest nearest{joined(trunk, arm, fillet), trunk < arm && dressed(point) > 0 ? Material::dress : Material::skin};
    const auto consider = [&](double distance, Material material) {
        if (distance < nearest.distance) nearest = {distance, material};
    };
    if (point.y > 0.2) consider(skirt(point), Material::dress);
    if (point.y < 0.3) consider(hair(point), Material::hair);
    if (point.y < 0.1) consider(hat(point), Material::hat);
    return nearest;
}

Vector normalAt(Vector point) {
    constexpr double kStep = 0.0005;
    const double here = nearestTo(point).distance;
    const auto rise = [&](Vector axis) { return nearestTo(point + axis * kStep).distance - here; };
    return unit({rise({1, 0, 0}), rise({0, 1, 0}), rise({0, 0, 1}) + 1e-9});
}

// The closer the way to the sun passes by something, the deeper the shade.
double sunshineAt(Vector point) {
    double sunny = 1;
    for (double way = 0.008; way < 0.3 && sunny > 0.01;) {
        const double clearance = nearestTo(point + kToSun * way).distance;
        sunny = std::min(sunny, 7 * clearance / way);
        way += std::max(clearance, 0.008);
    }
    return smoothstep(0, 1, sunny);
}

Light surfaceAt(Vector point, Material material) {
    switch (material) {
    case Material::skin: return tint(0xE2AC8C) * (1 + 0.06 * fractalNoise({point.x * 40, point.y * 40}, 1, 4, 0.8));
    case Material::dress: {
        const Point weave = Point{point.x + point.y, point.x - point.y} * 30;
        const double toDot = length({std::remainder(weave.x, 1), std::remainder(weave.y, 1)});
        return mix(tint(0xC8182C), tint(0xF4F0E8), smoothstep(0.2, 0.14, toDot));
    }
    case Material::hair: {
        const double strand = point.y < -0.07 ? point.x * 28 / (0.2 - 7 * point.y) : plaitAt(point).y;
        return tint(0x6A3E20) * square(1 + 0.5 * smoothNoise({strand * 9, point.y * 12}, 2));
    }
    case Material::hat: break;
    }
    const Vector local = onHat(point);
    if (local.y < 0.003 && local.y > -0.028 && length({local.x, local.z}) < 0.1) return tint(0x1C2848);
    const double coils = (length({local.x, local.z}) - local.y) * 800;
    return tint(0xE4CC98) * (0.9 + 0.12 * std::sin(coils) + 0.2 * smoothNoise({point.x * 300, point.y * 400}, 3));
}

Light lightAt(Vector point, Material material) {
    const Vector normal = normalAt(point);
    const double sunny = sunshineAt(point + normal * 0.003);
    const double open = mix(0.35, 1, saturate(nearestTo(point + normal * 0.04).distance / 0.03));
    // The meadow warms the shadows, and so does light that has been under the skin.
    const Light bounce = (material == Material::skin ? Light{0.27f, 0.15f, 0.08f} : Light{0.14f, 0.12f, 0.06f}) * open;
    const Light matt = surfaceAt(point, material) * (daylight(normal, sunny) * (0.75 * mix(open, 1, sunny)) + bounce);
    const double gloss = std::pow(saturate(dot(normal, unit(kToSun + Vector{0, 0, 1}))), 20);
    return matt + kSunlight * (material == Material::dress ? 0 : 0.06 * gloss * sunny);
}

}  // namespace

void paintFigure(Picture& picture) {
    const Point nape = picture.frame.position({0.68, 1}) - Point{0, 0.33};
    const double pixel = picture.frame.pixel() / kLengthsPerMetre;
    const Point least = nape + Point{-0.28, -0.31} * kLengthsPerMetre;
    const Point most = nape + Point{0.39, 0.6} * kLengthsPerMetre;
    picture.forEachNear(least, most, 0, [&](Spot spot, Light& light) {
        const Point flat = (spot.position() - nape) / kLengthsPerMetre;
        // A ray that misses by less than a pixel still covers a part of it.
        Nearest closest{HUGE_VAL};
        Vector found{};
        for (Vector point{flat.x, flat.y, 0.2}; point.z > -0.2 && closest.distance > 0.0003;) {
            const Nearest nearest = nearestTo(point);
            if (nearest.distance < closest.distance) closest = nearest, found = point;
            point.z -= std::max(nearest.distance, 0.001);
        }
        const double coverage = saturate(1 - (closest.distance - 0.0003) / (0.7 * pixel));
        if (coverage > 0) cover(light, lightAt(found, closest.material), coverage);
    });
}

}  // namespace ozve::painter::scene
