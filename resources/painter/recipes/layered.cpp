// The textures of the layered and paint looks, declared in <ozve/resources/layered.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

// Tables: strips of curves, and functions of a row and a column.

using Levels = std::vector<double>;

// A curve through levels of 0 to 255 at even steps.
Curve curveThrough(const Levels& levels) {
    // Level i of n lands at x = i / (n - 1), so five levels sit at 0, 0.25, 0.5, 0.75 and 1. At
    // least two levels are needed, since a single one would divide 0 by 0.
    Path points;
    for (const double level : levels) {
        // The size is read before the point is added, so it is the index of the current level. In
        // {14, 66, 132, 198, 246} the third level, 132, becomes the point (0.5, 0.518).
        points.push_back({double(points.size()) / double(levels.size() - 1), level / 255});
    }
    return Curve(points);
}

// One curve for each channel. The constructor takes plain lists of levels, which lets the callers
// of strips write a set as three nested braces.
struct Curves {
    Curve red, green, blue;

    Curves(const Levels& r, const Levels& g, const Levels& b)
        : red(curveThrough(r)), green(curveThrough(g)), blue(curveThrough(b)) {}

    // The same level goes through all three curves, so a grey input comes out tinted wherever the
    // curves differ.
    Colour operator()(double level) const { return {red(level), green(level), blue(level)}; }
};

// The rows of the canvas take the curves in turn.
void strips(Canvas& canvas, const std::vector<Curves>& rows) {
    // The modulo lets one set serve a canvas of any height, while five sets on five rows give each
    // row its own. The list must not be empty. Dividing by 255 suits a canvas 256 wide, where the
    // last column reads exactly 1. The lambda copies the sets, so it does not lean on the
    // parameter.
    canvas.set([=](Spot spot) { return rows[spot.row % rows.size()](spot.column / 255.0); });
}

// entry(level, column), both from 0 to 1.
void table(Canvas& canvas, const std::function<Colour(double, double)>& entry) {
    // Both divisors are fixed, so the canvas has to be 256 by 256 for the last row and column to
    // reach 1. The row gives the first argument and the column the second; a table painted the
    // other way round would be read transposed.
    canvas.set([=](Spot spot) { return entry(spot.row / 255.0, spot.column / 255.0); });
}

void icyCurves(Canvas& canvas) {
    // A single set, which the modulo in strips repeats on all three rows of the texture.
    strips(canvas, {{{14, 66, 132, 198, 246}, {20, 76, 142, 204, 252}, {36, 96, 160, 214, 255}}});
}

void metallicCurves(Canvas& canvas) {
    // Five sets for a texture five rows high, in row order. The height in layeredRecipes has to
    // follow the number of sets: with fewer rows the last sets would be dropped, with more the
    // first would come round again.
    strips(canvas, {{{12, 62, 140, 210, 250}, {4, 54, 132, 206, 250}, {14, 58, 122, 186, 232}},
                    {{0, 76, 148, 208, 255}, {0, 74, 146, 206, 255}, {0, 72, 142, 202, 255}},
                    {{0, 50, 128, 206, 255}, {0, 50, 128, 206, 255}, {0, 52, 128, 204, 255}},
                    {{6, 70, 138, 200, 255}, {0, 62, 130, 196, 254}, {8, 56, 114, 178, 240}},
                    {{16, 66, 136, 204, 252}, {8, 62, 134, 204, 252}, {16, 64, 128, 194, 244}}});
}

void burntFade(Canvas& canvas) {
    strips(canvas, {{{40, 92, 148, 204, 252}, {6, 62, 128, 192, 244}, {44, 78, 124, 176, 222}}});
}

void burntFinish(Canvas& canvas) {
    strips(canvas, {{{8, 68, 140, 204, 255}, {0, 60, 130, 198, 250}, {8, 62, 126, 190, 244}}});
}

void hardCurves(Canvas& canvas) {
    strips(canvas, {{{0, 40, 138, 222, 255}, {0, 40, 136, 220, 255}, {0, 36, 126, 212, 255}}});
}

