// The sky, the mountains and the lake.
#include <utility>

#include "resources/painter/scene/parts.h"

namespace ozve::painter::scene {
namespace {

// As many octaves as the pixels can show, of a noise whose first is the length `size`.
int octavesFor(Frame frame, double size) { return std::clamp(int(std::log2(size * frame.shorterSide())), 2, 8); }

// `height` is 0 at the shore and 1 at the top of the picture; `across` is a length from its middle.
Light withClouds(Light sky, double across, double height, int octaves) {
    // All three noises below share this seed, since they are compared with one another as samples
    // of one field of clouds.
    constexpr Seed kSeed = 11;
    // The clouds lie on a flat layer seen from below: the distance is about 2.2 at the shore and
    // 0.7 at the top, so they shrink and crowd together towards the horizon.
    const double distance = 1 / (height + 0.45);
    const Point point{across * distance * 2.6, distance * 6.5};
    const double bulk = fractalNoise(point, kSeed, 2);
    // Two octaves are cheap and tell where the sky is clearly open, which spares the full sum
    // there. A higher limit would cut pieces out of thin clouds.
    if (bulk < -0.16) return sky;
    const double density = fractalNoise(point, kSeed, octaves, 0.56);
    if (density < 0.02) return sky;
    const double towardsSun = fractalNoise(point + Point{-0.1, -0.16}, kSeed, 4, 0.5);
    // A point is bright when the cloud is thinner towards the sun, up and to the left, than it is
    // here. With no difference the value is about 0.62, and squaring it for the mix leaves 0.38,
    // nearer the shaded colour.
    const double lit = smoothstep(-0.22, 0.16, mix(bulk, density, 0.6) - towardsSun);
    const Light cloud = mix(Light{0.45f, 0.49f, 0.61f}, Light{1.5f, 1.33f, 1.15f}, lit * lit);
    return mix(sky, cloud, smoothstep(0.02, 0.26, density) * smoothstep(0, 0.5, height));
}

// Sharp crests, rougher where they are high. `ground` is a length to the right of the middle and one behind the shore.
double altitude(Point ground, int octaves) {
    Point point = ground * 2.3 + Point{3.1, 0.4};
    double sum = 0;
    double strength = 1;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Folding the noise at zero turns its smooth crossings into sharp ridges of height 1.
        const double crest = square(1 - std::abs(smoothNoise(point, 5)));
        sum += strength * weight * crest;
        // The next octave counts for more on a crest than in a hollow, so detail gathers on the
        // ridges and the valleys stay smooth.
        weight = saturate(0.25 + crest * weight);
        strength *= 0.48;
        // The axis has length 2, so each octave is turned and twice as fine; the shift keeps their
        // patterns from lining up at the origin.
        point = relativeTo({1.6, 1.2}, point) + Point{7.3, 1.9};
    }
    // The range is highest a little left of the middle: the factor is 1 there, 0.8 at 0.35 to
    // either side, and sinks towards 0.6.
    const double massif = 0.6 + 0.4 / (1 + square((ground.x + 0.05) / 0.35));
    return 0.165 * massif * (0.15 + sum) * smoothstep(-0.12, 0.62, ground.y);
}

Light mountainside(Point ground, double height, Vector normal, double sunny) {
    const double patches = fractalNoise({ground.x * 30, ground.y * 22 + height * 30}, 2, 4, 0.95);
    // Up is negative y, so this is 1 on level ground and 0 on a cliff.
    const double flatness = -normal.y;
    // Snow lies lower on level ground: leaving out the patches, it starts at a height of 0.1
    // there, but at 0.3 on a cliff.
    const double snow = smoothstep(0.3, 0.32, height + 0.2 * flatness + 0.02 * patches);
    // Grass works the other way round, with reversed edges: level ground is fully green up to 0.09
    // and bare from 0.13, a cliff already from 0.04.
    const double grass = smoothstep(0.04, 0, height - 0.09 * flatness + 0.03 * patches);
    const Light rock = tint(0x7A7672) * (1 + 0.9 * patches);
    const Light green = mix(tint(0x24402A), tint(0x66743A), smoothstep(-0.1, 0.4, patches + 3 * height - 0.2));
    const Light surface = mix(mix(rock, green, grass), tint(0xF8F8FA), snow);
    return mix(surface * daylight(normal, sunny), kHaze, 0.04 + 0.2 * ground.y);
}

// Rows `top` to `bottom` of a column, which may begin within a pixel.
void fillColumn(Picture& picture, int column, double top, double bottom, Light light) {
    const int last = std::min(int(bottom), picture.frame.height - 1);
    for (int row = std::max(int(top), 0); row <= last; ++row) {
        // Only the first row can be covered in part: with a top of 10.3, row 10 gets 0.7 and row
        // 11 gets 1. The last row is filled whole, as the next slice is painted over it.
        cover(picture[{picture.frame, column, row}], light, saturate(row + 1 - top));
    }
}

}  // namespace

