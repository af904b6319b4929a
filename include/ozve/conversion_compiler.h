/*
 * The compiler of conversion loops. On ARM, MPPCreate turns every request that no fixed routine serves into machine
 * code for exactly its formats, geometry and scale. Most hosts want <ozve/postprocess.h>.
 *
 * A driver lays out the loops and fills them from the building blocks below. Each block appends instructions in both
 * passes of a build (see <ozve/codegen.h>), and its comment says what those instructions do. The registers that it is
 * given are its to overwrite, pointers and positions aside. Blocks that return a number return 0.
 *
 * Loops walk in source orientation: "row" and "column" are the source's unless the destination is named. They keep
 *
 *   r0, r1, r2   source pointers: of the three components, or of several rows of one
 *   r3, r4, r5   destination pointers of the components that there are
 *   r6, r7, r8   one pixel: Y, U, V or R, G, B
 *
 * and all else in a frame on the stack, so that one loop may run on several threads at once.
 */
#ifndef OZVE_CONVERSION_COMPILER_H
#define OZVE_CONVERSION_COMPILER_H

#include <ozve/codegen.h>
#include <ozve/converters.h>

ZVE_BEGIN_DECLS

/* A driver's working record: its MPPBuildCtx, its MDynCodeBuf and its frame. Only a driver makes one. */
typedef struct MDyConvState MDyConvState;

/* As a register: that result is not wanted, or the block is to find the value itself. */
enum { MDY_NO_REGISTER = 0xFFFFFF };

/*
 * Drivers. Each stores an MPPRoutine in the converter of `ctx`, with the code area that holds it. The routine converts
 * the whole blocks of its rectangle and writes nothing else.
 *
 * ZVE_ERR_ALLOCATION: there is no code area. ZVE_ERR_SYSTEM: it could not be locked or protected.
 */

/* Anything, by steps of n rows and m columns: 1 by 1 or 2 by 2, and -1 for any other size. */
ZVE_API ZVEResult Compile_AnyToAny_nXm(MPPBuildCtx* ctx, int n, int m);
ZVE_API ZVEResult Compile_AnyToAny(MPPBuildCtx* ctx);        /* 1 by 1 */
ZVE_API ZVEResult Compile_AnyToAnyStretch(MPPBuildCtx* ctx); /* 2 by 2 */

/* Anything that is not scaled. */
ZVE_API ZVEResult Compile_AnyToAnyFix(MPPBuildCtx* ctx);

/* RGB or planes, not scaled; or planes doubled into 16-bit RGB. Returns 1 for YUV to YUV, which it does not compile. */
ZVE_API ZVEResult Compile_AnyToAny_2x2(MPPBuildCtx* ctx);

/* RGB or planes, scaled by nearest neighbour: to RGB, and to planes one after the other. */
ZVE_API ZVEResult Compile_AnyToRGB_2x2Stretch(MPPBuildCtx* ctx);
ZVE_API ZVEResult Compile_AnyToYUV_4x4Stretch(MPPBuildCtx* ctx);

/*
 * The frame and the prologue.
 */

/* What MInitPara prepares for a side, besides keeping its pointers and pitches. */
enum {
    MDY_ROW_ADVANCE = 4, /* the bytes from one row of blocks to the next */
    MDY_AT_RECTANGLE = 8 /* source pointers that start at the rectangle instead of at pixel (0, 0) */
};

/* Lay out the frame, for the 2x2 and 4x4 drivers and for the others. They emit nothing. */
ZVE_API void MDyCalcFrameLayout(MDyConvState* state);
ZVE_API void MDyCalcFrameLayoutFix(MDyConvState* state);

/* Saves registers, returns if the rectangle has no whole block, and copies the arguments into the frame. */
ZVE_API void MInitPara(MDyConvState* state, int srcFlags, int dstFlags);
ZVE_API void MInitParaSide(MDyConvState* state, int flags, int isSource);

/* Stores at `slot` the 16.16 source position of a destination coordinate. Uses r10 and r11. */
ZVE_API void MInitStretchAxis(MDyConvState* state, int step, int slot, int dstOrigin, int srcOrigin,
                              MDynReg coordinate);

/* Move `count` consecutive registers to and from the frame. */
ZVE_API void MDyStoreRegsToFrame(MDynReg first, int slot, int count, MDynReg temp, MDyConvState* state);
ZVE_API void MDyLoadRegsFromFrame(MDynReg first, int slot, int count, MDynReg temp, MDyConvState* state);

/*
 * Rows and pointers. A component is 0, 1 or 2, or where it says so MDY_ALL_COMPONENTS.
 */
