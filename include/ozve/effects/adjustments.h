/* The tone and colour adjustments: levels, curves, hue bands, selective colour, exposure. */
#ifndef OZVE_EFFECTS_ADJUSTMENTS_H
#define OZVE_EFFECTS_ADJUSTMENTS_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * Unless an adjustment says otherwise it takes 24- and 32-bit RGB, and may run in place. Where its filter gives
 * ZVE_ERR_INVALID, nothing is written and ZVEProcess gives ZVE_ERR_UNSUPPORTED.
 */

/* Tone. */

typedef struct LevelsChannel {
    uint8_t inBlack, inWhite;   /* the levels that are stretched; inWhite is at least inBlack + 2 */
    uint8_t outBlack, outWhite; /* what they become; outWhite below outBlack inverts */
    uint8_t unused[4];
    double gamma; /* limited to 0.05..6; above 1 it brightens the middle */
} LevelsChannel;

/*
 * ZVE_EFFECT_Levels. Both arrays hold the composite, then red, green and blue; a pixel goes through its channel's curve
 * and then through the composite one. Too narrow an input range or a null table gives ZVE_ERR_INVALID.
 */
typedef struct LevelsParams {
    LevelsChannel channel[4];
    uint8_t* curveOut[4]; /* 256 bytes each: creation writes the curves there, for display */
} LevelsParams;
ZVE_API ZVEFilter Levels_RGB;

/*
 * ZVE_EFFECT_Curve: a natural spline for each channel, and then a master one for all three. A curve has at least two
 * points, whose inputs (X) never decrease; of points with one input, the last counts. Anything else, or a null pointer,
 * gives ZVE_ERR_INVALID. The arrays are used only during creation.
 */
typedef struct CurveParams {
    int32_t masterCount;
    const uint8_t *masterX, *masterY;
    int32_t redCount;
    const uint8_t *redX, *redY;
    int32_t greenCount;
    const uint8_t *greenX, *greenY;
    int32_t blueCount;
    const uint8_t *blueX, *blueY;
    uint8_t *masterOut, *redOut, *greenOut, *blueOut; /* 256 bytes each: the curves, for display */
} CurveParams;
ZVE_API ZVEFilter Curve_RGB;

/* ZVE_EFFECT_newBrightnessContrast: bends the tones, and keeps black and white where they are. */
typedef struct newBrightnessContrastParams {
    int32_t brightness; /* limited to -150..150 */
    int32_t contrast;   /* limited to -100..100 */
} newBrightnessContrastParams;
ZVE_API ZVEFilter newBrightnessContrast_RGB;

/*
 * ZVE_EFFECT_exposure. Brightening keeps the hue and pales the midtones; it rebuilds every colour from a whole-degree
 * hue, so 0 is not an exact copy. Darkening is one curve for all channels.
 */
typedef struct exposureParams {
    double stops; /* limited to -5..5; not a number gives ZVE_ERR_INVALID */
} exposureParams;
ZVE_API ZVEFilter exposure_RGB;

/* ZVE_EFFECT_HighlightBrightDarkShadow: lifts or lowers four zones of one curve. Each is limited to -100..100. */
typedef struct HighlightBrightDarkShadowParams {
    int32_t highlight, shadow; /* the upper half of the range, and the lower */
    int32_t bright, dark;      /* all of it, most of all above the middle, and below */
    int32_t unused[3];
    uint8_t* curveOut; /* null, or 256 bytes: creation writes a smoothed copy of the curve there, for display */
} HighlightBrightDarkShadowParams;
ZVE_API ZVEFilter HighlightBrightDarkShadow_RGB;

/*
 * ZVE_EFFECT_DarkCornerOptimized: a vignette that grows with the square of the distance, to the farthest corner.
 * An instance can be created for other formats, but declines to process them.
 */
typedef struct DarkCornerOptimizedParams {
    int32_t amount;           /* limited to -100 (dark corners) .. 100 (light ones) */
    int32_t centreX, centreY; /* in pixels; both 0 for the middle of the image */
    int32_t innerSize;        /* limited to 0..100, at which 7/10 of the way to that corner stays as it is */
} DarkCornerOptimizedParams;
ZVE_API ZVEFilter DarkCornerOptimized;

/* Colour. */

/* ZVE_EFFECT_Saturation: the saturation of the HSL model. It also takes NV21. */
typedef struct SaturationParams {
    int32_t amount; /* limited to -100 (grey) .. 100 (twice as saturated) */
} SaturationParams;
ZVE_API ZVEFilter Saturation_RGB;
ZVE_API ZVEFilter Saturation_NV21;

/* ZVE_EFFECT_NaturalSaturation: scales the chroma in CIE L*a*b*, so that lightness and hue stay. */
typedef struct NaturalSaturationParams {
    int32_t amount; /* limited to -100 (grey) .. 100 (twice the chroma); 0 copies */
} NaturalSaturationParams;
ZVE_API ZVEFilter NaturalSaturation_RGB;

/* ZVE_EFFECT_NewNaturalSaturation: the same more finely, and then a plain change of saturation. 0 skips a step. */
typedef struct NewNaturalSaturationParams {
    int32_t chroma;     /* limited to -100 (grey) .. 100 (twice the chroma) */
    int32_t saturation; /* limited to -100..100, which move each channel by half its distance from the luma */
} NewNaturalSaturationParams;
ZVE_API ZVEFilter NewNaturalSaturation_RGB;

/*
 * ZVE_EFFECT_HSBAdjust: hue, saturation and lightness. Element 0 of each array is for the whole picture, and 1 to 6 are
 * for six bands of hue. A band fades in from edgeA to edgeB and out from edgeC to edgeD, and may pass through 0; the
 * reds, for one, are 315, 345, 15, 45. It is off if edgeA equals edgeD. Even with nothing set, 255 becomes 254.
 */