void sunnedCurves(Canvas& canvas) {
    strips(canvas, {{{22, 82, 148, 206, 250}, {14, 76, 142, 200, 246}, {22, 72, 128, 184, 228}}});
}

// Soft light by the column: it leaves black and white as they are.
void lightBlend(Canvas& canvas) {
    // The term level * (1 - level) is 0 at both ends and largest in the middle. A level of 0.5
    // becomes 0.75 under light 1, stays 0.5 under light 0.5 and falls to 0.25 under light 0. At
    // the extremes the formula is 1 - (1 - level)² and level², so the result stays within 0 to 1.
    table(canvas, [](double level, double light) { return grey(level + (2 * light - 1) * level * (1 - level)); });
}

// Screens orange in at the centre, and multiplies purple in at the edge.
void burn(Canvas& canvas) {
    table(canvas, [](double level, double distance) {
        // The edges are given in descending order, so the orange is at its full 0.4 at distance 0
        // and gone from 0.8 outwards.
        const Colour heart = blend(grey(level), rgb(0xB05810, 0.4 * smoothstep(0.8, 0, distance)), Blend::screen);
        // The purple starts at 0.2, before the orange has ended, so the two tints overlap in
        // between. Its upper edge of 1.1 lies past the last column: at distance 1 the strength is
        // about 0.435, not the full 0.45.
        return blend(heart, rgb(0xA07098, 0.45 * smoothstep(0.2, 1.1, distance)), Blend::multiply);
    });
}

void darkEdges(Canvas& canvas) {
    table(canvas, [](double level, double distance) {
        // Nothing changes up to a distance of 0.25. The upper edge of 1.05 is just past the table,
        // so edge is about 0.99 in the last column.
        const double edge = smoothstep(0.25, 1.05, distance);
        // The power darkens the middle tones but keeps black and white; the factor then pulls
        // white down as well. In the last column a level of 0.5 comes out near 0.34, and white
        // near 0.86.
        return grey(std::pow(level, 1 + 0.35 * edge) * (1 - 0.14 * edge));
    });
}

// Red-brown shadows and creamy lights.
void splitToning(Canvas& canvas) {
    table(canvas, [](double level, double luma) {
        // The row is the level to be toned and the column the luma that picks the tint: the first
        // colour at luma 0, the second at 1, and a blend between. Keeping the two apart lets one
        // luma choose the tint for several channel levels.
        return blend(grey(level), mix(rgb(0x987878), rgb(0x8C8468), luma), Blend::softLight);
    });
}

// Light, for overlay and soft light.

void pool(Canvas& canvas, Point centre, const Ramp& outwards) {
    // The oval's distance from the centre is the position in the ramp, so the first colour lies at
    // the centre and the later ones follow outwards. Callers differ just in centre and colours.
    canvas.paint(shade(oval(centre, {0.75, 0.75}), outwards));
}

// Its look reads it upside down.
void icyLight(Canvas& canvas) {
    // The centre lies a little below the middle, at 0.56, so once the picture is turned upside
    // down the light sits a little above it, at 0.44.
    pool(canvas, {0.5, 0.56}, {rgb(0xA8B8C8), rgb(0x90A0B4), rgb(0x606C88), rgb(0x303854)});
}
void burntLight(Canvas& canvas) { pool(canvas, kCentre, {rgb(0xC8A070), rgb(0xB08C6C), rgb(0x806470), rgb(0x584060)}); }
void toyLens(Canvas& canvas) { pool(canvas, kCentre, {rgb(0xA8A490), rgb(0x9C9888), rgb(0x606468), rgb(0x101820)}); }
void ageing(Canvas& canvas) { pool(canvas, kCentre, {rgb(0x908C84), rgb(0x8C847C), rgb(0x7C6C60), rgb(0x584030)}); }
void softGlow(Canvas& canvas) {
    pool(canvas, {0.4, 0.3}, {rgb(0xC0B098), rgb(0xA09488), rgb(0x807C80), rgb(0x686C7C)});
}

