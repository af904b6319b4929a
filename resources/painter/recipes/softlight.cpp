// The textures of the soft-light looks, declared in <ozve/resources/softlight.h>.
#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

// The prism. Its three textures share these shards, which fan in from the sides and leave the middle clear.

struct Shard {
    Path corners;  // the last is its tip
    // prismGlow uses the first colour and prismFacets the second. prismEdges needs just the
    // corners, as all its lines share one colour.
    Colour glow, tint;
};

// The first two corners are the ends of the base and the third is the tip; towardsBase and
// prismEdges rely on that order. Coordinates of -0.02 and 1.02 carry the shards a little past the
// canvas, so no gap shows at the border. Moving a corner here moves it in all three textures,
// which keeps them aligned.
std::vector<Shard> shards() {
    return {
        {{{-0.02, -0.02}, {-0.02, 0.62}, {0.36, -0.02}}, rgb(0xFF2818), rgb(0xC85848)},
        {{{-0.02, 0.2}, {-0.02, 0.95}, {0.3, 0.62}}, rgb(0xF01850), rgb(0x984070)},
        {{{-0.02, 0.7}, {0.12, 1.02}, {0.58, 1.02}}, rgb(0xFF6020), rgb(0xD08850)},
        {{{1.02, 1.02}, {1.02, 0.3}, {0.56, 1.02}}, rgb(0xFF2030), rgb(0xC04858)},
        {{{1.02, 0.78}, {1.02, 0.02}, {0.71, 0.36}}, rgb(0xD81878), rgb(0x7058A0)},
        {{{1.02, 0.22}, {0.92, -0.02}, {0.5, -0.02}}, rgb(0xFF7038), rgb(0xD89870)},
    };
}

// 1 along the shard's base, and 0 at its tip.
Mask towardsBase(const Shard& shard) { return linear(shard.corners[2], mix(shard.corners[0], shard.corners[1], 0.5)); }

void prismGlow(Canvas& canvas) {
    for (const Shard& shard : shards()) {
        // The cover rises from 0.15 at the tip to 0.85 at the base, so the colour gathers at the
        // sides. Nothing is painted between the shards, which leaves the middle clear.
        canvas.paint(shard.glow, polygon(shard.corners) * mix(0.15, 0.85, towardsBase(shard)));
    }
    canvas.posterise(2);
}

void prismFacets(Canvas& canvas) {
    // The facets are opaque and stay near mid-grey, which changes little under soft light or
    // overlay. The shards then tint them at 0.7, so the facets still show through.
    canvas.paint(shade(facets(0.55, 3), {rgb(0x686878), kMidGrey, rgb(0xA09088)}));
    for (const Shard& shard : shards()) {
        canvas.paint(shard.tint, 0.7 * polygon(shard.corners));
    }
}

void prismEdges(Canvas& canvas) {
    Mask edges = 0;
    for (const Shard& shard : shards()) {
        // The path goes from one end of the base to the tip and back to the other end, so the two
        // long sides are drawn and the base is not.
        const Mask outline = line({shard.corners[0], shard.corners[2], shard.corners[1]}, 0.003);
        // The lines are strongest near the base and faint at the tip. Taking the larger value
        // keeps crossing lines from adding up to a bright knot.
        edges = max(edges, outline * mix(0.25, 0.9, towardsBase(shard)));
    }
    canvas.paint(rgb(0xFFE0D8));
    // The colour is flat, and the shape lies wholly in the alpha: the sharp lines plus a blurred
    // copy of them as a halo. It is set after the paint, which covers the whole canvas.
    canvas.setAlpha(edges + blur(edges, 0.006));
    canvas.posterise(2);
}

// Colour casts and lighting, for soft light and overlay.

void amberToTeal(Canvas& canvas) {
    // Two textures of different sizes use this cast, so a change to its colours shows in both.
    canvas.paint(shade(linear({0.1, 0}, {0.9, 1}), {rgb(0xB89468), rgb(0x8C8480), rgb(0x507888)}));
}

