// The NEON kernels: each is a way to walk a rectangle, over the rows of rows.h.
#include "convert/neon/blocks.h"
#include "image/rect.h"

namespace ozve::convert::neon {
namespace {

// The arguments of an MPPKernel.
struct KernelCall : RoutineCall {
    // The 16.16 source position of the row above the rectangle, so one stepY has to be added
    // before the first row is read.
    int rowPosition, stepX, stepY;

    int width() const { return widthOf(rect); }
    int height() const { return heightOf(rect); }

    // The source pixel of the rectangle's corner, for the kernels that do not scale.
    int firstColumn() const { return rect.left - conv.dstX0 + conv.srcX0; }
    // With the rectangle at the origin and no scaling, rowPosition is -65536; adding a stepY of
    // 65536 gives row 0.
    int firstRow() const { return wrapAdd(rowPosition, stepY) >> 16; }
};

enum class Sampling { Nearest, Bilinear };

// The 16.16 source position of the destination pixel `offset` pixels from the origin.
int positionOf(int offset, int step, int srcOrigin, Sampling sampling) {
    // Bilinear sampling lines up pixel centres by adding half a step less half a source pixel. At
    // a step of 65536 this is 0; at 131072 it is 32768, midway between two source pixels. At 32768
    // it is -16384, so a position can lie before the first source pixel. `step - step / 2` rounds
    // an odd half up.
    const int corner = wrapAdd(wrapMul(offset, step), srcOrigin << 16);
    return sampling == Sampling::Nearest ? corner : wrapAdd(corner, step - step / 2 - kUnitStep / 2);
}

Positions columnsOf(const KernelCall& call, Sampling sampling) {
    const MPPConverter& conv = call.conv;
    // The last two values are the positions of the first and last readable columns. srcRect.right
    // is exclusive, so a source from 0 to 640 ends at 639 << 16.
    return {positionOf(call.rect.left - conv.dstX0, call.stepX, conv.srcX0, sampling), call.stepX,
            conv.srcRect.left << 16, (conv.srcRect.right - 1) << 16};
}

Positions rowsOf(const KernelCall& call) {
    const MRect& readable = call.conv.srcRect;
    // Takes no Sampling, because adapt has already put the bilinear shift into rowPosition.
    return {wrapAdd(call.rowPosition, call.stepY), call.stepY, readable.top << 16, (readable.bottom - 1) << 16};
}

// Converts `count` pixels, from any `column` of the source to the start of the output.
template <const ToRgbWeights& kWeights, class Source, class Output>
void convertToRgb(const Source source, int column, const Output output, int count) {
    // Pairs start at even columns, so an odd start and an odd end are converted singly. For column
    // 5 and count 10, pixel 0 is the right half of pair 2, pixels 1 to 8 are pairs 3 to 6, and
    // pixel 9 is the left half of pair 7.
    if (count <= 0) return;
    const int lead = column & 1;
    if (lead) output.put(0, toRgb(source.at(column >> 1, 1), kWeights));

    const int first = (column + lead) >> 1;
    const int pairs = (count - lead) >> 1;
    // Carries on from the pair where the blocks stopped, so both ways together cover each pair
    // once.
    for (int i = convertBlocksToRgb(source, first, output, lead, pairs, kWeights); i < pairs; ++i) {
        const Rgb left = toRgb(source.at(first + i, 0), kWeights);
        const Rgb right = toRgb(source.at(first + i, 1), kWeights);
        output.put(lead + 2 * i, left);
        output.put(lead + 2 * i + 1, right);
    }
    if (lead + 2 * pairs < count) output.put(count - 1, toRgb(source.at(first + pairs, 0), kWeights));
}

template <const ToYuvWeights& kWeights, class Source, class Output>
void convertToYuv(const Source source, const Output output, int count) {
    // Pairs are counted from the start of the source row it is given, so the caller has already
    // moved that to the rectangle's first column.
    if (count <= 0) return;
    const int pairs = count >> 1;
    for (int i = convertBlocksToYuv(source, output, pairs, kWeights); i < pairs; ++i)
        output.putPair(i, toYuv(source.get(2 * i), kWeights), toYuv(source.get(2 * i + 1), kWeights));
    // An odd width leaves one pixel without a right neighbour: of 5 pixels, two pairs take 0 to 3
    // and pixel 4 comes here.
    if (count & 1) output.putLast(pairs, toYuv(source.get(count - 1), kWeights));
}

// The layouts of a YUV source. Each finds a row of it.

template <int kSubX, int kSubY>
struct Planar {
    static constexpr int kChromaStep = kSubX;