void sheen(Canvas& canvas) {
    // The ramp runs from corner to corner and is dark at both ends, with its lightest colour in
    // the middle, which puts a bright band across the other diagonal.
    canvas.paint(
        shade(linear({0, 0}, {1, 1}), {rgb(0x604010), rgb(0xE0B050), rgb(0xFFE8A0), rgb(0xB07828), rgb(0x402808)}));
}

void duskToning(Canvas& canvas) {
    canvas.paint(shade(linear({0.3, 0}, {0.7, 1}), {rgb(0x7C6C90), rgb(0x686078), rgb(0x40586C)}));
}

// Veils, which their looks lay by alpha.

void amberGlow(Canvas& canvas) { canvas.paint(rgb(0xD08858), 0.55 * smoothstep(1, 0, radial({0.4, 0.35}, 0.8))); }
// The cover never drops below 0.15, so the middle is tinted too; it rises towards 0.75 at the
// outer edge of the vignette.
void nightShade(Canvas& canvas) { canvas.paint(rgb(0x100830), 0.15 + 0.6 * vignette(0.2, 1.1)); }

void fog(Canvas& canvas) {
    // The colour is laid over the whole canvas first, and the alpha is then set on its own. The
    // cover is 0.9 at the left edge, around y = 0.3, and settles at 0.2 outside the oval.
    canvas.paint(shade(linear({0, 0.3}, {1, 0.7}), {rgb(0xF0A868), rgb(0x907858), rgb(0x587068)}));
    canvas.setAlpha(0.2 + 0.7 * smoothstep(1, 0, oval({0, 0.3}, {0.6, 0.9})));
}

// Lights, for screen.

// Colour under faint alpha is dear to store, so the largest are kept on black.
void warmFlare(Canvas& canvas) {
    // Screening over black gives back the flare's own colours, now on an opaque ground, so the
    // black has to come first. Posterising comes last because it works on the blended picture.
    canvas.paint(kBlack);
    canvas.paint(flare({.at = {0.2, 0.2}, .size = 0.45, .halo = 0.6, .seed = 7}), Blend::screen);
    canvas.posterise(2);
}

void coolFlare(Canvas& canvas) {
    // Built in the same order as warmFlare: black, then screen, then posterise. The separate seed
    // keeps the two flares from sharing their random detail.
    canvas.paint(kBlack);
    canvas.paint(
        flare({.at = {0.82, 0.28}, .size = 0.35, .colour = rgb(0xB0C8FF), .halo = 0, .bar = 1, .blades = 0, .seed = 8}),
        Blend::screen);
    canvas.posterise(2);
}

