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
 * coordinates, so that a block that an output's edge cuts gets it from the output that holds that pixel (see
 * ZVEProcess); ZVE_EFFECT_Crayon on NV21 instead writes such a block from the pixels inside. Positions are those of
 * the whole image.
 *
 * A strength runs from 0 to 100. Its mix takes one level off every channel, even at 0.
 */

/* Filters for camera frames. Creation takes packed 4:2:2 for all of them. */

/*
 * ZVE_EFFECT_FleetingTime: faded colours under a tint that drifts across the picture. On packed 4:2:2 the second pixel
 * of a pair is tinted by way of the chroma that the first one gets, so a pair that an output's edge cuts depends on
 * the rectangle, its luma too.
 */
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

/* Filters for photographs. _I420 is for MPF_I420 and MPF_I420_FULL unless an effect says otherwise. */

/*
 * ZVE_EFFECT_Sepia: every colour turns a reddish brown as strong as itself, and greys stay grey. It also runs on any
 * other RGB format; any other YUV or grey image is copied.
 */
ZVE_API ZVEFilter Sepia_RGB24;
ZVE_API ZVEFilter Sepia_NV21;
ZVE_API ZVEFilter Sepia_I420;

/*
 * ZVE_EFFECT_SingleColor: greys toned with a colour that runs from the shadows' to the highlights'. Creation takes only
 * 24-bit RGB, MPF_RGB565, MPF_NV21 and MPF_I420.
 */
typedef struct SingleColorParams {
    uint8_t darkColour[3]; /* R, G, B; or Y, U, V for a YUV image */
    uint8_t lightColour[3];
    uint8_t strength; /* 0 to 255 */
} SingleColorParams;
ZVE_API ZVEFilter SingleColor_RGB24;
ZVE_API ZVEFilter SingleColor_RGB565;
ZVE_API ZVEFilter SingleColor_NV21;
ZVE_API ZVEFilter SingleColor_I420;

/* ZVE_EFFECT_Sunny: bright and sunlit. Not for MPF_I420_FULL. */
ZVE_API ZVEFilter Sunny_RGB24;
ZVE_API ZVEFilter Sunny_NV21;
ZVE_API ZVEFilter Sunny_I420;

/* ZVE_EFFECT_CurveBrightness: brighter or darker midtones. _NV21 is for NV12 too. */
typedef struct CurveBrightnessParams {
    int32_t brightness; /* limited to -30..30 */
} CurveBrightnessParams;
ZVE_API ZVEFilter CurveBrightness_RGB24;
ZVE_API ZVEFilter CurveBrightness_NV21;

/* ZVE_EFFECT_ReversalFilm: slide film. Creation takes only 24- and 32-bit RGB. Each amount is limited to 0..100. */
typedef struct ReversalFilmParams {
    int32_t toneStrength; /* contrast */
    int32_t curveBend;    /* darkens, as far as there is contrast */
    int32_t mixStrength;  /* lifts dark pixels and lowers bright ones */
    int32_t saturation;
    int32_t tableAmount; /* takes orange skin tones towards neutral */
} ReversalFilmParams;
ZVE_API ZVEFilter ReversalFilm_RGB;

/* An optional vignette. It begins at 0.71 of the radii and is black from 1.83 on. */
typedef struct VignetteParams {
    int32_t mode;             /* 0: none; 1: as below; anything else gives ZVE_ERR_INVALID */
    int32_t centreX, centreY; /* in pixels; it may lie outside the image */
    int32_t radiusX, radiusY; /* in pixels; 0 counts as 1 */
} VignetteParams;

/* ZVE_EFFECT_Nostalgic: a yellowed photograph. Not for MPF_I420_FULL. */
typedef VignetteParams NostalgicParams;
ZVE_API ZVEFilter Nostalgic_RGB24;
ZVE_API ZVEFilter Nostalgic_NV21;
ZVE_API ZVEFilter Nostalgic_I420;

/* ZVE_EFFECT_Vintage: a faded, warm print. _RGB24 is for 32-bit RGB too. */
typedef VignetteParams VintageParams;
ZVE_API ZVEFilter Vintage_RGB24;
ZVE_API ZVEFilter Vintage_NV21;
ZVE_API ZVEFilter Vintage_I420;

/* ZVE_EFFECT_DeepQuite: a dark, hard black and white. */
typedef VignetteParams DeepQuiteParams;
ZVE_API ZVEFilter DeepQuite_RGB24;
ZVE_API ZVEFilter DeepQuite_NV21;
ZVE_API ZVEFilter DeepQuite_I420;

