/*
 * Effect instances: an effect, or a chain of them, prepared once for images of one size and format and then run over
 * whole images or band by band.
 *
 * An instance is used by one thread at a time; different instances share nothing. Unless a function says otherwise, a
 * null argument, or an instance that has been through ZVEFreeMemory, gives ZVE_ERR_INVALID.
 *
 * Every call here runs on the calling thread and takes at most 32 KB of its stack on 32-bit ARM, and at most 64 KB on
 * a 64-bit host (x86-64 or AArch64), whatever the image: a thread with that much more than the host's own frames
 * need is enough. No call of the library's other headers takes more; large scratch memory comes from the heap.
 */
#ifndef OZVE_EFFECT_H
#define OZVE_EFFECT_H

#include "effect_ids.h"
#include "types.h"

ZVE_BEGIN_DECLS

/* The longest side, in pixels, of an image that an effect takes. */
#define ZVE_MAX_IMAGE_SIDE 32767

/* One prepared effect. */
typedef struct EffectCtx EffectCtx;

/* An instance. handle[0] is the context of its first effect, which a ZVEFilter may be called with. */
typedef EffectCtx** EffectHandle;

typedef struct ZVEEffectEntry {
    EffectId effectId;
    const void* params; /* the effect's parameter block, which creation copies */
    uint32_t paramSize; /* exactly the block's size, or 0 for a block of zeros; ignored if the effect takes none */
} ZVEEffectEntry;

typedef struct ZVEEffectList {
    const ZVEEffectEntry* entries; /* in the order in which they are applied */
    uint32_t count;                /* at least 1 */
    uint32_t mode;                 /* 2, 3 and 4 let generated code use the 16-bit DSP multiplies; usually 0 */
} ZVEEffectList;

/*
 * Where the pixels of a call are. Plane 0 is packed RGB, packed 4:2:2 or Y. Planes 1 and 2 are U and V: for NV21 and
 * NV12 both lie in the interleaved chroma plane, 1 at the U byte and 2 at the V byte of the image's first pair, and
 * both have the chroma pitch. An odd size holds (n + 1) / 2 chroma samples or pairs.
 *
 * Each pointer addresses one pixel (x, y), which may lie outside the image: for `src` the top-left corner of the call's
 * rectangle, for a layer and a mask their own pixel under it (see ZVEMerge), and for `dst` the corner of the output,
 * moved back as far as clipping moved the rectangle's on (see ZVEProcess). It is the plane's pointer to the image's
 * top-left pixel, moved on by y / subY rows and by x / subX times the bytes of a pixel, dividing as C does, so that a
 * negative coordinate rounds towards zero. subX and subY are 2 on the chroma planes of I420 (and as the format says on
 * other planar YUV); on interleaved chroma subX is 1 and subY is 2; both are 1 on every other plane. A pixel takes 2, 3
 * or 4 bytes on RGB, 2 on packed 4:2:2 and 1 on every other format. The library moves each pointer back by just as
 * much, so a pointer need not land on the pixel's own sample.
 *
 * For example, the pixel (3, 5) of an NV21 image whose planes start at y and vu, both 640 bytes a row:
 *
 *     plane[0] = y + 5 * 640 + 3
 *     plane[1] = vu + 1 + (5 / 2) * 640 + 3      the U byte of pair 0, 2 rows down and 3 bytes on
 *     plane[2] = vu + (5 / 2) * 640 + 3          the V byte of pair 0, likewise
 *
 * Pixel 3 takes the pair at bytes 2 and 3: plane[2] lands on its U byte, and plane[1] on the V byte of the next pair.
 * A chroma pointer for an odd column thus lies one byte into its pair, and the library cannot tell from the pointer
 * alone which column it was placed for: each pointer must be computed, as above, for exactly the pixel that it is said
 * to address. On I420, with U and V 320 bytes a row, plane[1] = u + 2 * 320 + 3 / 2. The pixel (-3, -1) of the same
 * NV21 image has plane[0] = y - 640 - 3 and plane[1] = vu + 1 - 3, as -1 / 2 is 0.
 */
