/*
 * The compiler of effect loops. On ARM, ZVECreate turns most basic effects into machine code for exactly their format,
 * parameters and tables. Most hosts want <ozve/effect.h>.
 *
 * A builder lays out the loops and fills them from the emitters below. Each emitter appends instructions in every pass
 * of a build (see <ozve/codegen.h>), and its comment says what those instructions do. Emitters return 0 unless they
 * say otherwise. The loops keep
 *
 *   r0, r3       the source and the destination pointer of the plane in progress
 *   r12          the column of the image
 *   r6, r7, r8   one pixel: R, G, B, or Y, U, V, or one sample in r6
 *
 * and leave the other registers to the effect, but for r9, which does not last from one pixel to the next.
 */
#ifndef OZVE_EFFECT_COMPILER_H
#define OZVE_EFFECT_COMPILER_H

#include <ozve/codegen.h>
#include <ozve/effect.h>
#include <ozve/platform/code_area.h>

ZVE_BEGIN_DECLS

/*
 * A builder's working record: its context, its MDynCodeBuf, its literal tables and the plane in progress. Only a
 * builder makes one, and nothing here gives its size or fields, so MDyn_InitPara and the emitters that take one are
 * the library's own, for its builders: a host has no record to call them with, and has code built by ZVECreate or by
 * the builders below.
 */
typedef struct MDynCompileState MDynCompileState;

/* A register for each channel. Where a pixel has one sample, the other two may still be overwritten. */
typedef struct MDynRegs {
    MDynReg reg[3];
#if defined(__cplusplus) && __cplusplus >= 201703L
    constexpr MDynReg operator[](int channel) const { return reg[channel]; }
#endif
} MDynRegs;

/*
 * Builders. On ARM, ZVECreate runs ZVE_Compile_1x and then ZVE_Compile_4x on every step of an instance whose first
 * effect the list below compiles for the format, and from then on the instance runs those functions in place of the
 * built-in filters: the four-pixel one where its blocks fit and the rows start on words, the one-pixel one elsewhere.
 * A one-pixel function takes any rectangle; a four-pixel function takes blocks of four columns, and on YUV of two rows.
 * A step without a one-pixel function runs its built-in filter. No other instance runs generated code, nor does any
 * instance on another processor.
 *
 *   on every format that it takes:  ZVE_EFFECT_BrightnessContrastLut, HueSaturation, HueSaturation_Fixed, Effect1500,
 *                                   Effect2300, Effect2400, ChannelGainOffsetLut, ChannelGainOffsetLut2, SolarizeLut,
 *                                   CurveLut2D00, CurveLut3000, CurveLut4600, WarmTintLut, Despeckle, Dither,
 *                                   Spotlight, Cartoon_Outline, Focus, LumaHueSaturation, FireLight, AutoExposure,
 *                                   WhiteBalance, FocalWhiteBlack
 *   on all but NV21:                NegativeLut, GrayNegative, Mirror, Glow, Surface, Surface2, 3DGrid,
 *                                   HighlightShadow
 *   on all but MPF_RGBA32 and MPF_BGRA32:  Gray, ChannelPercentLut, CoolTintLut
 *   on all but NV21, MPF_RGBA32 and MPF_BGRA32:  MergeFillColor, MergeFillColor_Layer, Emboss, Sketch, MoonLight,
 *                                   and Cartoon, which is not compiled on MPF_UYVY either
 *   on all but NV21 and MPF_I420:   Noise
 *   on RGB and planar YUV:          OldPhoto
 *   on all but NV21, NV12, 24-bit RGB, MPF_RGBA32 and MPF_BGRA32:  Straighten
 *   on MPF_RGB565 and MPF_BGR565:   Sharpen
 *
 * A format goes by the code that the host gives: MPF_RGBA32_VARIANT, MPF_I420_VARIANT, MPF_NV21_RECODED and
 * MPF_NV12_RECODED are none of those named. The other basic effects are compiled only as later steps of a chain whose
 * first is compiled; ZVECreate says what they give there.
 *
 * A host may run a builder on the first step, through handle[0]. It builds the step's function of its kind anew, from
 * the step's format, parameters and tables, as creation does; the context keeps it and releases it. An instance that
 * creation did not compile never runs it. No build changes what ZVEProcess outputs, on either target. A build that
 * fails leaves the step's functions as they were.
 *
 * ZVE_ERR_INVALID: no context, or one that ZVEFreeMemory has emptied. ZVE_ERR_ALLOCATION: there is no code area.
 * ZVE_ERR_SYSTEM: it could not be locked or protected.
 */

