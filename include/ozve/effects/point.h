/*
 * The basic effects that change each pixel on its own: tables, tints, colour splashes, dark corners.
 *
 * All may run in place, and none takes packed 4:2:2. "Any format" is RGB, grey, and planar and semi-planar YUV;
 * "true colour" is MPF_RGB24, MPF_BGR24, MPF_RGBA32 and MPF_BGRA32. Another format than those named gives
 * ZVE_ERR_UNSUPPORTED, at creation or else when it is processed. Where pixels share their chroma, a rectangle that is
 * processed in place should not cut through a block. ZVE_EFFECT_OldPhoto, and ZVE_EFFECT_MergeFillColor through a
 * mask, write a block that an output's edge cuts from the pixels inside (see ZVEProcess).
 */
#ifndef OZVE_EFFECTS_POINT_H
#define OZVE_EFFECTS_POINT_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * Table effects. Each puts every channel through a table, on any RGB format. Neighbours in a chain are
 * folded into one table (see ZVEIsSupEffMerge). These take no parameters:
 *
 *   ZVE_EFFECT_NegativeLut    the negative; also on grey and on planar and semi-planar YUV
 *   ZVE_EFFECT_SolarizeLut    the brighter half of the range inverted; also on grey
 *   ZVE_EFFECT_CurveLut3000   half way to white; also on grey
 *   ZVE_EFFECT_WarmTintLut    towards orange
 *   ZVE_EFFECT_CoolTintLut    towards cyan
 */

/*
 * ZVE_EFFECT_BrightnessContrastLut: also on grey, NV21 and NV12. Both are limited to -128..127, and at 0 the table
 * changes nothing. On ARM it takes the Y, U and V of NV21 and NV12 alike, so that they too stay as they are at 0.
 * Elsewhere it takes their colours, by way of RGB and back, so that even at 0 their samples move: by up to a level
 * where RGB holds the colour, further where it is clamped on the way, and each chroma pair comes anew from one pixel.
 */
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

/*
 * The other effects without parameters:
 *
 *   ZVE_EFFECT_Gray                 black and white; any format. The grey of RGB is (9798 R + 19235 G + 3735 B) /
 *                                   32768, but on ARM (76 R + 150 G + 29 B) / 256 on every RGB format without alpha:
 *                                   never lighter there, and at most a level darker, than on the host and on 32-bit
 *                                   RGB with alpha (white becomes 254)
 *   ZVE_EFFECT_GrayNegative         its negative; any format. On ARM the grey of every RGB format is (76 R + 150 G +
 *                                   29 B) / 256: never darker, and at most a level lighter, than on the host (white
 *                                   becomes 1)
 *   ZVE_EFFECT_MoonLight            a darkened monochrome in cold blue; any format. The grey of 32-bit RGB with alpha
 *                                   is (9798 R + 19235 G + 3736 B) / 32768, and of other RGB 0.299 R + 0.587 G +
 *                                   0.114 B, but on ARM (76 R + 150 G + 29 B) / 256. No two of these greys are more
 *                                   than a level apart, and each is never above the one before it, so a sample is at
 *                                   most a level apart between the two kinds of format, and on ARM from the host:
 *                                   white becomes 196, 226, 254 on the host and 195, 225, 253 on ARM, but for 32-bit
 *                                   RGB with alpha, which gives the host's there
 *   ZVE_EFFECT_OldPhoto             a faded sepia print; any format but grey
 *   ZVE_EFFECT_FireLight            brightness as heat, from black through red and yellow to white; RGB
 *   ZVE_EFFECT_TonedMonochrome      dark green with contour lines; RGB, whose order matters; other formats are copied
 *   ZVE_EFFECT_HueSaturation_Fixed  half as much saturation again; RGB
 *   ZVE_EFFECT_HueSaturationClamp   a warm fade; RGB
 *   ZVE_EFFECT_LumaHueSaturation    a cold blue negative; RGB. On ARM, which weighs luma by 76, 150 and 29 in 256ths,
 *                                   a channel is at most 2 levels apart from the host, and on 5-6-5 a level of its
 *                                   own: black becomes white on the host and 253, 253, 255 on ARM, and 99, 201, 201
 *                                   becomes 137, 133, 255 on the host and 139, 133, 255 on ARM
 *   ZVE_EFFECT_Dither               a coarse ordered dither; RGB and grey
 *   ZVE_EFFECT_Glow                 brighter in the middle and dimmer in the corners; any format. On ARM, which
 *                                   weighs luma by 76, 150 and 29 in 256ths, a channel of RGB is at most a level of
 *                                   its own apart from the host: no higher where the picture is brightened, and no
 *                                   lower where it is dimmed
 *   ZVE_EFFECT_GradientLightenLook  muted, with a red light leak at the lower left; true colour, NV21 and MPF_I420
 *   ZVE_EFFECT_GradientBlendLook    bright and warm, with slanting bands of peach; 24-bit RGB, NV21 and MPF_I420
 *   ZVE_EFFECT_Effect1500, ZVE_EFFECT_Effect2300, ZVE_EFFECT_Effect2400
 *                                   a copy; any format. The last has a margin of one pixel, like a 3 x 3 filter.
 *
 * On ARM, ZVE_EFFECT_OldPhoto on planar YUV whose chroma is subsampled tones the chroma of a block taken whole by its
 * top-left pixel, and that of every other block by its last pixel in the rectangle, as the host does at any alignment.
 * Where every row of plane 0 starts on a multiple of 4 bytes in both the source and the destination, blocks are taken
 * whole from the first column at or after the rectangle's left edge that is a multiple of 4 up to the last such column
 * at or before its right edge, that one excluded, and likewise from the first even row at or after its top edge up to
 * the last even row at or before its bottom edge, excluded: {1, 1, 68, 13} takes whole the blocks of columns 4 to 67
 * and rows 2 to 11. So the chroma depends on the rectangle and on the rows' alignment, by up to 12 levels of U and 7
 * of V, the spans of its tones; the luma does not.
 */