void warmCast(Canvas& canvas) {
    // The vignette serves as the position in the ramp: the first colour holds up to 0.1, and the
    // last is reached at 1.1.
    canvas.paint(shade(vignette(0.1, 1.1), {rgb(0xA89478), rgb(0x887C70), rgb(0x385058)}));
    canvas.posterise(2);
}

void glassTint(Canvas& canvas) {
    canvas.paint(shade(linear({0.3, 0}, {0.7, 1}), {rgb(0x88784C), rgb(0x5C6450), rgb(0x284840)}));
}

void crossedColours(Canvas& canvas) {
    canvas.paint(shade(linear({0, 0.1}, {1, 0.9}), {rgb(0xE8D030), rgb(0xC88878), rgb(0x2060D0)}));
}

void pastelCast(Canvas& canvas) {
    canvas.paint(shade(radial({0.25, 0.15}, 1.1), {rgb(0xE0B088), rgb(0xA88888), rgb(0x7070A0)}));
}

void hotSpot(Canvas& canvas) {
    // The stops are placed by hand, so that the light falls to mid-grey early, at 0.35, and is
    // fully black from 0.85 outwards.
    canvas.paint(shade(vignette(0.1, 1), {{0, rgb(0xD0C8B8)}, {0.35, kMidGrey}, {0.85, kBlack}}));
}

void coldSpot(Canvas& canvas) { canvas.paint(shade(vignette(0, 1.05), {rgb(0xD0C8C0), kMidGrey, rgb(0x081830)})); }

void brightCentre(Canvas& canvas) { canvas.paint(shade(vignette(0, 0.95), {rgb(0xD8D0C8), rgb(0x787880)})); }

void unevenLamp(Canvas& canvas) {
    // The distance is warped before it is shaded, so the rings of light bend and the lamp looks
    // uneven, while the colours still follow in order.
    const Mask distance = warp(oval({0.42, 0.35}, {0.85, 0.85}), 0.08, 0.6, 5);
    canvas.paint(shade(distance, {rgb(0xB8B0A0), kMidGrey, rgb(0x281C18)}));
}

// Tints on transparency.

void warmGlow(Canvas& canvas) { canvas.paint(rgb(0xFFD8A0), 0.9 * smoothstep(1, 0, oval({0.45, 0.4}, {0.6, 0.7}))); }
// The oval is centred on the top edge, so just its lower half falls on the canvas.
void highHaze(Canvas& canvas) { canvas.paint(rgb(0xFFD8B8), 0.22 * smoothstep(1, 0, oval({0.4, 0}, {0.9, 0.8}))); }
void darkCorners(Canvas& canvas) { canvas.paint(kBlack, vignette(0.3, 1)); }
void brownCorners(Canvas& canvas) { canvas.paint(rgb(0x705040), 0.8 * vignette(0.5, 1.1, 2.5)); }
void slateCorners(Canvas& canvas) { canvas.paint(rgb(0x686C88), 0.75 * vignette(0.45, 1.1)); }

// Masks, of which the looks read the red.

void litCentreMask(Canvas& canvas) { canvas.paint(shade(quantise(1 - vignette(0.2, 1), 64))); }
void cornerMask(Canvas& canvas) { canvas.paint(shade(quantise(vignette(0.3, 0.95), 64))); }
// The factor sets the strongest burn, 0.45 here and 0.3 in cornerBurnMask, where it also begins
// much further out, at 0.7 instead of 0.25.
void wideBurnMask(Canvas& canvas) { canvas.paint(shade(0.45 * vignette(0.25, 1.05))); }
void cornerBurnMask(Canvas& canvas) { canvas.paint(shade(0.3 * vignette(0.7, 1.05))); }

void lowCornersMask(Canvas& canvas) {
    // The vignette picks the corners, and the mix scales them by height, from 0.3 at the top to
    // 0.6 at the bottom, so the lower corners are twice as strong.
    canvas.paint(shade(vignette(0.45, 1.05) * mix(0.3, 0.6, linear({0.5, 0}, {0.5, 1}))));
}

// Stray light.