/* These choose the builder. An effect that has no such function for its layout gets none, and ZVE_OK. */
ZVE_API ZVEResult ZVE_Compile_1x(EffectCtx* ctx);
ZVE_API ZVEResult ZVE_Compile_4x(EffectCtx* ctx);

/* Liner takes all planes in one pass, and Merge one by one. ZVE_ERR_UNSUPPORTED if the effect is not built that way. */
ZVE_API ZVEResult ZVE_Compile_Liner1x1(EffectCtx* ctx);
ZVE_API ZVEResult ZVE_Compile_Merge1x1(EffectCtx* ctx);
ZVE_API ZVEResult ZVE_Compile_Liner4x(EffectCtx* ctx);
ZVE_API ZVEResult ZVE_Compile_Merge4x(EffectCtx* ctx);

/* Starts a builder's record afresh, for this context. */
ZVE_API int MDyn_InitPara(EffectCtx* ctx, MDynCompileState* state);

/* Other names of MCodeAlloc, MCodeLock, MCodeUnlock and MCodeFree. */
ZVE_API MCodeArea* MCodeAllocIP(size_t size);
ZVE_API void* MCodeLockIP(MCodeArea* area, size_t length);
ZVE_API int32_t MCodeUnlockIP(MCodeArea* area);
ZVE_API void MCodeFreeIP(MCodeArea* area);

/*
 * The frame and the loops. A function takes 224 bytes of stack: the 40 of the registers that it saves and a frame of
 * 184. Beyond its destination's rows it writes only the seed of Noise in the context and the counts of OilPaint in its
 * work area.
 */

ZVE_API int MDyn_BackInputParam(MDynCompileState* state); /* copies the arguments into the frame */
ZVE_API int MDyn_InitPtr(MDynCompileState* state);        /* opens the loop over the rows of a pass */
ZVE_API int MDyn_GetPtr(MDynCompileState* state);         /* points at the first column of the row */
ZVE_API int MDyn_CalPtr(MDynCompileState* state);         /* closes the loop over the rows */
ZVE_API int MDyn_HoldReg1x(MDynCompileState* state);      /* the effect's set-up for a row */
ZVE_API int MDyn_HoldReg(MDynCompileState* state);        /* the same, and the constants of a held matrix */
ZVE_API int MDyn_PreloadSrc(MDynCompileState* state);     /* nothing: the processor sees a row coming by itself */

enum {
    MDYN_FOUR_PIXELS = 2, /* the loop takes blocks, which on YUV have two rows */
    MDYN_WITH_CHROMA = 16 /* planes 1 and 2 as well */
};

/*
 * For a loop over pointers and pitches: moves each pointer from pixel (0, 0) to (x, y), and turns each pitch into the
 * step from the end of a row of `width` pixels to the start of the next.
 */
ZVE_API int MDyn_CalBackUpPara(int flags, MDynRegs pitches, MDynRegs pointers, MDynReg width, MDynReg y, MDynReg x,
                               MDynReg temp, MDynCompileState* state);

/*
 * Arithmetic.
 */

/* MMoveConst, with every instruction under a condition. */
ZVE_API int MMoveConstEx(MDynReg rd, uint32_t value, int cond, MDynCompileState* state);

/* MDYN_ORR rd, rn, rm shifted, or MDYN_MOV rd, rm shifted; nothing for another op. A negative amount turns round. */
ZVE_API int MDyn_SmartShift(MDynReg rd, MDynReg rn, MDynReg rm, int shiftType, int amount, int op, MDynCodeBuf* buffer);

