/*
 * The layered, compositing and paint looks.
 *
 * All are for MPF_RGB24, MPF_BGR24, MPF_RGBA32 and MPF_BGRA32. NAME_RGB is the filter of ZVE_EFFECT_NAME. Unless it
 * says otherwise, a look takes a FilterParamBlock and reads only its `intensity`, runs in place, keeps the fourth byte,
 * and gives the same picture whole or in bands.
 *
 * Some words that the descriptions use:
 *   closing mix    the intensity fades the finished look back to the source; in place it has no effect
 *   extrapolates   an intensity above 100 exaggerates the look, where the others take it as 100
 *   per rectangle  the look is laid out over the rectangle of each call, so bands do not add up to the whole
 *   whole source   it reads outside what ZVECalcRect asks for: all of the source image must be in memory
 *
 * Where a filter is said to return an error, ZVEProcess reports it as ZVE_ERR_UNSUPPORTED. Nothing has been written.
 */
#ifndef OZVE_EFFECTS_LAYERED_H
#define OZVE_EFFECTS_LAYERED_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/* ---- Graded looks ---- */

/* Their parameters. They can be created for other formats too, but then do not run. */
typedef struct GradedLookParams {
    int32_t strength; /* limited to 0 (the source, one level darker) .. 150; 100 is the look as it is meant */
} GradedLookParams;

typedef GradedLookParams HudsonParams, BrannanParams, ToasterParams, LofiParams, ValenciaParams, DarkMoodParams,
    HDRParams;

/* Icy light in the middle, and blue shadows towards the corners. */
ZVE_API ZVEFilter Hudson_RGB;
/* Metallic greys and browns, with a glow in the middle. */
ZVE_API ZVEFilter Brannan_RGB;
/* A burnt print: an orange heart, and faded purple edges. */
ZVE_API ZVEFilter Toaster_RGB;
/* Hard contrast, rich colour and dark edges. */
ZVE_API ZVEFilter Lofi_RGB;
/* Warm and a little faded. */
ZVE_API ZVEFilter Valencia_RGB;
/* Black and white with deep shadows. */
ZVE_API ZVEFilter DarkMood_RGB;
/* Bright midtones over crushed, blue shadows. */
ZVE_API ZVEFilter HDR_RGB;

/* ---- Looks with a texture ---- */

/*
 * A warm flare from the upper left, and a cool one from the right. The intensity is their opacity, and extrapolates.
 * `mirrorH` and `mirrorV` flip them about the middle of the call's rectangle.
 */
ZVE_API ZVEFilter Flare07_RGB;
ZVE_API ZVEFilter Flare08_RGB;
/* Curtains of green and violet light, and more contrast. The intensity is their opacity, and extrapolates. */
ZVE_API ZVEFilter AuroraMaster_RGB;
/* Strokes of transparent colour over black and white. The intensity is their opacity, and extrapolates. */
ZVE_API ZVEFilter PaintStrokes_RGB;
/* The picture printed on boards. The intensity is the strength of the grain, and extrapolates. */
ZVE_API ZVEFilter Wood_85_RGB;
/* Dark black and white on paper, under washes of colour. The intensity is their opacity, and extrapolates. */
ZVE_API ZVEFilter WaterColor_RGB;
/* A hard, stained print that keeps only the reds. The intensity is the strength of the stains, and extrapolates. */
ZVE_API ZVEFilter Grunge_RGB;
/* A red-brown monochrome. Closing mix. */
ZVE_API ZVEFilter SepiaRed_RGB;
/* A cool, light grade under a soft glow, with muted greens. Closing mix; per rectangle. */
ZVE_API ZVEFilter A04_RGB;
/* A fogged snapshot with greenish blacks and bluish whites. Closing mix. */
ZVE_API ZVEFilter Filter1995_RGB;
/* The picture in gold. It takes no parameters. */
ZVE_API ZVEFilter Golden_RGB;
/* A touch of violet, and coloured lights from the bottom. The intensity is their opacity, and extrapolates. */
ZVE_API ZVEFilter ColorEffect_RGB;
/* The hard contrast and dark corners of a toy camera. The intensity extrapolates. */
ZVE_API ZVEFilter LomoGraphy56_RGB;
/* A pale, rosy print with browned corners. Closing mix. */
ZVE_API ZVEFilter Vintage_30_F_RGB;

