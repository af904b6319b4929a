// The textures of the texture looks, declared in <ozve/resources/texture.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

// For a look that reads nothing but alpha.
void setOnlyAlpha(Canvas& canvas, const Mask& alpha) {
    // The colour is the same white throughout, so the alpha mask alone carries the shape.
    canvas.paint(kWhite);
    canvas.setAlpha(alpha);
}

// Masks.

void cornerMask(Canvas& canvas) { canvas.paint(shade(vignette(0.3, 1.05))); }

// The factor 0.95 scales the whole vignette, so where that reaches 1 the mask stops at 0.95.
void burnMask(Canvas& canvas) { canvas.paint(shade(0.95 * vignette(0.4, 1.08, 2.5))); }

// mix lifts the vignette off zero: its 0 becomes 0.45 and its 1 becomes 0.8, so some tint is left
// everywhere and nowhere is it full.
void tintMask(Canvas& canvas) { canvas.paint(shade(mix(0.45, 0.8, vignette(0.3, 1)))); }

// The edges of smoothstep are given in reverse, so it falls from 1 at the top to 0 three quarters
// of the way down. After mix the mask runs from 1 to 0.15 and stays there; at 0.375 of the way
// down it is half way, 0.575.
void skyMask(Canvas& canvas) { canvas.paint(shade(mix(0.15, 1, smoothstep(0.75, 0, linear({0.5, 0}, {0.5, 1}))))); }

void fadeMask(Canvas& canvas) { setOnlyAlpha(canvas, mix(0.15, 0.8, vignette(0.2, 1))); }

void hexagon(Canvas& canvas) { canvas.paint(shade(regularPolygon(kCentre, 0.46, 6, 90, 0.012))); }

// The upper corners lie at -0.2, above the picture, so the patch runs off the top and the blur of
// 0.1 softens its other sides. The factor 0.55 keeps even its middle half transparent.
void windowPatch(Canvas& canvas) {
    setOnlyAlpha(canvas, 0.55 * blur(polygon({{0.05, -0.2}, {0.5, -0.2}, {0.9, 0.85}, {0.35, 0.95}}), 0.1));
}

void bleachedPatches(Canvas& canvas) {
    const Mask clouds = warp(noise({.size = 0.4, .octaves = 6, .roughness = 0.55, .seed = 5}), 0.08);
    // The vignette is added before the threshold, so it decides how easily a cloud shows. Noise of
    // 0.3 gives about 0.01 where the vignette is 0, but about 0.82 where it is 1, because the sum
    // is then 0.8. Quantising comes last, to turn the smooth result into steps.
    setOnlyAlpha(canvas, quantise(smoothstep(0.25, 1, clouds + 0.5 * vignette(0.2, 1)), 48));
}

// Bars of every thickness, some across the whole picture and some broken off, over faint scan lines.
void glitchBars(Canvas& canvas) {
    canvas.paint(shade(0.14 * stripes(90, 1.0 / 128)));
    // The fixed seed makes the bars repeatable. Every call moves the sequence on, and a broken bar
    // makes two more calls than a whole one, so adding, dropping or reordering a call changes all
    // the bars after it.
    Random random(11);
    for (int bar = 0; bar < 30; ++bar) {
        const double top = random.between(0, 1);
        const double height = random.skewed(0.004, 0.09);
        const bool isWhole = random.chance(0.55);
        // A broken bar may start left of the picture or end right of it: from -0.1 with a width of
        // 0.3 it shows up to 0.2, and from 0.7 with a width of 0.7 it is cut off at the edge.
        const double left = isWhole ? 0 : random.between(-0.2, 0.7);
        const double right = isWhole ? 1 : left + random.between(0.2, 0.7);
        // Lighten keeps the brighter value of each channel, so bars that cross do not add up and
        // their order does not matter.
        canvas.paint(grey(random.between(0.55, 1)), box({left, top}, {right, top + height}), Blend::lighten);
    }
}

// Shading, for soft light and overlay.

void darkRim(Canvas& canvas) {
    // The second number of each grey is its opacity: almost clear at 0.04 in the middle, nearly
    // solid at 0.95 on the rim. The light centre therefore changes little, and the dark rim does
    // the work.
    canvas.set(shade(radial(kCentre, 0.62), {grey(0.95, 0.04), grey(0.5, 0.4), grey(0.06, 0.95)}));
}