/* MDYN_MUL or MDYN_MLA of factors that fit 16 signed bits: a DSP multiply, if the list's mode allows it. */
ZVE_API int MDyn_SmartMul(int op, MDynReg rd, MDynReg rm, MDynReg rs, MDynReg rn, MDynCompileState* state);

/* Limits a signed value from above, from below, and both ways. `scratch` may be overwritten. */
ZVE_API int MDyn_MIN(MDynReg reg, MDynReg scratch, int32_t value, MDynCompileState* state);
ZVE_API int MDyn_MAX(MDynReg reg, MDynReg scratch, int32_t value, MDynCompileState* state);
ZVE_API int MDyn_ClipDataConst(MDynReg reg, MDynReg scratch, int32_t low, int32_t high, MDynCompileState* state);

/* rd = the sum of each channel times its weight. Of the inputs, rd may be the first channel or the first weight. */
ZVE_API int MDyn_RGBToY(MDynReg rd, MDynRegs pixel, MDynRegs weights, MDynCompileState* state);

/* Moves `from` towards `to` by a fraction of 16 bits, and overwrites `to`. */
ZVE_API int MDyn_Bilinear(MDynRegs from, MDynRegs to, MDynReg fraction, MDynCompileState* state);

/*
 * The context's colour matrix: three rows of three coefficients and an offset, in 256ths.
 */

enum {
    MDYN_MATRIX_HELD = 2, /* in holdFlags: the row's set-up puts constants into free registers */
    MDYN_MATRIX_DIAGONAL = 0x20001,
    MDYN_MATRIX_SINGLE_ROW = 0x30002,
    MDYN_MATRIX_UNIT_DIAGONAL = 0x40001,

    MDYN_NOT_HELD = 255, /* in place of a constant's register: it is loaded where it is needed */
    MDYN_NEVER_HELD = -1 /* it is worked into the instructions */
};

/* Returns the register that holds a constant of the matrix: its own, or else rd, which it loads. */
ZVE_API MDynReg MDyn_GetReg(MDynReg rd, int index, MDynCompileState* state);

/* Gives `count` free registers to constants that are not held, the offsets first. */
ZVE_API int MDyn_RGBHoldMatrix(const MDynReg* registers, int count, MDynCompileState* state);

/* Puts `pixel` through the matrix, in the shape that holdFlags names or in a given one. */
ZVE_API int MDyn_CalMatrixEx(MDynRegs pixel, MDynRegs temps, MDynCompileState* state);
ZVE_API int MDyn_CalMatrixDiagonal(MDynRegs pixel, MDynRegs temps, MDynCompileState* state);
ZVE_API int MDyn_CalMatrixSample(MDynRegs pixel, MDynRegs temps, MDynCompileState* state);   /* row 0, as a grey */
ZVE_API int MDyn_CalMatrixStandard(MDynRegs pixel, MDynRegs temps, MDynCompileState* state); /* a diagonal of +-1 */
ZVE_API int MDyn_CalMatrixNormal(MDynRegs pixel, MDynRegs temps, MDynCompileState* state);   /* all of it */

/* One row, into the first channel. */
ZVE_API int MDyn_CalMatrix_OneLine(MDynRegs pixel, MDynReg scratch, int row, MDynCompileState* state);

/* Drops the fractions of three results, the last first, and limits them to a byte where the record asks for it. */
ZVE_API int MDyn_Cilp(MDynRegs from, MDynRegs to, MDynCompileState* state);

/*
 * Reads and stores. A store overwrites the pixel's registers. On 32-bit RGB it keeps the source's fourth byte.
 */

/* RGB at base + index, or at `base`, which moves on. Channels of less than a byte are left packed in the third. */
ZVE_API int MDyn_ReadRGB_Y(MDynRegs pixel, MDynReg base, MDynReg index, MDynCompileState* state);
ZVE_API int MDyn_ReadRGB_PostIndex(MDynRegs pixel, MDynReg base, MDynCompileState* state);