void aurora(Canvas& canvas) {
    // Paints one curtain straight onto the canvas, which the lambda holds by reference. The line
    // of the hem starts at hem on the left edge and moves by slope across the width.
    const auto curtain = [&](double hem, double slope, Colour low, Colour high, Seed seed) {
        // 0 at the curtain's hem, and rising upwards.
        const Mask height = [=](Spot spot) {
            const Point at = spot.place();
            // Since y grows downwards, subtracting it makes the height positive above the hem. The
            // seed shifts both waves, so the curtains ripple differently. For the first curtain at
            // x = 0.5 the hem is 0.42 - 0.1 - 0.014 - 0.018, about 0.288, so a spot at y = 0.2 has
            // a height near 0.088.
            return hem + slope * at.x + 0.05 * std::sin(8 * at.x + 2 * seed) + 0.02 * std::sin(19 * at.x + seed) - at.y;
        };
        // Fine noise drawn out 25 times at 84 degrees, which is almost upright, gives the streaks
        // of the curtain.
        const Mask rays = noise({.size = 0.03, .octaves = 2, .stretch = 25, .degrees = 84, .seed = seed});
        const Mask folds = smoothstep(0.2, 0.7, noise({.octaves = 2, .seed = seed}));
        // The light comes up quickly just below the hem, from 0 at -0.05 to 1 at 0.015, then fades
        // slowly and is gone at 0.4. That gives a crisp lower edge and a soft top.
        const Mask fall = map(height, Curve{{-0.05, 0}, {0.015, 1}, {0.12, 0.5}, {0.4, 0}});
        // Multiplying the height by 4 uses up the ramp over the first 0.25 above the hem. The
        // floors of 0.3 and 0.35 keep the gaps between rays and folds faintly lit instead of
        // cutting the curtain into pieces.
        canvas.paint(shade(4 * height, {low, high}), fall * (0.3 + rays) * mix(0.35, 0.9, folds), Blend::screen);
    };
    canvas.paint(kBlack);
    // The blue is strongest at the top and fades to the black below at the bottom edge.
    canvas.paint(rgb(0x102848), linear({0.5, 1}, {0.5, 0}));
    // Before the waves, this hem climbs from 0.42 on the left to 0.22 on the right, while the next
    // one sinks from 0.14 to 0.24. They cross near the right side, where screen adds their light
    // together.
    curtain(0.42, -0.2, rgb(0x30F090), rgb(0x9040E0), 1);
    curtain(0.14, 0.1, rgb(0x20B0C0), rgb(0xD040B0), 2);
    canvas.posterise(2);
}

void risingLights(Canvas& canvas) {
    // The ramp has reached black by (0.7, 0.35), so the glow stays in the lower part. The lights
    // are placed by a mask that is 0 at y = 0.55 and 1 at the bottom edge, which crowds them into
    // the same part.
    canvas.paint(shade(linear({0.2, 1}, {0.7, 0.35}), {rgb(0x802868), rgb(0x281850), kBlack}));
    canvas.paint(bokeh({.count = 110,
                        .radius = 0.06,
                        .colours = {rgb(0xFF50A0), rgb(0x9060FF), rgb(0x50C0FF)},
                        .where = linear({0.5, 0.55}, {0.5, 1}),
                        .strength = 0.7,
                        .seed = 5}),
                 Blend::screen);
    canvas.posterise(2);
}

void washes(Canvas& canvas) {
    // The wash is cut into steps before it is used as cover, which keeps the number of different
    // colours down. Screen makes overlapping pours lighter, whatever their order.
    const auto pour = [&](Colour colour, Point at, double radius, Seed seed) {
        canvas.paint(colour, quantise(wash(disc(at, radius), seed), 24), Blend::screen);
    };
    // A dark opaque ground, on which the screened colours can still show their hue. The last pour
    // is centred at y = 0.02, so much of it falls beyond the top edge.
    canvas.paint(rgb(0x283040));
    pour(rgb(0x2890E0), {0.15, 0.3}, 0.4, 1);
    pour(rgb(0xF04880), {0.9, 0.4}, 0.34, 2);
    pour(rgb(0xF0B030), {0.45, 0.78}, 0.34, 3);
    pour(rgb(0x30B890), {0.75, 0.02}, 0.25, 4);
}

// Surfaces, for multiply.

void coldPaper(Canvas& canvas) { canvas.paint(shade(quantise(paper(0.009), 8), {rgb(0xE0DACC), rgb(0xFFFFFC)})); }
void warmPaper(Canvas& canvas) { canvas.paint(shade(quantise(paper(0.011, 2), 8), {rgb(0xFFD6BC), rgb(0xFFF0DE)})); }

void boards(Canvas& canvas) {
    canvas.paint(
        shade(quantise(wood({.boardWidth = 0.2, .seed = 2}), 14), {rgb(0x402410), rgb(0xC08C58), rgb(0xFFE4B8)}));
}

