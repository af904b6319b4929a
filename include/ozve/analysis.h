/*
 * Measurements of an image, and the adjustments that they suggest.
 *
 * Every call runs on the calling thread, takes time in proportion to the pixels it reads and never writes the bitmap.
 * Nothing is kept between calls, so any number may run at once as long as they do not share an output. Only
 * ZVE_GetAutoFixPara allocates.
 *
 * Unless a call says otherwise, it leaves its outputs untouched when it fails, and returns
 *
 *   ZVE_ERR_INVALID      for a null pointer, a null plane, a negative width or height, or 2^30 pixels or more;
 *   ZVE_ERR_UNSUPPORTED  for a pixel format that it does not list.
 *
 * "Any RGB format" is every packed RGB code. "The common RGB formats" are MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRA32,
 * MPF_RGB565 and MPF_BGR565. A channel of fewer than 8 bits is read as the top of a byte, so the brightest red of a
 * 5-6-5 pixel is 248. Alpha is never looked at.
 */
#ifndef OZVE_ANALYSIS_H
#define OZVE_ANALYSIS_H

#include "effect.h"

ZVE_BEGIN_DECLS

/* ---- Histograms for display ---- */

/*
 * Four arrays of 256 bins, owned by the caller, who zeroes them first: a call adds its counts to what they hold and
 * then scales the sums. A bin ends as a percentage of the pixels in 16.16 fixed point. Up to 6,553,600 pixels the scale
 * is the whole number 6553600 / pixels, so the bins may add up to well under 100 %; above that it is exact.
 *
 * An array that a call does not fill may be null.
 */
typedef struct ZVEHistogramSet {
    uint32_t* channel[3]; /* red, green, blue of a 5-6-5 bitmap; BLUE, green, RED of a 24-bit one, in either order */
    uint32_t* grey;       /* 0.299 of the first of those channels, 0.587 of the second and 0.114 of the third */
} ZVEHistogramSet;

/* Fills `channel` from MPF_RGB24, MPF_BGR24, MPF_RGB565 or MPF_BGR565. An empty bitmap is invalid. */
ZVE_API ZVEResult ZVE_GetHistogramRGB(const MBitmap* bitmap, const ZVEHistogramSet* set);

/* Fills `grey` from the same formats, or all four arrays alike from MPF_GREY8. An empty bitmap is invalid. */
ZVE_API ZVEResult ZVE_GetHistogramGray(const MBitmap* bitmap, const ZVEHistogramSet* set);

enum { ZVE_HISTOGRAM_CHANNELS = 1, ZVE_HISTOGRAM_GREY = 2 };

/*
 * Makes the calls above that `mask` asks for; its other bits are ignored. MPF_GREY8 is unsupported only when the
 * channels are asked for without the grey histogram.
 */
ZVE_API ZVEResult ZVE_GetCommonHistogram(const MBitmap* bitmap, uint32_t mask, const ZVEHistogramSet* set);

/* ---- Automatic levels and exposure: a histogram, then a formula, then the effect ---- */

enum { ZVE_EFFECT_HISTOGRAM_ENTRIES = 1024 };

/*
 * Adds to `histogram`, which the caller zeroes, the raw counts that ZVE_GetAutoProcessFormula needs for an effect:
 *
 *   ZVE_EFFECT_ChannelGainOffsetLut   levels by channel: red from entry 0, green from 256, blue from 512
 *   ZVE_EFFECT_ChannelGainOffsetLut2  levels in common: all three channels in entries 0 to 255
 *   ZVE_EFFECT_AutoExposure           by channel, each value as it is and in linear light; linear luma from 768
 *
 * Any other effect is invalid. Takes any RGB format and, but for exposure, one 8-bit plane: that is counted by
 * channel, as the first channel, with 128 for the other two. An empty bitmap adds nothing.
 */
ZVE_API ZVEResult ZVE_GetHistogram(const MBitmap* bitmap, uint32_t effectId,
                                   uint32_t histogram[ZVE_EFFECT_HISTOGRAM_ENTRIES]);

/*
 * Turns the counts of ZVE_GetHistogram into the 48-byte parameter block of the same effect, which the caller zeroes.
 * A negative count is invalid.
 *
 * Levels: the block is 3 rows of 4 int32_t. Row c gets the gain of channel c in column c and its offset in column 3,
 * both times 256, which stretch the body of the histogram over 0 to 255. A channel of one level gets a gain of 1 and
 * keeps its offset. Exposure: the first int32_t gets the gain, times 256.
 */
ZVE_API ZVEResult ZVE_GetAutoProcessFormula(const int32_t* histogram, uint32_t effectId, void* block);

/* ---- White balance ---- */

