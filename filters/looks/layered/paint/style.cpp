/*
 * Three paint styles, each a pair of functions joined in a Style at the end. The prepare function
 * decodes the textures and fills a Palette; the render function then turns two copies of a source
 * run into the bare and the painted picture. The palette's monochrome makes the bare side in one
 * style, tints both in another, and is the painted side in the third.
 */
#include "filters/looks/layered/paint/style.h"

#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/toolkit/stages/saturation.h"
#include "image/png.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// Colour reveal: a warm grey, and under the brush the picture's own colour.

ZVEResult prepareReveal(Palette& palette, ResourceArray& textures) {
    // The palette picks the textures by index, so the order of this list decides which is the
    // brush and which the stencil.
    ZVE_TRY(textures.decode({embedded::ColorRevealBrushTexture, embedded::ColorRevealBrushTexture2}));
    // With a limit of 1 the stencil is open only where its red is exactly 0.
    palette = {.monochrome = {kUsualGrey, tintByLuma({68, 66, 61})},
               .brush = textures[0],
               .stencil = textures[1],
               .stencilBelow = 1};
    return ZVE_OK;
}

// The painted run is left as it came, and so shows the source's colours.
void renderReveal(const Palette& palette, const Sampler&, PixelRun& bare, PixelRun&) { bare.apply(palette.monochrome); }

// Water colour: paper with a trace of the picture, and under the brush the picture in soft, warm colours.

ZVEResult prepareWaterColour(Palette& palette, ResourceArray& textures) {
    ZVE_TRY(textures.decode({embedded::ColorRevealBrushTexture, embedded::WaterColor01MasterSqaureTexture,
                             embedded::WaterColor01MasterMaskTexture}));
    palette = {.monochrome = {kDarkFilm, tintByLuma({225, 211, 179})},
               .curve = spline({{0, 0}, {89, 101}, {122, 140}, {162, 178}, {255, 255}}),
               .brush = textures[0],
               .ground = textures[1],
               .stencil = textures[2],
               .stencilBelow = 220};
    return ZVE_OK;
}

void renderWaterColour(const Palette& palette, const Sampler& paper, PixelRun& bare, PixelRun& painted) {
    bare.apply(palette.monochrome);
    // The toned monochrome goes over the source at 30 percent: 200 over 100 gives 130.
    layRun(painted, bare, [](int top, int base) { return percentMix(top, base, 30); });
    painted.apply(palette.curve);
    // Copied only after the tint and the curve, so that the trace seen through the paper matches
    // what the brush brings out. The paper then covers 90 percent of it.
    bare = painted;
    layTexture(bare, paper, [](int top, int base, int) { return percentMix(top, base, 90); });
}

// Paint strokes: black and white behind strokes of pure colour, which the brush wipes away.

void saturate(const OwnedBitmap& texture) {
    for (int y = 0; y < texture->height; ++y) {
        // Texels are four bytes each. The fourth is left alone, because renderStrokes() needs it
        // as the strokes' alpha.
        for (uint8_t* texel = texture.row(y); texel != texture.row(y) + 4 * texture->width; texel += 4) {
            const Rgb pure = pushSaturation({texel[0], texel[1], texel[2]}, 1024);
            texel[0] = uint8_t(pure.r);
            texel[1] = uint8_t(pure.g);
            texel[2] = uint8_t(pure.b);
        }
    }
}

ZVEResult prepareStrokes(Palette& palette, ResourceArray& textures) {
    OwnedBitmap strokes;
    ZVE_TRY(textures.decode({embedded::ColorRevealBrushTexture}));
    // Decoded apart from the array, since its pixels are changed before it is added. It follows
    // the brush and so becomes textures[1].
    ZVE_TRY(decodePng(embedded::F91_PaintStrokes02MaskTexture.bytes(), strokes));
    saturate(strokes);
    textures.add(std::move(strokes));
    const Lut tone = doublePowerCurve(0.8680555555555556, 0.9765625).then(midtoneBend(629));
    palette = {.monochrome = {kLightFilm, ChannelTables::all(tone)}, .brush = textures[0], .ground = textures[1]};
    return ZVE_OK;
}

void renderStrokes(const Palette& palette, const Sampler& strokes, PixelRun& bare, PixelRun& painted) {
    painted.apply(palette.monochrome);
    // Taken before the strokes are laid, so the two pictures differ by the strokes only.
    bare = painted;
    layTexture(bare, strokes,
               [](int top, int base, int alpha) { return percentMix(alphaLayer255(top, base, alpha), base, 70); });
}

}  // namespace

constexpr Style kRevealStyle{.prepare = prepareReveal, .render = renderReveal, .restampsLastPoint = true};
constexpr Style kWaterColourStyle{.prepare = prepareWaterColour, .render = renderWaterColour, .opensWithStencil = true};
// It names no stencil, so a new painting starts bare and a single render shows no painted part.
constexpr Style kStrokesStyle{.prepare = prepareStrokes, .render = renderStrokes};

}  // namespace ozve::layered