/* Unpacks such channels, each with its top bit at bit 7. */
ZVE_API int MDyn_RGB16ToRGB(MDynReg packed, MDynRegs pixel, MDynCompileState* state);

/* Packs the channels of any RGB format into rd, which is the first of them or none. The other bits are 0. */
ZVE_API int MDyn_RGBToRGB32(MDynRegs pixel, MDynReg rd, MDynCompileState* state);

/* Stores one pixel, or pixel `index` of four, which gather into whole words in `pack`. `to` moves on. */
ZVE_API int MDyn_StrRGB1x1(MDynRegs pixel, MDynReg to, MDynCompileState* state);
ZVE_API int MDyn_StrRGB4x1(MDynReg pack, MDynRegs pixel, MDynReg to, int index, MDynCompileState* state);

/*
 * A sample at the first pointer, which moves on. In a pass over all planes also U and V, in the rows that start at the
 * other two; a shared sample is stored by the last of its pixels.
 */
ZVE_API int MDyn_ReadYUV1x1(MDynRegs pixel, MDynRegs from, MDynCompileState* state);
ZVE_API int MDyn_StrYUV1x1(MDynRegs pixel, MDynRegs to, MDynCompileState* state);

/* The four or two samples in one row of a block, the first in the low byte. Only the Ex form moves its pointer on. */
ZVE_API int MDyn_ReadYUV4x2(MDynReg samples, MDynReg from, MDynCompileState* state);
ZVE_API int MDyn_StrYUV4x2(MDynReg samples, MDynReg to, MDynCompileState* state);
ZVE_API int MDyn_StrYUV4x2Ex(MDynReg samples, MDynReg to, MDynCompileState* state);

/*
 * Parts of effects. Those without registers among their arguments work on r6, r7 and r8.
 */

/* Each channel through the table in its register. */
ZVE_API int MDyn_LookUpTable(MDynRegs pixel, MDynRegs tables, MDynCompileState* state);

/* Turns the hue by `degrees`, then moves each channel towards the brightest by a fraction of 16 bits. */
ZVE_API int MDyn_HueSaturation(int degrees, int32_t pull, MDynCompileState* state);

/* Advances a noise generator, and gives the top `bits` of its state. */
ZVE_API int MDyn_Rand(MDynReg generator, MDynReg multiplier, MDynReg rd, int bits, MDynCompileState* state);

/* OldPhoto on YUV: luma's share of the lightness; chroma's share, into r9; the tone for their sum. */
ZVE_API int MDyn_OldPhotoCalcY(MDynCompileState* state);
ZVE_API int MDyn_CalcUV(MDynCompileState* state);
ZVE_API int MDyn_GetYUV(int lumaOnly, MDynCompileState* state);

/* Adds to `sums` (MDYN_ADD), or takes from them, the pixels of the column in r9 up to `reach` rows above and below. */
ZVE_API int MDyn_FocusSUM(MDynRegs sums, int reach, int op, MDynCompileState* state);

/*
 * Keeps in the frame the difference of the two neighbours in one of four directions. For Despeckle it adds their sum
 * to that of the neighbours before, which direction 0 starts.
 */
ZVE_API int SKETCH_RGB_READ(int direction, MDynCompileState* state);

/* Where in the source the pixel lies, in 16.16: the row into r10 and the column into r11. */
ZVE_API int MDyn_Straighten_GetXY(MDynCompileState* state);

/* Warping's set-up for a row, and the read of the pixel that it shows. */
ZVE_API int MDyn_Warping_Init(MDynCompileState* state);
ZVE_API int MDyn_Warping_GetPoint(MDynCompileState* state);

/*
 * Bodies: each reads, computes and stores, for the effect that it is named after and after that effect's set-up for the
 * row. One that has forms for RGB and for a plane chooses between them.
 */
typedef int MDynEmitter(MDynCompileState* state);

