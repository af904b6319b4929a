/* The basic effects that change each pixel on its own: tables, tints, colour splashes, dark corners. */
#ifndef OZVE_EFFECTS_POINT_H
#define OZVE_EFFECTS_POINT_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * Table effects. Each puts every channel through a table, on any RGB format, and may run in place. Neighbours in a
 * chain are folded into one table (see ZVEIsSupEffMerge). These take no parameters:
 *
 *   ZVE_EFFECT_NegativeLut    the negative; also on grey and on planar and semi-planar YUV
 *   ZVE_EFFECT_SolarizeLut    the brighter half of the range inverted; also on grey
 *   ZVE_EFFECT_CurveLut3000   half way to white; also on grey
 *   ZVE_EFFECT_WarmTintLut    towards orange
 *   ZVE_EFFECT_CoolTintLut    towards cyan
 */

/* ZVE_EFFECT_BrightnessContrastLut: also on grey, NV21 and NV12. Both are limited to -128..127; 0 changes nothing. */
typedef struct BrightnessContrastLutParams {
    int32_t brightness;
    int32_t contrast;
} BrightnessContrastLutParams;

/*
 * ZVE_EFFECT_ChannelGainOffsetLut and ZVE_EFFECT_ChannelGainOffsetLut2: also on grey, which is taken as red. A colour
 * matrix in 256ths, a row each for red, green and blue, of which only the diagonal and the offsets (column 3) are read.
 */
typedef struct ChannelGainOffsetLutParams {
    int32_t matrix[3][4];
} ChannelGainOffsetLutParams;

/* ZVE_EFFECT_CurveLut4600: gains in linear light; also on grey, which is taken as red. */
typedef struct CurveLut4600Params {
    int32_t gain[3]; /* red, green, blue, in 1024ths; a negative gain counts as 0 */
    int32_t unused[9];
} CurveLut4600Params;

/* ZVE_EFFECT_ChannelPercentLut: raises each channel by a percentage, limited to -100..255. */
typedef struct ChannelPercentLutParams {
    int32_t red, green, blue;
} ChannelPercentLutParams;

/* ZVE_EFFECT_CurveLut2D00: posterizes. */
typedef struct CurveLut2D00Params {
    int32_t levels; /* limited to 2..10 */
} CurveLut2D00Params;

ZVE_END_DECLS

#endif
