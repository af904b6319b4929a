#include "convert/builder.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "convert/orientation.h"
#include "convert/selection.h"
#include "platform/result.h"

namespace ozve::convert {
namespace {

constexpr MRect kLargestPlane = {0, 0, MPP_MAX_SIZE, MPP_MAX_SIZE};

bool isInRange(int value, int low) { return value >= low && value <= MPP_MAX_SIZE; }

MRect readableRectOf(const ConversionRequest& request) {
    const MPPParams& params = request.params;
    const MRect given = {params.srcLeft, params.srcTop, params.srcRight, params.srcBottom};
    return given == MRect{} ? rectAt(params.srcX, params.srcY, request.src.width, request.src.height) : given;
}

// Source positions must fit signed 16.16.
bool hasSoundExtents(const ConversionRequest& request) {
    const auto& [dst, src, params] = request;
    for (const int size : {dst.width, dst.height, src.width, src.height}) {
        if (!isInRange(size, 1)) return false;
    }
    for (const int origin : {params.dstX, params.dstY, params.srcX, params.srcY}) {
        if (!isInRange(origin, 0)) return false;
    }
    const MRect readable = readableRectOf(request);
    return contains(kLargestPlane, rectAt(params.srcX, params.srcY, src.width, src.height)) && !isEmpty(readable) &&
           contains(kLargestPlane, readable);
}

ZVEResult decodeFormats(MPPBuildCtx& ctx, const ConversionRequest& request) {
    ZVE_TRY(MPPDecodeFormat(ctx.dstDesc, request.dst));
    ZVE_TRY(MPPDecodeFormat(ctx.srcDesc, request.src));
    if (ctx.dstDesc.isIndexed()) return ZVE_ERR_UNSUPPORTED;
    if (ctx.srcDesc.isIndexed()) {
        if (!request.src.palette) return ZVE_ERR_INVALID;
        std::memcpy(ctx.palette.data(), request.src.palette, sizeof(uint32_t) << ctx.srcDesc.indexBits);
    }

    using enum ConversionKind;
    const bool toRgb = ctx.dstDesc.isRgb();
    ctx.kind = ctx.srcDesc.isRgb() ? (toRgb ? RgbToRgb : RgbToYuv) : (toRgb ? YuvToRgb : YuvToYuv);
    return ZVE_OK;
}

void recordRequest(MPPBuildCtx& ctx, const ConversionRequest& request) {
    const MPPParams& params = request.params;
    MPPConverter& conv = ctx.conv;
    conv.mode = params.mode;
    conv.interpolation = params.interpolation;
    conv.dither = params.dither;
    conv.alpha = std::min(params.alpha, 255u);
    conv.geometry = params.geometry;
    conv.swapAxes = params.geometry & MPP_SWAP_AXES;
    conv.mirrorX = params.geometry & MPP_MIRROR_X;
    conv.flipY = params.geometry & MPP_FLIP_Y;
    conv.srcRect = readableRectOf(request);

    conv.src = MPPGetPlaneLayout(ctx.srcDesc);
    conv.dst = MPPGetPlaneLayout(ctx.dstDesc);
    for (int i = 0; i < 3; ++i) {
        conv.dstStep[i] = conv.dst.step[i];
        conv.dstSubX[i] = i == 0 ? 1 : ctx.dstDesc.subX;
        conv.dstSubY[i] = i == 0 ? 1 : ctx.dstDesc.subY;
        if (conv.mirrorX) conv.dst.step[i] = -conv.dst.step[i];
    }
}

void prepareColour(MPPBuildCtx& ctx, const MPPParams& params) {
    const MPPFormatDesc& src = ctx.srcDesc;
    const MPPFormatDesc& dst = ctx.dstDesc;
    const auto limited = [](int amount) { return clampTo(amount, -128, 128); };
    ctx.adjustments = {limited(params.brightness), limited(params.contrast), limited(params.saturation)};

    if (ctx.kind == ConversionKind::YuvToRgb) {
        if (src.cls == kClassGrey) ctx.adjustments = {.brightness = ctx.adjustments.brightness};
        const int greenBits = dst.rgb.bits == 16 ? dst.rgb.field[RgbLayout::kGreen].size : 0;
        ctx.yuvToRgb = YuvToRgb::make(src.space, ctx.adjustments, greenBits);
    } else if (ctx.kind == ConversionKind::YuvToYuv) {
        ctx.yuvTable = ctx.adjustments != Adjustments{} || isFullRange(src.space) != isFullRange(dst.space);
        if (ctx.yuvTable) ctx.levels = YuvLevels::make(src.space, dst.space, ctx.adjustments);
    }
}

// One axis of the source, and the axis of the destination that it maps onto.
struct AxisPlacement {
    int srcOrigin, srcExtent;
    int dstOrigin, dstExtent;
    int step, scale;
};

struct Placement {
    AxisPlacement x, y;
};

int ratio(int numerator, int denominator) { return toInt(double(numerator) / denominator * kUnitStep); }

AxisPlacement stretched(int srcOrigin, int srcExtent, int dstOrigin, int dstExtent) {
    return {srcOrigin, srcExtent, dstOrigin, dstExtent, ratio(srcExtent, dstExtent), ratio(dstExtent, srcExtent)};
}

Placement requestedPlacement(const ConversionRequest& request) {
    const auto& [dst, src, params] = request;
    MRect image = rectAt(params.dstX, params.dstY, dst.width, dst.height);
    if (params.geometry & MPP_SWAP_AXES) image = MSwapRect(image);
    return {stretched(params.srcX, src.width, image.left, widthOf(image)),
            stretched(params.srcY, src.height, image.top, heightOf(image))};
}

Placement placementOf(const MPPConverter& conv) {
    const MRect image = conv.swapAxes ? MSwapRect(destinationImageOf(conv)) : destinationImageOf(conv);
    return {{conv.srcX0, conv.srcWidth, image.left, widthOf(image), conv.stepX, conv.scaleX},
            {conv.srcY0, conv.srcHeight, image.top, heightOf(image), conv.stepY, conv.scaleY}};
}

int roundDown(int value, int grid) { return value / grid * grid; }

// What to leave on each side of `used` pixels to centre them in `extent`.
int marginAround(int used, int extent, int grid) { return (extent + 1 - roundDown(used, grid)) >> 1; }

// Gives `axis` the greater step of `other`, by using less of the destination. The picture has the pixels that the
// source fills, rounded down to whole chroma blocks, whatever the grid; so its edges lie on chroma blocks and no margin
// shares a chroma sample with it. Its margin before is the whole number of blocks of the grid, or of the chroma where
// they are larger, nearest to half of the room left, the greater where two are as near. If the image itself starts
// inside a chroma block, the margins are counted from the next block edge of the planes instead, without the grid.
void narrowDestination(AxisPlacement& axis, const AxisPlacement& other, int grid, int chroma) {
    const int used = other.dstExtent * axis.srcExtent / other.srcExtent;
    const int first = (chroma - axis.dstOrigin % chroma) % chroma;  // the least margin that reaches a block edge
    const int unit = first == 0 ? std::lcm(grid, chroma) : chroma;
    int extent = roundDown(used, chroma);
    if (axis.dstExtent - extent < first) extent -= chroma;
    const int room = axis.dstExtent - extent;
    // first + k units, with k the nearest to (room / 2 - first) / unit, rounded up from a half.
    int margin = first + (room - 2 * first + unit) / (2 * unit) * unit;
    if (margin > room) margin -= unit;
    axis.dstOrigin += margin;
    axis.dstExtent = extent;
    axis.step = other.step;
    axis.scale = other.scale;
}

// Gives `axis` the lesser step of `other`, by using less of the source.
void cropSource(AxisPlacement& axis, const AxisPlacement& other, int grid) {
    const int used = other.srcExtent * axis.dstExtent / other.dstExtent;
    // `used` is rounded down, so an enlargement may sample one pixel more. That pixel must exist.
    const int sampled = int(int64_t{other.step} * (axis.dstExtent - 1) >> 16) + 1;
    const int margin = roundDown(std::min(marginAround(used, axis.srcExtent, grid), axis.srcExtent - sampled), grid);
    axis.srcOrigin += margin;
    axis.srcExtent -= 2 * margin;
    axis.step = other.step;
    axis.scale = other.scale;
}

MPPPoint chromaBlockOf(const MPPBuildCtx& ctx) {
    const MPPPoint block = {ctx.dstDesc.subX, ctx.dstDesc.subY};
    return ctx.conv.swapAxes ? MPPPoint{block.y, block.x} : block;
}

// `chroma` is the size of a chroma block of the destination, across and down the source.
ZVEResult fitAspect(Placement& placement, uint32_t aspectFit, uint32_t strategy, MPPPoint chroma) {
    if (placement.x.step == placement.y.step) return ZVE_OK;
    const int grid = strategy == MPP_STRATEGY_BLOCKS ? 2 : strategy == MPP_STRATEGY_ALIGNED ? 4 : 1;
    const bool xIsCoarser = placement.x.step > placement.y.step;
    AxisPlacement& coarser = xIsCoarser ? placement.x : placement.y;
    AxisPlacement& finer = xIsCoarser ? placement.y : placement.x;
    if (aspectFit & MPP_FIT_INSIDE)
        narrowDestination(finer, coarser, grid, xIsCoarser ? chroma.y : chroma.x);
    else if (aspectFit & MPP_FIT_CROP)
        cropSource(coarser, finer, grid);
    return finer.dstExtent >= 1 && coarser.srcExtent >= 1 ? ZVE_OK : ZVE_ERR_INVALID;
}

// The first destination pixel whose centre lies past the centre of a source pixel.
int destinationAfter(const AxisPlacement& axis, int srcPixel) {
    const int64_t position = int64_t{srcPixel - axis.srcOrigin} * kUnitStep + axis.step / 2 + kUnitStep / 2;
    return int(axis.dstOrigin + position / axis.step);
}

void place(MPPBuildCtx& ctx, const Placement& placement) {
    const auto& [x, y] = placement;
    MPPConverter& conv = ctx.conv;
    conv.srcOriginX = conv.srcX0 = x.srcOrigin;
    conv.srcOriginY = conv.srcY0 = y.srcOrigin;
    conv.srcWidth = x.srcExtent;
    conv.srcHeight = y.srcExtent;
    conv.dstX0 = x.dstOrigin;
    conv.dstY0 = y.dstOrigin;
    conv.stepX = x.step;
    conv.stepY = y.step;
    conv.scaleX = x.scale;
    conv.scaleY = y.scale;

    const AxisPlacement& across = conv.swapAxes ? y : x;
    const AxisPlacement& down = conv.swapAxes ? x : y;
    conv.dstOriginX = across.dstOrigin;
    conv.dstOriginY = down.dstOrigin;
    conv.dstWidth = across.dstExtent;
    conv.dstHeight = down.dstExtent;

    const MRect& readable = conv.srcRect;
    conv.validRect = {destinationAfter(x, readable.left), destinationAfter(y, readable.top),
                      destinationAfter(x, readable.right - 1) + 1, destinationAfter(y, readable.bottom - 1) + 1};
    ctx.noResize = x.step == kUnitStep && y.step == kUnitStep;
    ctx.exactDouble = x.step == kUnitStep / 2 && y.step == kUnitStep / 2;
}

}  // namespace

ZVEResult MPPCreateConverter(MPPBuildCtx& ctx, const ConversionRequest& request, const MPPBuildCtx* sibling) {
    if (!hasSoundExtents(request)) return ZVE_ERR_INVALID;
    ZVE_TRY(decodeFormats(ctx, request));
    recordRequest(ctx, request);
    prepareColour(ctx, request.params);

    // The strategy follows from the sizes as they were asked for, and the grid of the aspect fit from the strategy.
    Placement placement = requestedPlacement(request);
    place(ctx, placement);
    ctx.noShrink = placement.x.step <= kUnitStep && placement.y.step <= kUnitStep;
    ctx.bilinear = request.params.interpolation == MPP_BILINEAR && !ctx.noResize;
    ctx.strategy = chooseStrategy(ctx, request.params.strategy);

    if (sibling)
        placement = placementOf(sibling->conv);
    else
        ZVE_TRY(fitAspect(placement, request.params.aspectFit, ctx.strategy, chromaBlockOf(ctx)));
    place(ctx, placement);

    selectRoutine(ctx);
    return ZVE_OK;
}

}  // namespace ozve::convert