/* One pixel, from itself and its place. */
ZVE_API MDynEmitter MDyn_MergeFillColor;
ZVE_API MDynEmitter MDyn_MergeFillColorRGB1x1;
ZVE_API MDynEmitter MDyn_MergeFillColorYUV1x1;
ZVE_API MDynEmitter MDyn_GrayRGB;
ZVE_API MDynEmitter MDyn_GrayNegative;
ZVE_API MDynEmitter MDyn_Noise;
ZVE_API MDynEmitter MDyn_OldPhoto;
ZVE_API MDynEmitter MDyn_MoonLight;
ZVE_API MDynEmitter MDyn_FireLightRGB;
ZVE_API MDynEmitter MDyn_DitherRGB;
ZVE_API MDynEmitter MDyn_AutoExposure;
ZVE_API MDynEmitter MDyn_WhiteBalance;
ZVE_API MDynEmitter MDyn_HighlightShadow;
ZVE_API MDynEmitter MDyn_DynamicLighting;
ZVE_API MDynEmitter MDyn_FocalWhiteBlack;
ZVE_API MDynEmitter MDyn_Spotlight;
ZVE_API MDynEmitter MDyn_Surface;
ZVE_API MDynEmitter MDyn_3DGrid;
ZVE_API MDynEmitter MDyn_Glow;

/* One pixel, from its neighbours. */
ZVE_API MDynEmitter MDyn_Blur;
ZVE_API MDynEmitter MDyn_Focus;
ZVE_API MDynEmitter MDyn_Cartoon;
ZVE_API MDynEmitter MDyn_Sharpen;
ZVE_API MDynEmitter MDyn_SharpenRGB;
ZVE_API MDynEmitter MDyn_SharpenYUV;
ZVE_API MDynEmitter MDyn_Emboss;
ZVE_API MDynEmitter MDyn_EmbossRGB;
ZVE_API MDynEmitter MDyn_EmbossYUV;
ZVE_API MDynEmitter MDyn_Sketch;
ZVE_API MDynEmitter MDyn_SketchRGB;
ZVE_API MDynEmitter MDyn_SketchYUV;
ZVE_API MDynEmitter MDyn_Despeckle;
ZVE_API MDynEmitter MDyn_DespeckleRGBEx; /* where every sample is a byte */
ZVE_API MDynEmitter MDyn_DespeckleRGB16; /* where channels are packed */
ZVE_API MDynEmitter MDyn_OilPaint;
ZVE_API MDynEmitter MDyn_OilPaintRGB;
ZVE_API MDynEmitter MDyn_OilPaintGray;

/* One pixel, from elsewhere. */
ZVE_API MDynEmitter MDyn_Mirror;
ZVE_API MDynEmitter MDyn_Mosaic;
ZVE_API MDynEmitter MDyn_Straighten;
ZVE_API MDynEmitter MDyn_Warping;

/* A block of four RGB pixels. MDyn_ProcessRGB4x1 stores what one of the three after it computes for each. */
ZVE_API MDynEmitter MDyn_MergeFillColorRGB4x1;
ZVE_API MDynEmitter MDyn_ProcessRGB4x1;
ZVE_API MDynEmitter MDyn_LookUpTableRGB4x1;
ZVE_API MDynEmitter MDyn_GrayRGB4x1;
ZVE_API MDynEmitter MDyn_MirrorRGB4x1;

/* One plane's share of four columns by two rows; for OldPhoto, all of them. A shared sample goes by its first pixel. */
ZVE_API MDynEmitter MDyn_MergeFillColorYUV4x2;
ZVE_API MDynEmitter MDyn_YUVLookUpTable4x2;
ZVE_API MDynEmitter MDyn_YUVGray4x2;
ZVE_API MDynEmitter MDyn_NoiseYUV4x2;
ZVE_API MDynEmitter MDyn_OldPhotoYUV4x2;
ZVE_API MDynEmitter MDyn_MirrorYUV4x2;
ZVE_API MDynEmitter MDyn_MosaicYUV4x2;
ZVE_API MDynEmitter MDyn_StraightenYUV4x2;
ZVE_API MDynEmitter MDyn_WarpYUV4x2;

ZVE_END_DECLS

#endif
