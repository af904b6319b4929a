/*
 * Turns a converter's settings and an image's plane table into what the portable loops work with.
 * Mapping::of builds one Axis for each direction of the destination, and componentsOf describes
 * the planes that hold the samples. Nothing here touches pixels.
 */
#include "convert/portable/strip.h"

#include <cstdlib>

namespace ozve::convert {
namespace {

// One axis of a conversion, as the source has it.
struct SourceAxis {
    int step;
    int srcOrigin, dstOrigin;
    int firstReadable, lastReadable;
};

Axis makeAxis(const SourceAxis& source, int dstExtent, bool reversed, bool bilinear) {
    const int firstPixel = reversed ? source.dstOrigin + dstExtent - 1 : source.dstOrigin;
    Axis axis;
    axis.step = reversed ? -source.step : source.step;
    // Puts firstPixel exactly on srcOrigin. Reversed, with dstOrigin 10 and dstExtent 4, pixel 13
    // reads srcOrigin and pixel 10 lies three steps further on.
    axis.origin = int64_t{source.srcOrigin} * kUnitStep - int64_t{firstPixel} * axis.step;
    if (bilinear) {
        // Half a step less half a source pixel moves from corners to centres: nothing at
        // kUnitStep, half a source pixel at twice that.
        axis.origin += source.step - source.step / 2 - kUnitStep / 2;
        axis.lowest = int64_t{source.firstReadable} * kUnitStep;
        axis.highest = int64_t{source.lastReadable} * kUnitStep;
    }
    return axis;
}

}  // namespace

Components componentsOf(const MPPFormatDesc& desc, const MPPPlaneInfo& info) {
    Components components;
    Plane& first = components[0];
    first = {info.base[0], info.pitch[0], std::abs(info.step[0])};
    if (desc.isIndexed()) first.subX = 8 / desc.indexBits;
    if (desc.cls == kClassYyuv) first.oddNudge = -1;
    if (exchangesLumas(desc.cls)) {
        // Swaps neighbours: columns 0, 1, 2 and 3 lie at 1, 0, 3 and 2 steps.
        first.evenNudge = first.step;
        first.oddNudge = -first.step;
    }
    if (desc.isRgb() || desc.cls == kClassGrey) return components;

    for (const int i : {1, 2})
        components[i] = {info.base[i], info.pitch[i], std::abs(info.step[i]), desc.subX, desc.subY};
    return components;
}

Mapping Mapping::of(const MPPConverter& conv, uint32_t geometry, bool bilinear) {
    const SourceAxis x = {conv.stepX, conv.srcX0, conv.dstX0, conv.srcRect.left, conv.srcRect.right - 1};
    const SourceAxis y = {conv.stepY, conv.srcY0, conv.dstY0, conv.srcRect.top, conv.srcRect.bottom - 1};
    const bool transposed = geometry & MPP_SWAP_AXES;
    return {makeAxis(transposed ? y : x, conv.dstWidth, geometry & MPP_MIRROR_X, bilinear),
            makeAxis(transposed ? x : y, conv.dstHeight, geometry & MPP_FLIP_Y, bilinear), transposed};
}

}  // namespace ozve::convert