typedef struct PlaneSet {
    uint8_t* plane[3];
    int32_t pitch[3]; /* in bytes; negative for an image stored from the bottom up */
} PlaneSet;

/* The rectangle of ZVEMerge, and where in the image the top-left pixels of the layer and of the mask lie. */
typedef struct MergeRect {
    int32_t left, top, right, bottom;
    int32_t layerX, layerY;
    int32_t maskX, maskY;
} MergeRect;

/*
 * Prepares `list` for images like `dstInfo` and `srcInfo`, of which only the format and the size are read. The two
 * must agree, with sides from 1 to ZVE_MAX_IMAGE_SIDE.
 *
 * Neighbouring table effects are folded into one step (see ZVEIsSupEffMerge). A chain that keeps several steps runs on
 * packed RGB only and holds only basic effects, those up to ZVE_EFFECT_DynamicLighting that the library can compile.
 * On the host a chain gives what its effects give run one by one over the image. So it does on ARM, unless its first
 * effect is one that <ozve/effect_compiler.h> lists as compiled for the format, but that every step runs its built-in
 * filter, also where its effect alone runs as generated code of another look: ZVE_EFFECT_Noise after
 * ZVE_EFFECT_Emboss on MPF_RGBA32, for one, rounds as on the host (see point.h). Where the first effect is so listed,
 * every step runs as generated code: it gives what its effect gives alone where that too is compiled for the format,
 * and elsewhere the bytes of its generic form (see ZVEEffectProcess_C_Slow), but for these looks of generated code:
 *
 *   ZVE_EFFECT_Sharpen             edges only. Let L be the luma of 9 times the pixel less the sum of the nine
 *                                  around it, and Y the pixel's luma. Where L lies outside -48..48, the new luma is
 *                                  Y + L w / 256, limited to 0..255; every channel then moves by the same amount, the
 *                                  new luma less Y, and is limited to 0..255 on its own. In row y the weight is
 *                                  w = 3 (s + s (d d + H H / 4) / D) / 2, for the strength s (0..100) and the image's
 *                                  width W and height H, where d = y - W / 2, the row less half the width (not the
 *                                  height), and D = (W W + H H) / 4, or 1 where that is 0. So the sharpening is
 *                                  weakest half the width down, and grows away from there.
 *   ZVE_EFFECT_Blur                the mean of the row's 2 radius + 1 pixels alone
 *   ZVE_EFFECT_OilPaint            each channel takes a commonest level of its own, in a window twice as wide, which
 *                                  depends on where the rectangle starts
 *   ZVE_EFFECT_HueSaturationClamp  blue is drained too
 *   ZVE_EFFECT_Straighten          on 24-bit RGB, MPF_RGBA32 and MPF_BGRA32: it interpolates along the rows first
 *   on MPF_RGBA32 and MPF_BGRA32   ZVE_EFFECT_Gray, ZVE_EFFECT_Emboss, ZVE_EFFECT_Sketch, ZVE_EFFECT_MoonLight and
 *                                  ZVE_EFFECT_Cartoon take the luma as generated code does, and Sketch draws every
 *                                  tone darker than the picture, however light
 *
 * The luma of generated code is (76 R + 150 G + 29 B) / 256, and its divisions round down. NegativeLut then Sharpen,
 * for example, sharpens the negative on the host as Sharpen does alone, and on ARM only its edges.
 *
 * Returns ZVE_ERR_INVALID for a bad size, format or parameter block; ZVE_ERR_UNSUPPORTED for an unknown effect, a
 * format that it does not take or a chain that cannot run; ZVE_ERR_NO_MEMORY or ZVE_ERR_ALLOCATION without memory; and
 * ZVE_ERR_SYSTEM if code memory cannot be protected. `*handle` is written only on success.
 */
