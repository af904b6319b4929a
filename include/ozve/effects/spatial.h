/* The basic effects that read neighbours or move pixels: blurs, reliefs, sketches, mosaics, warps. */
#ifndef OZVE_EFFECTS_SPATIAL_H
#define OZVE_EFFECTS_SPATIAL_H

#include "../effect.h"

ZVE_BEGIN_DECLS

/*
 * Unless an effect says otherwise it takes any format but packed 4:2:2, needs distinct buffers, changes only the luma
 * of YUV, and gives the same pixels whatever rectangles the image is processed in, but in the chroma blocks that an
 * output's edge cuts (see ZVEProcess). These write such blocks from the pixels inside: ZVE_EFFECT_Blur and
 * ZVE_EFFECT_Effect6D00 on NV21 and MPF_I420, ZVE_EFFECT_Warping on every format but NV21, ZVE_EFFECT_Mirror on
 * every format whose chroma is subsampled across, but at a width 1 more than a multiple of 4 on NV21, MPF_I420 and
 * MPF_I420_FULL or 2 more on the others, and ZVE_EFFECT_Mosaic and the rotations on every format. Lengths are in
 * pixels.
 *
 * Many have a quick form for the common formats and a generic one for the rest, which may differ a little. Where
 * an effect names its formats, any other is accepted at creation, and then either copied, if it says so, or refused by
 * ZVEProcess with ZVE_ERR_UNSUPPORTED.
 */

/* Sharpening and blurring. */

/*
 * ZVE_EFFECT_Sharpen: crisper detail; on 5-6-5, crisper edges only. The first and last columns of a rectangle depend on
 * it. On ARM, 5-6-5 weighs luma by 76, 150 and 29 in 256ths, an edge's too, so that an edge just strong enough to be
 * sharpened on one target may be left as it is on the other, and a channel be far apart from the host.
 */
typedef struct SharpenParams {
    int32_t strength; /* limited to 0..100 */
} SharpenParams;

/*
 * ZVE_EFFECT_Blur: the mean of a square of side 2 radius + 1, chroma included, in a time that does not depend on the
 * radius. 24-bit RGB, MPF_RGB565, planar 4:2:0 and NV21; other formats are copied.
 */
typedef struct BlurParams {
    int32_t radius; /* limited to 1..32768 */
} BlurParams;

/* ZVE_EFFECT_Despeckle takes no parameters: where there is no edge, a pixel becomes the mean of its eight neighbours.
 */

/* ZVE_EFFECT_Focus: sharp inside a circle, and blurred sideways outside it. */
typedef struct FocusParams {
    int32_t radius; /* at least 1; the blur sets in at 68 % of it */
    int32_t x, y;   /* the centre, limited to the image */
} FocusParams;

/*
 * ZVE_EFFECT_HighlightBloom takes no parameters: the lighter half of the picture glows. 24-bit RGB, whose two orders
 * differ a little; other formats are copied. The edges of a rectangle depend on it.
 */

/* Reliefs and drawings. */

/*
 * ZVE_EFFECT_Emboss: a relief lit from the top left. The relief of 24-bit RGB is 128 plus the difference of two lumas,
 * each 0.299 R + 0.587 G + 0.114 B. On ARM, RGB but for 32-bit RGB with alpha takes instead the luma of the two pixels'
 * difference, weighed by 76, 150 and 29 in 256ths: so on 24-bit RGB a channel is at most a level apart from the host in
 * colour, and the grey relief (mode other than 0) from 2 levels below the host's to 1 above. At depth 1 a pixel of
 * 231, 58, 192 whose neighbour down to the right is 178, 2, 207 has the relief 176 on the host and 174 on ARM, and in
 * colour its green and blue are raised by 51 on the host and 50 on ARM.
 */
typedef struct EmbossParams {
    int32_t depth; /* limited to 1..255 */
    int32_t mode;  /* 0: the picture's colours stay; otherwise grey */
} EmbossParams;

/*
 * ZVE_EFFECT_Effect6D00: a relief in olive green. 24-bit RGB, MPF_I420 and NV21; creation refuses other formats. The
 * last `radius` rows and columns of the image repeat those before them; on YUV, the last columns of each rectangle do.
 */
typedef struct Effect6D00Params {
    int32_t radius; /* limited to 2..16 */
} Effect6D00Params;