void leakOnBlack(Canvas& canvas, const Leak& style) {
    canvas.paint(kBlack);
    canvas.paint(leak(style), Blend::screen);
    canvas.posterise(2);
}

void roseLeak(Canvas& canvas) {
    // The source lies just past the right edge, so its centre is not seen. The seeds of the leaks
    // run from 11 to 15, which keeps their shapes apart.
    leakOnBlack(canvas, {.at = {1.03, 0.35}, .reach = 0.4, .colour = rgb(0xFF6070), .strength = 3, .seed = 11});
}

void amberLeak(Canvas& canvas) {
    leakOnBlack(
        canvas,
        {.at = {-0.02, 0.1}, .reach = 0.42, .degrees = 110, .colour = rgb(0xFF8830), .strength = 5, .seed = 12});
}

void redLeak(Canvas& canvas) {
    leakOnBlack(canvas, {.at = {1, 0.9}, .reach = 0.5, .degrees = 115, .colour = rgb(0xFF3828), .seed = 13});
}

void peachLeak(Canvas& canvas) {
    leakOnBlack(canvas,
                {.at = {0, 0}, .reach = 0.45, .degrees = 130, .colour = rgb(0xFF8050), .strength = 4, .seed = 14});
}

void magentaLeak(Canvas& canvas) {
    leakOnBlack(canvas,
                {.at = {1, 1}, .reach = 0.42, .degrees = 125, .colour = rgb(0xFF3868), .strength = 3, .seed = 15});
}

void sunFlare(Canvas& canvas) {
    // Painted without a black ground, so the flare's transparency is kept, as its rgba storage
    // allows.
    canvas.paint(flare({.at = {0.8, 0.22}, .size = 0.4, .colour = rgb(0xFFD8A8), .seed = 6}));
    canvas.posterise(2);
}

// Shared by lightTrails and trailHaze, so that the haze follows the streaks. The colours go to the
// streaks alone; trailHaze has a gradient of its own.
struct Trail {
    Path course;
    Colour from, to;
    double width;
};

// The courses run from x = -0.15 to 1.15, so neither the ends of the streaks nor those of the
// wider, blurred haze show at the sides.
std::vector<Trail> trails() {
    return {
        {{{-0.15, 0.92}, {0.3, 0.8}, {0.7, 0.78}, {1.15, 0.52}}, hue(340, 0.85), hue(35, 0.9), 0.13},
        {{{-0.15, 0.42}, {0.15, 0.16}, {0.55, 0.05}, {1.15, 0.1}}, hue(185, 0.9), hue(265, 0.7), 0.09},
        {{{-0.15, 0.62}, {0.35, 0.72}, {0.75, 0.88}, {1.15, 0.92}}, hue(140, 0.8), hue(200, 0.9), 0.05},
    };
}

void lightTrails(Canvas& canvas) {
    // The trails take seeds 20, 21 and 22 in list order, so changing the order of the list changes
    // their texture as well.
    Seed seed = 20;
    for (const Trail& trail : trails()) {
        canvas.paint(streak(trail.course,
                            {.width = trail.width, .colours = {trail.from, trail.to}, .strength = 0.7, .seed = seed++}),
                     Blend::screen);
    }
    canvas.posterise(4);
}

void trailHaze(Canvas& canvas) {
    // The colour fills the whole canvas, and just the alpha set below decides where it is seen.
    canvas.paint(shade(quantise(linear({0.4, 0.2}, {0.6, 0.8}), 48), {rgb(0x2868E0), rgb(0x9040C0), rgb(0xF04060)}));
    Mask haze = 0;
    for (const Trail& trail : trails()) {
        // A line twice as wide as the streak, 0.26 for the widest, is blurred into a soft band.
        // The bands are added, so the haze thickens where trails run close together.
        haze = haze + blur(line(smooth(trail.course), 2 * trail.width), 0.09);
    }
    // Scaled by 0.3, so that even three full bands on one spot come to 0.9 and do not reach full
    // cover.
    canvas.setAlpha(0.3 * haze);
}