/*
 * Estimates the gains of red, green and blue that make the light of a bitmap in any RGB format neutral. 1024 is 1, and
 * the strongest channel has it. All three have it if the bitmap is under 16 pixels wide or 32 high. `reserved` is
 * ignored.
 */
ZVE_API ZVEResult ZVE_GetAutoColorFormula(const MBitmap* bitmap, uint32_t reserved, int32_t gains[3]);

/*
 * The same estimate as the colour of the light: a temperature in kelvin, 2000 to 12000 in steps of 50, and a tint from
 * -150 to 150. Neutral light is 5000 K with a tint of 10.
 */
ZVE_API ZVEResult ZVE_GetAutoWBPara(const MBitmap* bitmap, int32_t* temperature, int32_t* tint);

/*
 * The same, for the common RGB formats, as {1, temperature, tint}: the parameter block of ZVE_EFFECT_WhiteBalance
 * and ZVE_EFFECT_ColorTemperature (which reads only the temperature).
 */
ZVE_API ZVEResult ZVE_GetWhiteBalancePara(const MBitmap* bitmap, int32_t block[3]);

/*
 * The temperature and tint that make a rectangle neutral, in MPF_RGB24, MPF_BGR24, MPF_RGBA32 or MPF_BGRA32. `right`
 * and `bottom` are exclusive. Only the part inside the bitmap is read; it is invalid to have none.
 */
ZVE_API ZVEResult ZVE_GetSelectionWBPara(const MBitmap* bitmap, int32_t left, int32_t top, int32_t right,
                                         int32_t bottom, int32_t* temperature, int32_t* tint);

/* ---- Dynamic lighting ---- */

/*
 * Computes the tone curve of ZVE_EFFECT_DynamicLighting, bytes 8 to 263 of its parameter block, for a bitmap in
 * any RGB format or of one 8-bit plane.
 *
 * `key` is how bright an average scene becomes (18 is mid grey) and `shadowLift` how far the shadows of a dark one are
 * raised. Both must lie in 0 to 100; values below 9 and 10 act as those. A bitmap too small to measure gets the
 * identity, and an empty one is invalid. An unsupported format leaves the curve all zeros.
 */
ZVE_API ZVEResult ZVE_GetDLightPara(const MBitmap* bitmap, int32_t key, int32_t shadowLift, uint8_t curve[256]);

/* ---- Noise ---- */

/* How hard ZVE_EFFECT_Denoise works. */
typedef struct DenoiseStrengths {
    int32_t strength[3]; /* red, green, blue: 10 to 100 */
    int32_t level;       /* 0 to 100; from 53 the effect uses its stronger method */
} DenoiseStrengths;

/*
 * These three tune an instance of that effect to a picture, and must not run while it processes. They take bitmaps in
 * the common RGB formats; any other, or an empty one, is invalid.
 *
 * GetDenoiseRt finds the flattest mid-tone square in a reduced copy of the instance's image: the best place to measure
 * noise. `rect` is in the coordinates of the full image.
 */
ZVE_API ZVEResult GetDenoiseRt(EffectHandle handle, const MBitmap* preview, MRect* rect);

/*
 * Measures the noise of a bitmap, and stores the strengths for it in `out` and in the instance, where they take effect
 * with the next DenoiseUpdate. An instance of another effect is invalid.
 */
ZVE_API ZVEResult DenoiseAnalyse(EffectHandle handle, const MBitmap* bitmap, DenoiseStrengths* out);

/* Sets the instance's level, and moves its strengths by as much. An instance of another effect is invalid. */
ZVE_API ZVEResult DenoiseUpdate(EffectHandle handle, uint32_t reserved1, uint32_t reserved2, uint32_t reserved3,
                                int32_t level);

/* ---- The colour picker ---- */

/*
 * A band of hues in each half of the hue circle. Edges run from 0 to 100 across their half. A share is the part of the
 * neighbourhood that lies in the band, 0 to 20.
 */
typedef struct MoveEdgeParam {
    int32_t coolLow, coolHigh; /* hues of 180 to 360 degrees: cyan, blue, magenta. 30 and 70 by default */
    int32_t warmLow, warmHigh; /* hues of 0 to 180 degrees: red, yellow, green. 40 and 60 by default */
    int32_t coolShare;
    int32_t warmShare;
} MoveEdgeParam;

/*
 * Finds the band of 25 degrees either side of the hue at (x, y), cut to its half of the circle, and its share of the
 * 19 by 19 pixels around the point. Grey counts as red. The other half gets its default band and no share.
 *
 * A point outside the bitmap is invalid. Formats other than MPF_RGB24, MPF_BGR24, MPF_RGBA32 and MPF_BGRA32 succeed
 * with the default in both halves.
 */
ZVE_API ZVEResult MGetMoveEdgeParam(const MBitmap* bitmap, int32_t x, int32_t y, MoveEdgeParam* out);