void spotlight(Canvas& canvas) {
    canvas.set(shade(radial({0.5, 0.45}, 0.75), {rgb(0xFFE2C0, 0.85), rgb(0xC0A898, 0.6), rgb(0x101C28, 0.8)}));
}

void unevenPrint(Canvas& canvas) {
    const Mask outward = warp(radial({0.46, 0.42}, 0.78), 0.07, 0.5, 2);
    canvas.set(shade(outward, {rgb(0xF8E4C4, 0.8), rgb(0xB08C68, 0.7), rgb(0x301804, 0.95)}));
}

// The ramp begins at opacity 0, so the look is left alone where the vignette is 0 and takes on the
// purple as it rises.
void duskyCorners(Canvas& canvas) { canvas.set(shade(vignette(0.35, 1.05), {rgb(0x807080, 0), rgb(0x402850, 0.7)})); }

void mauveShading(Canvas& canvas) {
    canvas.set(shade(oval({0.5, 0.42}, {0.85, 0.7}), {rgb(0xD0B8F0, 0.7), rgb(0x8060B0, 0.7), rgb(0x200C40, 0.85)}));
}

void daylight(Canvas& canvas) {
    canvas.set(shade(linear({0.1, 0}, {0.9, 1}), {rgb(0xF4D8A8, 0.8), rgb(0x909498, 0.5), rgb(0x284870, 0.85)}));
}

void sunlight(Canvas& canvas) {
    const Mask outward = warp(radial({0.08, 0.02}, 1.35), 0.06, 0.6);
    // The stops are placed by hand instead of evenly, which packs the change from pale yellow to
    // orange into the first 0.3 of the way and leaves the rest to the slow turn to blue.
    canvas.set(
        shade(outward,
              {{0, rgb(0xFFF0B8)}, {0.3, rgb(0xF0A860, 0.75)}, {0.65, rgb(0x907878, 0.5)}, {1, rgb(0x305068, 0.6)}}));
    canvas.posterise(2);
}

void goldAndIndigo(Canvas& canvas) {
    canvas.paint(shade(vignette(0.05, 1.1), {rgb(0xD0B488), rgb(0x948078), rgb(0x30306C)}));
}

// Gels.

void redGel(Canvas& canvas) {
    const Mask across = warp(linear({0, 0.1}, {1, 0.9}), 0.12, 0.6, 3);
    canvas.paint(shade(across, {rgb(0xFF6028), rgb(0xFF2420), rgb(0xD00C40)}));
}

void redCast(Canvas& canvas) {
    canvas.paint(
        shade(warp(linear({0.05, 0.7}, {0.95, 0.3}), 0.08, 0.6), {rgb(0xE02820), rgb(0xB86040), rgb(0x704058)}));
}

void redLeak(Canvas& canvas) {
    // Screen gives 1 - (1 - a)(1 - b), so over black the leak keeps its own colour. Any other
    // ground would show through it.
    canvas.paint(kBlack);
    // The source sits at -0.08, just left of the picture, so its glow comes in over the edge.
    canvas.paint(leak({.at = {-0.08, 0.6}, .reach = 0.6, .colour = rgb(0xE82018), .strength = 1.6, .seed = 6}),
                 Blend::screen);
    // This has to follow the blending, which would otherwise mix new in-between values into the
    // reduced ones.
    canvas.posterise(2);
}

void amberGlow(Canvas& canvas) {
    canvas.paint(shade(radial({0.15, 0.3}, 1.05), {rgb(0xB88048), rgb(0x70585C), rgb(0x381C28)}));
}

// Red stays the smallest channel: turned half way round, these hues are the oranges, reds and magentas.
void blueAndGreenBands(Canvas& canvas) {
    // The starts must ascend, because a later band is painted over the earlier ones. With the
    // turns of +10 and -18 degrees below, the hues span 132 to 232; red is the smallest channel
    // between 120 and 240, so a new hue has to stay within 138 and 230.
    const std::pair<double, double> startsAndHues[] = {{0, 215},    {0.074, 190}, {0.12, 205}, {0.31, 222},
                                                       {0.52, 150}, {0.62, 200},  {0.64, 172}, {0.93, 212}};
    for (const auto& [start, degrees] : startsAndHues) {
        const Ramp downward{hue(degrees + 10, 0.32, 0.8), hue(degrees - 18, 0.45, 0.7)};
        // The box reaches past the right edge, so a band ends only where the next one covers it:
        // the first shows from 0 to about 0.074, and the last runs to the edge. Starting 0.001
        // early puts the first band's own edge outside the picture.
        canvas.paint(shade(linear({0.5, 0}, {0.5, 1}), downward), box({start - 0.001, -1}, {2, 2}));
    }
}

