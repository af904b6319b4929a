/* The photographer's kernels: denoising, tilt-shift and the all-in-one photo adjustment. */
#ifndef OZVE_EFFECTS_RETOUCH_H
#define OZVE_EFFECTS_RETOUCH_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * ZVE_EFFECT_Effect5400: the usual corrections of a photograph, in the order of the fields below but with sharpening
 * last. A field of 0 changes nothing. It takes 24- and 32-bit RGB, RGB565, BGR565, NV21 and planar 4:2:0, and copies
 * any other format. A whole image may be run in place. Sharpening reads nothing outside the rectangle, so it depends on
 * that.
 */
typedef struct Effect5400Params {
    int32_t blueGain, greenGain, redGain; /* percent more */
    int32_t saturation;                   /* percent more; -100 gives grey */
    int32_t brightness;                   /* limited to -99 and above; 100 takes the square root, and -50 the square */
    int32_t whiteLevel, blackLevel;       /* the levels that become 255 and 0; off if they are equal */
    int32_t unused7;
    int32_t sharpness; /* twentieths more detail: 20 doubles it, and -20 leaves a 3 x 3 blur */

    /* RGB only, if linearEnable is not 0: a level becomes (offset + scale * level) / 1024. */
    int32_t redScale, redOffset;
    int32_t greenScale, greenOffset;
    int32_t blueScale, blueOffset;

    /*
     * RGB only: two humps, which are highest 33 levels from where they start. The lift raises each channel by its own
     * level, and the luma curve raises all three by their luma. At an amount of 20 a hump is 12 levels high.
     */
    int32_t lumaCurveCentre; /* the luma curve starts here, on both sides; only the low byte is read */
    int32_t liftPeak;        /* above this level the lift dies away; limited to 0..255 */
    int32_t lumaCurveLow;    /* below this luma the curve dies away; limited to 0..255 */
    int32_t liftStart;       /* only the low byte is read */
    int32_t liftAmount, lumaCurveAmount;

    int32_t unused21;
    int32_t gainEnable; /* has no effect */
    int32_t unused23;
    int32_t brightnessEnable, levelsEnable; /* have no effect */
    int32_t unused26;
    int32_t linearEnable;
    int32_t wideWindow; /* not 0: the effect asks for a margin of 16 pixels, not 1 */
    int32_t unused29;
} Effect5400Params;

/*
 * ZVE_EFFECT_Denoise: flattens small differences between neighbours and keeps large ones. It is gentler on skin, and
 * reaches further in larger images. It takes 24- and 32-bit RGB, RGB565, BGR565 and planar 4:4:4; an instance for
 * another format declines to process. It needs distinct buffers, depends on its rectangle, and treats BGR24 a little
 * differently.
 */
typedef struct DenoiseParams {
    uint32_t firstControl, secondControl; /* these three are for the noise analysis; the effect does not read them */
    uint16_t controlValue;
    uint16_t unused;
    int32_t redStrength, greenStrength, blueStrength; /* usually 10..100: five times the noise, in levels */
    int32_t level;                                    /* 0 copies; from 53 on, larger differences are flattened too */
} DenoiseParams;

enum { ZVE_FOCUS_BAND = 0, ZVE_FOCUS_CIRCLE = 1 };
enum { ZVE_FOCUS_BOX_BLUR = 0, ZVE_FOCUS_GAUSSIAN_BLUR = 1 };

/*
 * ZVE_EFFECT_TiltShift: blurs all but a zone of focus and strengthens the colours, so that a scene looks like a model.
 * It takes 24- and 32-bit RGB, NV21 and MPF_I420, and needs distinct buffers. Lengths and positions are in pixels, and
 * limited to 131072 either way. An unknown shape or blur type, or a negative length, gives ZVE_ERR_INVALID.
 */
typedef struct TiltShiftParams {
    int32_t angle;       /* of the band, in degrees clockwise from the horizontal */
    int32_t shape;       /* ZVE_FOCUS_BAND or ZVE_FOCUS_CIRCLE */
    int32_t blurType;    /* ZVE_FOCUS_BOX_BLUR, whose cost does not grow with its radius, or ZVE_FOCUS_GAUSSIAN_BLUR */
    int32_t contrast;    /* of the chroma: 50 doubles it. Limited to 99; below 0 it gives ZVE_ERR_UNSUPPORTED */
    int32_t curve;       /* more chroma in the midtones, or less; usually -100..100 */
    int32_t focusRadius; /* of the circle, or half the width of the band */
    int32_t transition;  /* the width of the soft edge around it */
    int32_t blurRadius;  /* 0..100; any other value counts as 100 */
    int32_t centreX, centreY;
} TiltShiftParams;

ZVE_END_DECLS

#endif