void stains(Canvas& canvas) {
    // The grunge grows from 0.08 in the middle to 0.63 at the corners. The larger of grunge and
    // scratches is taken, not their sum, so a scratch over a stain does not add to it.
    const Mask wear =
        max(grunge(0.08 + 0.55 * vignette(0.45, 1.05), 3), 0.6 * scratches({.count = 40, .spread = 20, .seed = 3}));
    // No wear gives the near-white end of the ramp, which hardly changes a picture under multiply;
    // full wear gives the dark brown.
    canvas.paint(shade(quantise(wear, 8), {rgb(0xFFF8EC), rgb(0x483828)}));
}

// Brushwork.

void brushTip(Canvas& canvas) { canvas.paint(kBlack, blot({.radius = 0.49, .raggedness = 0.3, .drops = 25})); }

void revealedPatches(Canvas& canvas) {
    // The strokes are added, so faint cover from two of them can count together: 0.2 and 0.2 make
    // 0.4, enough for a full patch below.
    const Mask patches = stroke({{0.14, 0.36}, {0.5, 0.27}, {0.9, 0.3}}, {.width = 0.26, .dryness = 0.15}) +
                         stroke({{0.88, 0.47}, {0.5, 0.5}, {0.08, 0.57}}, {.width = 0.28, .dryness = 0.15, .seed = 1}) +
                         stroke({{0.2, 0.74}, {0.55, 0.68}, {0.88, 0.68}}, {.width = 0.22, .dryness = 0.25, .seed = 2});
    // The descending edges turn the mask over and harden it: black where the sum is 0.4 or more,
    // white at 0.3 or less, and a narrow soft edge between.
    canvas.paint(shade(smoothstep(0.4, 0.3, patches)));
}

void paintedBand(Canvas& canvas) {
    // Two strokes, one from the left and one from the right, joined by the larger value so that
    // their overlap is no denser than either stroke.
    const Mask band =
        max(stroke({{0.08, 0.47}, {0.5, 0.42}, {0.95, 0.44}}, {.width = 0.26, .dryness = 0.1, .seed = 3}),
            stroke({{0.9, 0.58}, {0.5, 0.59}, {0.06, 0.63}}, {.width = 0.26, .dryness = 0.15, .seed = 4}));
    // Subtracting from 1 leaves a dark band on white. Unlike the patches above, the band keeps its
    // partial tones, in steps.
    canvas.paint(shade(quantise(1 - band, 8)));
}

// Each stroke has one flat colour, and only its alpha varies.
void scatterStrokes(Canvas& canvas, int columns, int rows, double width, double saturation) {
    // Collects the soft shape of all the strokes, which becomes the alpha at the end; colour and
    // cover are kept apart until then.
    Mask cover = 0;
    for (int i = 0; i < columns * rows; ++i) {
        // An offset of 0.05 whose direction turns by 137.5 degrees with each stroke: 0, 137.5,
        // 275, then 412.5, which is 52.5. Neighbours are thus pushed different ways, and the grid
        // does not show.
        const Point jitter = direction(137.5 * i) * 0.05;
        // The strokes fill the grid row by row, each starting from the centre of its cell. With 3
        // columns and 6 rows, stroke 5 has column 2 and row 1, so its middle is (0.833, 0.25)
        // before the jitter. The division i / columns must stay a whole-number one.
        const Point middle = Point{(i % columns + 0.5) / columns, (i / columns + 0.5) / rows} + jitter;
        // Half the length of a stroke, at an angle between -45 and -5 degrees. Two columns give
        // 0.31 to each side, 0.62 in all, against a cell width of 0.5, so neighbours overlap.
        const Point reach = direction(-25 + 20 * std::sin(2.4 * i)) * (0.62 / columns);
        // The middle point is moved sideways by a tenth of the reach, which bends the stroke
        // slightly.
        const Mask mark = stroke({middle - reach, middle + perpendicular(reach) * 0.1, middle + reach},
                                 {.width = width, .seed = Seed(i)});
        // The comparison turns the soft mark into 0 or 1, so a later stroke replaces the colour
        // beneath it instead of mixing with it at the edge. The hue moves on by 137.5 degrees:
        // stroke 5 gets 687.5 - 360 = 327.5.
        canvas.paint(hue(std::fmod(137.5 * i, 360), saturation), map(mark, [](double value) { return value > 0.06; }));
        cover = max(cover, mark);
    }
    // This has to follow the loop, since it puts the soft edges back as alpha, and painting with
    // full cover would undo it.
    canvas.setAlpha(quantise(cover, 8));
}