void paintSky(Picture& picture) {
    const Frame frame = picture.frame;
    const Ramp air{{0, rgb(0xF4E4D0)}, {0.3, rgb(0xB4D0EA)}, {0.65, rgb(0x6CA2E0)}, {1, rgb(0x3872C8)}};
    const int octaves = octavesFor(frame, 0.25);
    for (int row = 0; row < frame.height * kShore; ++row) {
        const double height = 1 - Spot{frame, 0, row}.place().y / kShore;
        const Light clear = lightOf(air(height));
        for (int column = 0; column < frame.width; ++column) {
            const Spot spot{frame, column, row};
            // The sky is brighter towards the left, where the sun is, and the added light fades to
            // nothing at the right edge.
            const Light sky = clear + Light{0.16f, 0.15f, 0.1f} * square(1 - spot.place().x);
            picture[spot] = withClouds(sky, spot.offsetFrom(kCentre).x, height, octaves);
        }
    }
}

// In slices from the back to the front. The sun is to the left, so shadows can be carried along each slice.
void paintMountains(Picture& picture) {
    constexpr double kDepth = 0.85;
    constexpr double kTilt = 0.05;       // how much higher ground looks for being further away
    constexpr double kShadowFall = 0.5;  // the slope of the sun's rays
    const Frame frame = picture.frame;
    // The number of slices grows with the picture so that steps between them stay small: 8 + 900 /
    // 3 = 308 for a shorter side of 900.
    const int slices = 8 + frame.shorterSide() / 3;
    const double step = kDepth / slices;
    const int octaves = octavesFor(frame, 0.3);
    const auto groundAt = [&](int column, double depth) {
        return Point{Spot{frame, column, 0}.offsetFrom(kCentre).x, depth};
    };
    const auto sliceAt = [&](double depth) {
        // One column more than the picture has, because the slope at the last column needs a
        // neighbour to its right.
        std::vector<double> heights(frame.width + 1);
        for (int column = 0; column <= frame.width; ++column) {
            heights[column] = altitude(groundAt(column, depth), octaves);
        }
        return heights;
    };
    const auto rowOf = [&](double height, double depth) {
        return kShore * frame.height - (height + kTilt * depth) * frame.shorterSide();
    };

    std::vector<double> nearer = sliceAt(kDepth);
    for (int slice = slices; slice > 0; --slice) {
        const double depth = slice * step;
        // The near edge of one slice is the far edge of the next, so each row of heights is worked
        // out once and handed on.
        const std::vector<double> heights = std::exchange(nearer, sliceAt(depth - step));
        double shadow = 0;
        for (int column = 0; column < frame.width; ++column) {
            const double height = heights[column];
            // The shadow sinks by half the distance travelled and is lifted again by any higher
            // ground. Behind a crest of 0.2 it stands at 0.15 after a length of 0.1, so ground of
            // 0.12 there is in shade. This needs the columns to go from left to right.
            shadow = std::max(shadow - kShadowFall * frame.pixel(), height);
            const double top = rowOf(height, depth);
            // A slice fills the rows down to the top of the one in front, and the last goes down
            // to the shore, so no gap is left.
            const double bottom = slice > 1 ? rowOf(nearer[column], depth - step) : kShore * frame.height;
            // Here the ground in front stands higher in the picture and hides this slice.
            if (bottom < top) continue;
            const Vector normal =
                unit({(height - heights[column + 1]) / frame.pixel(), -1, (height - nearer[column]) / step});
            const double sunny = smoothstep(0.006, 0, shadow - height);
            fillColumn(picture, column, top, bottom, mountainside(groundAt(column, depth), height, normal, sunny));
        }
    }
}

void paintLake(Picture& picture) {
    const Frame frame = picture.frame;
    const int shoreRow = int(kShore * frame.height);
    // Row 0 is left to the sky, so a picture one pixel high gets no lake.
    for (int row = std::max(shoreRow, 1); row < frame.height; ++row) {
        const int below = row - shoreRow;
        const double nearness = (below + 0.5) / (frame.height - shoreRow);
        // The distance falls from about 8 at the shore to 0.9 at the lower edge, which packs the
        // ripples tightly far away and spreads them out close by.
        const double distance = 1 / (nearness + 0.12);
        for (int column = 0; column < frame.width; ++column) {
            const Spot spot{frame, column, row};
            const Point water{spot.offsetFrom(kCentre).x * distance, distance};
            const double ripple = smoothNoise({water.x * 9, water.y * 42}, 3);
            const double breeze = smoothstep(0.1, 0.6, smoothNoise({water.x * 0.5, water.y * 1.6}, 8));
            const double sway = ripple * (0.003 + 0.03 * nearness) * frame.shorterSide();
            // Reads the picture as far above the shore as this row is below it, pushed about by
            // the ripple. The limit at shoreRow - 1 keeps a strong sway from reading lake already
            // painted. Whatever is to be mirrored must therefore be painted first.
            const auto mirrored = [&](double share) {
                return picture.at(column + int(0.3 * sway),
                                  std::min(int(shoreRow - below + share * sway), shoreRow - 1));
            };
            // Two samples with different shares of the sway are averaged, which blurs the
            // reflection; a breeze then dulls it with haze.
            const Light reflection = mix(mix(mirrored(1), mirrored(0.3), 0.5), kHaze, breeze * (0.2 + 0.15 * ripple));
            // Looking more steeply into the near water shows more of its own colour: the share
            // grows from 0.25 at the shore to 0.85 at the lower edge.
            picture[spot] = mix(reflection * Light{0.8f, 0.92f, 0.95f}, tint(0x0E5C68), 0.25 + 0.6 * nearness);
        }
    }
}

}  // namespace ozve::painter::scene