// Only their hue and saturation are read. Wide pictures show just the middle third.
void colourBands(Canvas& canvas) {
    const Ramp colours{rgb(0x4868B0), rgb(0x38A0A8), rgb(0xE8B060), rgb(0xE06858), rgb(0x9850A0), rgb(0x3878B0)};
    // The bands lie between y = 0.1 and 0.9; quantising the position gives them hard edges.
    const Mask band = quantise(linear({0.5, 0.1}, {0.5, 0.9}), 11);
    // Two triangles in opposite corners, which do not overlap, so their sum stays at 1 or less.
    const Mask cuts = polygon({{0, 0}, {0.45, 0}, {0, 0.9}}) + polygon({{1, 1}, {0.55, 1}, {1, 0.1}});
    // Inside the cuts the position moves on by a tenth of the ramp, so the bands carry on across
    // the cut in shifted colours.
    canvas.paint(shade(band + 0.1 * cuts, colours));
}

// Film and glass, and their wear.

void monochromeGrain(Canvas& canvas) {
    // Taking 0.5 from the grain centres it, so it swings the level by up to 0.13 either way, from
    // 0.40 to 0.66 in the middle. The corners lose up to 0.3, and the dust adds light on top. The
    // sum is quantised as a whole, after all the parts are in.
    const Mask level = 0.53 + 0.26 * (grain(2, 30) - 0.5) - 0.3 * vignette(0.45, 1.1) +
                       0.45 * dust({.specks = 90, .hairs = 3, .size = 0.006, .seed = 31});
    canvas.paint(shade(quantise(level, 13)));
}

void wornPane(Canvas& canvas) {
    // Drives both stains below, so that the dirt gathers towards the rim: the grunge goes from 0.2
    // to 0.65 and the weight of the noise from 0.35 to 1.15.
    const Mask edges = vignette(0.35, 1.05, 3);
    const Mask stains = 0.3 * grunge(0.2 + 0.45 * edges, 32) + (0.35 + 0.8 * edges) * noise({.seed = 33});
    const Mask scuffs = 0.45 * scratches({.count = 70, .spread = 90, .length = 0.45, .bend = 25, .seed = 34});
    // The cracks are kept to the lower right: they are whole within 0.4 of (0.9, 0.95) and gone
    // beyond 0.75.
    const Mask breaks = warp(cracks(0.4, 0.004, 35), 0.004, 0.04) * smoothstep(0.75, 0.4, radial({0.9, 0.95}, 1));
    // Stains and scuffs add up, but a crack replaces them where it is stronger. The ramp goes from
    // nearly white for clean glass to nearly black for the heaviest marks.
    canvas.paint(shade(quantise(max(stains + scuffs, breaks), 24), {rgb(0xF8F8F0), rgb(0x989070), rgb(0x202018)}));
}

void filmFog(Canvas& canvas) {
    const Mask clouds = noise({.size = 0.35, .octaves = 3, .stretch = 3, .degrees = 90, .seed = 36});
    // The fog lies between 0.14 and 0.49 in the middle. At the corners the clouds keep 0.4 of
    // their strength, so it reaches 0.28 at most.
    canvas.paint(shade(quantise(0.14 + 0.35 * clouds * (1 - 0.6 * vignette(0.2, 1)), 64)));
}

void filmScratches(Canvas& canvas) {
    // Light marks on black. The larger value is taken, so a speck on a scratch is no brighter than
    // the stronger of the two.
    canvas.paint(shade(quantise(max(dust({.specks = 160, .seed = 37}), scratches({.count = 18, .seed = 38})), 16)));
}

void filmGrain(Canvas& canvas) {
    // Centred like the grain above: 0.57 to 0.87 in the middle, and 0.17 to 0.47 where the
    // vignette is full. The thirteen steps are applied last, to the finished level.
    canvas.paint(shade(quantise(0.72 + 0.3 * (grain(1.8, 39) - 0.5) - 0.4 * vignette(0.4, 1.05), 13)));
}

