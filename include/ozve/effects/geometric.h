/* The geometric, mirror and texture looks: shards, neon, light leaks, lomo. */
#ifndef OZVE_EFFECTS_GEOMETRIC_H
#define OZVE_EFFECTS_GEOMETRIC_H

#include "../effect.h"
#include "point.h"

ZVE_BEGIN_DECLS

/*
 * All take 24- and 32-bit RGB only. Unless a look says otherwise it may run in place, and bands or tiles add up to the
 * whole picture.
 */

/*
 * The shard looks take no parameters. Each lays its pattern out over the rectangle of the call, so give it the whole
 * picture at once. A call allocates a copy of its rectangle, and writes nothing if that gives ZVE_ERR_NO_MEMORY.
 */

/*
 * ZVE_EFFECT_ShardsBW: hard black and white behind broken glass. It needs the whole source: a rectangle narrower than
 * the image shows the columns further right by half of what it lacks, and a grey bar where the image has none.
 */
ZVE_API ZVEFilter ShardsBW_RGB;

/* ZVE_EFFECT_ShardsInvert: a negative, with shards of zoomed copies in their true colours. Needs distinct buffers. */
ZVE_API ZVEFilter ShardsInvert_RGB;

/* ZVE_EFFECT_ShardPrism: tilted squares of turned copies, lifted blues and rainbow beams. Needs distinct buffers. */
ZVE_API ZVEFilter ShardPrism_RGB;

/* Other looks that take no parameters. */

/*
 * ZVE_EFFECT_HandWritten_Section01: a brown monochrome, blurred over 32 pixels each way. The blur stays inside the
 * rectangle of the call, so bands show a seam.
 */
ZVE_API ZVEFilter HandWritten_Section01_RGB;

/* ZVE_EFFECT_Lomo2: a faded print with a grey-green wash from the left, and violet shadows and corners. */
ZVE_API ZVEFilter Lomo2_RGB;

/*
 * ZVE_EFFECT_Lomo2_NoMask: the same recipe without textures, so only like it: a few levels apart on the whole, and
 * some tens in places. Its wash is worked out along each row up to the line from the top-left corner to three
 * quarters of the way along the bottom edge, and a flat tan (209, 173, 143) at about an eighth beyond it; its corners
 * darken with the distance from the middle alone; and the gain of green and the lift of the blacks follow Lomo2's
 * lines, rounded otherwise.
 */
ZVE_API ZVEFilter Lomo2_NoMask_RGB;

/* ZVE_EFFECT_Square: black and white, bright in the middle and dark in the corners. */
ZVE_API ZVEFilter Square_RGB;

/* ZVE_EFFECT_VintageBreeze: pale and airy, with dusty violet shadows. */
ZVE_API ZVEFilter VintageBreeze_RGB;

/*
 * Looks that take a FilterParamBlock, and end by mixing their result with the source by `intensity`, limited to 100.
 * In place there is no source left, and they apply in full.
 */

/* ZVE_EFFECT_Filter05: a bright, saturated slide, cool above and warm below. */
ZVE_API ZVEFilter Filter05_RGB;

/* ZVE_EFFECT_Filter14: an old print in amber light, with browned edges. */
ZVE_API ZVEFilter Filter14_RGB;

/* Looks that take a FilterParamBlock, whose `intensity` is an opacity in percent. Above 100 it exaggerates. */

/* ZVE_EFFECT_LomoGraphy55: expired film that leans towards yellow and green, with dark corners. */
ZVE_API ZVEFilter LomoGraphy55_RGB;

/* ZVE_EFFECT_LomoGraphy58: expired film with violet shadows and pink yellows, with dark corners. */
ZVE_API ZVEFilter LomoGraphy58_RGB;

/*
 * ZVE_EFFECT_Neon: a glowing figure over a dark, cool monochrome. `variant` chooses the figure (any other value draws
 * none), `color` is its R, G and B, and `intensity` its opacity.
 */
enum {
    ZVE_NEON_V = 0,
    ZVE_NEON_RING = 1,
    ZVE_NEON_STAR = 2,
    ZVE_NEON_SQUARE = 3,
    ZVE_NEON_DIAMOND = 4,
    ZVE_NEON_HEXAGON = 5
};
ZVE_API ZVEFilter Neon_RGB;

/*
 * Fills `mask`, tight rows of one byte for each pixel of the image, with the alpha of the figure of a ZVE_EFFECT_Neon
 * context. A null argument is ignored.
 */
ZVE_API void getNeonAlphaMask(const EffectCtx* ctx, uint8_t* mask);

/*
 * ZVE_EFFECT_Geometric: black and white, with three nested outlines that show its negative, upside down. `variant`
 * chooses their shape (any other value gives squares), and `intensity` is their opacity. It needs the whole source, and
 * distinct buffers.
 */
enum { ZVE_GEOMETRIC_SQUARES = 0, ZVE_GEOMETRIC_TRIANGLES = 1, ZVE_GEOMETRIC_RINGS = 2 };
ZVE_API ZVEFilter Geometric_RGB;

/* The alpha of those outlines, 0 to 255, at a pixel of a picture of that size; 0 outside it. */
ZVE_API uint32_t isIn81Mask(uint32_t variant, int32_t width, int32_t height, int32_t x, int32_t y);

/*
 * The alpha, 0 to 255, at (px, py) of a filled triangle that points up. Its right half mirrors its left one, and its
 * slanted sides fade in over two pixels. One whose apex is above its left corner is empty. `baseY2` is not read.
 */
ZVE_API uint32_t isIn81Triangle(int32_t apexX, int32_t apexY, int32_t leftX, int32_t baseY, int32_t rightX,
                                int32_t baseY2, int32_t px, int32_t py);

/* Looks with blocks of their own. */

/*
 * ZVE_EFFECT_LightLeak: light that has crept in along one edge. With another shape or colour the instance is created,
 * but its filter gives ZVE_ERR_INVALID, and so ZVEProcess gives ZVE_ERR_UNSUPPORTED.
 */
typedef struct LightLeakParams {
    int32_t shape;    /* 0 to 3: from the left, the top, the right or the bottom */
    int32_t color;    /* 0 to 4: orange, red, green, magenta or yellow */
    int32_t strength; /* 0 to 150, where 100 is a plain screen; anything else counts as 150 */
} LightLeakParams;
ZVE_API ZVEFilter LightLeak_RGB;

/* ZVE_EFFECT_Gorgeous: strong contrast over violet shadows, with a crimson glow that fades in from one edge. */
enum { ZVE_GORGEOUS_LEFT = 0, ZVE_GORGEOUS_BOTTOM = 1, ZVE_GORGEOUS_RIGHT = 2, ZVE_GORGEOUS_TOP = 3 };
typedef struct GorgeousParams {
    uint32_t orientation; /* that edge: a ZVE_GORGEOUS_ value, else ZVE_ERR_INVALID */
} GorgeousParams;
ZVE_API ZVEFilter Gorgeous_RGB;

/*
 * ZVE_EFFECT_ColorTemperature: takes WhiteBalanceParams, and reads only `temperature`. It turns the picture bluer down
 * to 4000 K and warmer up to 6000 K, in steps of 10 K. From 4991 to 5009 it copies.
 */
ZVE_API ZVEFilter ColorTemperature_RGB;

ZVE_END_DECLS

#endif