// Eight wide strokes here, and eighteen narrower, more saturated ones in the next.
void broadStrokes(Canvas& canvas) { scatterStrokes(canvas, 2, 4, 0.24, 0.6); }
void manyStrokes(Canvas& canvas) { scatterStrokes(canvas, 3, 6, 0.11, 0.75); }

// One black stroke whose shape lies in the alpha, cut into steps. It paints over what is already
// there, so several calls build up one picture.
void pull(Canvas& canvas, const Path& path, const Brush& brush) {
    canvas.paint(kBlack, quantise(stroke(path, brush), 16));
}

void sweep(Canvas& canvas) { pull(canvas, {{0.1, 0.57}, {0.5, 0.47}, {0.94, 0.45}}, {.width = 0.36, .dryness = 0.25}); }

void cross(Canvas& canvas) {
    // The two strokes cross near the middle. Separate seeds keep their bristles from matching.
    pull(canvas, {{0.2, 0.33}, {0.5, 0.5}, {0.85, 0.68}}, {.width = 0.2, .seed = 1});
    pull(canvas, {{0.8, 0.32}, {0.48, 0.49}, {0.15, 0.69}}, {.width = 0.2, .seed = 2});
}

void loop(Canvas& canvas) {
    // The path ends about 0.07 from where it began, less than the brush's width of 0.15, so the
    // stroke closes on itself.
    pull(canvas, {{0.55, 0.33}, {0.3, 0.38}, {0.24, 0.54}, {0.46, 0.67}, {0.73, 0.59}, {0.76, 0.43}, {0.62, 0.34}},
         {.width = 0.15, .seed = 3});
}

void hatching(Canvas& canvas) {
    for (const int i : {0, 1, 2}) {
        // Three parallel strokes 0.24 apart, rising to the right: the first runs from x = 0.16 to
        // 0.36, the last from 0.64 to 0.84. Their seeds are 4, 5 and 6, clear of the other brush
        // marks.
        pull(canvas, {{0.16 + 0.24 * i, 0.68}, {0.36 + 0.24 * i, 0.3}}, {.width = 0.18, .seed = Seed(4 + i)});
    }
}

// Masks of second exposures.

void outerGhosts(Canvas& canvas) { canvas.paint(shade(0.7 * smoothstep(0.1, 0.9, linear({0.45, 0.5}, {1, 0.5})))); }
// White at the left edge and black from x = 0.375 on, which is 0.75 of the way to the middle.
void innerGhost(Canvas& canvas) { canvas.paint(shade(smoothstep(0.75, 0, linear({0, 0.5}, {0.5, 0.5})))); }
void echo(Canvas& canvas) { canvas.paint(shade(0.45 * vignette(0.25, 1))); }
// The veil is clear at y = 0.7 and thickens upwards to 0.4 at the top edge.
void haze(Canvas& canvas) { canvas.paint(rgb(0xE8D8C0), 0.4 * linear({0.5, 0.7}, {0.5, 0})); }

void dodgingLight(Canvas& canvas) {
    canvas.paint(shade(linear({0, 0}, {1, 1}), {rgb(0x784828), rgb(0x302018), rgb(0x203050)}), 0.8);
}

// Geometry.