void filmWear(Canvas& canvas) {
    // The dark rim of the frame, close to the edge and made uneven by the warp.
    const Mask gate = warp(vignette(0.86, 0.99, 14), 0.006, 0.05, 40);
    const Mask dirt = max(dust({.specks = 60, .hairs = 4, .seed = 41}), 0.8 * scratches({.count = 7, .seed = 42}));
    canvas.paint(rgb(0x140C06));
    // One flat dark colour, with rim, dirt and grunge joined in the alpha by the largest value.
    // The grunge grows from nothing in the middle, so the centre carries just dust and scratches.
    canvas.setAlpha(quantise(max(max(gate, dirt), 0.7 * grunge(0.45 * vignette(0.6, 1, 4), 43)), 24));
}

void filmStains(Canvas& canvas) {
    const Mask edges = vignette(0.5, 1.1, 3);
    const Mask marks = max(dust({.specks = 120, .seed = 44}), 0.6 * scratches({.count = 12, .seed = 45}));
    canvas.paint(rgb(0x583820));
    // Edge tone and stains add up, to 0.65 at most, while the specks and scratches reach 0.8 and
    // so stay visible even over the darkest corner.
    canvas.setAlpha(quantise(max(0.4 * edges + 0.25 * grunge(0.08 + 0.4 * edges, 46), 0.8 * marks), 40));
}

// The ragged foot of one frame, the unexposed base, and a hint of the next frame.
void frameGap(Canvas& canvas) {
    // The height down the strip, with its straight levels made ragged by the warp. Everything else
    // follows from the stops of the ramp below.
    const Mask depth = warp(linear({0.5, 0}, {0.5, 1}), 0.04, 0.5, 47);
    canvas.paint(shade(depth, {{0, rgb(0x584030)}, {0.2, rgb(0x140C08)}, {0.75, rgb(0x1C100C)}, {1, rgb(0x70482C)}}));
}

// A length here is a fraction of the strip's width.
void filmEdge(Canvas& canvas) {
    const Mask holes = [](Spot spot) {
        // Rounded holes repeated down the strip every 0.62. Each is a rectangle reaching 0.15
        // across and 0.08 down from its centre, grown by the rounding of 0.06, so it measures 0.42
        // by 0.28 and covers x from 0.27 to 0.69.
        constexpr double kPitch = 0.62, kRounding = 0.06;
        const Point at = spot.position();
        // How far the spot lies outside the inner rectangle, with 0 for a side it is within. The
        // remainder folds all the holes onto one, centred at half the pitch.
        const Point beyond{std::max(std::abs(at.x - 0.48) - 0.15, 0.0),
                           std::max(std::abs(std::fmod(at.y, kPitch) - kPitch / 2) - 0.08, 0.0)};
        // Less the rounding, the distance is negative inside a hole: at x = 0.68 on its centre
        // line it is 0.05 - 0.06 = -0.01. The 0.015 softens the edge.
        return spot.coverage(length(beyond) - kRounding, 0.015);
    };
    // Noise drawn out along the strip, and scaled from 0 on the left to 1 on the right, so the
    // burnt orange shows just towards the right side.
    const Mask burn = quantise(
        noise({.size = 2, .octaves = 3, .stretch = 2, .degrees = 90, .seed = 48}) * linear({0, 0}, {1, 0}), 48);
    canvas.paint(shade(burn, {{0, rgb(0x140C08)}, {0.35, rgb(0x38180C)}, {0.8, rgb(0xB04818)}}));
    // The blurred glow goes down before the holes, so that their sharp shapes cover its middle and
    // leave an orange halo around them.
    canvas.paint(rgb(0xE07828), 0.8 * blur(holes, 0.04));
    canvas.paint(rgb(0xF4E8D0), holes);
    // The bar code along the outer edge.
    canvas.paint(rgb(0xE8A040),
                 0.8 * box({0.84, 0}, {0.94, 1}) * stripes(90, 0.07) * stripes(90, 0.31, 0.8) * stripes(90, 1.7, 0.55));
    canvas.posterise(2);
}

}  // namespace

