// The forest on the far shore, the tree overhead and the meadow.
#include "resources/painter/scene/parts.h"

namespace ozve::painter::scene {
namespace {

// How many things to scatter for `perLength` in each length of the picture's width. A picture that is too small to
// show them all gets fewer, and is painted that much sooner.
int crowd(Frame frame, double perLength) {
    // Multiplying the width by pixel() gives the picture's width in lengths. The last factor thins
    // the crowd when the shorter side is under 100 pixels: at 50 pixels half the things are left.
    // The result is rounded down and can be 0.
    return int(perLength * frame.width * frame.pixel() * std::min(frame.shorterSide() / 100.0, 1.0));
}

// A cone standing on `foot`, with its outline and its light broken up by the same noise, so that
// boughs that stick out also catch the sun. `haze` is the share of the light that gives way to
// kHaze.
void paintConifer(Picture& picture, Point foot, double height, Light needles, double haze, Seed seed) {
    const double spread = 0.2 * height;
    picture.forEachNear(foot - Point{spread, height}, foot + Point{spread, 0}, 0, [&](Spot spot, Light& pixel) {
        const Point offset = spot.position() - foot;
        const double down = 1 + offset.y / height;
        // The spare pixel leaves room for the soft edge. Leaving here saves the noise for the
        // corners of the box.
        if (down < 0 || down > 1 || std::abs(offset.x) > spread * down + spot.frame.pixel()) return;
        const double side = offset.x / spread;
        // Taking |side| from the height makes the pattern sink away from the trunk, so the boughs
        // droop: at side 1 by 4/22, or 0.18 of the height.
        const double boughs = smoothNoise({side * 3.5, down * 22 - std::abs(side) * 4}, seed);
        const double coverage = spot.coverage(std::abs(offset.x) - spread * down * (0.7 + 0.45 * boughs));
        // Negative `side` faces the sun. Dividing by `down` measures it against the tree's width
        // at that height, and 0.05 keeps the top from dividing by zero. The last factor darkens
        // the foot to 0.1.
        const double sunny = saturate(0.4 - 0.55 * side / (down + 0.05) + 0.7 * boughs) * (1.1 - down * down);
        cover(pixel, mix(needles * (kSunlight * sunny + kSkylight * 0.6), kHaze, haze), coverage);
    });
}

// A leaf or a petal: pointed at both ends, and folded along its middle so that one half is darker.
void paintLeaf(Picture& picture, Point stalk, Point tip, double width, Light light) {
    // The stalk and the tip must differ, because the axis is divided by their distance.
    const double span = length(tip - stalk);
    const Point axis = (tip - stalk) / span;
    picture.forEachNear(stalk, tip, width / 2, [&](Spot spot, Light& pixel) {
        const Point point = relativeTo(axis, spot.position() - stalk);
        const double along = point.x / span;
        // The half width is a parabola, 0 at both ends and width / 2 in the middle, where 2 * 0.5
        // * 0.5 = 0.5.
        const double coverage = spot.coverage(std::abs(point.y) - 2 * width * along * (1 - along));
        if (coverage == 0 || along < 0 || along > 1) return;
        cover(pixel, light * ((point.y > 0 ? 0.7 : 0.95) + 0.3 * along), coverage);
    });
}

// A round limb that tapers along a course of positions.
void paintLimb(Picture& picture, const Path& course, double firstRadius, double lastRadius) {
    // Neighbouring positions must differ, and the first radius must be the larger one, since it
    // also sets how far from the course pixels are visited.
    for (size_t i = 1; i < course.size(); ++i) {
        const Point from = course[i - 1];
        const Point to = course[i];
        const Point axis = (to - from) / length(to - from);
        picture.forEachNear(from, to, firstRadius, [&](Spot spot, Light& pixel) {
            const Point position = spot.position();
            const double share = nearestShare(position, from, to);
            // The share grows without a jump from one piece to the next: piece i ends at (i + 1) /
            // size, where piece i + 1 begins.
            const double radius = mix(firstRadius, lastRadius, (double(i) + share) / double(course.size()));
            const double coverage = spot.coverage(length(position - mix(from, to, share)) - radius);
            // Pixels nearest to the start of a later piece belong to the end of the piece before.
            // Painting them again would show the joint.
            if (coverage == 0 || (share == 0 && i > 1)) return;
            const double round = std::clamp(relativeTo(axis, position - from).y / radius, -1.0, 1.0);
            const double bark = fractalNoise({round * 6, position.y * 22}, 4, 3, 0.8);
            const Point out = perpendicular(axis) * (round + bark);
            // The depth stays at 0.05 or more even at the edge, where round * round is 1, so the
            // normal never has zero length.
            const Vector normal = unit({out.x, out.y, 1.05 - round * round});
            // Patches of sun through the leaves. The noise depends on the position alone, so they
            // run on across the joints.
            const double dapple = 0.8 * smoothstep(-0.2, 0.4, fractalNoise(position * 16, 6, 2));
            cover(pixel, tint(0x58442F) * daylight(normal, dapple) * square(0.85 + bark), coverage);
        });
    }
}

// A twig with leaves on either side. `exposure` is 0 deep in the crown and 1 in full sun.
void paintSpray(Picture& picture, Point base, double degrees, double exposure, Random& random) {
    constexpr int kLeaves = 9;
    const Point end = base + direction(degrees) * random.between(0.04, 0.085);
    paintLine(picture, base, end, 0.0013, tint(0x20180E));
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
        // The first leaf sits a ninth of the way along the twig and the last at its end.
        const Point stalk = mix(base, end, (leaf + 1.0) / kLeaves);
        const Point heading = direction(degrees + random.around(leaf % 2 ? 45 : -45, 30));
        const double size = random.between(0.018, 0.032);
        const double sunny = saturate(exposure * random.between(0.4, 1.2));
        // Squaring keeps most of the crown dark: at sunny 0.5 the weight is 0.25 and the
        // brightness about 0.27.
        const Light green = mix(tint(0x4C8420), tint(0xB4C838), sunny * sunny) * mix(0.03, 1, sunny * sunny);
        paintLeaf(picture, stalk, stalk + heading * size, size * random.between(0.3, 0.55), green);
    }
}

// How far down the picture the near bank is.
double bankAt(double across) { return 0.8 + 0.09 * smoothstep(0, 0.5, across) - 0.04 * smoothstep(0.55, 1, across); }

void paintBlade(Picture& picture, Point root, double scale, Random& random) {
    constexpr int kJoints = 4;
    const double height = scale * random.between(0.03, 0.085);
    const double lean = random.around(0.12, 0.55);
    // Noise taken at the root gives neighbouring blades a similar colour and brightness, so the
    // meadow shows patches rather than speckle.
    const double patch = saturate(0.55 + 1.1 * smoothNoise({root.x * 4, root.y * 14}, 9));
    const Light green = mix(tint(0x4A8428), tint(0xB8C050), patch * random.between(0, 1));
    const Light lit = green * (mix(0.35, 1.3, patch) * random.between(0.4, 1));
    Point last = root;
    for (int joint = 1; joint <= kJoints; ++joint) {
        const double up = double(joint) / kJoints;
        // The sideways part grows with the square of the height, so the blade bows: halfway up it
        // has a quarter of its lean.
        const Point next = root + Point{lean * up * up, -up} * height;
        // Each piece is thinner and lighter than the one below: the width factor falls from 1 to
        // 0.25, while the light rises from about 0.11 to full, leaving the roots in shadow.
        paintLine(picture, last, next, scale * 0.0034 * (1.25 - up), lit * mix(0.05, 1, up * up));
        last = next;
    }
}

// One kind of flower. The radius is for scale 1; paintFlower multiplies it by the plant's scale
// and a random factor.
struct Flower {
    uint32_t petal, heart;
    int petals;
    double radius;
    double plumpness;  // a petal's width against its length
};

// The order matters: a drift slides through the rows, so neighbouring rows tend to grow side by
// side.
constexpr Flower kFlowers[] = {
    {0xF01C10, 0x140C10, 6, 0.012, 1.25},   // poppy
    {0xFFFFFA, 0xF8B810, 13, 0.011, 0.36},  // daisy
    {0xFFD410, 0xC88008, 5, 0.007, 1},      // buttercup
    {0x4060F0, 0x40207C, 9, 0.009, 0.5},    // cornflower
    {0xE850B8, 0xF8D030, 8, 0.011, 0.7},    // cosmos
};

void paintFlower(Picture& picture, Point root, double scale, Random& random) {
    // They grow in drifts of a kind.
    const double drift = 4 * smoothNoise({root.x * 2.5, root.y * 6}, 12) + random.around(10, 1);
    // The 10 in the drift holds it above zero for the cast. A drift of 12.3 picks row 12 % 5 = 2,
    // the buttercup.
    const Flower& kind = kFlowers[size_t(drift) % std::size(kFlowers)];
    const Point head = root + Point{random.around(0, 0.015), -random.between(0.05, 0.095)} * scale;
    const double radius = kind.radius * scale * random.between(0.7, 1.15);
    const Point tilt = direction(random.around(0, 35));
    const double openness = random.between(0.45, 0.95);
    const double brightness = random.between(0.6, 1.15);
    paintLine(picture, root, head, 0.0011 * scale, tint(0x3C6020));
    for (int petal = 0; petal < kind.petals; ++petal) {
        // Petals are evenly spaced but for a jitter measured in gaps: petal 2 of 5 points to about
        // 144 degrees.
        const Point out = direction(360 * random.around(petal, 0.2) / kind.petals);
        const Point tip = head + relativeTo(tilt, {out.x, out.y * openness}) * radius;
        // The flower is a circle seen at a slant. Petals along the squashed direction get shorter
        // but keep their width, while those across it keep their length and get narrower.
        paintLeaf(picture, head, tip, radius * kind.plumpness * mix(openness, 1, square(out.y)),
                  tint(kind.petal) * (brightness * random.between(0.7, 1.1)));
    }
    // A line from the head to itself serves as a dot. It comes last, to cover the inner ends of
    // the petals.
    paintLine(picture, head, head, 0.45 * radius, tint(kind.heart) * brightness);
}

}  // namespace

