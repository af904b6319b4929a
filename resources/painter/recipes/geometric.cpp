// The textures of the geometric looks, declared in <ozve/resources/geometric.h>.
#include "resources/faded_layers.h"
#include "resources/painter/recipe.h"

namespace ozve::painter {
namespace {

// A shard lies where the copy that it shows falls inside the picture, from 3:4 to 16:9. Elsewhere it would be empty.
void shard(Canvas& canvas, const Path& corners) { canvas.paint(shade(polygon(corners))); }

// Position, radius and angle are the only differences between the squares below that are drawn
// through this.
void tiltedSquare(Canvas& canvas, Point centre, double radius, double degrees) {
    canvas.paint(shade(regularPolygon(centre, radius, 4, degrees)));
}

// A sliver of light that fades from its first corner to its third.
void glint(Canvas& canvas, const Path& corners, double level) {
    // The gradient covers the whole canvas, and the alpha set afterwards cuts the sliver out of
    // it. A level of 0.5 falls to 0.125 at the third corner, so the path needs at least three
    // corners.
    canvas.paint(shade(mix(level, level / 4, linear(corners[0], corners[2]))));
    canvas.setAlpha(polygon(corners));
}

// The black-and-white shards. Corners beyond the canvas keep its edges solid.

void softCopyShard(Canvas& canvas) { shard(canvas, {{-0.1, -0.1}, {0.54, -0.1}, {0.26, 0.42}, {-0.1, 0.62}}); }
void mirroredCopyShard(Canvas& canvas) { shard(canvas, {{-0.1, 0.76}, {0.19, 0.54}, {0.39, 1.1}, {-0.1, 1.1}}); }
void edgeStripShard(Canvas& canvas) { shard(canvas, {{0.8, -0.1}, {1.1, -0.1}, {1.1, 0.8}, {0.87, 0.56}}); }
void displacedShard(Canvas& canvas) { shard(canvas, {{0.66, -0.1}, {0.82, -0.1}, {0.62, 0.7}, {0.4, 1.05}}); }
void flippedCopyShard(Canvas& canvas) { shard(canvas, {{1.1, 0.42}, {1.1, 1.1}, {0.93, 1.1}, {0.66, 0.76}}); }
void dodgeGlint(Canvas& canvas) { glint(canvas, {{0.46, -0.1}, {0.6, -0.1}, {0.12, 0.72}}, 0.5); }
void screenGlint(Canvas& canvas) { glint(canvas, {{0.5, 1.1}, {0.74, 1.1}, {0.63, 0.66}}, 0.45); }
void faintGlint(Canvas& canvas) { glint(canvas, {{1.1, 0.05}, {1.1, 0.34}, {0.58, 0.4}}, 0.7); }

// Burnt in everywhere, so never far from white.
void crackedGlass(Canvas& canvas) {
    // The base keeps between 0.93 and 1, and the two layers that follow can only darken it, since
    // they multiply.
    canvas.paint(shade(mix(0.93, 1, facets(0.45, 3))));
    // At full vignette this leaves 1 - 0.7 * (1 - 0.8) = 0.86 of what is there, so a facet of 0.93
    // ends at about 0.80.
    canvas.paint(grey(0.8), 0.7 * vignette(0.55, 1.1), Blend::multiply);
    // The 0.45 and the 3 repeat those given to facets above; change them together, so that the
    // cracks keep to the same pattern as the facets.
    canvas.paint(grey(0.86), cracks(0.45, 0.002, 3), Blend::multiply);
}

// The negative's shards. An upright picture sees only the right half of these masks.

void negativeZoomShard(Canvas& canvas) { shard(canvas, {{0.3, -0.1}, {0.62, -0.1}, {0.16, 1.1}, {-0.1, 0.8}}); }
void nearZoomShard(Canvas& canvas) { shard(canvas, {{0.5, 0.08}, {0.8, 0.2}, {0.66, 0.74}, {0.4, 0.52}}); }
void closeUpShard(Canvas& canvas) { shard(canvas, {{1.1, 0.5}, {1.1, 1.1}, {0.68, 1.1}, {0.8, 0.7}}); }
void shrunkShard(Canvas& canvas) { shard(canvas, {{0.1, 0.14}, {0.36, 0.26}, {0.19, 0.68}}); }
void shiftedShard(Canvas& canvas) { shard(canvas, {{0.86, -0.05}, {1.05, 0.1}, {0.9, 0.54}, {0.82, 0.3}}); }
void negativeShiftShard(Canvas& canvas) { shard(canvas, {{0.24, 0.9}, {0.96, 0.36}, {0.52, 0.94}}); }

// The facets span 0.42 to 0.66 and the vignette takes away up to 0.18, so the result stays between
// 0.24 and 0.66.
void softFacets(Canvas& canvas) { canvas.paint(shade(mix(0.42, 0.66, facets(0.4, 8)) - 0.18 * vignette(0.4, 1.05))); }

// The prism.

void prismGradient(Canvas& canvas) {
    canvas.paint(shade(linear({0, 0}, {1, 1}), {rgb(0xB08858), rgb(0x887874), rgb(0x587890)}));
}

void slippedBand(Canvas& canvas) { shard(canvas, {{-0.1, 0.76}, {0.7, 0.86}, {0.56, 1.1}, {-0.1, 1.1}}); }
// Cuts right across slippedBand: it starts at 0.7, above the band's upper edge, which is at about
// 0.80 where x is 0.2, and runs out below the canvas. If the band moves up, this has to start
// higher too.
void gapInBand(Canvas& canvas) { shard(canvas, {{0.2, 0.7}, {0.3, 0.7}, {0.2, 1.1}, {0.06, 1.1}}); }

// Overlaid: two beams split into their colours, across faint facets.
void prismLight(Canvas& canvas) {
    // The hues stop at 280, short of the full circle, so the two sides of a beam differ in colour.
    const Ramp spectrum{hue(0, 0.8), hue(50, 0.8), hue(130, 0.7), hue(200, 0.8), hue(280, 0.8)};
    const auto beam = [&](Point from, Point to, double strength) {
        const Mask across = linear(from, to);
        // One mask drives both colour and strength. The strength rises over the first 0.3 of the
        // way, holds, and falls over the last 0.3: at 0.15 it is half of the full value, and
        // outside the beam it is 0. Only the way from one point to the other counts, so the beam
        // runs on at right angles to it.
        canvas.paint(shade(across, spectrum), strength * smoothstep(0, 0.3, across) * smoothstep(1, 0.7, across));
    };
    // Painted first, because it covers the canvas and would hide the beams. Its values lie close
    // to 0.5, the level at which an overlay changes nothing.
    canvas.paint(shade(mix(0.44, 0.58, facets(0.4, 5))));
    beam({0.12, 0.1}, {0.32, 0.26}, 0.5);
    beam({0.66, 0.68}, {0.9, 0.86}, 0.4);
}

void turnedSquare(Canvas& canvas) { tiltedSquare(canvas, {0.15, 0.3}, 0.22, 4); }
// Has the same 4 degrees as turnedSquare, which it partly overlaps, so that their edges run
// parallel.
void clearSquare(Canvas& canvas) { tiltedSquare(canvas, {0.3, 0.42}, 0.13, 4); }
void magnifiedSquare(Canvas& canvas) { tiltedSquare(canvas, {0.82, 0.22}, 0.19, 29); }
void diagonalSquare(Canvas& canvas) { tiltedSquare(canvas, {0.73, 0.48}, 0.11, 0); }
// Most of this triangle lies off the canvas. What shows is the corner cut off by a line from about
// 0.12 along the top edge to about 0.32 down the left edge.
void cornerChip(Canvas& canvas) { shard(canvas, {{-0.1, -0.1}, {0.16, -0.1}, {-0.1, 0.59}}); }
void upsideDownSquare(Canvas& canvas) { tiltedSquare(canvas, {0.8, 0.78}, 0.21, 18); }

// Layers with alpha.

void outerWeight(Canvas& canvas) {
    canvas.paint(kWhite);
    // The colour is white throughout, so the shape is in the alpha alone: 0.08 in the middle,
    // rising to 0.6 at the rim.
    canvas.setAlpha(mix(0.08, 0.6, vignette(0.3, 1.05)));
}

void amberLight(Canvas& canvas) {
    // Drives both the colour and the alpha, so the light turns cooler and thinner at the same
    // pace.
    const Mask away = radial({0.35, 0.3}, 0.95);
    canvas.paint(shade(away, {rgb(0xFFE0A8), rgb(0xC89868), rgb(0x506078)}));
    canvas.setAlpha(mix(0.8, 0.55, away));
    // Comes last, so that it works on the finished gradient; anything painted later would stay
    // smooth.
    canvas.posterise(2);
}

void brownEdges(Canvas& canvas) {
    canvas.paint(rgb(0x785038));
    // The factor stands outside the warp, which bends the outline of the vignette while the alpha
    // still peaks at 0.7.
    canvas.setAlpha(0.7 * warp(vignette(0.55, 1.08, 3), 0.04, 0.25));
}

void coolToWarm(Canvas& canvas) {
    canvas.paint(shade(linear({0.3, 0}, {0.7, 1}), {rgb(0x70A8C0), rgb(0xA09888), rgb(0xC88860)}));
    canvas.setAlpha(0.7);
}

void brightMiddle(Canvas& canvas) {
    canvas.paint(shade(vignette(0.15, 1.05), {rgb(0xB8A890), rgb(0x787478), rgb(0x181C30)}));
    canvas.setAlpha(0.85);
}

void blackCorners(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.setAlpha(vignette(0.25, 0.9));
}

void warmTunnel(Canvas& canvas) {
    canvas.paint(shade(vignette(0.2, 1), {rgb(0xB8A888), rgb(0x706860), rgb(0x080810)}));
    // The alpha is full at 0.9 and the colour is darkest only at 1, so the rim is already opaque
    // before it reaches its last shade.
    canvas.setAlpha(mix(0.6, 1, vignette(0.2, 0.9)));
}

// The radius is the distance from the centre of a unit square to its corner, so the fall reaches 0
// just at the corners. The middle of an edge, 0.5 away, still has 1 - 0.5 / 0.707, or about 0.29.
void radialFall(Canvas& canvas) { canvas.paint(shade(1 - radial(kCentre, std::numbers::sqrt2 / 2))); }

Colour colourOf(faded_layers::Rgba bytes) {
    return {bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0, bytes[3] / 255.0};
}

// Each row has its own edge. Columns up to it are scaled to 0 to 255, so with an edge at 240
// column 80 asks for 85 and column 240 for 255; columns past it take the fixed kBeyondWash. The
// pixels are set, not painted, so the alpha comes from the formula as well.
void fadedWash(Canvas& canvas) {
    canvas.set([](Spot spot) {
        const int edge = faded_layers::washEdge(spot.frame.width, spot.frame.height, spot.row);
        return colourOf(
            faded_layers::washAt(spot.column > edge ? faded_layers::kBeyondWash : 255 * spot.column / edge));
    });
}

void fadedShade(Canvas& canvas) {
    canvas.set([](Spot spot) {
        const auto distance = [&](int x, int y) {
            return faded_layers::distanceFromCentre(spot.frame.width, spot.frame.height, x, y);
        };
        // The distance is measured against that of the top left pixel, so the unit cancels out:
        // the centre gives 0, the corner 255, and a point halfway between them about 127.
        return colourOf(faded_layers::shadeAt(255 * distance(spot.column, spot.row) / distance(0, 0)));
    });
}

// Lights.

// Its glow ends well short of the last row and column, which the look repeats.
void neonStar(Canvas& canvas) {
    Path outline;
    // Eleven points for ten corners: the last, at 270 + 360 degrees, falls on the first and closes
    // the outline. Even corners are tips at 0.48 and odd ones notches at 0.25. The centre sits at
    // 0.54 because a five-pointed star reaches further up than down: the top tip is at 0.06 and
    // the feet are at about 0.93.
    for (int corner = 0; corner <= 10; ++corner) {
        outline.push_back(Point{0.5, 0.54} + direction(270 + 36 * corner) * (corner % 2 ? 0.25 : 0.48));
    }
    const Mask tube = line(outline, 0.003);
    // Blurring so thin a line dims it, and the factor of 2.2 brings the glow back up. Taking the
    // larger of the two, not the sum, keeps the tube crisp and lets the glow show around it.
    canvas.paint(shade(max(tube, 2.2 * blur(tube, 0.0045))));
}

void sideLeak(Canvas& canvas) {
    canvas.paint(kBlack);
    canvas.paint(leak({.at = {-0.02, 0.45}, .reach = 0.42, .stretch = 2.2, .strength = 7, .seed = 2}), Blend::screen);
    // Comes after the leak to wipe out its far side: nothing is covered up to 0.3 of the width,
    // half at 0.55, and from 0.8 on the canvas is plain black, which adds nothing when screened.
    canvas.paint(kBlack, smoothstep(0.3, 0.8, linear({0, 0}, {1, 0})));
}

}  // namespace

Recipes geometricRecipes() {
    // Shortens the commonest case, equal sides stored as rgba. The other recipes are written in
    // full because they are not square, such as the 4:3 shards of 341 by 256, or because they are
    // stored differently, as the last two are.
    const auto square = [](const char* name, int side, void (*paint)(Canvas&)) {
        return Recipe{name, side, side, Storage::rgba, paint};
    };
    return {
        square("ShardsBWLayer3Texture", 512, softCopyShard),
        square("ShardsBWLayer2Texture", 512, mirroredCopyShard),
        square("ShardsBWCopy2Texture", 512, edgeStripShard),
        square("ShardsBWLayer4Texture", 512, displacedShard),
        square("ShardsBWLayer7Texture", 512, flippedCopyShard),
        square("ShardsBWLayer6Texture", 512, dodgeGlint),
        square("ShardsBWLayer8Texture", 512, screenGlint),
        square("ShardsBWLayer5Texture", 512, faintGlint),
        square("ShardsBWLayer9Texture", 512, crackedGlass),

        {"ShardsInvertTextureLayer5", 341, 256, Storage::rgba, negativeZoomShard},
        {"ShardsInvertTextureLayer4", 341, 256, Storage::rgba, nearZoomShard},
        {"ShardsInvertTextureLayer3", 341, 256, Storage::rgba, closeUpShard},
        {"ShardsInvertTextureLayer2", 341, 256, Storage::rgba, shrunkShard},
        {"ShardsInvertTextureLayer1", 341, 256, Storage::rgba, shiftedShard},
        {"ShardsInvertTextureLayer6", 341, 256, Storage::rgba, negativeShiftShard},
        square("ShardsInvertTextureLayer7", 256, softFacets),

        square("ShardPrismGradientTexture", 256, prismGradient),
        square("ShardPrismMask01Texture", 256, slippedBand),
        square("ShardPrismMask02Texture", 256, gapInBand),
        square("ShardPrismPrismTexture", 512, prismLight),
        square("ShardPrismSquare01Texture", 512, turnedSquare),
        square("ShardPrismSquare02Texture", 512, clearSquare),
        square("ShardPrismSquare03Texture", 512, magnifiedSquare),
        square("ShardPrismSquare04Texture", 512, diagonalSquare),
        square("ShardPrismSquare05Texture", 512, cornerChip),
        square("ShardPrismSquare06Texture", 512, upsideDownSquare),

        square("filter14_data", 500, outerWeight),
        square("filter14_data1", 500, amberLight),
        square("filter14_data2", 500, brownEdges),
        square("filter05_data", 500, coolToWarm),
        square("filter05_data1", 500, brightMiddle),
        square("Lomo55BlackMask", 150, blackCorners),
        {"Lomo58Mask", 250, 167, Storage::rgba, warmTunnel},
        square("SquareMask", 150, radialFall),
        square("MaskGreen", 480, fadedWash),
        square("MaskBlack", 480, fadedShade),

        {"NeonMask2", 1200, 1200, Storage::palette, neonStar},
        {"LightLeakTexture", 512, 512, Storage::rawBgr, sideLeak},
    };
}

}  // namespace ozve::painter