// Each channel is a little out of register.
void triangles(Canvas& canvas) {
    // Draws the whole pattern moved sideways by shift, as a mask for one channel.
    const auto pattern = [](double shift) {
        Mask all = 0;
        // Adds one triangle centred on x. An apex above its base makes it point up, and one below
        // makes it point down. The larger cover wins where triangles overlap, so a faint one does
        // not brighten a full one.
        const auto add = [&](double x, double base, double halfWidth, double apex, double cover) {
            all =
                max(all,
                    cover * polygon({{x + shift - halfWidth, base}, {x + shift + halfWidth, base}, {x + shift, apex}}));
        };
        // The same row of three is drawn in the upper and the lower half. Its middle triangle
        // swaps base and apex, so it points down, and has a cover of 0.6.
        for (const double top : {0.0, 0.5}) {
            add(0.27, top + 0.4, 0.25, top + 0.04, 1);
            add(0.6, top + 0.04, 0.25, top + 0.4, 0.6);
            add(0.88, top + 0.46, 0.2, top + 0.17, 1);
        }
        return all;
    };
    // Red lies 0.008 to the left and blue as much to the right, which leaves coloured fringes at
    // the slanted sides. The alpha uses the same unshifted pattern as green, so the shape stays in
    // place.
    canvas.set(channels(pattern(-0.008), pattern(0), pattern(0.008), pattern(0)));
}

void stripGlow(Canvas& canvas) {
    // The colour changes from top to bottom, while the cover changes across, from 0.03 on the
    // right to 0.28 on the left.
    canvas.paint(shade(linear({0, 0}, {0, 1}), {rgb(0xFF9860), rgb(0xF06080), rgb(0x6070D0)}),
                 0.03 + 0.25 * linear({0.8, 0.5}, {0, 0.3}));
}

void stripPanes(Canvas& canvas) {
    // The first two panes end at x = 0.911, exactly where the third begins, so the panes meet
    // without a doubled seam. Change that number in all of them together.
    canvas.paint(rgb(0xC87868), 0.35 * box({0, 0.114}, {0.911, 0.2}));
    canvas.paint(rgb(0x589098), 0.35 * box({0, 0.425}, {0.911, 0.599}));
    canvas.paint(rgb(0xB88850), 0.55 * box({0.911, 0.149}, {1, 0.655}));
}

void stripLines(Canvas& canvas) {
    canvas.paint(rgb(0xFFF0E0), 0.12 * polygon({{0, 0}, {0.34, 0}, {0, 0.62}}));
    // The line runs just outside the slanted side of the triangle above, from 0.38 against 0.34 at
    // the top to 0.69 against 0.62 on the left, which leaves a thin gap between them.
    canvas.paint(rgb(0xFFF0E0), 0.6 * line({{0.38, 0}, {0, 0.69}}, 0.005));
}

// A white triangle on black from the centre to two points on the border. Two neighbouring corners
// give a quarter of the canvas, as 1 * 0.5 / 2 = 0.25; a corner and the middle of a side give an
// eighth.
void wedge(Canvas& canvas, Point from, Point to) { canvas.paint(shade(polygon({kCentre, from, to}))); }

void bottomQuarter(Canvas& canvas) { wedge(canvas, {0, 1}, {1, 1}); }
void leftQuarter(Canvas& canvas) { wedge(canvas, {0, 0}, {0, 1}); }
void eighthBelowRight(Canvas& canvas) { wedge(canvas, {1, 0.5}, {1, 1}); }
void eighthRightOfBottom(Canvas& canvas) { wedge(canvas, {0.5, 1}, {1, 1}); }

}  // namespace