/*
 * Black and white, with strokes of `color` (R, G, B) across the middle; the intensity is their opacity. `variant` picks
 * one of four sets of strokes, 0 to 3; any other gives ZVE_ERR_INVALID. Per rectangle.
 */
ZVE_API ZVEFilter PaintStrokes02_RGB;

/*
 * Selective colour at 70 %, a stage of Filter1995_RGB. It has no ID. It takes a context of ZVE_EFFECT_Filter1995, for
 * that look's amounts, or of ZVE_EFFECT_SelectiveColor, for the host's.
 */
ZVE_API ZVEFilter SelectiveColorFilter1995_RGB;

/* ---- Looks with an image of the host's ---- */

/*
 * These three lay `overlay`, such as a caption, over the picture; the intensity is its opacity. It is read as R, G, B,
 * A whatever its format says. `overlayPlace` is its left, top, right and bottom, counted from the corner of the call's
 * rectangle; it is cut to that place, never scaled. A missing overlay or plane, too short a pitch, an empty place or a
 * negative left or top gives ZVE_ERR_INVALID. Per rectangle.
 */
ZVE_API ZVEFilter Type01_RGB; /* it glows on a flat, pale grey */
ZVE_API ZVEFilter Type02_RGB; /* it is screened over a light, toned monochrome */
ZVE_API ZVEFilter Type04_RGB; /* it glows on a picture half sunk into night blue */

/*
 * `overlay`, in night blue, as a second exposure. It is read in the image's own format. Unless it has pixels, a long
 * enough pitch and exactly the size of the call's rectangle, the result is ZVE_ERR_INVALID. Closing mix.
 */
ZVE_API ZVEFilter MultiExposure02_RGB;

/* ---- Looks that move pixels ---- */

/*
 * A pink monochrome with three echoes, and a blue print with a red one. `x` and `y` move the first copy right and up,
 * in percent of the image's sides; the intensity is the copies' weight, and extrapolates. Copies end at the right and
 * the bottom of the call's rectangle. Whole source; distinct buffers.
 */
ZVE_API ZVEFilter MultilyExposure03_RGB;
ZVE_API ZVEFilter MultilyExposure04_RGB;

/*
 * The subject several times over, in a warm light. `x` and `y` spread the copies, 100 being half a side; the rest is as
 * for the two above. The first copy is a fifth darker on MPF_RGB24 than on the other formats. Where the last copy is
 * opaque, the fourth byte moves with it.
 */
ZVE_API ZVEFilter MultiExposure62_RGB;

/*
 * A monochrome cut into strips that have slipped, under panes of light. The intensity is the strength of the toning and
 * of the panes. The fourth byte slips with the full-width strips. Whole source; distinct buffers.
 */
ZVE_API ZVEFilter Geometric75_RGB;

/*
 * A slightly enlarged picture seen through triangles. It reads nothing of its block. The fourth byte is blended as the
 * colours are. Whole source; distinct buffers.
 */
ZVE_API ZVEFilter GeometricTriangles_RGB;

/*
 * The top left quarter, with more contrast, mirrored into the other three (the fourth byte too). It takes no
 * parameters: a block that the host passes is ignored. A rectangle that is not the whole image gives
 * ZVE_ERR_UNSUPPORTED.
 */
ZVE_API ZVEFilter KaleidaHorizontal_RGB;

/*
 * Four half-size copies, fourth byte and all, in loud colours. The intensity is that of the colours, and extrapolates.
 * A rectangle that is not the whole image gives ZVE_ERR_UNSUPPORTED. Distinct buffers.
 */
ZVE_API ZVEFilter FourColorPanelMaster_RGB;

/* A kaleidoscope. It reads only `variant`, one of those below; any other gives ZVE_ERR_INVALID. Per rectangle. */
ZVE_API ZVEFilter KaleiDoScope_Zolbay_RGB;

enum {
    ZVE_KALEIDOSCOPE_EIGHTFOLD = 0, /* distinct buffers */
    ZVE_KALEIDOSCOPE_FOURFOLD = 1,  /* distinct buffers; the fourth byte moves too */
    ZVE_KALEIDOSCOPE_MIRROR = 2     /* the left half onto the right; the fourth byte moves too */
};