    // Rows that share chroma get the same chroma row: with a kSubY of 2, source rows 4 and 5 both
    // use chroma row 2.
    static PlanarRow<kSubX> row(const KernelCall& call, int y) {
        return {call.sourceRow(0, y), call.sourceRow(1, y / kSubY), call.sourceRow(2, y / kSubY)};
    }
};

template <ChromaOrder kOrder>
struct SemiPlanar {
    // The component whose byte comes first in the interleaved plane, so that a row starts at the
    // lower of the two addresses: 1 (U) for Uv and 2 (V) for Vu.
    static constexpr int kFirstComponent = 1 + indexOfU(kOrder);

    static SemiPlanarRow<kOrder> row(const KernelCall& call, int y) {
        return {call.sourceRow(0, y), call.sourceRow(kFirstComponent, y >> 1)};
    }
};

struct Yuyv {
    static YuyvRow row(const KernelCall& call, int y) { return {call.sourceRow(0, y)}; }
};

using I420 = Planar<2, 2>;
using I422H = Planar<2, 1>;
using I422V = Planar<1, 2>;
using I444 = Planar<1, 1>;
using Nv12 = SemiPlanar<ChromaOrder::Uv>;
using Nv21 = SemiPlanar<ChromaOrder::Vu>;

template <class Layout, class Output, const ToRgbWeights& kWeights = kFromStudio>
void sameSize(const KernelCall& call) {
    // The output type sets the direction. MirroredRgb565Row writes leftwards from the address that
    // destinationRow gives, while the source is still read from left to right.
    for (int y = 0; y < call.height(); ++y) {
        convertToRgb<kWeights>(Layout::row(call, call.firstRow() + y), call.firstColumn(),
                               Output{call.destinationRow(0, y)}, call.width());
    }
}

template <class Layout>
void nearest(const KernelCall& call) {
    const Positions rows = rowsOf(call);
    const Positions columns = columnsOf(call, Sampling::Nearest);
    for (int y = 0; y < call.height(); ++y) {
        // NearestRow maps destination pixels to source columns itself, so the start column is 0
        // and convertToRgb has no odd pixel to do first.
        convertToRgb<kFromStudio>(NearestRow<Layout::kChromaStep>{Layout::row(call, rows[y] >> 16), columns}, 0,
                                  RgbxRow{call.destinationRow(0, y)}, call.width());
    }
}

template <class Layout>
void bilinear(const KernelCall& call) {
    const Positions rows = rowsOf(call);
    const Positions columns = columnsOf(call, Sampling::Bilinear);
    for (int y = 0; y < call.height(); ++y) {
        // The luma rows are the one at the position and the one that nextPixelOf gives, blended by
        // the fraction of the row position. Chroma comes from the upper row alone.
        const BilinearRow<Layout::kChromaStep> source = {
            {Layout::row(call, rows[y] >> 16), columns}, call.sourceRow(0, nextPixelOf(rows[y])), weightOf(rows[y])};
        convertToRgb<kFromStudio>(source, 0, RgbxRow{call.destinationRow(0, y)}, call.width());
    }
}

// A lane's error goes down a pair of rows, then on to the next group, and from the last to the next pair of rows.
void ditherNv21(const KernelCall& call) {
    // Lives as long as the whole rectangle; declaring it inside a loop would lose the error
    // carried between groups.
    LaneErrors errors;
    for (int top = 0; top < call.height(); top += 2) {
        for (int x = 0; x < call.width(); x += kLanes) {
            // Both rows of a group are finished before the next eight columns, which gives the
            // errors their path. The minimum covers a last single row when the height is odd.
            for (int y = top; y < std::min(top + 2, call.height()); ++y) {
                const DitheredRgb565Group group = {{call.destinationRow(0, y) + 2 * x}, errors};
                // At an odd first column, a full group is one pixel, three pairs and one pixel.
                // Three pairs are fewer than a block needs, so such groups go through the scalar
                // code.
                convertToRgb<kFromStudio>(Nv21::row(call, call.firstRow() + y), call.firstColumn() + x, group,
                                          std::min(kLanes, call.width() - x));
            }
        }
    }
}

// Each source column becomes a destination row, from right to left. A few source rows are finished at a time, while
// they are in the cache.
void turnNv21(const KernelCall& call) {
    // Bands of eight rows match the block size, so each full band that starts at an even source
    // row fills one NEON block for every column.
    for (int top = 0; top < call.height(); top += kLanes) {
        for (int x = 0; x < call.width(); ++x) {
            const int column = call.firstColumn() + x;
            // A column of the picture is read as if it were a row. Chroma starts at the even byte,
            // since columns 4 and 5 share the V at byte 4 and the U at byte 5.
            const Nv21Column source = {call.srcBase[0] + column, call.srcBase[2] + (column & ~1), call.srcPitch[0],
                                       call.srcPitch[2]};
            // Walking down the source moves left in the destination, so the band at top = 8 starts
            // 16 bytes, or eight 16-bit pixels, before the row's base.
            convertToRgb<kFromStudio>(source, call.firstRow() + top,
                                      MirroredRgb565Row{call.destinationRow(0, x) - 2 * top},
                                      std::min(kLanes, call.height() - top));
        }
    }
}

// `last` is the address of the destination's rightmost sample. The two ranges must not overlap, as
// __restrict promises the compiler.
template <int kBytes>
void mirror(uint8_t* __restrict last, const uint8_t* __restrict first, int count) {
    for (int i = mirrorBlocks<kBytes>(last, first, count); i < count; ++i)
        std::memcpy(last - kBytes * i, first + kBytes * i, kBytes);
}

void mirrorNv21(const KernelCall& call) {
    const int column = call.firstColumn();
    for (int y = 0; y < call.height(); ++y) {
        const SemiPlanarRow<ChromaOrder::Vu> source = Nv21::row(call, call.firstRow() + y);
        mirror<1>(call.destinationRow(0, y), source.y + column, call.width());
        // One chroma row serves two luma rows, so it is copied on even rows only. Samples are V
        // and U together, moved as two bytes to keep their order, and an odd width rounds up: 5
        // pixels need 3.
        if (y % 2 == 0)
            mirror<2>(call.destinationRow(2, y / 2), source.chroma + (column & ~1), (call.width() + 1) >> 1);
    }
}

uint8_t* rgbRowOf(const KernelCall& call, int y, int pixelBytes) {
    // The product of row and pitch is formed in 64 bits, so it cannot overflow an int on a large
    // picture.
    return rebase(call.srcBase[0], int64_t{call.firstRow() + y} * call.srcPitch[0] + call.firstColumn() * pixelBytes);
}

template <ChromaOrder kOrder, const ToYuvWeights& kWeights>
void bgrToSemiPlanar(const KernelCall& call) {
    for (int y = 0; y < call.height(); ++y) {
        const BgrRow source = {rgbRowOf(call, y, 3)};
        const LumaOutput luma = {call.destinationRow(0, y)};
        // Chroma is taken from the even rows of the rectangle and not averaged with the row below;
        // odd rows write luma only.
        if (y % 2 == 0) {
            uint8_t* const chroma = call.destinationRow(SemiPlanar<kOrder>::kFirstComponent, y / 2);
            convertToYuv<kWeights>(source, SemiPlanarOutput<kOrder>{luma, chroma}, call.width());
        } else {
            convertToYuv<kWeights>(source, luma, call.width());
        }
    }
}

void rgbxToYuyv(const KernelCall& call) {
    for (int y = 0; y < call.height(); ++y) {
        // Each YUYV row carries its own chroma, so unlike the semi-planar case there is no
        // difference between even and odd rows.
        convertToYuv<kToStudioWithFineLuma>(RgbxRow{rgbRowOf(call, y, 4)}, YuyvOutput{call.destinationRow(0, y)},
                                            call.width());
    }
}

void adapt(MPPKernel* kernel, Sampling sampling, const RoutineCall& call) {
    const MPPConverter& conv = call.conv;
    // The extra -1 yields the row above the rectangle, which the kernels expect: they add stepY
    // before reading.
    const int rowPosition = positionOf(call.rect.top - conv.dstY0 - 1, conv.stepY, conv.srcY0, sampling);
    // A kernel takes a whole context but reads only its conv, so a temporary one that lasts for
    // the call is enough.
    const MPPBuildCtx ctx = {.conv = conv};
    kernel(&call.rect, call.srcBase, call.dstPtr, call.srcPitch, call.dstPitch, rowPosition, conv.stepX, conv.stepY,
           &ctx);
}

}  // namespace
}  // namespace ozve::convert::neon