/*
 * ZVE_EFFECT_Sketch: pencil lines along the edges. On YUV the first and last columns of a rectangle depend on it. On
 * ARM, over the picture (mode 0) and on every format but 32-bit RGB with alpha and NV21, every tone darker than the
 * picture draws, however light, where the host draws none lighter than 180. So on YUV and grey a luma is never above
 * the host's, and at most 74 levels below it: at level 0 in mode 0, in a white picture 4 x 4 whose pixel (2, 2) has a
 * luma of 214, pixel (1, 1) stays 255 on the host and becomes 181 on ARM; in any other mode, on white, it becomes 181
 * on both. RGB also weighs luma, the edges' too, by 76, 150 and 29 in 256ths, so that an edge near a limit of the
 * level may draw on one target and not on the other, and a channel be far apart.
 */
typedef struct SketchParams {
    int32_t level; /* weaker edges than this draw nothing; limited to 0..255 */
    int32_t mode;  /* 0: over the picture; otherwise on white */
} SketchParams;

/*
 * ZVE_EFFECT_Effect6B00: a soft grey drawing, in which only what is darker than its surroundings stays. 24-bit RGB,
 * MPF_I420, MPF_I420_FULL and NV21.
 */
typedef struct Effect6B00Params {
    int32_t radius; /* of the surroundings; limited to 0..100 */
} Effect6B00Params;

/*
 * ZVE_EFFECT_LumaNeighbourhood takes no parameters: a pale drawing that keeps the picture's tints. The two orders of
 * 24-bit RGB differ a little. The first and last columns of a rectangle depend on it.
 *
 * ZVE_EFFECT_PencilSketch takes no parameters: a grey drawing, hatched with diagonal dashes. It may run in place. The
 * dashes are drawn at creation from the C library's lrand48, which the library never seeds; they run on from call to
 * call, and depend on the rectangle's width. The two orders of 24-bit RGB differ a little.
 */

/*
 * ZVE_EFFECT_Cartoon: ink wherever a pixel is darker than its surroundings; also on packed 4:2:2.
 * ZVE_EFFECT_Cartoon_Outline: that ink alone, black on white.
 *
 * On ARM both weigh luma by 76, 150 and 29 in 256ths, Cartoon on every format but MPF_UYVY, NV21 and 32-bit RGB with
 * alpha, and Cartoon_Outline on every format: so the ink falls on other pixels, where Cartoon's 24-bit RGB is up to 117
 * levels of a channel apart from the host and Cartoon_Outline black for white. At radius 2 and level -4, in 24-bit RGB
 * 5 x 5 of 110, 123, 123 whose middle pixel is 117, 118, 118, that pixel becomes 0, 1, 1 on the host and stays on ARM,
 * and Cartoon_Outline makes it black on the host and white on ARM. Cartoon on MPF_YUYV also inks below a luma of 117
 * rather than 127: up to 20 levels higher (a luma of 150 amid 200 inks to 46 on the host and 66 on ARM).
 */
typedef struct CartoonParams {
    int32_t radius; /* of the surroundings; limited to 2..40 */
    int32_t level;  /* the higher, the less ink; limited to -4..14 */
} CartoonParams;

/*
 * ZVE_EFFECT_LocalMean: the same ink, with the rest flattened to eight tones, by pairs of pixels from the rectangle's
 * left edge. Planar and semi-planar YUV with subsampled chroma; creation refuses RGB.
 */
typedef struct LocalMeanParams {
    int32_t radius; /* as in CartoonParams */
    int32_t level;
} LocalMeanParams;

/* Paint and pattern. */

/*
 * ZVE_EFFECT_OilPaint: dabs of flat colour. 24-bit RGB, whose two orders differ a little; other formats are copied. It
 * depends on the rectangle's left edge.
 */
typedef struct OilPaintParams {
    int32_t size; /* of the brush; limited to 1..50 */
} OilPaintParams;

/*
 * ZVE_EFFECT_Mosaic: square tiles of flat colour, chroma included, counted from the image's top-left corner. On 24-bit
 * RGB, planar 4:2:0 and NV21 a tile is the mean of all its pixels; on other formats, of every second one both ways.
 * Its margin is `cellSize` pixels: like an effect that reads neighbours, it outputs less than it is given, so that
 * with cells of 3 in an image 33 x 8 the rectangle {15, 0, 33, 8} outputs {18, 0, 33, 8}. ZVEProcess gives that back
 * in `*rect`, and `dst` is placed for (18, 0).
 */
typedef struct MosaicParams {
    int32_t cellSize; /* limited to 1..ZVE_MAX_IMAGE_SIDE */
} MosaicParams;

/*
 * ZVE_EFFECT_Diffuse: as if through frosted glass. 24-bit RGB, planar 4:2:0 and NV21; other formats are copied. The
 * pattern starts anew in every rectangle.
 */