typedef struct HSBAdjustParams {
    int32_t hue[7];                                 /* degrees */
    int32_t sat[7], light[7];                       /* -100..100 */
    int32_t edgeA[7], edgeB[7], edgeC[7], edgeD[7]; /* degrees, 0..359; element 0 is not read */
} HSBAdjustParams;
ZVE_API ZVEFilter HSBAdjust_RGB;

enum {
    ZVE_HSL_REDS,
    ZVE_HSL_ORANGES,
    ZVE_HSL_YELLOWS,
    ZVE_HSL_GREENS,
    ZVE_HSL_CYANS,
    ZVE_HSL_BLUES,
    ZVE_HSL_PURPLES,
    ZVE_HSL_MAGENTAS
};

/* ZVE_EFFECT_HSLColor: changes one soft-edged range of hue, and leaves the other colours exactly as they are. */
typedef struct HSLColorParams {
    uint32_t colorRange;                /* ZVE_HSL_...; any other value changes nothing */
    int32_t hue, saturation, lightness; /* -100..100 */
} HSLColorParams;
ZVE_API ZVEFilter HSLColor_RGB;

/* ZVE_EFFECT_SeparateTone: tints the highlights with one hue and the shadows with another, and keeps the luma. */
typedef struct SeparateToneParams {
    int32_t highlightHue;        /* degrees, limited to 0..360 */
    int32_t highlightSaturation; /* limited to 0..100 */
    int32_t balance;             /* limited to -100 (mostly the shadows' tint) .. 100 (mostly the highlights') */
    int32_t shadowHue;
    int32_t shadowSaturation;
} SeparateToneParams;
ZVE_API ZVEFilter SeparateTone_RGB;

/*
 * ZVE_EFFECT_ChannelMixer. Each array gives percentages, of any size, for the red, green and blue outputs. At 100 % a
 * channel comes out one level lower.
 */
typedef struct ChannelMixerParams {
    int32_t fromRed[3], fromGreen[3], fromBlue[3];
    int32_t constant[3]; /* of 255 */
    int32_t monochrome;  /* 1: the red output goes to all three. Unless it is 0 or 1 the filter gives ZVE_ERR_INVALID */
} ChannelMixerParams;
ZVE_API ZVEFilter ChannelMixer_RGB;

/*
 * ZVE_EFFECT_SelectiveColor: more or less ink in nine ranges of colour: reds, yellows, greens, cyans, blues, magentas,
 * whites, neutrals and blacks. Percentages, limited to -100..100.
 */
typedef struct SelectiveColorParams {
    int32_t cyan[9];    /* a positive amount lowers red */
    int32_t magenta[9]; /* green */
    int32_t yellow[9];  /* blue */
    int32_t black[9];   /* all three */
    int32_t unused;
} SelectiveColorParams;
ZVE_API ZVEFilter SelectiveColor_RGB;

/* ZVE_EFFECT_ColorBalance. Shifts of red, green and blue, each -100..100; any other value gives ZVE_ERR_INVALID. */
typedef struct ColorBalanceParams {
    int32_t shadowShift[3];
    int32_t midtoneShift[3];
    int32_t highlightShift[3];
    uint32_t relativeMode; /* 0: each shift acts on its own channel; 1: only their differences act */
} ColorBalanceParams;
ZVE_API ZVEFilter ColorBalance_RGB;

/*
 * Colour fringes. These two read neighbours, and need distinct buffers.
 *
 * `mask` is null, or an MPF_GREY8 bitmap of exactly the size of the rectangle that each call outputs, and outlives the
 * instance. Only pixels whose byte in it is not 0 may change. Any other mask makes the filter give ZVE_ERR_INVALID.
 */

/* ZVE_EFFECT_ChromaticAberration: at strong edges, pulls red and blue as close to green as they are nearby. */
typedef struct ChromaticAberrationParams {
    int32_t radius; /* pixels to the neighbours; 0 or less changes nothing */
    int32_t amount; /* percent; above 100 it overshoots */
    const MBitmap* mask;
} ChromaticAberrationParams;
ZVE_API ZVEFilter ChromaticAberration_RGB;

/* ZVE_EFFECT_RemoveEdge: turns pixels grey that lie on an edge and in one of two ranges of hue, each at least 10 wide.
 */
typedef struct RemoveEdgeParams {
    int32_t purpleFrom, purpleTo;      /* 0..100, of the hues from 180 to 360 degrees */
    int32_t greenFrom, greenTo;        /* 0..100, of the hues from 0 to 180 degrees */
    int32_t purpleRadius, greenRadius; /* limited to 0..20, which is 3 % of the image's longer side */
    const MBitmap* mask;
} RemoveEdgeParams;
ZVE_API ZVEFilter RemoveEdge_RGB;

/* Looks that are made of the adjustments. They take no parameters. */

/* ZVE_EFFECT_SoftLight: lifted blacks, a golden glow from the bottom left and a pale one from the top right. */
ZVE_API ZVEFilter SoftLight_RGB;

/* ZVE_EFFECT_Fresh: bright and pale, with soft whites and a hint of cyan. */
ZVE_API ZVEFilter Fresh_RGB;

/* ZVE_EFFECT_NordicMonochrome: a monochrome from slate blue to sand, with dark corners. */
ZVE_API ZVEFilter NordicMonochrome_RGB;

/*
 * ZVE_EFFECT_NewLomo: hard, saturated colour with blue shadows, dark corners and grain. The grain runs on from pixel to
 * pixel and from call to call, so it depends on the rectangles.
 */
ZVE_API ZVEFilter NewLomo_RGB;

ZVE_END_DECLS

#endif