// Names, sizes, storage and painters. amberToTeal, warmCast, cornerMask and warmGlow each serve
// two textures of different sizes, so a change made for one look reaches another. This works
// because they place everything by fractions of the canvas; filmEdge measures by the strip's width
// instead, so a taller strip gets more holes, not longer ones.
Recipes softlightRecipes() {
    return {
        {"RedPrismMasksTexture", 1076, 737, Storage::rgba, prismGlow},
        {"RedPrismMasksTexture1", 1076, 737, Storage::rgba, prismFacets},
        {"RedPrismMasksTexture2", 1076, 737, Storage::rgba, prismEdges},
        {"MonoChrome14Data", 900, 1200, Storage::rgba, monochromeGrain},
        {"A13Data1", 400, 300, Storage::rgba, amberToTeal},
        {"A13Data2", 400, 300, Storage::rgba, roseLeak},
        {"A10Data1", 600, 450, Storage::rgba, litCentreMask},
        {"A10Data2", 600, 600, Storage::rgba, warmCast},
        {"A10Data3", 600, 600, Storage::rgba, cornerMask},
        {"A10Data4", 434, 326, Storage::rgb, amberLeak},
        {"A10Data5", 860, 645, Storage::rgb, redLeak},
        {"ColorFullLightStreaks84Data1", 600, 800, Storage::rgba, lightTrails},
        {"ColorFullLightStreaks84Data2", 600, 800, Storage::rgba, trailHaze},
        {"GeometricHorizontalData", 300, 400, Storage::rgba, colourBands},
        {"Gradient_SquareData", 480, 480, Storage::rgba, glassTint},
        {"Glass_SquareData", 640, 427, Storage::rgba, wornPane},
        {"filter1915_data1", 500, 667, Storage::rgba, filmFog},
        {"filter1915_data2", 500, 667, Storage::rgba, filmScratches},
        {"filter1915_data3", 500, 667, Storage::rgba, filmGrain},
        {"filter1915_data4", 500, 667, Storage::rgba, filmWear},
        {"flare06_land", 600, 400, Storage::rgba, sunFlare},
        {"A11Mask0", 869, 652, Storage::rgb, peachLeak},
        {"A11Mask1", 869, 652, Storage::rgb, magentaLeak},
        {"A11Mask2", 200, 150, Storage::rgba, highHaze},
        {"A11Mask3", 200, 150, Storage::rgba, amberToTeal},
        {"A11Mask4", 200, 150, Storage::rgba, darkCorners},
        {"A14Mask1", 160, 44, Storage::rgba, frameGap},
        {"A14Mask2", 160, 110, Storage::rgb, warmCast},
        {"A14Mask3", 600, 411, Storage::rgba, filmStains},
        {"A14Mask4", 150, 1000, Storage::rgba, filmEdge},
        {"Lomo57Mask1", 150, 100, Storage::rgba, hotSpot},
        {"Lomo57Mask3", 150, 100, Storage::rgba, crossedColours},
        {"Lomo57Mask4", 150, 100, Storage::rgba, warmGlow},
        {"VintageHMask1", 186, 140, Storage::rgba, brownCorners},
        {"VintageHMask2", 186, 140, Storage::rgba, warmGlow},
        {"AmaroInstagramData1", 256, 253, Storage::rgba, slateCorners},
        {"AmaroInstagramData2", 256, 252, Storage::rgba, brightCentre},
        {"AmaroInstagramData3", 256, 252, Storage::rgba, cornerMask},
        {"OrangeGelMask", 205, 300, Storage::rgba, unevenLamp},
        {"A08Mask", 200, 200, Storage::rgba, coldSpot},
        {"A05Mask", 360, 360, Storage::rgba, pastelCast},
        {"RiseInstagramStep5Curve2Mask", 307, 306, Storage::rgba, wideBurnMask},
        {"RiseInstagramStep6Curve2BackupMask", 307, 306, Storage::rgba, cornerBurnMask},
        {"RiseInstagramStep7LayerMask", 307, 306, Storage::rgba, lowCornersMask},
    };
}

}  // namespace ozve::painter