typedef struct DiffuseParams {
    int32_t reach; /* how far a pixel may move; limited to 1..20 */
} DiffuseParams;

/*
 * ZVE_EFFECT_FourPanelPopArt: four half-size prints, each in one colour on black. 24-bit RGB, MPF_I420 and NV21. Its
 * margins span the image, so nothing is output until all of the source has been given.
 */
typedef struct FourPanelPopArtParams {
    uint32_t mode;      /* one of five palettes, 0..4; any other counts as 0 */
    uint32_t threshold; /* pixels with a luma above this are coloured */
} FourPanelPopArtParams;

/* Geometry. These move chroma too. */

/*
 * ZVE_EFFECT_Mirror takes no parameters: the right half becomes the reflection of the left. It needs the whole source,
 * and may run in place. In an image W pixels wide, column x shows column W - 1 - x from column W / 2 on; on formats
 * other than 24-bit RGB, NV21, MPF_I420 and MPF_I420_FULL, from W / 2 + 1 on, so that at an even width column W / 2
 * keeps its own pixel.
 *
 * On ARM, but on NV21, generated code reflects about another axis, a = W - W / 2: every column up to a keeps its
 * pixel, and column x beyond it shows column 2 a - x. So at an even width the right half shows column W - x, and at an
 * odd width W + 1 - x: one or two columns to the right of the host's. That holds for every channel of RGB, for luma,
 * and for the chroma of MPF_I440 and MPF_I444.
 *
 * On ARM, but on NV21, where chroma is subsampled across, a block taken whole reflects its chroma about the middle of
 * the chroma row, and every other block takes the chroma under the reflection of its last pixel in the rectangle.
 * Blocks are taken whole as by ZVE_EFFECT_OldPhoto (see point.h), so the chroma of the right half depends on the
 * rectangle and on the rows' alignment: at a width 1 more than a multiple of 4 the two agree, at a width 2 more they
 * are two samples apart, and at any other width one, by as much as those samples differ. The luma does not.
 */

/* ZVE_EFFECT_Warping: distorts the ellipse that touches the image's edges. It needs the whole source. */
typedef struct WarpingParams {
    int32_t mode;     /* 0: a pinch; otherwise a bulge */
    int32_t strength; /* limited to 0..100 */
} WarpingParams;

/*
 * ZVE_EFFECT_RadialWarp: barrel or pincushion distortion of the whole picture. 24-bit RGB; other formats are copied. It
 * needs the whole source.
 */
typedef struct RadialWarpParams {
    float amount; /* 0 to 1 magnifies the centre, and 0 to -pi shrinks it; ZVE_ERR_INVALID unless it is finite */
} RadialWarpParams;

/*
 * The rotations turn the picture about its centre, clockwise for a positive angle, and enlarge it until it fills
 * the frame. Alone in an instance they output the rectangle last given to ZVECalcRect (at first the whole image),
 * whatever rectangle ZVEProcess is given, and read the source that it answered: `dst` is placed for that output's
 * corner, moved back as ZVEProcess says where the rectangle given starts beyond the image's left or top edge. In a
 * chain they need the whole source. The fourth byte of a 32-bit pixel turns with the picture.
 */

/*
 * ZVE_EFFECT_Straighten. With bilinear interpolation the host interpolates down the columns first, and ARM along the
 * rows first on every format but 24-bit RGB, MPF_RGBA32, MPF_BGRA32, NV21 and NV12. Each rounds down twice, so that
 * a sample of luma, of unsubsampled chroma or of a channel of RGB may be a level apart between the two, never more.
 *
 * On ARM, on planar YUV whose chroma is subsampled, an output that starts at column 0 takes the
 * chroma of a block taken whole (as by ZVE_EFFECT_OldPhoto, see point.h) from under its top-left pixel, and that of
 * every other block from under its last pixel in the output, as any other output and the host do at any alignment.
 * The two lie a pixel apart in the picture, so the chroma depends on the output's rectangle and on the rows'
 * alignment, by as much as the chroma under the two differs. The luma does not.
 */
typedef struct StraightenParams {
    int32_t degrees;       /* limited to -360..360 */
    int32_t interpolation; /* 0: the nearest pixel; otherwise bilinear */
} StraightenParams;

/* ZVE_EFFECT_RotateFill: 24- and 32-bit RGB and NV21. */
typedef struct RotateFillParams {
    double radians;        /* ZVE_ERR_INVALID unless it is finite */
    int32_t interpolation; /* as in StraightenParams */
    int32_t unused;
} RotateFillParams;

ZVE_END_DECLS

#endif
