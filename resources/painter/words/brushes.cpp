/*
 * Makes brush strokes, splashes and watercolour washes as masks. A stroke turns its path into
 * evenly spaced stations, pulls each bristle along them on an enlarged raster and shrinks the
 * result. A blot draws a ragged body and then its drops, while a wash is put together from
 * operations on whole masks. The drawing functions capture copies of their arguments, and the
 * irregularities come from the seed, with offsets that keep the noises apart.
 */
#include "resources/painter/words/brushes.h"

#include "resources/painter/words/fields.h"

namespace ozve::painter {
namespace {

constexpr int kBristles = 220;
// How many fine pixels a brush should span while its bristles are drawn, as far as the cap on the
// enlargement allows.
constexpr int kLeastPixelsAcross = 160;

// Where the middle of the brush is, at close and even steps.
struct Station {
    Point position;
    Point across;
    double travelled;  // in widths of the brush
};

std::vector<Station> stationsAlong(const Path& course, double width) {
    constexpr double kStep = 0.03;
    std::vector<Station> stations;
    double travelled = 0;
    for (size_t i = 1; i < course.size(); ++i) {
        const double run = length(course[i] - course[i - 1]) / width;
        // Chords around the two ends of the piece. Mixing them turns the brush gradually instead
        // of with a jerk at each corner.
        const Point headingBefore = course[i] - course[i < 2 ? 0 : i - 2];
        const Point headingAfter = course[std::min(i + 1, course.size() - 1)] - course[i - 1];
        // Counting from the stations so far keeps the step even across pieces: after 0, 0.03, 0.06
        // and 0.09 in a piece 0.1 long, the next one starts at 0.12. A piece of no length adds
        // nothing, so `run` is never 0 in the division.
        for (double next; (next = double(stations.size()) * kStep) < travelled + run;) {
            const double share = (next - travelled) / run;
            const Point heading = mix(headingBefore, headingAfter, share);
            // Where the course doubles back there may be no heading; the bristles then meet in the
            // middle.
            const Point across = length(heading) > 0 ? perpendicular(heading) / length(heading) : Point{0, 0};
            stations.push_back({mix(course[i - 1], course[i], share), across, next});
        }
        travelled += run;
    }
    return stations;
}

// `side` runs from -1 to 1 across the brush. Neighbours cling together, so they run dry in clumps.
void drawBristle(Raster<float>& raster, const std::vector<Station>& stations, const Brush& brush, double side,
                 Random& random) {
    // Needs two stations or more, so that the total is above 0.
    const double total = stations.back().travelled;
    const double clump = fractalNoise({side * 5, 0.5}, brush.seed, 3, 0.7);
    // Bristles at the edge touch down later, by up to 0.3 widths, and below they also run dry
    // sooner.
    const double start = 0.3 * std::pow(std::abs(side), 3) + 0.2 * clump + random.between(0.05, 0.12);
    const double stamina = random.around(0, 0.16) - 0.45 * std::pow(std::abs(side), 6);
    const double strength = random.between(0.8, 1.1) + 0.3 * clump;
    const double thickness = brush.width * random.between(0.008, 0.022);

    Point last{};
    for (const Station& station : stations) {
        const double done = station.travelled / total;
        // The brush spreads to full width over the first fifth and narrows towards 0.8 at the end,
        // apart from the noise.
        const double pressure = mix(0.85, 1, smoothstep(0, 0.2, done)) - 0.2 * square(done) +
                                0.1 * fractalNoise({station.travelled * 0.8, side}, brush.seed + 1, 3);
        const Point position = station.position + station.across * (side * pressure * brush.width / 2);
        const double streaks = fractalNoise({station.travelled * 0.45, side * 7}, brush.seed + 2, 2, 0.7);
        const double tooth = smoothNoise(position * (45 / brush.width), brush.seed + 3);
        // The supply of paint. At the default dryness it starts at 1.04 and is used up by the end,
        // where only streaks, grain and stamina can still leave a mark.
        const double paint = mix(1.5, 0.35, brush.dryness) * (1 - done * done) - 0.55 * smoothstep(0.8, 1, done) +
                             stamina + 0.8 * streaks + 0.22 * tooth;
        // The first station, at 0, never passes this test, so the initial `last` is never drawn
        // from.
        if (station.travelled > std::max(start, 0.0) && paint > 0) {
            drawLine(raster, last, position, thickness * mix(0.4, 1, saturate(paint * 2)),
                     saturate(strength) * smoothstep(-0.1, 0.3, paint));
        }
        // Moves on even when the bristle is dry; otherwise the next mark would bridge the gap.
        last = position;
    }
}

void drawBlotBody(Raster<float>& raster, const Blot& style) {
    const Point centre = raster.frame.position(style.at);
    raster.forEachNear(centre, centre, style.radius, [&](Spot spot, float& value) {
        const Point offset = spot.offsetFrom(style.at) / style.radius;
        const double distance = length(offset);
        const Point outward = offset / std::max(distance, 0.01);
        const double lobes = fractalNoise(offset * 2, style.seed, 6, 0.62);
        const double fingers = square(std::max(fractalNoise(outward * 5 + offset, style.seed + 1, 2), 0.0));
        // At raggedness 0 this is a plain circle of 0.85 radii. More raggedness shrinks the core
        // and lets the noise shape the edge.
        const double rim = mix(0.85, 0.55, style.raggedness) + style.raggedness * (0.65 * lobes + 1.3 * fingers);
        const double limit = 1 - spot.frame.pixel() / style.radius;
        // Bends long fingers back so that they stay within 0.95 radii: a rim of 1.2 becomes 1.2 -
        // 0.25 = 0.95.
        const double bounded = rim - square(std::max(rim - 0.7, 0.0));
        // Replaces the value instead of adding to it, so the body has to come before the drops.
        value = float(spot.coverage((distance - std::min(bounded, limit)) * style.radius));
    });
}

void drawDrops(Raster<float>& raster, const Blot& style) {
    const Point centre = raster.frame.position(style.at);
    Random random(style.seed);
    for (int drop = 0; drop < style.drops; ++drop) {
        const Point outward = direction(random.between(0, 360));
        const double width = style.radius * random.skewed(0.008, 0.06);
        // Taking off the drop's width and a pixel keeps its far end inside the radius.
        const double flight = (style.radius - width - raster.frame.pixel()) * random.between(0.65, 1);
        const double smear = width * random.skewed(0, 1);
        drawLine(raster, centre + outward * (flight - smear), centre + outward * flight, width);
    }
}

}  // namespace

Mask stroke(const Path& path, const Brush& brush) {
    return Mask::drawn([=](Raster<float>& raster) {
        const std::vector<Station> stations = stationsAlong(smooth(raster.frame.positions(path)), brush.width);
        // A path without length paints nothing.
        if (stations.size() < 2) return;
        // Bristles are finer than the pixels of a small canvas, and would never add up to solid paint there.
        const int scale = std::min(int(std::ceil(kLeastPixelsAcross * raster.frame.pixel() / brush.width)), 4);
        // A brush 150 pixels wide gets scale 2, since 160 / 150 rounds up; one 20 pixels wide
        // would need 8 and gets 4.
        Raster<float> fine({raster.frame.width * scale, raster.frame.height * scale});
        Random random(brush.seed);
        for (int bristle = 0; bristle < kBristles; ++bristle) {
            drawBristle(fine, stations, brush, 2 * (bristle + 0.5) / kBristles - 1, random);
        }
        raster = fine.shrunk(scale);
    });
}

Mask blot(const Blot& style) {
    return Mask::drawn([=](Raster<float>& raster) {
        drawBlotBody(raster, style);
        drawDrops(raster, style);
    });
}

Mask wash(const Mask& figure, Seed seed) {
    const Mask wet = warp(figure, 0.025, 0.09, seed);
    // The edges are reversed: deep inside, where the blur is 1, this gives 0, and it rises towards
    // the outline. The two blurs add a thin line and a wider fringe.
    const Mask rim = smoothstep(1, 0.4, blur(wet, 0.006)) + smoothstep(1, 0.4, blur(wet, 0.03));
    const Mask pools = warp(noise({.size = 0.35, .seed = seed + 1}), 0.08, 0.15, seed + 2);
    const Mask granules = noise({.size = 0.008, .octaves = 2, .seed = seed + 3});
    // Multiplying by `wet` keeps everything outside the figure at exactly 0.
    return wet * (mix(0.15, 0.8, pools) + 0.2 * rim) * mix(0.88, 1.12, granules);
}

}  // namespace ozve::painter