/* ---- The automatic fix ---- */

/*
 * The switches and values of ZVE_GetAutoFixPara. A stage that is on (not 0) replaces its values with its estimate. A
 * stage that is off applies the caller's, so the later stages see their effect: leave it 0 for none.
 */
typedef struct ZVEAutoFixParam {
    int32_t levelOn; /* RGB only */
    int32_t colorBalanceOn;
    int32_t colorBalanceR, colorBalanceG, colorBalanceB; /* the change of each channel's gain, in per cent */
    int32_t saturationOn;
    int32_t saturation; /* the change of HSL saturation, in per cent */
    int32_t brightnessOn;
    int32_t brightness; /* a gamma of 1 / (1 + brightness / 100); estimated from -83 to 83 */
    int32_t contrastOn;
    int32_t contrastHigh, contrastLow; /* the levels that become 255 and 0; if equal, nothing changes */
    int32_t sharpnessOn;
    int32_t sharpness;   /* estimated from 0 to 24 */
    int32_t shadowOn;    /* RGB only */
    int32_t highlightOn; /* RGB only */
} ZVEAutoFixParam;

/* What the host is to apply, in this order: colour balance, saturation, brightness, contrast, levels, the rest. */
typedef struct ZVEAutoFixResult {
    /* The values of ZVEAutoFixParam, limited to the ranges given. Blue comes first here. */
    int32_t colorBalanceB, colorBalanceG, colorBalanceR; /* -100 to 100 */
    int32_t saturation;                                  /* -100 to 100 */
    int32_t brightness;                                  /* -100 to 100 */
    int32_t contrastHigh;                                /* 0 to 511 */
    int32_t contrastLow;                                 /* -256 to 255 */
    int32_t reserved1;                                   /* never written */
    int32_t sharpness;                                   /* 0 to 100 */

    /*
     * Written for RGB with `levelOn`. A level v becomes (v * gain + offset) / 1024, limited to 0..255: each channel is
     * stretched between levels just inside its darkest and its brightest 0.6 %. A channel of one level v from 1 to 254
     * has them the wrong way round, at v + 1 and v - 1: its gain is -130560, and it becomes 127. One all at 0 has them
     * at 1 and 255, and one all at 255 at 0 and 254: gain 1028, and offset -1028 or 0, which leave it as it is. One
     * whose two levels are the same, such as half at v - 1 and half at v + 1, is left as it is too, with gain 1024 and
     * offset 0.
     */
    int32_t levelGainR, levelOffsetR;
    int32_t levelGainG, levelOffsetG;
    int32_t levelGainB, levelOffsetB;

    /* Written for RGB with `shadowOn` or `highlightOn`. */
    int32_t lumaWhite;      /* 0.1 % of the pixels are brighter */
    int32_t shadowLevel;    /* the shadows lie below it: 1 to 256, or 0 without `shadowOn` */
    int32_t highlightLevel; /* the highlights lie above it: -1 to 254, or 0 without `highlightOn` */
    int32_t lumaBlack;      /* 0.1 % of the pixels are darker */
    int32_t shadowOn, highlightOn;

    int32_t reserved2; /* never written */

    /* Copies of the switches. */
    int32_t colorBalanceOn, saturationOn, brightnessOn, contrastOn, sharpnessOn, levelOn;
} ZVEAutoFixResult;

/*
 * Estimates colour balance, saturation, brightness, contrast, levels, shadows and highlights, and sharpness, each on a
 * private copy of the image as the stages before have adjusted it. ZVE_ERR_NO_MEMORY if the copy cannot be had.
 *
 * Takes the common RGB formats, MPF_I420 and MPF_NV21. An empty bitmap is invalid. The V, U pairs of NV21 start at
 * plane 1, unless plane 1 is one byte after plane 2, as in the bitmaps that this library makes: then they start at
 * plane 2. Either way pitch 1 is theirs.
 */
ZVE_API ZVEResult ZVE_GetAutoFixPara(const MBitmap* bitmap, ZVEAutoFixParam* param, ZVEAutoFixResult* result);

/*
 * The colour balance of the automatic fix alone, for the common RGB formats: the change of the gains of red, green and
 * blue, in per cent from -100 to 100. It is 0 for a bitmap without bright, nearly neutral pixels.
 */
ZVE_API ZVEResult ZVE_GetAutoWhiteBalancePara(const MBitmap* bitmap, int32_t corrections[3]);

/* The brightness of the automatic fix alone, for MPF_BGR24 and MPF_RGB565. An empty bitmap is invalid. */
ZVE_API ZVEResult ZVE_GetAutoBrightnessPara(const MBitmap* bitmap, int32_t* brightness);

ZVE_END_DECLS

#endif