// Each entry gives a name, width, height, storage and painter. The sizes of the curves and tables
// are part of their meaning: the painters divide by 255, so these need 256 columns, and the tables
// 256 rows as well. The other painters place things by fractions of the canvas and can be resized
// more freely. lightBlend serves two entries, so a change to it reaches both.
Recipes layeredRecipes() {
    return {
        {"textureData1", 256, 256, Storage::rgb, icyLight},
        {"textureData2", 256, 256, Storage::etc1, lightBlend},
        {"textureData3", 256, 3, Storage::rawRgba, icyCurves},
        {"textureData4", 256, 5, Storage::rawBgr, metallicCurves},
        {"textureData5", 512, 512, Storage::rgb, burntLight},
        {"textureData6", 256, 256, Storage::rgba, lightBlend},
        {"textureData7", 256, 256, Storage::rgb, burn},
        {"textureData8", 256, 1, Storage::rawRgba, burntFinish},
        {"textureData9", 256, 1, Storage::rawRgba, burntFade},
        {"textureData10", 256, 3, Storage::rawRgba, hardCurves},
        {"textureData11", 256, 256, Storage::rgba, darkEdges},
        {"textureData12", 256, 3, Storage::rawRgba, sunnedCurves},
        {"textureData13", 256, 256, Storage::rgba, splitToning},
        {"golden_data", 120, 120, Storage::rgba, sheen},
        {"flare07_port", 1280, 1920, Storage::rgba, warmFlare},
        {"flare08_port", 1280, 1920, Storage::rgba, coolFlare},
        {"Filter1995Mask", 225, 300, Storage::rgba, fog},
        {"Lomo56Mask", 150, 150, Storage::rgba, toyLens},
        {"Aurora_SquareData", 600, 600, Storage::rgba, aurora},
        {"GrungeData", 682, 1024, Storage::rgba, stains},
        {"WaterColor_PortraitData", 500, 667, Storage::rgba, washes},
        {"Paper_SquareData", 480, 480, Storage::rgba, coldPaper},
        {"SepiaRedLayer3_Square", 120, 120, Storage::rgba, amberGlow},
        {"Kaleidoscope2ATexture", 256, 256, Storage::rgba, bottomQuarter},
        {"Kaleidoscope2BTexture", 256, 256, Storage::rgba, leftQuarter},
        {"Kaleidoscope3ATexture", 256, 256, Storage::rgba, eighthBelowRight},
        {"Kaleidoscope3BTexture", 256, 256, Storage::rgba, eighthRightOfBottom},
        {"ColorEffectMask", 600, 800, Storage::rgba, risingLights},
        {"MultiExposure62Data1", 500, 333, Storage::grey, outerGhosts},
        {"MultiExposure62Data2", 600, 800, Storage::rgba, innerGhost},
        {"MultiExposure62Data3", 444, 333, Storage::rgba, echo},
        {"MultiExposure62Data4", 500, 333, Storage::rgba, haze},
        {"MultiExposure62Data5", 500, 333, Storage::rgba, dodgingLight},
        {"Geometric75Data1", 300, 400, Storage::rgba, stripGlow},
        {"Geometric75Data2", 300, 400, Storage::rgba, stripPanes},
        {"Geometric75Data3", 400, 300, Storage::rgba, stripLines},
        {"PaintStrokes02TextureA", 256, 341, Storage::rgba, hatching},
        {"PaintStrokes02TextureB", 256, 341, Storage::rgba, sweep},
        {"PaintStrokes02TextureC", 256, 341, Storage::rgba, loop},
        {"PaintStrokes02TextureD", 256, 341, Storage::rgba, cross},
        {"GeometricTrianglesMask", 450, 600, Storage::rgba, triangles},
        {"Wood_85Mask", 1200, 900, Storage::rgba, boards},
        {"PaintStrokesMask", 360, 480, Storage::rgba, broadStrokes},
        {"Type02MaskTexture", 256, 256, Storage::rgba, duskToning},
        {"Type04MaskTexture", 256, 256, Storage::rgba, nightShade},
        {"Vintage_30_F_Mask", 360, 360, Storage::rgba, ageing},
        {"A04Texture", 256, 256, Storage::rgba, softGlow},
        {"ColorRevealBrushTexture", 310, 297, Storage::rgba, brushTip},
        {"ColorRevealBrushTexture2", 256, 256, Storage::rgb, revealedPatches},
        {"WaterColor01MasterSqaureTexture", 512, 512, Storage::rgba, warmPaper},
        {"WaterColor01MasterMaskTexture", 512, 683, Storage::rgba, paintedBand},
        {"F91_PaintStrokes02MaskTexture", 512, 683, Storage::rgba, manyStrokes},
    };
}

}  // namespace ozve::painter
