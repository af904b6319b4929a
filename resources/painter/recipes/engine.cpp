#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

// On clear: a fine fall far away, and a few large flakes close to the lens and out of focus.
void snow(Canvas& canvas) {
    const Ramp white = {kWhite, rgb(0xF0F6FF)};
    canvas.paint(kWhite, 0.25 * linear({0.5, 0.55}, {0.5, 1.2}) * noise({.size = 0.2}));
    canvas.paint(bokeh({.count = 2600, .radius = 0.002, .colours = white, .strength = 6, .seed = 1}), Blend::screen);
    canvas.paint(bokeh({.count = 520, .radius = 0.005, .colours = white, .strength = 5, .seed = 2}), Blend::screen);
    canvas.paint(blur(bokeh({.count = 70, .radius = 0.013, .colours = white, .strength = 3, .seed = 3}), 0.004),
                 Blend::screen);
}

// On clear: the slanting sheen of a shop window.
void reflection(Canvas& canvas) {
    const Mask fade = 1 - linear({0.1, 0}, {0.9, 1});
    canvas.paint(rgb(0xDCEBFF), 0.25 * fade * noise({.size = 0.5, .octaves = 2, .stretch = 5, .degrees = 125}));
    canvas.paint(kWhite, 0.22 * fade * blur(stripes(35, 0.47, 0.3), 0.012));
    canvas.paint(kWhite, 0.16 * fade * blur(stripes(35, 0.29, 0.08), 0.003));
}

// Glows are screened as they are, on black. This one is also laid over the picture by its alpha, so it has one.
void light(Canvas& canvas) {
    const Paint leaks = leak({.at = {1, 0.35}, .reach = 0.42, .colour = rgb(0xFF8848), .strength = 6, .seed = 4});
    canvas.paint(kBlack);
    canvas.paint(leaks, Blend::screen);
    canvas.paint(bokeh({.count = 40, .radius = 0.04, .where = linear({0.4, 0}, {1, 0}), .strength = 0.5}),
                 Blend::screen);
    canvas.setAlpha(0.85 * linear({0.62, 0.5}, {1, 0.45}));
}

void sunset(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(shine(1.2 * (1 - linear({0.5, 0.1}, {0.5, 0.8})), rgb(0xE85828)), Blend::screen);
    canvas.paint(flare({.at = {0.78, 0.3}, .size = 0.35, .colour = rgb(0xFFA850), .halo = 0.3, .ghosts = 0}),
                 Blend::screen);
}

void backlight(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(shine(0.5 * (1 - radial({0.2, 0.25}, 0.8)), rgb(0xFFE8C8)), Blend::screen);
    canvas.paint(flare({.at = {0.2, 0.25}, .size = 0.4, .colour = rgb(0xFFE0B8), .seed = 5}), Blend::screen);
}

}  // namespace

Recipes engineRecipes() {
    return {
        {"snow", 1960, 1960, Storage::rgba, snow},
        {"light", 1960, 1960, Storage::rgba, light},
        {"reflection", 1960, 1470, Storage::rgba, reflection},
        {"sunset", 1960, 1960, Storage::rgb, sunset},
        {"backlight", 1960, 1960, Storage::rgb, backlight},
    };
}

}  // namespace ozve::painter
