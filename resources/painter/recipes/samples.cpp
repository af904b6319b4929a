// The vocabulary at work, to look at and to borrow from: `scripts/paint --sheet FILE.png samples`. None is embedded.
#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

void tintedVignette(Canvas& canvas) {
    // The order matters: the gradient is the ground, the soft-light spot brightens its upper left,
    // and the multiplied vignette comes last so that it also darkens whatever the spot has lifted.
    canvas.paint(shade(linear({0, 0}, {1, 1}), {rgb(0xFFD9A0), rgb(0xE87A6A), rgb(0x4A4C9A)}));
    canvas.paint(kWhite, 0.6 * smoothstep(1, 0, radial({0.3, 0.3}, 0.5)), Blend::softLight);
    canvas.paint(rgb(0x402030), vignette(0.55, 1.05, 3), Blend::multiply);
}

void smoke(Canvas& canvas) {
    // The noise is warped before the oval is multiplied in, so the billows twist while the outline
    // of the cloud stays smooth. The oval is full up to 0.2 and reaches 0 at its rim.
    const Mask billows = warp(noise({.size = 0.45}), 0.25, 0.4) * smoothstep(1, 0.2, oval(kCentre, {0.7, 0.6}));
    // The stops are placed by hand, so white begins at 0.8 and the thickest smoke burns out. Where
    // the mask is 0 the ramp gives opaque black.
    canvas.paint(shade(billows, {{0, kBlack}, {0.3, rgb(0x20406A)}, {0.55, rgb(0x70C0C8)}, {0.8, kWhite}}));
}

void figures(Canvas& canvas) {
    canvas.paint(hue(10, 0.8), polygon({{0.05, 0.1}, {0.45, 0.05}, {0.2, 0.55}}));
    canvas.paint(hue(200, 0.8), regularPolygon({0.55, 0.35}, 0.26, 6, 0, 0.04));
    // The ring painted next shares this centre but has a radius of 0.26 against 0.2, so a gap is
    // left between the two.
    canvas.paint(hue(50), 0.8 * disc({0.75, 0.55}, 0.2));
    canvas.paint(kWhite, ring({0.75, 0.55}, 0.26, 0.015));
    // Multiplying two masks keeps the part they have in common, here stripes cut to the shape of a
    // box.
    canvas.paint(kBlack, box({0.05, 0.65}, {0.45, 0.92}) * stripes(45, 0.05));
    canvas.paint(hue(130, 0.7), line({{0.5, 0.92}, {0.6, 0.8}, {0.95, 0.95}}, 0.01));
}

void neon(Canvas& canvas) {
    // The few points are smoothed into a curve first, as the line would otherwise show its
    // corners.
    const Path loop = smooth({{0.1, 0.8}, {0.45, 0.6}, {0.6, 0.25}, {0.42, 0.2}, {0.45, 0.65}, {0.9, 0.7}});
    // The glow is read as a position in the ramp: black away from the tube, then purple and pink,
    // and white where it is strongest.
    canvas.paint(shade(glow(line(loop, 0.01), 0.12), {kBlack, rgb(0x801860), rgb(0xFF40B0), kWhite}));
}

void brokenGlass(Canvas& canvas) {
    canvas.paint(shade(facets(0.3), {rgb(0x203848), rgb(0x6090A0)}));
    // The small warp makes the cracks waver, and the noise varies their brightness so that they
    // fade in and out along their length.
    canvas.paint(kWhite, warp(cracks(0.3, 0.003), 0.003, 0.03) * noise());
    canvas.paint(kWhite, 0.7 * scratches({.count = 90, .spread = 90, .length = 0.4, .bend = 30}));
}

void oldFilm(Canvas& canvas) {
    canvas.paint(shade(mix(0.15, 0.35, grain())));
    canvas.paint(kWhite, max(dust(), 0.7 * scratches()));
    // The dark border is full up to 0.03 from the edge and gone at 0.04, and the warp makes it
    // ragged. It is painted after the dust so that no specks lie on top of it.
    canvas.paint(kBlack, warp(smoothstep(0.04, 0.03, inset()), 0.012, 0.05));
    canvas.posterise(8);
}

void wornPrint(Canvas& canvas) {
    canvas.paint(rgb(0xE8DCC0));
    // The wear rises from 0.1 in the middle to 0.7 at the edges; fainter speckles show where they
    // exceed it.
    canvas.paint(rgb(0x40301C), max(grunge(0.1 + 0.6 * vignette(0.3, 1)), 0.4 * speckle(0.03)));
    canvas.posterise(8);
}

void watercolour(Canvas& canvas) {
    // The paper goes first, so that its grain shows through the multiplied washes. The disc and
    // the box overlap, and there multiply makes a third, darker colour.
    canvas.paint(shade(quantise(paper(0.012), 12), {rgb(0xD8CDB4), rgb(0xFFFBF0)}));
    canvas.paint(rgb(0x2070B8), quantise(wash(disc({0.6, 0.4}, 0.25)), 32), Blend::multiply);
    canvas.paint(rgb(0xE04060), quantise(wash(box({0.62, 0.45}, {0.92, 0.85}), 7), 32), Blend::multiply);
}

