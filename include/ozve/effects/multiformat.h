/* The classic filters, which run on YUV images as well as on RGB. */
#ifndef OZVE_EFFECTS_MULTIFORMAT_H
#define OZVE_EFFECTS_MULTIFORMAT_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * A filter's suffix names its formats: _RGB is for 24- and 32-bit RGB and _RGB24 for 24-bit RGB, in either order.
 * Unless an effect says otherwise it takes no parameters and may run in place, and an instance can be created for other
 * formats too, except packed 4:2:2, but gives ZVE_ERR_UNSUPPORTED when it is run.
 *
 * YUV is taken as full-range BT.601. Pixels that share their chroma take the new one from the pixel at even
 * coordinates, so only the rectangle that holds that pixel writes it. Positions are those of the whole image.
 *
 * A strength runs from 0 to 100. Its mix takes one level off every channel, even at 0.
 */

/* Filters for camera frames. Creation takes packed 4:2:2 for all of them. */

/* ZVE_EFFECT_FleetingTime: faded colours under a tint that drifts across the picture. */
ZVE_API ZVEFilter FleetingTime_RGB;
ZVE_API ZVEFilter FleetingTime_NV21;
ZVE_API ZVEFilter FleetingTime_YUYV;

/* ZVE_EFFECT_SnowFlakes: bright and cool, like daylight on snow. */
ZVE_API ZVEFilter SnowFlakes_RGB;
ZVE_API ZVEFilter SnowFlakes_NV21;
ZVE_API ZVEFilter SnowFlakes_YUYV;

/* ZVE_EFFECT_NewReversal: cross-processed slide film, with blue shadows and yellow highlights. */
typedef struct NewReversalParams {
    int32_t strength; /* limited to 0..100 on RGB; on YUV other values extrapolate */
} NewReversalParams;
ZVE_API ZVEFilter NewReversal_RGB;
ZVE_API ZVEFilter NewReversal_NV21;
ZVE_API ZVEFilter NewReversal_YUYV;

/* ZVE_EFFECT_RIXI: pale and airy, with a hint of cyan. */
typedef struct RIXIParams {
    int32_t strength; /* limited to 0..100 on RGB; on YUV other values extrapolate */
} RIXIParams;
ZVE_API ZVEFilter RIXI_RGB;
ZVE_API ZVEFilter RIXI_NV21;
ZVE_API ZVEFilter RIXI_YUYV;

/*
 * ZVE_EFFECT_WarmLomo: a toy camera, with the colours of NewReversal, a bright middle and dark, brownish corners. The
 * strengths are limited to 0..100 on RGB; on YUV other values extrapolate. On Android, WarmLomo_NV21 writes one debug
 * line to the log for each call.
 */
typedef struct WarmLomoParams {
    int32_t curveStrength; /* of the colours */
    int32_t lomoStrength;  /* of the corners and the contrast */
} WarmLomoParams;
ZVE_API ZVEFilter WarmLomo_RGB;
ZVE_API ZVEFilter WarmLomo_NV21;
ZVE_API ZVEFilter WarmLomo_YUYV;

/* ZVE_EFFECT_ColdLomo: the same in cold colours. The strengths are limited to 0..100 in every format. */
typedef WarmLomoParams ColdLomoParams;
ZVE_API ZVEFilter ColdLomo_RGB;
ZVE_API ZVEFilter ColdLomo_NV21;
ZVE_API ZVEFilter ColdLomo_YUYV;

/* ZVE_EFFECT_SoftPink: a soft, rosy glow that is brightest in the middle. The strengths are limited to 0..100. */
typedef struct SoftPinkParams {
    int32_t softLightStrength;
    int32_t pinkStrength;
} SoftPinkParams;
ZVE_API ZVEFilter SoftPink_RGB;
ZVE_API ZVEFilter SoftPink_NV21;
ZVE_API ZVEFilter SoftPink_YUYV;

/* ZVE_EFFECT_BLACKWHITE2: black and white, with bright midtones. */
ZVE_API ZVEFilter BLACKWHITE2_RGB24;
ZVE_API ZVEFilter BLACKWHITE2_NV21;
ZVE_API ZVEFilter BLACKWHITE2_YUYV;

/* ZVE_EFFECT_FINEFOOD: lifted shadows and richer colours. */
ZVE_API ZVEFilter FINEFOOD_RGB24;
ZVE_API ZVEFilter FINEFOOD_NV21;
ZVE_API ZVEFilter FINEFOOD_YUYV;

/*
 * ZVE_EFFECT_Crayon: a crayon drawing on light paper. It needs distinct buffers and, with a radius above 1, the whole
 * source. On NV21 a block's chroma comes from its last pixel.
 */
typedef struct CrayonParams {
    int32_t radius; /* the width of the lines in pixels, at least 1; on YUV it is always 1 */
} CrayonParams;
ZVE_API ZVEFilter Crayon_RGB;
ZVE_API ZVEFilter Crayon_NV21;
ZVE_API ZVEFilter Crayon_YUYV;

/*
 * ZVE_EFFECT_ComplexionOptimizing: smooths what has the colour of skin, keeping its edges, and brightens the picture.
 * It needs distinct buffers. It looks no further right than its rectangle: bands add up to the whole, tiles do not.
 */
typedef struct ComplexionOptimizingParams {
    int32_t radius; /* the side of the window in pixels, raised to an odd number of at least 3; above 723,
                       ZVE_ERR_NO_MEMORY */
    int32_t unused0;
    double smoothing;   /* up to 100: differences of about 5 times this many levels are smoothed away */
    int32_t brightness; /* limited to 0..100 */
    int32_t unused1;
} ComplexionOptimizingParams;
ZVE_API ZVEFilter ComplexionOptimizing_RGB;
ZVE_API ZVEFilter ComplexionOptimizing_NV21;
ZVE_API ZVEFilter ComplexionOptimizing_YUYV;

/* Filters that undo those. Each gives the colour that the filter takes nearest to the pixel's; what it clipped is lost.
 */

/* ZVE_EFFECT_RE_FleetingTime. */
ZVE_API ZVEFilter RE_FleetingTime_RGB24;
ZVE_API ZVEFilter RE_FleetingTime_NV21;

/* ZVE_EFFECT_RE_NEWREVERSAL undoes NewReversal at a strength of 100. */
ZVE_API ZVEFilter RE_NEWREVERSAL_RGB24;
ZVE_API ZVEFilter RE_NEWREVERSAL_NV21;

/* ZVE_EFFECT_RE_RIXI undoes RIXI at a strength of 100. */
ZVE_API ZVEFilter RE_RIXI_RGB24;
ZVE_API ZVEFilter RE_RIXI_NV21;

/* ZVE_EFFECT_RE_WarmLomo undoes WarmLomo at strengths of 100 and 68. */
ZVE_API ZVEFilter RE_WarmLomo_RGB24;
ZVE_API ZVEFilter RE_WarmLomo_NV21;

/* ZVE_EFFECT_RE_SoftPink undoes SoftPink at strengths of 50 and 48. */
ZVE_API ZVEFilter RE_SoftPink_RGB24;
ZVE_API ZVEFilter RE_SoftPink_NV21;

ZVE_END_DECLS

#endif