using namespace ozve::convert::neon;

// Defines an exported kernel as a call of the function that follows, and its adapter.
#define OZVE_KERNEL(kernel, adapter, sampling, ...)                                                                    \
    void kernel(const MRect* rect, uint8_t* const srcBase[], uint8_t* const dstPtr[], const int32_t srcPitch[],        \
                const int32_t dstPitch[], int32_t rowPosition, int32_t stepX, int32_t stepY, const MPPBuildCtx* ctx) { \
        __VA_ARGS__({{*rect, dstPitch, srcPitch, dstPtr, srcBase, ctx->conv}, rowPosition, stepX, stepY});             \
    }                                                                                                                  \
    OZVE_ROUTINE(adapter, adapt(kernel, Sampling::sampling, call))

// Each entry defines a kernel with the raw argument list and an adapter that calls it from a
// RoutineCall. The sampling named here sets only the row position, while the kernel works out its
// columns itself, so the two must agree: a bilinear kernel declared as Nearest would have its rows
// shifted against its columns.
OZVE_KERNEL(I420toRGB32_BGR_NoResize_NEON, I420toRGB32_BGR_Fast_NoResize_NEON_Shell, Nearest, sameSize<I420, RgbxRow>)
OZVE_KERNEL(I422HtoRGB32_BGR_NoResize_NEON, I422HtoRGB32_BGR_Fast_NoResize_NEON_Shell, Nearest,
            sameSize<I422H, RgbxRow>)