ZVE_API ZVEResult ZVECreate(const MBitmap* dstInfo, const MBitmap* srcInfo, const ZVEEffectList* list,
                            EffectHandle* handle);

/*
 * The same for ZVEMerge. The layer has the image's format and the mask is one 8-bit plane, MPF_GREY8; either may be
 * null. Each has sides from 1 to ZVE_MAX_IMAGE_SIDE, a negative height taken without its sign; another format or size
 * gives ZVE_ERR_INVALID. Only their formats and sizes are read, and those sizes hold for every call: an instance takes
 * layers and masks of the one size given here, whatever ZVEMerge is given.
 */
ZVE_API ZVEResult ZVECreateMerge(const MBitmap* dstInfo, const MBitmap* srcInfo, const MBitmap* layerInfo,
                                 const MBitmap* maskInfo, const ZVEEffectList* list, EffectHandle* handle);

/* Releases an instance and all that it owns. A null handle is ignored. */
ZVE_API ZVEResult ZVEDestroy(EffectHandle handle);
ZVE_API ZVEResult ZVEDestroyMerge(EffectHandle handle);

/*
 * Runs the instance over the source rectangle `*rect` (null: the whole image) and replaces it by the rectangle that was
 * output. An empty rectangle gives ZVE_ERR_INVALID; one that leaves the image is clipped.
 *
 * An effect that reads neighbours outputs less than it is given, except at the image's edges, where the edge row or
 * column is repeated; ZVECalcRect tells how much it needs. Bands with the same left and right, each starting where the
 * last one ended, form a sequence: each outputs the rows that the last one had to hold back, from the row where the
 * last output ended, and reads the source rows above its own top for them, so those must still be in memory. A band
 * too short or too narrow to output anything returns an empty rectangle whose top is the row where the sequence's next
 * output starts. Alone in an instance, the rotations, ZVE_EFFECT_Straighten and ZVE_EFFECT_RotateFill, output the
 * `*dstRect` last given to ZVECalcRect, at first the whole image, whatever rectangle they are given. An effect that is
 * said to need the whole source reads anywhere in the image, whatever the rectangle.
 *
 * `src` addresses the corner of the rectangle given, and `dst`, in whatever image or buffer the output goes to, the
 * corner of the output, as PlaneSet says: unless clipping moves the rectangle's corner, the output's top-left pixel is
 * the one that `dst` addresses. Where ZVECalcRect answers a rectangle with itself, the output is that rectangle, and
 * `dst` may be placed as `src` is. In a band sequence, each later band's output starts at the row where the last one
 * ended: `dst` is placed for the output's left and that row.
 *
 * Where clipping moves the rectangle's corner on, into the image, `dst` is instead the pointer for the output's corner
 * moved back, plane by plane, by as many bytes as the pointer for the clipped corner lies beyond that for the corner
 * given. Every effect but the rotations then outputs from the image's edge, so that along it `dst` is placed as `src`
 * is, for the coordinate given; a rotation's output stays where it was.
 *
 * For example, ZVE_EFFECT_Sharpen on an NV21 image of 24 x 4 whose planes start at y and vu, 24 bytes a row.
 * ZVECalcRect answers the output {3, 0, 24, 4} with the source {2, 0, 24, 4}, so `src` = {y + 2, vu + 1 + 2, vu + 2}.
 *
 *   - Into an image d, dvu of the same size: `dst` = {d + 3, dvu + 1 + 3, dvu + 3}.
 *   - Into a band buffer b, bvu of columns 2 to 23, 22 bytes a row on both planes, whose first pair holds columns 2
 *     and 3: `dst` = {b + 1, bvu + 1 + 1, bvu + 1}, and that pair is written at bvu.
 *   - Placed for another column, the output moves with it, and where the two columns differ in parity its chroma moves
 *     by half a pair. On NV21 and NV12 each pair is then written one byte off, its U and V crossed: one byte before
 *     the pair that `dst` addresses when the output's column is the odd one, and one byte into it when it is the even
 *     one. With `dst` = {b, bvu + 1, bvu}, the V byte of the band buffer's first pair lands at bvu - 1, outside it.
 *     On I420 the chroma is then half a sample off the luma, and on every subsampled format a row of the other parity
 *     puts it half a row off.
 *
 * ZVE_EFFECT_Sharpen given {-3, -1, 24, 4} outputs {0, 0, 24, 4}, with `dst` = {d - 24 - 3, dvu + 1 - 3, dvu - 3},
 * placed as `src` is.
 *
 * ZVE_EFFECT_Straighten on the same image, given {2, 0, 24, 4} before any ZVECalcRect, outputs the whole image:
 * `dst` = {d, dvu + 1, dvu}; placed as `src`, it would write 2 bytes past the end of each plane. After ZVECalcRect
 * with the output {3, 1, 9, 3}, `dst` = {d + 24 + 3, dvu + 1 + 3, dvu + 3}; given {-3, -2, 11, 4} then, it outputs
 * {3, 1, 9, 3} still, with `dst` = {d - 24, dvu + 1 - 24, dvu - 24}.
 *
 * Where pixels share their chroma, in blocks of 2 x 2 on NV21, NV12 and planar 4:2:0, of 2 x 1 on planar and packed
 * 4:2:2 and of 1 x 2 on MPF_I440, an edge of the output that lies inside the image on an odd column or row cuts
 * through blocks. Unless an effect's or its family's header says otherwise, such a block gets the whole image's chroma
 * from the output that holds its first pixel, the top-left one, and any other output leaves it alone or writes the
 * same. An effect that is said to write cut blocks from the pixels inside may write any block that its output touches
 * from the pixels that the output holds, and only the output that holds the block's last pixel in the image, the
 * bottom-right one, is sure to give it the whole image's chroma. So, for the whole image's bytes from several outputs
 * into images other than the source:
 *
 *   - Outputs whose edges inside the image all lie on even columns and rows cut no block, and give them in any order,
 *     into one image or into buffers of their own.
 *   - Outputs that tile a rectangle in bands of rows, written into one image band after band from the top and, within
 *     a band, from the left, give them but in the blocks that the rectangle's own edge cuts, which get what the rules
 *     above give them.
 *   - Of outputs kept in buffers of their own, a block that several touch is to be taken from the one that holds its
 *     first pixel or, for an effect that writes cut blocks from the pixels inside, its last.
 *
 * In place, an output may read chroma that another has already written: there only even edges give the whole image.
 * All this holds on both targets, but where an effect's own entry says that it, or its chroma, depends on the rectangle
 * or on the rows' alignment.
 *
 * `dst` may be `src`, unless the effect reads neighbours or is said to need distinct buffers. The fourth byte of a
 * 32-bit pixel is copied unless the effect gives it a meaning. An effect that declines the call gives
 * ZVE_ERR_UNSUPPORTED.
 */
