/*
 * Compares, measures and intersects rectangles whose right and bottom edges lie just outside them.
 */
#pragma once

#include <ozve/types.h>

#include <algorithm>

constexpr bool operator==(const MRect& a, const MRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace ozve {

constexpr int widthOf(const MRect& rect) { return rect.right - rect.left; }
constexpr int heightOf(const MRect& rect) { return rect.bottom - rect.top; }
constexpr bool isEmpty(const MRect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// Rectangles that do not overlap can give a right below left or a bottom below top, so test the
// result with isEmpty before measuring it.
constexpr MRect intersection(const MRect& a, const MRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

constexpr bool contains(const MRect& outer, const MRect& inner) { return intersection(outer, inner) == inner; }

}  // namespace ozve
