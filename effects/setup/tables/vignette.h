#pragma once

#include "platform/owned.h"

namespace ozve {

// The squared distance of every pixel from a centre, as a term for its column plus a term for its row: 256 on the
// ellipse of the radii. What a look does with the distance is its own.
class Vignette {
public:
    // A term stops here, at eight radii, where every vignette has long been black. The square of a sum fits an int.
    static constexpr int kFarthest = 1 << 14;

    // An ellipse anywhere. A radius counts as at least 1.
    ZVEResult buildEllipse(int width, int height, int centreX, int centreY, int radiusX, int radiusY);

    // A circle about the middle of the picture.
    ZVEResult buildCircle(int width, int height, double radius);

    // The usual circle: its radius is a fraction of the width and the height together.
    ZVEResult build(int width, int height, double divisor) {
        return buildCircle(width, height, (width + height) / divisor);
    }

    int column(int x) const { return columns_[x]; }
    int row(int y) const { return rows_[y]; }
    int distance(int x, int y) const { return columns_[x] + rows_[y]; }

private:
    Buffer<int> columns_, rows_;
};

}  // namespace ozve