void paintForest(Picture& picture) {
    const int count = crowd(picture.frame, 1400);
    Random random(21);
    for (int tree = 0; tree < count; ++tree) {
        // The farthest trees come first, so nearer ones cover them. With a count of 0 the loop,
        // and with it the division, is skipped.
        const double distance = 1 - double(tree) / count;
        const double across = random.between(-0.02, 1.02);
        // Wooded spurs come down to the water from both sides.
        const double spur = smoothstep(0.08, 0.6, std::abs(across - 0.52));
        // Distant trees stand higher up. In the gap, where `spur` is 0, the farthest foot is 0.026
        // above the shore and the nearest just below it.
        const Point foot =
            picture.frame.position({across, kShore}) + Point{0, 0.004 - distance * (0.03 + 0.085 * spur)};
        const double height = random.between(0.6, 1.2) * mix(0.022, 0.065, spur) * (1 - 0.4 * distance);
        // The noise sets the odds, so larches gather in groups, and there are none where it is
        // below -0.05.
        const bool larch = random.chance(smoothstep(-0.05, 0.6, smoothNoise({foot.x * 7, foot.y * 25}, 1)));
        const double shade = random.between(0, 1);
        const Light needles =
            larch ? mix(tint(0xD88820), tint(0xD0B838), shade) : mix(tint(0x28502C), tint(0x587830), shade);
        paintConifer(picture, foot, height, needles, 0.012 + 0.04 * distance, random.seed());
    }
}

