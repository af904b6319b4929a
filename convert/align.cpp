// Maps a rectangle from one image of a conversion to the other.
#include <algorithm>

#include "convert/handle.h"
#include "convert/orientation.h"

namespace ozve::convert {
namespace {

// Half-open: `end` is one past the last pixel.
struct Interval {
    int begin, end;
};

// `rect`, as far as it is in `image`, measured from the image's corner and oriented as the other image is.
MRect asInOtherImage(const MRect& rect, const MRect& image, uint32_t geometry) {
    const MRect inside = oriented(MPPClipRect(rect, image), image, geometry);
    // Orienting may move the image's corner, so the offset comes from the image turned the same
    // way.
    const MRect other = oriented(image, image, geometry);
    return movedBy(inside, -other.left, -other.top);
}

// How far interpolation moves a sample from where the nearest neighbour is taken.
int centringOf(int step, bool bilinear) { return bilinear ? step / 2 - kUnitStep / 2 : 0; }

// The sample of the last pixel sets the end; bilinear adds its neighbour and one pixel more.
// Doubling, with a step of 32768, maps {0, 10} to {0, 5} by nearest neighbour, and to {-1, 7} by
// bilinear, whose centring is -16384.
Interval sourcePixelsFor(Interval dst, int step, bool bilinear) {
    const auto sampleOf = [&](int pixel) { return int((centringOf(step, bilinear) + int64_t{step} * pixel) >> 16); };
    return {sampleOf(dst.begin), sampleOf(dst.end - 1) + (bilinear ? 3 : 1)};
}

Interval destinationPixelsFor(Interval src, int srcExtent, int step, bool bilinear) {
    const auto pixelOf = [&](int sample) {
        return int(std::max<int64_t>(0, int64_t{sample} * kUnitStep - centringOf(step, bilinear)) / step);
    };
    // An interval that reaches the source's end is measured from that end, or trailing pixels
    // could be lost: at a step of 32768 by nearest neighbour, {90, 100} of 100 gives {180, 201},
    // and destinationRectFor cuts the excess.
    return {pixelOf(src.begin), pixelOf(src.end == srcExtent ? src.end : src.end - 1) + 1};
}

MRect sourceRectFor(const MPPConverter& conv, const MRect& dstRect, bool bilinear) {
    const MRect given = asInOtherImage(dstRect, destinationImageOf(conv), conv.geometry);
    const Interval x = sourcePixelsFor({given.left, given.right}, conv.stepX, bilinear);
    const Interval y = sourcePixelsFor({given.top, given.bottom}, conv.stepY, bilinear);
    // Cut to the readable rectangle and not to the image, so neighbours just outside the image are
    // kept where they may be read.
    const MRect needed = intersection(movedBy({x.begin, y.begin, x.end, y.end}, conv.srcX0, conv.srcY0), conv.srcRect);
    return {needed.left, needed.top, std::max(needed.right, 0), std::max(needed.bottom, 0)};
}

MRect destinationRectFor(const MPPConverter& conv, const MRect& srcRect, bool bilinear) {
    const MRect given = asInOtherImage(srcRect, sourceImageOf(conv), inverseOf(conv.geometry));
    const bool swap = conv.swapAxes;
    // With swapped axes the destination's x runs along the source's height, so extent and step are
    // exchanged together.
    const Interval x = destinationPixelsFor({given.left, given.right}, swap ? conv.srcHeight : conv.srcWidth,
                                            swap ? conv.stepY : conv.stepX, bilinear);
    const Interval y = destinationPixelsFor({given.top, given.bottom}, swap ? conv.srcWidth : conv.srcHeight,
                                            swap ? conv.stepX : conv.stepY, bilinear);
    const MRect found = movedBy({x.begin, y.begin, x.end, y.end}, conv.dstOriginX, conv.dstOriginY);
    return intersection(found, destinationImageOf(conv));
}

}  // namespace
}  // namespace ozve::convert

using namespace ozve::convert;

// Exactly one rectangle must be all zero, and that one is filled in from the other. On an error
// both stay as they were.
ZVEResult MPPAlign(MPPHandle handle, MRect* dstRect, MRect* srcRect) {
    if (!handle || !dstRect || !srcRect) return ZVE_ERR_INVALID;
    const MPPConverter& conv = handle->mapping();
    const bool bilinear = conv.interpolation & MPP_BILINEAR;
    const bool findSource = *srcRect == MRect{}, findDestination = *dstRect == MRect{};
    // Both all zero leave nothing to map from.
    if (findSource == findDestination) return ZVE_ERR_INVALID;
    if (findSource)
        *srcRect = sourceRectFor(conv, *dstRect, bilinear);
    else
        *dstRect = destinationRectFor(conv, *srcRect, bilinear);
    return ZVE_OK;
}