enum { MDY_ALL_COMPONENTS = 3 };

/* Moves the frame's mirrored destination pointers to the left end of their block, for loops that store whole words. */
ZVE_API void MDyStartRowGroup(MDyConvState* state);

/* Stores where `cursor` will be after this row, if every block moves it by `perBlock`. Uses r9 and r10. */
ZVE_API void MDyInitRowSpan(MDynReg cursor, uint32_t perBlock, MDyConvState* state);

/* Points r0, r1, r2, r5 and the frame at the source rows of the next n destination rows, of one component or all. */
ZVE_API void MDyUpdateSrcRows(int n, int component, MDyConvState* state);

/* The same for one component and any registers, from the 16.16 row position in r14. Uses r6, r10 and r11. */
ZVE_API void MDyCalcSrcRowPtrs(const MDynReg* rows, int n, int component, MDyConvState* state);

/* Adds `count` words of the frame to as many consecutive registers. Uses r9. */
ZVE_API void MDyAddRowAdvance(int count, int slot, MDynReg first, MDyConvState* state);

/* Moves the frame's destination pointer of one component, or of all, to the next row of blocks. */
ZVE_API void MDyAdvanceDstRows(int component, MDyConvState* state);

/* Moves a destination pointer on by n columns. Without a pitch register, the pitch is loaded into r10 if needed. */
ZVE_API void MDyAdvanceDstPtr(MDynReg pointer, MDynReg pitch, int component, int n, MDyConvState* state);

/* Moves all the destination pointers on by a block. `pitch` is that of component 0, or none. */
ZVE_API void MDyAdvanceDstPtrs2x2(MDynReg pitch, MDyConvState* state);

/*
 * Plans of a 2x2 block, whose positions are 0 and 1 above 2 and 3. They emit nothing.
 */

/* Where a pixel of the block lands in the destination, after the exchange of axes and the mirror. */
ZVE_API int MYUVCalPixelShift(int position, const MPPBuildCtx* ctx);

/* Decide which pixels read and store chroma: row by row, or in the order that reads it least often. */
ZVE_API void MDyUVUpdateCal2x2(MDyConvState* state);
ZVE_API void MDyInitBlockPlan(MDyConvState* state);

/*
 * Placing bits. A result goes to bit `pos` of its register: with op MDYN_MOV alone, with MDYN_ORR among what is there.
 */

/* MOV rd, rm or ORR rd, rn, rm, with rm shifted left, or right by a negative amount. Nothing for any other op. */
ZVE_API int MDySmartShift(MDynReg rd, MDynReg rn, MDynReg rm, int amount, int op, MDynCodeBuf* buffer);

/* Places source >> shift. */
ZVE_API int MDynRGB2YUVMergeData(MDynReg dst, MDynReg source, int shift, int pos, int op, MDynCodeBuf* buffer);

/* dst = byte `index` of `word`. The Ex form needs a register that holds 255, and takes one instruction. */
ZVE_API void MDyExtractByte(MDynReg dst, MDynReg word, int index, MDynCodeBuf* buffer);
ZVE_API void MDyExtractByteEx(MDynReg dst, MDynReg word, int index, MDynReg mask, MDynCodeBuf* buffer);

/*
 * RGB to YUV, with shifts and additions. `u` or `v` may be none, and `temp` is needed only for both.
 * The named colour spaces (_YUV is studio range, _YCbCr full range) do not look at `ctx`, which may be null.
 */
typedef int MDyLumaBlock(MDynReg dst, MDynReg r, MDynReg g, MDynReg b, int pos, int op, MDynCodeBuf* buffer,
                         const MPPBuildCtx* ctx);
typedef int MDyChromaBlock(MDynReg u, MDynReg v, MDynReg r, MDynReg g, MDynReg b, MDynReg temp, int pos, int op,
                           MDynCodeBuf* buffer, const MPPBuildCtx* ctx);

ZVE_API MDyLumaBlock MDyRGBToY_ITUR601_YUV;
ZVE_API MDyLumaBlock MDyRGBToY_ITUR601_YCbCr;
ZVE_API MDyLumaBlock MDyRGBToY_ITUR709_YUV;
ZVE_API MDyLumaBlock MDyRGBToY_ITUR709_YCbCr;
ZVE_API MDyChromaBlock MDyRGBToUV_ITUR601_YUV;
ZVE_API MDyChromaBlock MDyRGBToCbCr_ITUR601_YCbCr;
ZVE_API MDyChromaBlock MDyRGBToUV_ITUR709_YUV;
ZVE_API MDyChromaBlock MDyRGBToCbCr_ITUR709_YCbCr;