/*
 * ZVE_EFFECT_MergeFillColor_Layer blends the layer of ZVEMerge over the picture, and ZVE_EFFECT_MergeFillColor a
 * colour; any format. Under a mask the blend is whole at 0 and absent at 255. Even the full strength leaves a little
 * of a sample of 8 bits: black blended towards white becomes 252, or 251 under a mask of 0. A layer is needed by the
 * first, and ignored by the second. Where chroma is subsampled, ZVEMerge says which pixel's mask byte blends a shared
 * chroma sample, on each target. On ARM, ZVE_EFFECT_MergeFillColor blends 5-6-5 in 8 bits a channel: never below the
 * host, and at most a level of the channel above it (at strength 50 towards white, the MPF_RGB565 pixel 0x0001 becomes
 * 0x7BEF on the host and 0x7BF0 on ARM).
 */
typedef struct MergeFillColorParams {
    uint32_t strength;        /* in percent, limited to 1..100 */
    uint8_t red, green, blue; /* the colour, for every format */
    uint8_t unused;
} MergeFillColorParams;

/* ZVE_EFFECT_HueSaturation: RGB. Greys never change. */
typedef struct HueSaturationParams {
    int32_t hue;        /* degrees to turn by, limited to -180..180 */
    int32_t saturation; /* limited to -100..100; -100 leaves the grey of the brightest channel */
} HueSaturationParams;

/*
 * ZVE_EFFECT_Noise: any format. Every instance starts with the same sequence of noise, which runs on from call to
 * call, so the result depends on the rectangles and their order. A sample moves by the amount times a draw from -128
 * to 127, divided by 32 (towards zero, but on NV21 and planar 4:2:0, where it rounds down), and is limited to 0..255.
 *
 * On ARM, NV21 and MPF_I420 run as on the host. Every other format runs generated code, whose division rounds down, and
 * whose noise depends on the rows' alignment too. Where every row of plane 0 starts on a multiple of 4 bytes in both
 * the source and the destination, the noise is drawn first for the columns between the first and the last multiples of
 * 4 inside the rectangle (on YUV and grey, in blocks of two rows between its first and last even rows, plane by plane),
 * and then for the rest; elsewhere, row by row. On RGB that changes the pattern only where an edge of the rectangle is
 * not such a column, and then nearly everywhere. Where it does not, RGB takes the host's draws, and a sample whose move
 * is negative and falls between two levels ends a level lower than on the host, unless the limit takes both to 0; a
 * channel of fewer than 8 bits, as on 16-bit RGB and MPF_RGB666, ends one step of its own lower or the same. On YUV and
 * grey generated code draws plane by plane, so its pattern is not the host's at any alignment. As a move is at least -4
 * and less than 4 times the amount, two patterns put a sample of 8 bits less than 8 times the amount apart.
 */