/* ---- Colour reveal, as an effect ---- */

/*
 * A warm grey in which patches, and whatever is brushed, keep their colour by the intensity. `variant` is the step, one
 * of those below; any other gives ZVE_ERR_INVALID. Per rectangle.
 *
 * A sequence spans several instances, and belongs to the process, which has one and no lock on it: run its steps one at
 * a time, on one source and one size of rectangle, into a distinct destination. Only ZVE_REVEAL_END frees it.
 */
ZVE_API ZVEFilter ColorReveal_RGB;

enum { ZVE_REVEAL_START = 0, ZVE_REVEAL_BRUSH = 1, ZVE_REVEAL_END = 2, ZVE_REVEAL_RENDER = 3 };

/* ZVE_REVEAL_START: draws the patches, and starts a sequence in place of any other. */
ZVE_API ZVEFilter ColorReveal_Step1_RGB;

/*
 * ZVE_REVEAL_BRUSH: writes only the pixels under a brush `size` wide at `x`, `y`, counted from the rectangle's corner.
 * If the intensity has changed it instead draws the patches anew, without what was brushed. It gives
 * ZVE_ERR_NO_SEQUENCE if there is none, and ZVE_ERR_INVALID for a rectangle of another size than the first step's.
 */
ZVE_API ZVEFilter ColorReveal_Step2_RGB;

/* ZVE_REVEAL_END: frees the sequence, if there is one, and writes nothing. */
ZVE_API ZVEResult ColorReveal_Step3_RGB(void);

/* ZVE_REVEAL_RENDER: draws the patches, and leaves the sequence alone. */
ZVE_API ZVEFilter ColorReveal_Step4_RGB;

/* ---- Painting with a brush ---- */

enum {
    ZVE_PAINT_RENDER = 0, /* draws the style once, and leaves the painting alone */
    ZVE_PAINT_STROKE = 1, /* adds a point to the painting */
    ZVE_PAINT_RELEASE = 2 /* frees the painting, of whichever style; the bitmaps are not read */
};

/*
 * Paints `src` into the pixels of `dst`, another bitmap of the same size and format, in the style `effectId`:
 *   ZVE_EFFECT_ColorReveal        a warm grey; the brush brings the colour back
 *   ZVE_EFFECT_WaterColorPaint    paper; the brush, and a band across the middle, bring out a water colour
 *   ZVE_EFFECT_PaintStrokesPaint  strokes of pure colour over black and white; the brush wipes them away
 * `intensity`, limited to 0..100, is how far the brush does that. On a format other than the four nothing is drawn.
 *
 * The first stroke opens a painting, closing one of another style: it draws all of `dst`, and stamps nothing. Each
 * later one stamps a brush `brushSize` pixels wide at (`x`, `y`), if it has moved a quarter of that, and along the line
 * from the last stamp unless `noInterpolation` is set. A stamp whose centre is outside the picture draws nothing. Only
 * newly painted pixels are written, so neither bitmap may be changed meanwhile; but all of `dst` is drawn when the
 * intensity changes, or when `recompose` is set, which stamps nothing. If the size changes, what is painted is
 * stretched to it.
 *
 * The process has one painting and no lock on it: make one call at a time. Only ZVE_PAINT_RELEASE frees it.
 *
 * Returns ZVE_ERR_INVALID for an unknown style or mode, for bitmaps that are null, unlike or empty, or, in one of the
 * four formats, for a bitmap without plane 0 or with too short a pitch; or ZVE_ERR_NO_MEMORY. Then nothing has been
 * drawn or added to the painting. On any other format, grey and NV21 among them, the planes are not read and the call
 * returns ZVE_OK, having drawn nothing: a stroke still opens the painting and moves its last point.
 */
ZVE_API ZVEResult ZVEFilterPaint(const MBitmap* src, const MBitmap* dst, EffectId effectId, int32_t intensity,
                                 uint32_t mode, int32_t x, int32_t y, int32_t noInterpolation, int32_t brushSize,
                                 int32_t recompose);

ZVE_END_DECLS

#endif
