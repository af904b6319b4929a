/*
 * Makes the textures of surfaces in two ways. Grain, speckle and wood work out each pixel from its
 * place, while dust, scratches and fibres scatter strokes over an empty raster from a seeded
 * generator, laid as short lines by drawThread() and drawSpeck(). Grunge and paper combine masks
 * of noise, and paper adds fibres. In the scattered ones, a random draw that is added, removed or
 * moved changes what is drawn after it.
 */
#include "resources/painter/words/materials.h"

#include "resources/painter/words/fields.h"

namespace ozve::painter {
namespace {

// A thread that wanders from its heading: a hair, a fibre or a scratch.
struct Thread {
    Point middle;
    double degrees;
    double length;
    double width;
    double strength;
    double bend = 0;    // its steady turn from end to end, in degrees
    double curl = 0;    // its aimless turning, in degrees
    double breaks = 0;  // 0 to 1: how much it fades in and out
};

void drawThread(Raster<float>& raster, const Thread& thread, Seed seed) {
    // A thread 0.1 long gets 12 + 15 = 27 steps, so long ones stay smooth and the shortest can
    // still curl.
    const int steps = 12 + int(thread.length * 150);
    Point position = thread.middle - direction(thread.degrees) * (thread.length / 2);
    for (int step = 0; step < steps; ++step) {
        const double done = (step + 0.5) / steps;
        // The bend runs from minus half its angle to plus half, so the thread still points along
        // its heading on the whole.
        const double turn = thread.bend * (done - 0.5) + thread.curl * smoothNoise({done * 2.5, 0.5}, seed);
        const Point next = position + direction(thread.degrees + turn) * (thread.length / steps);
        const double bite = smoothstep(-0.3, 0.3, fractalNoise({done * thread.length * 7, 7.5}, seed, 4, 0.7));
        // Full strength from 0.2 to 0.8 of the way, then fading to about a tenth at the very ends.
        const double taper = smoothstep(0.55, 0.3, std::abs(done - 0.5));
        drawLine(raster, position, next, thread.width, thread.strength * taper * mix(1, bite, thread.breaks));
        position = next;
    }
}

// A few overlapping dabs, so that no speck is round.
void drawSpeck(Raster<float>& raster, double largest, Random& random) {
    const Point centre = raster.frame.position(random.place());
    const double size = largest * mix(0.12, 1, square(random.skewed(0, 1)));
    const double strength = random.between(0.35, 1);
    for (int dab = 0; dab < 4; ++dab) {
        const Point end = centre + random.inDisc(size * 0.6);
        drawLine(raster, mix(centre, end, 0.4), end, size * random.between(0.25, 0.6), strength);
    }
}

Mask fibres(double size, Seed seed) {
    return Mask::drawn([=](Raster<float>& raster) {
        Random random(seed);
        for (int fibre = 0; fibre < 900; ++fibre) {
            const Thread thread{.middle = raster.frame.position(random.place()),
                                .degrees = random.between(0, 360),
                                .length = size * random.skewed(0.3, 1),
                                .width = size / 50,
                                .strength = random.skewed(0.3, 1),
                                .curl = 90};
            drawThread(raster, thread, random.seed());
        }
    });
}

// One board, with x along it and y from 0 to 1 across it. The saw cuts a wandering trunk at a slant, which is what
// opens its rings into arches.
double boardAt(Point point, double rings, Seed seed) {
    // The generator starts afresh for each pixel, so the pixels of a board must share a seed to
    // agree on its offset, heart and base tone.
    Random random(seed);
    point.x += random.between(0, 100);
    const double heart = random.between(0.1, 0.9) + 0.25 * smoothNoise({point.x * 0.22, 0.5}, seed);
    const double depth = 0.42 + 0.5 * smoothNoise({point.x * 0.16, 3.5}, seed);
    // The distance to the centre of the rings, which lies `depth` away from the surface and drifts
    // along the board. The noises make the rings wobble.
    const double radius = length({point.y - heart, depth}) +
                          0.05 * fractalNoise({point.x * 0.5, point.y * 3}, seed + 1, 3) +
                          0.008 * smoothNoise({point.x * 3, point.y * 45}, seed + 2);
    const double years = rings * 1.5 * radius + 0.9 * smoothNoise({radius * rings * 0.6, 0.5}, seed + 3);
    const double season = years - std::floor(years);
    // Darkens slowly up to 0.88 of a ring and clears within its last 0.14, which leaves a sharp
    // edge on one side. A season of 0.5 gives about 0.35, which takes about 0.09 off the tone.
    const double lateWood = smoothstep(0.25, 0.88, season) * smoothstep(1, 0.86, season);
    const double pores = smoothstep(0.1, 0.6, smoothNoise({point.x * 5, point.y * 110}, seed + 4));
    const double figure = fractalNoise({point.x * 0.25, point.y * 6}, seed + 5, 2);
    const double fibre = smoothNoise({point.x * 0.9, point.y * 60}, seed + 6);
    return random.around(0.72, 0.1) - 0.27 * lateWood - 0.15 * pores + 0.22 * figure + 0.08 * fibre;
}

}  // namespace

Mask grain(double pixels, Seed seed) {
    return [=](Spot spot) {
        // Measured in pixels and not in lengths, so the grain stays as fine on a larger canvas.
        // The turn keeps the noise's lattice from lining up with the rows of pixels.
        const Point point = relativeTo(direction(31), {spot.column + 0.5, spot.row + 0.5}) / pixels;
        return saturate(0.5 + 0.5 * smoothNoise(point, seed) + 0.2 * smoothNoise(point / 2.3, ~seed));
    };
}

Mask speckle(double density, Seed seed) {
    return [=](Spot spot) {
        const double draw = whiteNoise(spot.column, spot.row, seed);
        // With a density of 0.1, a draw of 0.08 gives floor(1 + 4 * 0.64) / 4 = 0.75. The ratio
        // stays below 1, so the result can't pass 1, and squaring it favours the faint levels.
        return draw < density ? std::floor(1 + 4 * square(draw / density)) / 4 : 0;
    };
}

Mask dust(const Dust& style) {
    return Mask::drawn([=](Raster<float>& raster) {
        // Specks and hairs share this generator, so changing the number of specks moves the hairs
        // too.
        Random random(style.seed);
        for (int speck = 0; speck < style.specks; ++speck) {
            drawSpeck(raster, style.size, random);
        }
        for (int hair = 0; hair < style.hairs; ++hair) {
            const Thread thread{.middle = raster.frame.position(random.place()),
                                .degrees = random.between(0, 360),
                                .length = style.size * random.between(2, 9),
                                .width = style.size * random.between(0.1, 0.17),
                                .strength = random.between(0.6, 1),
                                .bend = random.around(0, 160),
                                .curl = 130};
            drawThread(raster, thread, random.seed());
        }
    });
}

Mask scratches(const Scratches& style) {
    return Mask::drawn([=](Raster<float>& raster) {
        Random random(style.seed);
        for (int scratch = 0; scratch < style.count; ++scratch) {
            const Thread thread{.middle = raster.frame.position(random.place()),
                                .degrees = random.around(style.degrees, style.spread),
                                .length = style.length * random.between(0.15, 1),
                                .width = style.width * random.skewed(0.35, 1),
                                .strength = random.between(0.35, 1),
                                .bend = random.around(0, style.bend),
                                .curl = 0.7,
                                .breaks = 0.9};
            drawThread(raster, thread, random.seed());
        }
    });
}

Mask grunge(const Mask& amount, Seed seed) {
    // The amount shifts the noise by up to 0.2 either way across the thresholds below. Where both
    // noises are 0.5, an amount of 0 gives no grunge, 0.5 gives about 0.07 and 1 gives full
    // grunge.
    const Mask damp = noise({.size = 0.3, .octaves = 8, .roughness = 0.75, .seed = seed}) + 0.4 * (amount - 0.5);
    const Mask flakes = noise({.size = 0.03, .octaves = 4, .roughness = 0.8, .seed = seed + 1});
    return 0.45 * smoothstep(0.44, 0.68, damp) + 0.55 * smoothstep(0.53, 0.6, mix(damp, flakes, 0.45));
}

Mask paper(double tooth, Seed seed) {
    const Mask surface = noise({.size = 1.6 * tooth, .octaves = 3, .roughness = 0.45, .seed = seed});
    const Mask body = noise({.size = 0.15, .roughness = 0.75, .seed = seed + 1});
    // The depth grows with the tooth because larger bumps have gentler slopes, so the relief keeps
    // its contrast. Taking one set of fibres from another gives both light and dark ones and
    // hardly shifts the mean.
    return mix(emboss(surface, 0.7 * tooth), body, 0.35) + 0.2 * (fibres(0.06, seed + 2) - fibres(0.04, seed + 3));
}

Mask wood(const Wood& style) {
    return [style, axis = direction(style.degrees)](Spot spot) {
        const Point point = relativeTo(axis, spot.position()) / style.boardWidth;
        // floor() and not a cast, since y can be negative once the boards are turned: -0.3 is
        // board -1 at 0.7 across.
        const double board = std::floor(point.y);
        const double across = point.y - board;
        const double toJoint = std::min(across, 1 - across);
        // Black within 0.002 of a joint, then rising steeply to 0.016 and gently to 0.08, in
        // widths of a board. At 0.009 it is about 0.5 * 0.855 = 0.43.
        const double bevel = smoothstep(0.002, 0.016, toJoint) * mix(0.85, 1, smoothstep(0, 0.08, toJoint));
        return saturate(bevel * boardAt({point.x, across}, style.rings, hash(int(board), 0, style.seed)));
    };
}

}  // namespace ozve::painter