void paintTree(Picture& picture) {
    const Frame frame = picture.frame;
    const Point foot = frame.position({0, 1});
    const Path boughs[] = {
        smooth({{0.05, 0.3}, {0.15, 0.16}, {0.3, 0.08}, {0.52, 0.03}}),
        smooth({{0.05, 0.14}, {0.18, 0.02}, {0.4, -0.04}}),
        smooth({{-0.05, 0.02}, {0.1, 0.09}, {0.24, 0.22}}),
        smooth({{0.1, -0.05}, {0.02, 0.1}, {-0.02, 0.3}}),
    };
    // The trunk starts below the picture and ends above it, so neither end shows. It is painted
    // before the boughs, and the leaves go over both.
    paintLimb(picture, smooth({foot + Point{0.03, 0.05}, {0.055, foot.y * 0.6}, {0.045, 0.25}, {0.07, -0.1}}), 0.065,
              0.036);
    for (const Path& bough : boughs) {
        paintLimb(picture, bough, 0.015, 0.002);
    }
    // The full 300 sprays are reached at 100 pixels on the shorter side.
    const int count = std::min(300, 3 * frame.shorterSide());
    Random random(8);
    for (int spray = 0; spray < count; ++spray) {
        const Path& bough = boughs[spray % std::size(boughs)];
        const Point scatter = random.inDisc(0.045);
        const Point base = bough[size_t(random.between(0.2, 1) * double(bough.size()))] + scatter;
        // Later sprays lie on top and get more sun: this term climbs from 0 to nearly 0.55. Leaves
        // further right are brighter too.
        const double exposure = 0.1 + 0.55 * spray / count + 0.6 * base.x + 0.6 * smoothNoise(base * 9, 2);
        paintSpray(picture, base, random.around(35, 95), exposure, random);
    }
}

void paintBank(Picture& picture) {
    const Frame frame = picture.frame;
    // bankAt is smallest at the left edge, 0.8, so a box from there to the lower right corner
    // holds the whole bank.
    picture.forEachNear(frame.position({0, bankAt(0)}), frame.position({1, 1}), 0, [](Spot spot, Light& pixel) {
        const double below = spot.place().y - bankAt(spot.place().x);
        if (below > 0) pixel = mix(tint(0x2C4818), tint(0x0A1406), saturate(below * 12));
    });
}

void paintMeadow(Picture& picture, double from, double to) {
    const Frame frame = picture.frame;
    const int count = crowd(frame, 7000 * (to - from));
    // Each band gets a seed from its start, so that bands do not repeat each other's plants: 0.25
    // gives 25.
    Random random(Seed(100 * from));
    for (int plant = 0; plant < count; ++plant) {
        // Plants go from back to front. Squaring crowds them towards the water: halfway through
        // the whole range the depth is only 0.25. The bounds `from` and `to` are therefore depths
        // before squaring.
        const double depth = square(mix(from, to, double(plant) / count));
        const double across = random.between(-0.02, 1.02);
        // Near plants are rooted lower, up to 0.093 below the foot of the picture, so that tops
        // rather than roots fill its lower edge.
        const Point root = frame.position({across, mix(bankAt(across), 1, depth)}) + Point{0, 0.09 * depth + 0.003};
        const double scale = mix(0.4, 1.7, depth);
        if (random.chance(0.035)) {
            paintFlower(picture, root, scale, random);
        } else {
            paintBlade(picture, root, scale, random);
        }
    }
}

}  // namespace ozve::painter::scene