// Lights.

// The look exchanges red and blue, so this blue fog comes out orange.
void foggedEdges(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(rgb(0x305878), warp(vignette(0.55, 1.1, 4), 0.06, 0.4, 1));
    canvas.paint(leak({.at = {1.05, 0.75}, .reach = 0.35, .colour = rgb(0x2860E0), .strength = 1.5, .seed = 2}),
                 Blend::screen);
    // The specks are painted after the fog and the leak so that they lie on top of both, at 0.3 of
    // full white.
    canvas.paint(kWhite, 0.3 * dust({.specks = 50, .hairs = 0, .size = 0.008}));
    canvas.posterise(2);
}

// One function serves the landscape, portrait and square textures, so its positions and sizes are
// shares of the picture and not pixels. Both lights are screened over black, which lets them add
// up where they overlap without passing white.
void eveningLights(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(
        leak({.at = {0, 0.1}, .reach = 0.55, .degrees = 125, .colour = rgb(0xFF8848), .strength = 4, .seed = 8}),
        Blend::screen);
    canvas.paint(bokeh({.count = 90, .radius = 0.085, .where = vignette(0.35, 0.8), .strength = 1.2, .seed = 4}),
                 Blend::screen);
    canvas.posterise(4);
}

}  // namespace

// An entry gives a name, a width, a height, a storage and the function that paints it. Functions
// are shared: cornerMask paints one texture of 256 x 256 and one of 256 x 192, so changing it
// changes both.
Recipes textureRecipes() {
    return {
        {"A02Step3Mask", 360, 360, Storage::rgba, daylight},
        {"A02Step4Mask", 360, 360, Storage::rgba, windowPatch},
        {"A16Mask", 240, 240, Storage::rgba, spotlight},
        {"Filter1965Layer2Texture", 256, 342, Storage::rgba, foggedEdges},
        {"filter02_Landscape", 600, 450, Storage::rgba, sunlight},
        {"filter02_Square", 120, 120, Storage::rgba, duskyCorners},
        {"GeometricHexagonGradientTexture", 256, 256, Storage::rgba, darkRim},
        {"GeometricHexagonMaskTexture", 256, 256, Storage::rgba, hexagon},
        {"GeometricVerticalLayer5Texture", 256, 185, Storage::rgba, blueAndGreenBands},
        {"Glitch01Texture", 512, 512, Storage::rgba, glitchBars},
        {"MomentoMaskTexture", 256, 256, Storage::rgba, cornerMask},
        {"PolarizedBCMaskTexture", 256, 192, Storage::rgba, cornerMask},
        {"PolarizedCurveMaskTexture", 256, 192, Storage::rgba, skyMask},
        {"RedGelAColorEffectTexture", 512, 384, Storage::rgba, redCast},
        {"RedGelAGradientTexture", 512, 512, Storage::rgba, redLeak},
        {"RedGelALayer11Texture", 512, 512, Storage::rgba, amberGlow},
        {"RedGelAMaskTexture", 512, 512, Storage::rgba, fadeMask},
        {"RedGelBTexture", 512, 512, Storage::rgba, redGel},
        {"SepiaBrownLayer2_Square", 120, 120, Storage::rgba, unevenPrint},
        {"SepiaYellowTextureData", 600, 600, Storage::rgba, bleachedPatches},
        {"WarmOverlayLayer6Landscape", 600, 450, Storage::rgba, eveningLights},
        {"WarmOverlayLayer6Portrait", 450, 600, Storage::rgba, eveningLights},
        {"WarmOverlayLayer6Square", 600, 600, Storage::rgba, eveningLights},
        {"WarmOverlayLayer10Portrait", 180, 240, Storage::rgba, mauveShading},
        {"XProIIInstagramCurveMaskTexture", 256, 256, Storage::rgba, burnMask},
        {"XProIIInstagramLayer2Mask1Texture", 256, 256, Storage::rgba, goldAndIndigo},
        {"XProIIInstagramLayer2Mask2Texture", 256, 256, Storage::rgba, tintMask},
    };
}

}  // namespace ozve::painter