/* ZVE_EFFECT_VintageBlackWhite: an old black-and-white print, with neither full black nor full white. */
typedef VignetteParams VintageBlackWhiteParams;
ZVE_API ZVEFilter VintageBlackWhite_rgb24;
ZVE_API ZVEFilter VintageBlackWhite_NV21;
ZVE_API ZVEFilter VintageBlackWhite_I420;

/* ZVE_EFFECT_Gothic: dark and saturated, with a green cast. */
typedef VignetteParams GothicParams;
ZVE_API ZVEFilter Gothic_RGB24;
ZVE_API ZVEFilter Gothic_NV21;
ZVE_API ZVEFilter Gothic_I420;

/* ZVE_EFFECT_ColdBlue: a cold, blue cast. */
typedef VignetteParams ColdBlueParams;
ZVE_API ZVEFilter ColdBlue_RGB24;
ZVE_API ZVEFilter ColdBlue_NV21;
ZVE_API ZVEFilter ColdBlue_I420;

/* ZVE_EFFECT_Purple: a purple cast. */
typedef VignetteParams PurpleParams;
ZVE_API ZVEFilter Purple_rgb24;
ZVE_API ZVEFilter Purple_NV21;
ZVE_API ZVEFilter Purple_I420;

/* For the effects below, creation takes only 24-bit RGB, MPF_NV21 and MPF_I420. */

/* ZVE_EFFECT_Polaroid: an instant print. As no instance can be made for RGB565, that filter has no use for now. */
typedef struct PolaroidParams {
    int32_t style;    /* 0: mint; 1: moss green; 2: amber; 3: rose; anything else gives ZVE_ERR_INVALID */
    int32_t vignette; /* this and the rest as in VignetteParams */
    int32_t centreX, centreY;
    int32_t radiusX, radiusY;
} PolaroidParams;
ZVE_API ZVEFilter Polaroid_RGB24;
ZVE_API ZVEFilter Polaroid_RGB565;
ZVE_API ZVEFilter Polaroid_NV21;
ZVE_API ZVEFilter Polaroid_I420;

/*
 * ZVE_EFFECT_FishEye: a wide-angle lens, which swells the middle of the picture. It needs distinct buffers. It reads
 * around an output as far as any pixel moves, a fair part of the image's side, so ZVECalcRect widens every output that
 * comes that near an edge of the image to that edge, and outputs near the edges cannot be small tiles that meet: on RGB
 * 64 x 64 at strength 100, {8, 8, 16, 16} becomes {0, 0, 16, 16}, and {16, 16, 24, 24} stays.
 */
typedef struct FishEyeParams {
    uint32_t strength; /* 0 changes nothing and 100 doubles the middle; limited to 150 */
} FishEyeParams;
ZVE_API ZVEFilter FishEye_RGB24;
ZVE_API ZVEFilter FishEye_NV21;
ZVE_API ZVEFilter FishEye_I420;

/*
 * ZVE_EFFECT_FishEyeMagnifier: a magnifying glass, which doubles what lies at its centre. It needs distinct buffers. A
 * centre outside the image or a radius below 1 gives ZVE_ERR_INVALID.
 */
typedef struct FishEyeMagnifierParams {
    int32_t centreX, centreY, radius; /* in pixels */
} FishEyeMagnifierParams;
ZVE_API ZVEFilter FishEyeMagnifier_RGB24;
ZVE_API ZVEFilter FishEyeMagnifier_NV21;
ZVE_API ZVEFilter FishEyeMagnifier_I420;

/*
 * ZVE_EFFECT_KaleidoScope: fills the picture with mirror images of one equilateral triangle of it. A triangle that
 * leaves the image gives ZVE_ERR_INVALID. It runs only over the whole image, and may do so in place; any other
 * rectangle gives ZVE_ERR_UNSUPPORTED.
 */
typedef struct KaleidoScopeParams {
    int32_t angle;  /* of the first vertex, in degrees clockwise from the right */
    int32_t radius; /* from the centre to a vertex in pixels, at least 1 */
    uint32_t mode;  /* darkens 0: nothing; 1: every other triangle; 2: all but the source triangle; else
                       ZVE_ERR_UNSUPPORTED */
    int32_t centreX, centreY;
} KaleidoScopeParams;
ZVE_API ZVEFilter KaleidoScope_RGB24;
ZVE_API ZVEFilter KaleidoScope_NV21;
ZVE_API ZVEFilter KaleidoScope_I420;

ZVE_END_DECLS

#endif