ZVE_API ZVEResult ZVEProcess(EffectHandle handle, const PlaneSet* dst, const PlaneSet* src, MRect* rect);

/*
 * ZVEProcess with a layer and a mask, whose top-left pixels lie at (layerX, layerY) and (maskX, maskY) of the image.
 * Their pointers address their own pixel under the rectangle's corner, (left - layerX, top - layerY) and (left - maskX,
 * top - maskY), as PlaneSet says. Each has the size that ZVECreateMerge was given for it, and none if it was given
 * none.
 *
 * Only ZVE_EFFECT_MergeFillColor_Layer reads the layer, and only it and ZVE_EFFECT_MergeFillColor read the mask. In an
 * instance with either of them, only the part of the rectangle that the mask covers, where there is one, is processed,
 * and with the first only the part that the layer covers as well; ZVE_EFFECT_MergeFillColor, which blends towards its
 * colour, is not clipped by a layer, even one that ZVECreateMerge was given. Other effects are clipped by neither.
 * Where the part left is empty, as when the layer meets none of the rectangle or ZVECreateMerge was given none, the
 * call gives ZVE_OK, writes nothing and leaves `*rect` as it was. A null `mask` gives ZVE_ERR_INVALID where
 * ZVECreateMerge was given one, and a null `layer` does with ZVE_EFFECT_MergeFillColor_Layer, even where ZVECreateMerge
 * was given none, and where ZVECreateMerge was given one in an instance with neither merge.
 *
 * Where the layer and the mask clip the rectangle, their edges do so as the image's do, but are not edges of the image:
 * an effect of the instance that reads neighbours outputs from as far inside them as it would from a rectangle that
 * starts there. `dst` is
 * placed as ZVEProcess says for that output: for an effect that reads no neighbours, as `src` is, so that each pixel
 * lands where it would had the layer and the mask covered the whole rectangle.
 *
 * A layer lies under the image by whole chroma samples (pairs on NV21 and NV12): where chroma is subsampled, the
 * image's sample k takes the layer's sample k - layerX / 2, and its chroma row r the layer's row r - layerY / 2. At an
 * odd position the layer's chroma is thus half a sample away; a call that would need a chroma sample beyond the
 * layer's last gives ZVE_ERR_INVALID. So at an odd layerX above 0, a rectangle that reaches the layer's last column
 * needs a layer of odd width, or one column more; at an odd layerY above 0 likewise its last row.
 *
 * Where chroma is subsampled, ZVE_EFFECT_MergeFillColor_Layer and ZVE_EFFECT_MergeFillColor blend a chroma sample by
 * the mask's byte under the last of its pixels in the rectangle: the bottom-right one of a block that the rectangle
 * holds whole. On ARM, but on NV21, a call instead blends every sample by the byte under its block's top-left pixel
 * when all four edges of its rectangle, as the layer and the mask clip it, are multiples of 4, and every row of plane 0
 * of `dst`, `src`, the layer and the mask starts on a multiple of 4 bytes. The two differ by as much as the blend
 * moves the sample: up to 252 levels.
 */