typedef struct NoiseParams {
    int32_t amount; /* limited to 1..32; a sample moves by up to four times as much */
} NoiseParams;

/* ZVE_EFFECT_Spotlight: dims the picture and lights a disc of it; RGB and grey. */
typedef struct SpotlightParams {
    int32_t radius; /* in pixels, limited to 1..46340 */
    int32_t x, y;   /* the centre, limited to 0..width and 0..height: at most one past the last pixel */
} SpotlightParams;

/*
 * ZVE_EFFECT_FocalWhiteBlack: colour within half the radius, fading to black and white by the whole of it; RGB. A pixel
 * exactly on the circle keeps up to a level of its colour where the radius is large, but on ARM none.
 */
typedef struct FocalWhiteBlackParams {
    int32_t radius; /* in pixels, limited to 1..46340 */
    int32_t x, y;   /* the centre, limited to 0..width and 0..height: at most one past the last pixel */
} FocalWhiteBlackParams;

/*
 * ZVE_EFFECT_Surface and ZVE_EFFECT_Surface2: the picture as if printed on a textured surface; any format. On ARM,
 * which weighs luma by 76, 150 and 29 in 256ths, a channel of RGB is never below the host's, and at most a level of its
 * own above it, where the relief takes the luma past 0 or 255: a texel of 0 makes 0, 0, 44 into 0, 0, 39 on the host
 * and 0, 0, 40 on ARM.
 *
 * The texture, like the pattern of PatternThresholdParams, is tiled from the image's top-left corner. It is MPF_GREY8
 * in either BT.601 range, and not empty (else ZVE_ERR_INVALID), and its pixels must outlive the instance.
 */
typedef struct SurfaceParams {
    MBitmap texture; /* brightens above 128, and darkens below */
    uint32_t shift;  /* 0 for the whole relief, 1 for half, 2 or more for a quarter */
} SurfaceParams;

/* ZVE_EFFECT_3DGrid: square tiles with bevelled edges; any format. */
typedef struct Grid3DParams {
    int32_t cell; /* the side of a tile in pixels, at least 2 */
} Grid3DParams;

/*
 * ZVE_EFFECT_AutoExposure: scales the exposure in linear light, sparing the highlights; RGB. Below an exposure of 256
 * each pixel is scaled by a gain that its luma picks. On ARM, which weighs luma by 76, 150 and 29 in 256ths, a luma may
 * be a level lower, and its gain far apart: a channel of 8 bits by up to 139 levels from the host (exposure 43 makes 0,
 * 0, 229 into 0, 0, 139 on the host and black on ARM), and on 5-6-5 one of 5 bits by up to 15 and the one of 6 by up to
 * 8 (exposure 32 makes the 5-6-5 pixel 0x005E into 0x002F on the host and 0 on ARM).
 */
typedef struct AutoExposureParams {
    int32_t exposure; /* in 256ths, limited to 0..512 */
    int32_t unused[11];
} AutoExposureParams;

/* ZVE_EFFECT_HighlightShadow: a tone curve; any format. Each slider is limited to -100..100, and brightens above 0. */
typedef struct HighlightShadowParams {
    int32_t whites;     /* the upper half of the range alone */
    int32_t highlights; /* the whole curve, the upper half most */
    int32_t shadows;    /* the whole curve, the lower half most */
    int32_t blacks;     /* the lower half alone */
} HighlightShadowParams;

/* The light that a picture was taken in. */
enum {
    /* 5000 K, tint 10: no correction of colour. The levels still go into linear light and back through 8-bit tables,
     * which moves 73 of the 256: 1 to 6 become 0, 7 to 12 become 13, others up to 48 move by up to 4, and 32 above
     * it by 1. */
    ZVE_LIGHT_NEUTRAL = 0,
    ZVE_LIGHT_MEASURED = 1,    /* as the block says */
    ZVE_LIGHT_DAYLIGHT = 2,    /* 5500 K, tint 10 */
    ZVE_LIGHT_CLOUDY = 3,      /* 6500 K, tint 10 */
    ZVE_LIGHT_SHADE = 4,       /* 7500 K, tint 10 */
    ZVE_LIGHT_TUNGSTEN = 5,    /* 2850 K, tint 0 */
    ZVE_LIGHT_FLUORESCENT = 6, /* 3800 K, tint 21 */
    ZVE_LIGHT_FLASH = 7,       /* 5500 K, tint 0 */
    ZVE_LIGHT_CUSTOM = 8       /* as the block says */
};

