/*
 * Paints stray light by adding up amounts on a film and developing it once. exposure() makes a new
 * film for each rendering, lets a word's draw function put its light there, and passes each pixel
 * through exposed() for its colour and alpha. Because the sum comes before that curve, overlapping
 * lights burn out together instead of blending as separate paints. Where a word scatters things,
 * its generator starts from the style's seed in each rendering, so the order of the random draws
 * is part of the picture.
 */
#include "resources/painter/words/lights.h"

#include "resources/painter/words/fields.h"
#include "resources/painter/words/shapes.h"

namespace ozve::painter {
namespace {

// Each layer of the film saturates on its own, and takes a little of the light meant for the others.
Colour exposed(Light light) {
    // Light {1, 0.2, 0} gets a spill of 0.0144 and levels of about {0.80, 0.29, 0.02}. Ten times
    // as much gives about {1.00, 0.97, 0.21}, so a strong orange turns yellow.
    const double spill = 0.012 * (light.r + light.g + light.b);
    const auto level = [&](double amount) { return 1 - std::exp(-1.6 * std::max(amount + spill, 0.0)); };
    const Colour colour{level(light.r), level(light.g), level(light.b)};
    const double alpha = std::max({colour.r, colour.g, colour.b});
    // Alpha carries the brightness and the colour is scaled until its brightest channel is 1, so
    // their product gives the levels back. Light too faint for one step of alpha leaves here,
    // before it could divide by zero.
    if (toByte(alpha) == 0) return kClear;
    return {colour.r / alpha, colour.g / alpha, colour.b / alpha, alpha};
}

// The Paint for the light that draw(Raster<Light>&) adds up.
template <class Draw>
Paint exposure(Draw draw) {
    return Paint::drawn([=](Raster<Colour>& raster) {
        Raster<Light> film(raster.frame);
        draw(film);
        raster.forEach([&](Spot spot, Colour& colour) { colour = exposed(film[spot]); });
    });
}

// The image of the iris that a point of light out of focus leaves.
struct Iris {
    Point position;
    double radius;
    int blades;
    double softness;  // as a share of the radius
    Light light;
};

void addIris(Raster<Light>& film, const Iris& iris) {
    const Point axis = direction(15);
    const double softness = iris.softness * iris.radius;
    film.forEachNear(iris.position, iris.position, 1.1 * iris.radius + softness, [&](Spot spot, Light& light) {
        const Point offset = spot.position() - iris.position;
        double distance = length(offset) - iris.radius;
        // The blades are curved, so the polygon is a little rounded.
        if (iris.blades > 2)
            distance = mix(distance, distanceToRegularPolygon(offset, iris.radius, iris.blades, axis), 0.8);
        // A round iris is flat at 0.75 out to 0.7 of its radius, then climbs to 1.2 at the edge.
        const double rim = smoothstep(-0.3 * iris.radius, 0, distance);
        light += iris.light * (spot.coverage(distance, softness) * (0.75 + 0.45 * rim * rim));
    });
}

// The glare and its rays, at an offset that is measured in the flare's size.
Light glareAt(Point offset, const Flare& style) {
    const double distance = length(offset);
    const Point outward = offset / std::max(distance, 1e-6);
    const double core = 9 * bell(distance / 0.09) + 1.1 * std::exp(-distance / 0.28) + 0.24 * std::exp(-distance / 1.1);

    // Sampled on the unit circle, the noise depends on direction alone, which draws it out into
    // rays, and it meets itself without a seam.
    const double fine = square(saturate(0.45 + fractalNoise(outward * 7, style.seed, 3, 0.8)));
    // An odd number of blades gives twice as many spikes: 5 give 10, while 6 give 6.
    const int points = style.blades % 2 ? 2 * style.blades : style.blades;
    const double turn = std::atan2(offset.y, offset.x) - 0.3;
    // The arc length to the nearest spike. Without blades it is a constant 1, far outside a
    // spike's width of about 0.01 near the centre, so none shows.
    const double aside = points > 0 ? distance * std::remainder(turn, 2 * std::numbers::pi / points) : 1;
    const double spike = bell(aside / (0.008 + 0.014 * distance)) * (0.8 + smoothNoise(outward * 2, style.seed + 1));
    const double rays = 1.5 * fine * std::exp(-distance / 0.3) + 1.3 * spike * std::exp(-distance / 0.36);

    const double bar =
        std::exp(-std::abs(offset.x) / 1.1) * (1.6 * bell(offset.y / 0.014) + 0.4 * bell(offset.y / 0.07));
    return lightOf(style.colour) * (core + style.rays * rays) + lightOf(rgb(0x78A8FF)) * (style.bar * bar);
}

// Red bends least, so it lies outermost.
Light haloAt(Point offset, const Flare& style) {
    const double distance = length(offset);
    const Point outward = offset / std::max(distance, 1e-6);
    const double patches = saturate(0.55 + 0.7 * smoothNoise(outward * 0.9, style.seed + 2)) *
                           (1 + 0.5 * smoothNoise(outward * 22, style.seed + 3));
    const auto band = [&](double radius) { return float(bell((distance - radius) / 0.055)); };
    return Light{band(1), 0.7f * band(0.945), 0.8f * band(0.89)} * (0.11 * style.halo * patches);
}

void addGhosts(Raster<Light>& film, const Flare& style) {
    const Ramp coatings{rgb(0xFFA060), rgb(0xB8FF90), rgb(0x70D8FF), rgb(0xC890FF), rgb(0xFF9070)};
    const Point sun = film.frame.position(style.at);
    const Point centre = film.frame.position(kCentre);
    Random random(style.seed);
    for (int ghost = 0; ghost < style.ghosts; ++ghost) {
        // Each ghost has its own share of the line, so they scatter without all bunching. 0 would
        // be the sun, 1 the centre and 2 the sun's mirror image: ghost 4 of 9 with a draw of 0.5
        // lies at 1.35, just past the centre.
        const double along = mix(0.4, 2.3, (ghost + random.between(0, 1)) / style.ghosts);
        const double size = mix(0.04, 0.2 + 0.15 * along, square(random.between(0, 1)));
        const Light tint = mix(lightOf(coatings(random.between(0, 1))), lightOf(style.colour), 0.25);
        // The same light spread wider is fainter.
        addIris(film, {mix(sun, centre, along), size * style.size, style.blades, random.skewed(0.08, 0.6),
                       tint * (0.05 + 0.012 / size)});
    }
}

// `side` runs from -1 to 1 across the streak.
Raster<float> strandAlong(Frame frame, const Path& course, const Streak& style, double side, Random& random) {
    const Seed seed = random.seed();
    const double start = random.between(0, 0.25);
    const double end = random.between(0.75, 1);
    const double width = style.width * random.skewed(0.02, 0.12);
    Raster<float> strand(frame);
    Point last{};
    for (size_t i = 1; i < course.size(); ++i) {
        const Point heading = course[i] - course[i - 1];
        if (length(heading) == 0) continue;
        const double done = double(i) / double(course.size());
        // The first noise uses the style's seed, so the strands spread and narrow as one bundle;
        // the second uses the strand's own, so each also strays by itself.
        const double drift =
            side * (0.8 + 0.6 * smoothNoise({done * 2, 0.5}, style.seed)) + 0.35 * smoothNoise({done * 2.5, 0.5}, seed);
        const Point next = course[i] + perpendicular(heading) * (drift * style.width / 2 / length(heading));
        // Rises over 0.3 of the course after the start and falls over 0.3 before the end. With a
        // start of 0.25 and an end of 0.75 the two overlap between 0.45 and 0.55, and the strand
        // stays short of full strength.
        const double swell = smoothstep(start, start + 0.3, done) * smoothstep(end, end - 0.3, done);
        if (i > 1) drawLine(strand, last, next, width, swell * (0.7 + 0.5 * smoothNoise({done * 4, 9.5}, seed)));
        last = next;
    }
    return strand;
}

}  // namespace

Paint shine(const Mask& strength, Colour colour) {
    return exposure([=](Raster<Light>& film) {
        const Raster<float> amounts = strength.render(film.frame);
        film.forEach([&](Spot spot, Light& light) { light = lightOf(colour) * amounts[spot]; });
    });
}

Paint leak(const Leak& style) {
    const Mask distance = [style, axis = direction(style.degrees)](Spot spot) {
        const Point offset = relativeTo(axis, spot.offsetFrom(style.at)) / style.reach;
        return length({offset.x / style.stretch, offset.y});
    };
    const Mask billows = noise({.size = 1.3 * style.reach, .octaves = 2, .roughness = 0.35, .seed = style.seed});
    const Mask bands = noise({.size = 0.45 * style.reach,
                              .octaves = 3,
                              .roughness = 0.4,
                              .stretch = 14,
                              .degrees = style.degrees,
                              .seed = style.seed + 1});
    // Both noises lie about 0.5, so their sum less 1 lies about 0 and the leak roughly keeps its
    // size. With an unevenness of 0.5, noises of 0.7 and 0.6 multiply the distance by 1.15, which
    // dims the spot.
    const Mask uneven = distance * (1 + style.unevenness * (billows + bands - 1));
    const auto falloff = [](double away) { return 0.85 * bell(away / 0.3) + 0.15 * bell(away / 0.68); };
    return shine(style.strength * map(uneven, falloff), style.colour);
}

Paint flare(const Flare& style) {
    return exposure([=](Raster<Light>& film) {
        // This pass assigns, so it has to come before the ghosts, which add to it. The strength
        // comes last and scales the whole sum.
        film.forEach([&](Spot spot, Light& light) {
            const Point offset = spot.offsetFrom(style.at) / style.size;
            light = glareAt(offset, style) + haloAt(offset, style);
        });
        addGhosts(film, style);
        film.forEach([&](Spot, Light& light) { light = light * style.strength; });
    });
}

Paint streak(const Path& path, const Streak& style) {
    return exposure([=](Raster<Light>& film) {
        // Smoothed twice, for steps so short that a strand brightens without any showing.
        const Path course = smooth(smooth(film.frame.positions(path)));
        Random random(style.seed);
        for (int strand = 0; strand < style.strands; ++strand) {
            const double share = (strand + 0.5) / style.strands;
            const Raster<float> trace = strandAlong(film.frame, course, style, 2 * share - 1, random);
            // Holds the trace by reference, so it has to be rendered before this turn of the loop
            // ends. The three uses of it below copy the finished strand; drawing it anew for each
            // would take further random numbers and give different strands.
            const Mask core = Mask::drawn([&](Raster<float>& raster) { raster = trace; });
            const Mask lit = 1.2 * core + 2 * blur(core, style.width / 12) + 3 * blur(core, style.width / 1.8);
            const Raster<float> amounts = lit.render(film.frame);
            const Light tint = lightOf(style.colours(share)) * (style.strength * random.between(0.4, 1.4));
            film.forEach([&](Spot spot, Light& light) { light += tint * amounts[spot]; });
        }
    });
}

Paint bokeh(const Bokeh& style) {
    return exposure([=](Raster<Light>& film) {
        const Raster<float> chances = style.where.render(film.frame);
        Random random(style.seed);
        for (int point = 0; point < style.count; ++point) {
            const Light tint = lightOf(style.colours(random.between(0, 1))) * style.strength;
            const Iris iris{film.frame.position(random.place()), style.radius * random.between(0.3, 1), style.blades,
                            random.skewed(0.05, 0.7), tint * random.skewed(0.07, 0.8)};
            // The disc's own numbers are drawn before this test, so a rejected point uses them up
            // as well. The chance is read at its centre alone.
            if (!random.chance(chances.interpolated(iris.position))) continue;
            addIris(film, iris);
            // The haze that any bright point spreads round itself.
            addIris(film, {iris.position, 1.5 * iris.radius, 0, 2, iris.light * 0.1});
        }
    });
}

}  // namespace ozve::painter