ZVE_API ZVEResult ZVEMerge(EffectHandle handle, const PlaneSet* dst, const PlaneSet* src, const PlaneSet* layer,
                           const PlaneSet* mask, MergeRect* rect);

/*
 * Sets `*srcRect` to the source that `*dstRect` needs or, if `*dstRect` is all zero, `*dstRect` to what `*srcRect` can
 * give. Where the source reaches an edge of the image, `*dstRect` is extended to that edge, as ZVEProcess will do.
 * A rotation alone in an instance instead leaves `*dstRect` as it is, and remembers it as what ZVEProcess is to
 * output until it is asked again: an all-zero `*dstRect` is an empty output, and one that leaves the image gives
 * ZVE_ERR_INVALID and is not remembered. Either way, unless it is empty or a `*srcRect` given leaves the image,
 * `*dstRect` is then what ZVEProcess outputs from `*srcRect` at the start of a band sequence, and so the output for
 * which `dst` is placed.
 */
ZVE_API ZVEResult ZVECalcRect(EffectHandle handle, MRect* dstRect, MRect* srcRect);

/*
 * Ends the band sequence: the next band starts a new one. A rotation alone in an instance keeps the output that
 * ZVECalcRect last gave it.
 */
ZVE_API ZVEResult ZVECalcRectReset(EffectHandle handle);

/* The most rows that a band of `rows` rows can output. */
ZVE_API ZVEResult ZVEGetMaxOutLine(EffectHandle handle, uint32_t rows, uint32_t* outputRows);