/* ZVE_EFFECT_WhiteBalance: takes the cast of a light out of the picture; RGB. */
typedef struct WhiteBalanceParams {
    int32_t preset;      /* a ZVE_LIGHT_ value, else ZVE_ERR_INVALID */
    int32_t temperature; /* in kelvin, limited to 2000..12000 */
    int32_t tint;        /* limited to -150..150 */
} WhiteBalanceParams;

/* ZVE_EFFECT_DynamicLighting: scales each pixel so that its brightest channel follows a curve; RGB. */
typedef struct DynamicLightingParams {
    int32_t unused[2];
    uint8_t curve[256];
} DynamicLightingParams;

/* ZVE_EFFECT_ChannelStretch: more contrast, with a yellow cast; true colour, NV21 and MPF_I420. */
typedef struct ChannelStretchParams {
    int32_t amount; /* limited to 0..80 */
} ChannelStretchParams;

/* ZVE_EFFECT_GammaCurve: MPF_BGR24 and MPF_RGB565. */
typedef struct GammaCurveParams {
    int32_t strength; /* at least -99; the gamma is 1 + strength / 100 */
} GammaCurveParams;

/* ZVE_EFFECT_ChannelLut7600: raises each channel by a percentage; true colour. From -100 down a channel is black. */
typedef struct ChannelLut7600Params {
    int32_t red, green, blue;
} ChannelLut7600Params;

/*
 * ZVE_EFFECT_PatternThreshold: white where the picture is brighter than a pattern, and black elsewhere; grey and
 * 24-bit RGB, whose third byte is weighed as red in either order.
 */
typedef struct PatternThresholdParams {
    MBitmap pattern; /* as the texture of SurfaceParams */
    int32_t level;   /* the pattern's scale, limited to -10..10: a tenth at -10, its own at 0, ten times at 10 */
} PatternThresholdParams;

enum {
    ZVE_DARK_CORNER_WARM = 0,          /* warm and contrasty */
    ZVE_DARK_CORNER_COOL = 1,          /* cool and washed out */
    ZVE_DARK_CORNER_PLAIN = 2,         /* the corners alone: on RGB by a fixed mask, and not by the ellipse */
    ZVE_DARK_CORNER_CROSS_PROCESS = 3, /* this and the next have gentler corners, and none if a radius is 0 */
    ZVE_DARK_CORNER_FADED_FILM = 4
};

/*
 * ZVE_EFFECT_LomoDarkCorner: a toy camera's colours and dark corners; true colour, NV21 and MPF_I420. Any other
 * format, or an unknown mode, is copied.
 */
typedef struct LomoDarkCornerParams {
    int32_t mode;             /* a ZVE_DARK_CORNER_ value */
    int32_t x, y;             /* the centre of an ellipse */
    int32_t radiusX, radiusY; /* darkening begins at 0.7 of them; in the first three modes 0 counts as 1 */
    int32_t strength;         /* of the mask, in percent: the low byte, limited to 100 */
} LomoDarkCornerParams;

/*
 * The colour splashes keep the colours near those of a list, and turn the rest grey; 24-bit RGB and NV21. A tolerance
 * keeps hues within 10 + tolerance / 2 degrees, fading over the outer half of that. On NV21 a block's chroma comes from
 * its last pixel that is not fading, or else its first, so that of a block that an output's edge cuts depends on the
 * rectangle.
 *
 * The list is read at creation only. A count outside 0..ZVE_MAX_SPLASH_COLORS, or colours that are counted but null,
 * give ZVE_ERR_INVALID.
 */
#define ZVE_MAX_SPLASH_COLORS 65536

/* ZVE_EFFECT_ColorSplash: the saturation must be near as well. */
typedef struct ColorSplashParams {
    const uint8_t* colors; /* red, green, blue for each */
    int32_t count;
    int32_t tolerance;
} ColorSplashParams;

typedef struct ColorSplashEntry {
    uint8_t red, green, blue;
    uint8_t unused;
    int32_t tolerance;
} ColorSplashEntry;

/* ZVE_EFFECT_ColorSplashByHue: the hue alone counts, with a tolerance for each colour. */
typedef struct ColorSplashByHueParams {
    const ColorSplashEntry* colors;
    int32_t count;
} ColorSplashByHueParams;

ZVE_END_DECLS

#endif