OZVE_KERNEL(I422VtoRGB32_BGR_NoResize_NEON, I422VtoRGB32_BGR_Fast_NoResize_NEON_Shell, Nearest,
            sameSize<I422V, RgbxRow>)
OZVE_KERNEL(I444toRGB32_BGR_NoResize_NEON, I444toRGB32_BGR_Fast_NoResize_NEON_Shell, Nearest, sameSize<I444, RgbxRow>)

OZVE_KERNEL(I422HtoRGB32_BGR_Fast_Nearest_NEON, I422HtoRGB32_BGR_Fast_Nearest_NEON_Shell, Nearest, nearest<I422H>)
OZVE_KERNEL(I422VtoRGB32_BGR_Fast_Nearest_NEON, I422VtoRGB32_BGR_Fast_Nearest_NEON_Shell, Nearest, nearest<I422V>)
OZVE_KERNEL(I444toRGB32_BGR_Fast_Nearest_NEON, I444toRGB32_BGR_Fast_Nearest_NEON_Shell, Nearest, nearest<I444>)

OZVE_KERNEL(I420toRGB32_BGR_Fast_BilNear_NEON, I420toRGB32_BGR_Fast_BilNear_NEON_Shell, Bilinear, bilinear<I420>)
OZVE_KERNEL(I422HtoRGB32_BGR_Fast_BilNear_NEON, I422HtoRGB32_BGR_Fast_BilNear_NEON_Shell, Bilinear, bilinear<I422H>)
OZVE_KERNEL(I422VtoRGB32_BGR_Fast_BilNear_NEON, I422VtoRGB32_BGR_Fast_BilNear_NEON_Shell, Bilinear, bilinear<I422V>)
OZVE_KERNEL(I444toRGB32_BGR_Fast_BilNear_NEON, I444toRGB32_BGR_Fast_BilNear_NEON_Shell, Bilinear, bilinear<I444>)