/* These four answer 1 or 0 from fixed lists of the basic effects. Creation has the last word: it takes more. */
ZVE_API int32_t ZVEIsSupport(MPixelFormat format, EffectId effect);
/* Whether the effect outputs the very rectangle that it is given. */
ZVE_API int32_t ZVEIsSameInOutArea(EffectId effect);
/* Whether `second` is folded into the table of `first` when it follows it. */
ZVE_API int32_t ZVEIsSupEffMerge(EffectId first, EffectId second);
/* Whether the list has two or more entries, all of them table effects. */
ZVE_API int32_t ZVEMergeable(MPixelFormat format, const ZVEEffectList* list);

/* An instance's one property, a 32-bit level. No effect reads it, and its maximum is 0. */
enum { ZVE_PROPERTY_LEVEL = 0x9200 };
enum { ZVE_PROPERTY_MAXIMUM = 0 /* read only */, ZVE_PROPERTY_VALUE = 1 /* write only */ };

/* Another property or member gives ZVE_ERR_UNSUPPORTED, and a `size` other than 4 ZVE_ERR_INVALID. */
ZVE_API ZVEResult ZVEGetProPerty(EffectHandle handle, uint32_t property, uint32_t member, void* value, uint32_t size);
ZVE_API ZVEResult ZVESetProPerty(EffectHandle handle, uint32_t property, uint32_t member, const void* value);

/* Releases the instance's tables and buffers early. Only ZVEDestroy may follow. A null handle is ignored. */
ZVE_API ZVEResult ZVEFreeMemory(EffectHandle handle);

/*
 * Below ZVEProcess an image is a table of row pointers for each plane, indexed by the row in the whole image (by the
 * chroma row for planes 1 and 2). Each points at column 0. A source table also has the rows above and below the image
 * that the effect's margins reach, pointing at the edge rows.
 */
typedef struct PlaneRows {
    uint8_t** plane[3];
} PlaneRows;

/*
 * The pixel loop of one effect, as most are exported under their own names. It writes exactly `rect` (null: the whole
 * image). A context of another effect, or a rectangle that leaves the image, gives ZVE_ERR_INVALID, and a format that
 * the function is not for ZVE_ERR_UNSUPPORTED; an empty rectangle does nothing.
 */
typedef ZVEResult ZVEFilter(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src);

/*
 * The built-in processing of one rectangle; `layer` and `mask` may be null if the effect has none. _Optimized runs the
 * effect's filter for the image's format and _Slow its generic form for any format; either gives ZVE_ERR_UNSUPPORTED if
 * there is none. ZVEEffectProcess_C tries the first and, unless that succeeds or runs out of memory, the second.
 */
typedef ZVEResult ZVEEffectProcessor(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src,
                                     const PlaneRows* layer, const PlaneRows* mask);
ZVE_API ZVEEffectProcessor ZVEEffectProcess_C;
ZVE_API ZVEEffectProcessor ZVEEffectProcess_C_Optimized;
ZVE_API ZVEEffectProcessor ZVEEffectProcess_C_Slow;

/*
 * The parameter block that most named looks share: 56 bytes on every target. Each look says which fields it reads.
 * Where `intensity` fades a look back to the source, it does so in one of two ways, which the family headers tell
 * apart. Most such looks mix the finished rectangle with the source in a last pass, which reads the source again: in
 * place none is left, and they apply in full. The others, ZVE_EFFECT_M1vscocam among them, mix each pixel with the
 * source as they read it, and keep their intensity in place.
 */
typedef struct FilterParamBlock {
    int32_t x, y;      /* a position */
    int32_t size;      /* a size or a strength */
    uint8_t intensity; /* 0 for the source to 100 for the whole look */
    uint8_t unused0[3];
    int32_t level;
    uint8_t mirrorH, mirrorV; /* not 0: the look's textures are mirrored left to right, or top to bottom */
    uint8_t variant;
    uint8_t unused1;
    const MBitmap* overlay; /* the host's image, which must outlive the instance */
    uint8_t unused2[12 - sizeof(void*)];
    int32_t overlayPlace[4];
    uint8_t color[3];
    uint8_t unused3;
} FilterParamBlock;

ZVE_END_DECLS

#endif