/* In the colour space of the destination. */
ZVE_API MDyLumaBlock MDyRGBToY;
ZVE_API MDyLumaBlock MDyRGBToU;
ZVE_API MDyLumaBlock MDyRGBToV;
ZVE_API MDyChromaBlock MDyRGBToUV;

/*
 * YUV through the table behind the code. Without a `table` register, `temp` is pointed at it.
 */

/* Looks up the words of U and V, which serve every pixel that has this chroma. */
ZVE_API void MUV2CrCgCbOffsetEx(MDynReg u, MDynReg v, MDynReg vWord, MDynReg uWord, MDynReg table, MDynReg temp,
                                MDyConvState* state);

/*
 * Turns luma into red, in the same register, and gives green and blue: of the destination's widths if it has 16 bits,
 * and else of 8. `errors` is null, or the three registers that carry the dither from pixel to pixel.
 */
ZVE_API void MCrCgCbOffset2RGBEx(MDynReg y, MDynReg g, MDynReg b, MDynReg vWord, MDynReg uWord, MDynReg table,
                                 MDynReg temp, const MDynReg* errors, MDyConvState* state);

/* YUV to YUV: puts r6, and with `chroma` r7 and r8, through the level tables if there are any. Uses r9 and r10. */
ZVE_API void MDyRangeTableYUV(int chroma, MDynReg table, MDyConvState* state);

/*
 * Reading RGB. Channels come out 8 bits wide. `x` is a 16.16 position.
 */

/* Whether both sides have the same RGB layout. */
ZVE_API int MSameRGB(const MPPBuildCtx* ctx);

/* The words of a block, moving both pointers on. With `pairs`, 16-bit rows go whole into pixels[0] and pixels[1]. */
ZVE_API int MDyReadRGB_16_32Pixel2x2(const MDynReg pixels[4], MDynReg secondRow, MDynReg firstRow, int pairs,
                                     MDyConvState* state);

/* The words of a block at x and x + step, moving x on by two steps. */
ZVE_API int MDyReadRGB_16_32Stretch(const MDynReg pixels[4], MDynReg secondRow, MDynReg firstRow, MDynReg x,
                                    MDynReg step, MDynReg temp, MDyConvState* state);

/* The channels of one pixel: at `pointer`, which moves on, or at x. They serve 16 and 32 bits as well. */
ZVE_API int MDyReadRGB24Pixel(MDynReg r, MDynReg g, MDynReg b, MDynReg pointer, MDyConvState* state);
ZVE_API int MDyReadRGB24Stretch(MDynReg r, MDynReg g, MDynReg b, MDynReg row, MDynReg x, MDynReg temp,
                                MDyConvState* state);

/* The channels of a pixel word, which may be in `b`; with an odd `index`, of its upper half. */
ZVE_API int MDyRGB16decomposToRGB(MDynReg source, MDynReg r, MDynReg g, MDynReg b, int index, MDyConvState* state);

/*
 * Packing and storing RGB. A 32-bit destination gets the source's fourth byte, or else the converter's alpha.
 */

/* Repacks a source word; with an odd `index`, its upper half. */
ZVE_API int MDyRGB_16_32ToRGB(MDynReg dst, MDynReg source, MDynReg temp, int index, int pos, int op,
                              MDyConvState* state);

/* Repack a block of 16-bit and of 32-bit pixels, in destination order, for MDyStrRGB2x2. */
ZVE_API int MDyRGBPair2x2(const MDynReg pixels[4], MDyConvState* state);
ZVE_API int MDyRGBMove2x2(const MDynReg pixels[4], MDyConvState* state);

/* Pack channels of 8 bits, and channels that have the widths of a 16-bit destination. `dst` may be `r`. */
ZVE_API int MDyRGBComponentToRGB(MDynReg dst, MDynReg r, MDynReg g, MDynReg b, int pos, int op, MDyConvState* state);
ZVE_API int MDyRGBComponentToRGB16(MDynReg dst, MDynReg r, MDynReg g, MDynReg b, int pos, int op, MDyConvState* state);

/* Packs the converted pixel in r6, r7, r8, whose source had any fourth byte in r4. */
ZVE_API void MDyPackRGB(MDynReg dst, MDyConvState* state);

/*
 * Packs r6, r7, r8 for a position in the destination block. 16-bit rows gather in r9 and r10, and 24-bit pixels in
 * r9, r10, r14 and r6; a 32-bit pixel is stored at once, with the pitch in r14.
 */
ZVE_API int StrRGBStretch(int position, int op, MDyConvState* state);

