// Rectangles of the destination, and the same rectangles as the source would have them.
#pragma once

#include <ozve/converters.h>

#include "image/rect.h"
#include "platform/arithmetic.h"

namespace ozve::convert {

constexpr MRect rectAt(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

constexpr MRect movedBy(const MRect& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Brings each edge into `bound`.
constexpr MRect MPPClipRect(const MRect& rect, const MRect& bound) {
    return {clampTo(rect.left, bound.left, bound.right), clampTo(rect.top, bound.top, bound.bottom),
            clampTo(rect.right, bound.left, bound.right), clampTo(rect.bottom, bound.top, bound.bottom)};
}

constexpr MRect MSwapRect(const MRect& rect) { return {rect.top, rect.left, rect.bottom, rect.right}; }

constexpr MRect FlipUpDownRect(const MRect& bound, const MRect& rect) {
    return {rect.left, bound.top + bound.bottom - rect.bottom, rect.right, bound.top + bound.bottom - rect.top};
}

constexpr MRect MFlipLeftRightRect(const MRect& bound, const MRect& rect) {
    return {bound.left + bound.right - rect.right, rect.top, bound.left + bound.right - rect.left, rect.bottom};
}

// `rect`, flipped and mirrored inside `image` and then transposed, as far as `geometry` asks for each.
constexpr MRect oriented(MRect rect, const MRect& image, uint32_t geometry) {
    if (geometry & MPP_FLIP_Y) rect = FlipUpDownRect(image, rect);
    if (geometry & MPP_MIRROR_X) rect = MFlipLeftRightRect(image, rect);
    return geometry & MPP_SWAP_AXES ? MSwapRect(rect) : rect;
}

// The geometry that undoes `geometry`: only the quarter turns are not their own.
constexpr uint32_t inverseOf(uint32_t geometry) {
    const uint32_t bits = geometry & (MPP_SWAP_AXES | MPP_MIRROR_X | MPP_FLIP_Y);
    return bits == MPP_TURN_90 ? uint32_t{MPP_TURN_270} : bits == MPP_TURN_270 ? uint32_t{MPP_TURN_90} : bits;
}

constexpr MRect sourceImageOf(const MPPConverter& conv) {
    return rectAt(conv.srcOriginX, conv.srcOriginY, conv.srcWidth, conv.srcHeight);
}

constexpr MRect destinationImageOf(const MPPConverter& conv) {
    return rectAt(conv.dstOriginX, conv.dstOriginY, conv.dstWidth, conv.dstHeight);
}

}  // namespace ozve::convert