OZVE_KERNEL(NV21toRGB16_NoResize_NEON, NV21toRGB16_NoResize_NEON_Shell, Nearest, sameSize<Nv21, Rgb565Row>)
OZVE_KERNEL(NV21toRGB16_NoResize_Dither_NEON, NV21toRGB16_NoResize_Dither_NEON_Shell, Nearest, ditherNv21)
OZVE_KERNEL(NV21toRGB16_NoResize_HFlip_NEON, NV21toRGB16_NoResize_HFlip_NEON_Shell, Nearest,
            sameSize<Nv21, MirroredRgb565Row>)
OZVE_KERNEL(NV21toRGB16_NoResize_R90_NEON, NV21toRGB16_NoResize_R90_NEON_Shell, Nearest, turnNv21)

OZVE_KERNEL(NV12toRGB24_NoResize_NEON, NV12toRGB24_NoResize_NEON_Shell, Nearest, sameSize<Nv12, BgrRow>)
OZVE_KERNEL(NV12toRGB24_NoResize_NEON_YCBCR, NV12toRGB24_NoResize_NEON_YCBCR_Shell, Nearest,
            sameSize<Nv12, BgrRow, kFromFull>)
OZVE_KERNEL(NV21toRGB24_NoResize_NEON_YCBCR, NV21toRGB24_NoResize_NEON_YCBCR_Shell, Nearest,
            sameSize<Nv21, BgrRow, kFromFull>)

OZVE_KERNEL(RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV, RGB24_To_NV12_R0_NORESAMPLE_NEON_YUV_Shell, Nearest,
            bgrToSemiPlanar<ChromaOrder::Uv, kToStudio>)
OZVE_KERNEL(RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR, RGB24_To_NV12_R0_NORESAMPLE_NEON_YCBCR_Shell, Nearest,
            bgrToSemiPlanar<ChromaOrder::Uv, kToFull>)
OZVE_KERNEL(RGB24_To_NV21_R0_NORESAMPLE_NEON_YCBCR, RGB24_To_NV21_R0_NORESAMPLE_NEON_YCBCR_Shell, Nearest,
            bgrToSemiPlanar<ChromaOrder::Vu, kToFull>)

OZVE_KERNEL(BGR32_to_YUYV_R0_NoResize_NEON, BGR32toYUYV_Fast_NoResize_NEON_Shell, Nearest, rgbxToYuyv)
OZVE_KERNEL(YUYVtoRGB32_BGR_NoResize_NEON, YUYVtoRGB32_BGR_Fast_NoResize_NEON_Shell, Nearest, sameSize<Yuyv, RgbxRow>)
OZVE_KERNEL(NV21toNV21_NoResize_HFlip_NEON, NV21toNV21_NoResize_HFlip_NEON_Shell, Nearest, mirrorNv21)