// Another recipe file has a painter of this name too. The unnamed namespaces keep them apart, so
// both can be linked into one program.
void boards(Canvas& canvas) {
    canvas.paint(shade(quantise(wood(), 28), {rgb(0x2A160A), rgb(0x96602F), rgb(0xDDB27A)}));
}

void strokes(Canvas& canvas) {
    canvas.paint(kWhite);
    canvas.paint(rgb(0xC02820), stroke({{0.06, 0.25}, {0.5, 0.14}, {0.95, 0.22}}, {.width = 0.2, .dryness = 0.1}));
    canvas.paint(rgb(0x184080), stroke({{0.06, 0.55}, {0.35, 0.42}, {0.65, 0.58}, {0.95, 0.45}}, {.seed = 1}));
    canvas.paint(kBlack, stroke({{0.06, 0.84}, {0.95, 0.8}}, {.width = 0.24, .dryness = 0.9, .seed = 2}));
}

void splashes(Canvas& canvas) {
    // No ground is painted, so the canvas between the splashes is left as it was.
    canvas.paint(kBlack, blot({.at = {0.36, 0.5}}));
    canvas.paint(rgb(0xC02820), blot({.at = {0.82, 0.28}, .radius = 0.22, .raggedness = 1, .seed = 1}));
    canvas.paint(rgb(0x184080), blot({.at = {0.82, 0.75}, .radius = 0.2, .raggedness = 0.2, .drops = 0, .seed = 2}));
}

// A lookup table rather than a picture: each channel is its own curve of the column.
void curveStrip(Canvas& canvas) {
    // Dividing by the width less one makes the last column exactly 1: 599 / 599 at the sample
    // size. The canvas must be more than one column wide.
    const Mask level = [](Spot spot) { return spot.column / (spot.frame.width - 1.0); };
    const Curve lifted{{0, 0.1}, {0.5, 0.65}, {1, 1}};
    const Curve contrasty{{0, 0}, {0.25, 0.15}, {0.75, 0.85}, {1, 1}};
    // The row is not used, so all rows are alike. Blue is the plain level to compare with: in the
    // middle it is 0.5 while red is 0.65, and a quarter of the way along it is 0.25 while green is
    // 0.15.
    canvas.set(channels(map(level, lifted), map(level, contrasty), level));
}

void leaks(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(leak(), Blend::screen);
    canvas.paint(leak({.at = {1, 0}, .reach = 0.4, .degrees = 40, .colour = rgb(0xFF4878), .strength = 3, .seed = 4}),
                 Blend::screen);
}

void sunFlare(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(flare(), Blend::screen);
}

void wideScreenFlare(Canvas& canvas) {
    // Painted without a black ground or screen, unlike sunFlare, so the flare keeps its own alpha.
    canvas.paint(flare({.at = {0.7, 0.35}, .colour = rgb(0xA8D0FF), .halo = 0, .bar = 1, .blades = 0, .seed = 3}));
}

void trails(Canvas& canvas) {
    canvas.paint(kBlack);
    // Both trails start and end outside the canvas, at x = -0.1 and 1.1, which hides their ends.
    canvas.paint(streak({{-0.1, 0.9}, {0.35, 0.55}, {0.7, 0.6}, {1.1, 0.1}}, {.width = 0.12}), Blend::screen);
    canvas.paint(streak({{-0.1, 0.15}, {1.1, 0.4}}, {.colours = {hue(190, 0.8), hue(280, 0.7)}, .seed = 1}),
                 Blend::screen);
}

void cityLights(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(bokeh({.count = 110, .where = linear({0.5, 0}, {0.5, 0.9})}), Blend::screen);
    canvas.paint(bokeh({.count = 14, .colours = {hue(190, 0.6), hue(250, 0.5)}, .blades = 6, .seed = 1}),
                 Blend::screen);
}

}  // namespace

Recipes sampleRecipes() {
    // Gives all samples the same size and storage. It takes a plain function pointer, so any of
    // the painters above fits; the string is the name of the sample and has to be kept in step
    // with the function by hand.
    const auto sample = [](const char* name, void (*paint)(Canvas&)) {
        return Recipe{name, 600, 450, Storage::rgba, paint};
    };
    return {
        sample("tintedVignette", tintedVignette),
        sample("smoke", smoke),
        sample("figures", figures),
        sample("neon", neon),
        sample("brokenGlass", brokenGlass),
        sample("oldFilm", oldFilm),
        sample("wornPrint", wornPrint),
        sample("watercolour", watercolour),
        sample("boards", boards),
        sample("strokes", strokes),
        sample("splashes", splashes),
        sample("curveStrip", curveStrip),
        sample("leaks", leaks),
        sample("sunFlare", sunFlare),
        sample("wideScreenFlare", wideScreenFlare),
        sample("trails", trails),
        sample("cityLights", cityLights),
    };
}

}  // namespace ozve::painter
