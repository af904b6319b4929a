#include "filters/looks/layered/paint/brush.h"

#include <cmath>
#include <cstdlib>

namespace ozve::layered {
namespace {

// One side of a stamp: an even number of pixels about the centre, cut to the area.
struct Side {
    int64_t origin;
    int begin, end;

    Side(int centre, int64_t size, int areaSize)
        : origin(centre - size / 2),
          begin(int(std::max<int64_t>(origin, 0))),
          end(int(std::min<int64_t>(centre + size / 2, areaSize))) {}
};

// offset * texels / size for one offset after another, without dividing for each.
class TexelWalk {
public:
    TexelWalk(int64_t offset, int texels, int size)
        : texel_(int(offset * texels / size)),
          wholeStep_(texels / size),
          rest_(offset * texels % size),
          restStep_(texels % size),
          size_(size) {}

    int next() {
        const int texel = texel_;
        rest_ += restStep_;
        const bool carries = rest_ >= size_;
        texel_ += wholeStep_ + carries;
        if (carries) rest_ -= size_;
        return texel;
    }

private:
    int texel_, wholeStep_;
    int64_t rest_, restStep_, size_;
};

// Exact for any two points that are not some ten million pixels apart.
double squaredDistance(BrushPoint a, BrushPoint b) {
    const double across = double(b.x) - a.x, down = double(b.y) - a.y;
    return across * across + down * down;
}

// from + (to - from) * step / steps, toward `from`. The product can pass 64 bits, so it is divided in two halves.
int64_t partWay(int from, int to, int64_t step, int64_t steps) {
    const int64_t length = std::abs(int64_t{to} - from);
    const int64_t high = (length >> 16) * step;
    const int64_t moved = (high / steps << 16) + ((high % steps << 16) + (length & 0xFFFF) * step) / steps;
    return to < from ? from - moved : from + moved;
}

}  // namespace

void forEachSpanOfStamp(const Texture& brush, const MRect& area, BrushPoint centre, int size,
                        FunctionRef<void(const MRect&)> visit) {
    if (centre.x < 0 || centre.y < 0 || centre.x >= widthOf(area) || centre.y >= heightOf(area) || size < 1) return;
    const int64_t height = int64_t{brush.height} * size / brush.width;
    const Side columns(centre.x, size, widthOf(area)), rows(centre.y, height, heightOf(area));
    for (int y = rows.begin; y < rows.end; ++y) {
        const int brushRow = int((y - rows.origin) * brush.height / height);
        TexelWalk brushColumn(columns.begin - columns.origin, brush.width, size);
        int start = columns.begin;
        for (int x = columns.begin; x <= columns.end; ++x) {
            if (x < columns.end && brush.at(brushColumn.next(), brushRow).alpha != 0) continue;
            if (start < x) visit({area.left + start, area.top + y, area.left + x, area.top + y + 1});
            start = x + 1;
        }
    }
}

bool hasMovedEnough(BrushPoint from, BrushPoint to, int size) {
    return squaredDistance(from, to) >= double(int64_t{size} * size >> 4);
}

void forEachPointOfGap(BrushPoint from, BrushPoint to, int size, bool withStart, int width, int height,
                       FunctionRef<void(BrushPoint)> visit) {
    const int64_t distance = int64_t(std::sqrt(squaredDistance(from, to)));
    const int64_t steps = distance * 4 / size;
    for (int64_t step = withStart ? 0 : 1; step < steps; ++step) {
        const int64_t x = partWay(from.x, to.x, step, steps), y = partWay(from.y, to.y, step, steps);
        const int64_t outside = std::max({-x, -y, x - (width - 1), y - (height - 1)});
        if (outside <= 0) {
            visit({int(x), int(y)});
        } else {
            // No step is longer than the size, so this many cannot reach the picture.
            step += (outside - 1) / size;
        }
    }
}

}  // namespace ozve::layered