/* Store a block of one pixel a register, at any address. */
ZVE_API int MDyStrRGB24(const MDynReg pixels[4], MDynReg pointer, MDynReg pitch, MDyConvState* state);
ZVE_API int MDyStrRGB32(const MDynReg pixels[4], MDynReg pointer, MDynReg pitch, MDyConvState* state);

/* Stores a block at r3, with the pitch in r2: 16-bit rows from r6 and r7, other pixels from r6, r7, r8 and r14. */
ZVE_API int MDyStrRGB2x2(MDyConvState* state);

/* Stores two 16-bit pixels as row 0 or 1 of the block at r3; when doubling, as two rows of four, using r6 and r11. */
ZVE_API void MDyStorePackedWord(MDynReg word, int row, MDynReg pitch, MDyConvState* state);

/*
 * Storing planes.
 */

/* Stores the chroma of a 2x2 block, which has each sample in the byte of its position. */
ZVE_API int MDynStorUV(MDynReg pointer, MDynReg value, MDynReg temp, int component, MDyConvState* state);

/* Stores the chroma of row 0 or 1 of a block that is four pixels wide. */
ZVE_API int MDynStorUVEX(MDynReg pointer, MDynReg value, MDynReg temp, int component, int row, MDyConvState* state);

/* Stores the destination rows of a 4x4 block of a plane that is subsampled by hSub and vSub. */
ZVE_API void MDyStore4x4Block(const MDynReg rows[4], int hSub, int vSub, MDynReg pointer, MDynReg pitch,
                              MDyConvState* state);

/*
 * The bodies of blocks: each reads, converts and stores one, and moves its pointers on.
 */
ZVE_API void MDyRGBToYUV2x2(MDyConvState* state);
ZVE_API void MDyYUVToRGB2x2(MDyConvState* state);
ZVE_API void MDyPackedYUVToRGB(MDyConvState* state);
ZVE_API void AnyToAny2X2Fix(MDyConvState* state);
ZVE_API void MDyConvertStepNxM(int clamp, MDyConvState* state);
ZVE_API void MDyPlaneStretch4x4(int component, MDyConvState* state);

/* Moves a 4x4 block from r0 to one plane at r3, or to all. MDyCalcBlockSteps plans for it, and emits nothing. */
ZVE_API void MDyFixPlaneBlock(int component, MDyConvState* state);
ZVE_API void MDyCalcBlockSteps(MDyConvState* state);

/*
 * Single pixels of a block, for the loops that take any format.
 */

/* Finds the source rows, and the vertical fraction, of the next destination row: row 0 or 1 of the step. */
ZVE_API void MDyStretchRowSetup(int row, MDyConvState* state);

/* Samples a pixel of the step that starts at the 16.16 position in r14. `clamp` keeps it inside the source. */
ZVE_API void MDyReadPixelStretch(int clamp, int row, int column, int chroma, MDyConvState* state);

/* A component at column r12 of a row of the step; and luma between that and column r1, by the fraction in r11. */
ZVE_API void MDyNearestSample(MDynReg dst, int component, int row, MDyConvState* state);
ZVE_API void MDyBilinearSample(MDynReg dst, int row, MDyConvState* state);

/* Channel 0 to 3 of the pixel word in r9; when interpolating, between it and those in r10, r2 and r1. */
ZVE_API void MDyBilinearPacked(MDynReg dst, int channel, int row, MDyConvState* state);

/* The palette index in a column of a row. */
ZVE_API void MDyLoadMaskedSample(MDynReg dst, MDynReg row, MDynReg column, MDynReg temp, MDyConvState* state);

/* Without scaling: the luma of a pixel of the block at r0, and the chroma of one, counted in samples from `pointer`. */
ZVE_API void MDyLoadSampleFix(MDynReg dst, int row, int column, MDyConvState* state);
ZVE_API void MDyLoadChromaFix(MDynReg dst, MDynReg pointer, int component, int row, int column, MDyConvState* state);

/* Convert r6, r7, r8. Without `chroma`, that of the pixel before serves or none is wanted. `table` may be none. */
ZVE_API void MDyConvertPixel(int chroma, MDynReg table, MDyConvState* state);
ZVE_API void MDyRGBToYUVPixel(int chroma, MDyConvState* state);

/* Stores r6, r7, r8 as a pixel of the block. `pitch` is that of component 0, or none. Uses r9 and r10. */
ZVE_API void MDyStorePixelFix(int row, int column, int chroma, MDynReg pitch, MDyConvState* state);

ZVE_END_DECLS

#endif
