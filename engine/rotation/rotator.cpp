// Rotation a rectangle at a time, and the queries that go with it.
#include <ozve/engine/rotation.h>

#include "engine/rotation/sampling.h"
#include "image/rect.h"
#include "platform/owned.h"

// What ZVERotateCreate() works out once; processing and the rectangle queries only read it.
struct ZVERotateHandle {
    int dstWidth, dstHeight;
    int srcWidth, srcHeight;
    // True for all multiples of 90 degrees, 0 and 180 included. It selects nearest-pixel sampling
    // in render() and the matching limits in reachOf().
    bool isQuarterTurn;
    double sine, cosine;                // of the way back, from the destination to the source
    std::array<uint8_t, 4> background;  // B, G, R, A

    int dstCentreX() const { return dstWidth / 2; }
    int dstCentreY() const { return dstHeight / 2; }
    // Measured from the destination's centre and not simply halved, so rounding can differ: a
    // destination 100 wide and a source 61 wide give 50 - 19 = 31, where half of 61 would be 30.
    int srcCentreX() const { return dstCentreX() - (dstWidth - srcWidth) / 2; }
    int srcCentreY() const { return dstCentreY() - (dstHeight - srcHeight) / 2; }
};

namespace ozve {
namespace {

constexpr int64_t kOne = 1 << 16;

// Both formats are equal once this holds, so the source's alone can decide the pixel size in
// ZVERotateProcess().
bool isBlueFirstPair(const MBitmap& src, const MBitmap& dst) {
    return src.format == dst.format && (src.format == MPF_BGR24 || src.format == MPF_BGRA32);
}

// Where destination pixels lie in the source, in 16.16: the first pixel of a row, and the step to the next pixel.
struct PlaceInRow {
    int64_t x, y;
    int64_t stepX, stepY;
};

// The single formula for where a pixel comes from, shared by rendering and coveredBy(); a change
// made for one applies to both. Each row starts afresh from the centres, so rounding of the steps
// does not build up from row to row. For a half turn of a 100 by 100 picture onto its own size,
// destination pixel 0 lies at 50 - 0.5 + 50 = 99.5 and takes column 99.
PlaceInRow placeOf(const ZVERotateHandle& turn, int left, int row) {
    const int64_t s = toInt(turn.sine * 65536.0), c = toInt(turn.cosine * 65536.0);
    const int across = left - turn.dstCentreX(), down = row - turn.dstCentreY();
    return {kOne * turn.srcCentreX() - kOne / 2 + c * across - s * down,
            kOne * turn.srcCentreY() - kOne / 2 + s * across + c * down, c, s};
}

// Calls draw(pixel, x, y) for each pixel of the rectangle, with its place in the source in 16.16.
template <int kBytes, class Draw>
void forEachPlace(const ZVERotateHandle& turn, const MBitmap& dst, const MRect& rect, Draw draw) {
    // The rectangle must already lie within the destination; ZVERotateProcess() clips it.
    for (int row = rect.top; row < rect.bottom; ++row) {
        auto [x, y, c, s] = placeOf(turn, rect.left, row);
        uint8_t* pixel = rowOf(dst, row) + ptrdiff_t{rect.left} * kBytes;
        // Adding whole steps gives exactly start + step * n, the expression that columnsWithin()
        // solves.
        for (int left = widthOf(rect); left > 0; --left, pixel += kBytes, x += c, y += s) {
            draw(pixel, x, y);
        }
    }
}

[[gnu::always_inline]] inline void interpolate(uint8_t* __restrict pixel, const Corners& corners, int across,
                                               int down) {
    // Each pass shifts back to 8 bits at once, unlike the one-shot rotation. The shift rounds
    // down, also for falling values: from 200 to 100 at half way gives 150, and at a part of 1 it
    // gives 199. The result stays between its two ends.
    const auto between = [](int first, int second, int part) { return first + ((second - first) * part >> 16); };
    // Three channels only. The fourth byte of a BGRA pixel is left for render() to set.
    for (int i = 0; i < 3; ++i) {
        pixel[i] = uint8_t(between(between(corners.topLeft[i], corners.topRight[i], across),
                                   between(corners.bottomLeft[i], corners.bottomRight[i], across), down));
    }
}

// The same as interpolate() for corners that all lie in the source, with the channels side by side.
template <int kBytes>
[[gnu::always_inline]] inline void interpolateInside(uint8_t* __restrict pixel, const uint8_t* topLeft, ptrdiff_t pitch,
                                                     int across, int down) {
    const auto between = [](ChannelLanes first, ChannelLanes second, int part) {
        return first + ((second - first) * part >> 16);
    };
    const auto [upperLeft, upperRight] = lanesOfPair<kBytes>(topLeft);
    const auto [lowerLeft, lowerRight] = lanesOfPair<kBytes>(topLeft + pitch);
    storeChannels(pixel, between(between(upperLeft, upperRight, across), between(lowerLeft, lowerRight, across), down));
}

template <int kBytes>
void render(const ZVERotateHandle& turn, const MBitmap& src, const MBitmap& dst, const MRect& rect) {
    // The size comes from the handle and not from `src`, so the bitmap passed in must have at
    // least the rows and columns named at creation.
    const FramedSource<kBytes> source{src.plane[0], src.pitch[0], turn.srcWidth, turn.srcHeight, turn.background};
    // Quarter turns copy whole pixels, alpha included. Places beyond the source are clamped, so a
    // destination larger than the source repeats the edge pixels and the background goes unused.
    if (turn.isQuarterTurn) {
        return forEachPlace<kBytes>(turn, dst, rect, [source](uint8_t* pixel, int64_t x, int64_t y) {
            const auto nearest = [](int64_t place, int size) {
                return int(std::clamp<int64_t>(place >> 16, 0, size - 1));
            };
            std::memcpy(pixel, source.at(nearest(x, source.width), nearest(y, source.height)), kBytes);
        });
    }
    forEachPlace<kBytes>(turn, dst, rect, [source](uint8_t* pixel, int64_t x, int64_t y) {
        const int64_t column = x >> 16, row = y >> 16;
        if (source.holdsAll(column, row)) {
            const uint8_t* topLeft = source.at(int(column), int(row));
            interpolateInside<kBytes>(pixel, topLeft, source.pitch, x & 0xFFFF, y & 0xFFFF);
            // Alpha is taken from the top left corner and is not mixed like the colours.
            if constexpr (kBytes == 4) pixel[3] = topLeft[3];
            return;
        }
        // The background goes in first. At the edge, interpolate() then overwrites the three
        // colours, and the fourth byte remains the background's.
        std::memcpy(pixel, source.background.data(), kBytes);
        if (source.holdsAny(column, row))
            interpolate(pixel, source.cornersAtEdge(int(column), int(row)), x & 0xFFFF, y & 0xFFFF);
    });
}

struct Point {
    double x, y;
};

struct Box {
    // Starts inside out, so that the first corner sets both ends.
    Point least{INFINITY, INFINITY}, most{-INFINITY, -INFINITY};

    // Widens the box by `margin` on each side and cuts it to the size given: with a margin of 2
    // and a width of 640, 10 to 639 becomes 8 to 640. The sum is made in 64 bits, so a place near
    // the limits of int cannot overflow.
    MRect within(int width, int height, int margin) const {
        const auto edge = [](double place, int shift, int size) {
            return int(std::clamp<int64_t>(int64_t{toInt(place)} + shift, 0, size));
        };
        return {edge(least.x, -margin, width), edge(least.y, -margin, height), edge(most.x, margin, width),
                edge(most.y, margin, height)};
    }
};

// The box about a rectangle that has been turned about `from`, and moved so that `from` is at `to`.
Box turnedBox(const MRect& rect, Point from, Point to, double sine, double cosine) {
    // The extremes of a turned rectangle are at its corners, so four points are enough. A 4 by 2
    // rectangle about its centre (2, 1), with sine 1 and cosine 0, gives x from 1 to 3 and y from
    // -1 to 3.
    Box box;
    for (const double x : {rect.left - from.x, rect.right - from.x}) {
        for (const double y : {rect.top - from.y, rect.bottom - from.y}) {
            const Point corner{x * cosine - y * sine + to.x, x * sine + y * cosine + to.y};
            box.least = {std::min(box.least.x, corner.x), std::min(box.least.y, corner.y)};
            box.most = {std::max(box.most.x, corner.x), std::max(box.most.y, corner.y)};
        }
    }
    return box;
}

// Source columns or rows that a destination pixel may take, inclusive, in 16.16.
struct Reach {
    int64_t least, most;
};

// Further out than any place that placeOf() can give, yet small enough that subtracting a start
// from it or negating it does not overflow.
constexpr int64_t kBeyond = int64_t{1} << 60;

// A quarter turn takes the nearest pixel, clamped to the source, so a rectangle at the source's edge reaches on beyond
// it. Other angles mix a pixel with the next one, so a rectangle is also reached from the pixel before it.
Reach reachOf(int first, int end, int size, bool isQuarterTurn) {
    // For columns 10 to 19 of a wider source, this is 10 * 65536 to 20 * 65536 - 1, the places
    // whose whole part is one of those columns. The other angles begin at 9 * 65536, since column
    // 9 is mixed with column 10.
    if (isQuarterTurn) return {first == 0 ? -kBeyond : first * kOne, end == size ? kBeyond : end * kOne - 1};
    return {(first - 1) * kOne, end * kOne - 1};
}

// The columns x of 0 .. width - 1 at which start + step * x lies in `reach`: first and last, empty if first > last.
using Columns = std::pair<int64_t, int64_t>;

Columns columnsWithin(int64_t start, int64_t step, Reach reach, int width) {
    // With no step the whole row shares one place, so all columns fit or none do. This also keeps
    // zero out of the divisions below.
    if (step == 0) return start >= reach.least && start <= reach.most ? Columns{0, width - 1} : Columns{1, 0};
    // Division in C++ rounds towards zero, but the bounds must round down or up: -7 / 2 is -3, and
    // this gives -4. up() is the same with the signs turned.
    const auto down = [](int64_t value, int64_t by) {
        return value / by - (value % by != 0 && (value < 0) != (by < 0));
    };
    const auto up = [&](int64_t value, int64_t by) { return -down(-value, by); };
    // A negative step walks from the upper limit to the lower one, so the limits change places.
    // For start 100, step -30 and a reach of 10 to 50, this gives columns 2 to 3, at places 40 and
    // 10.
    const int64_t from = up((step > 0 ? reach.least : reach.most) - start, step);
    const int64_t to = down((step > 0 ? reach.most : reach.least) - start, step);
    return {std::max<int64_t>(from, 0), std::min<int64_t>(to, width - 1)};
}

// The destination pixels whose rendering reads a pixel of `source`, row by row, exactly as ZVERotateProcess walks them.
MRect coveredBy(const ZVERotateHandle& turn, const MRect& source) {
    const MRect within = intersection(source, {0, 0, turn.srcWidth, turn.srcHeight});
    if (isEmpty(within)) return {};
    const Reach across = reachOf(within.left, within.right, turn.srcWidth, turn.isQuarterTurn);
    const Reach down = reachOf(within.top, within.bottom, turn.srcHeight, turn.isQuarterTurn);
    // Inside out until the first row that counts; if there is none, the empty test at the end
    // turns it into a zero rectangle.
    MRect covered{turn.dstWidth, turn.dstHeight, 0, 0};
    for (int row = 0; row < turn.dstHeight; ++row) {
        const PlaceInRow place = placeOf(turn, 0, row);
        const auto [firstX, lastX] = columnsWithin(place.x, place.stepX, across, turn.dstWidth);
        const auto [firstY, lastY] = columnsWithin(place.y, place.stepY, down, turn.dstWidth);
        // A pixel counts if both its column and its row in the source are within reach, so the two
        // ranges are intersected. Solving for the ends costs one step per row and not one per
        // pixel.
        const int64_t first = std::max(firstX, firstY), last = std::min(lastX, lastY);
        if (first > last) continue;
        // Rows come in rising order, so the latest one is the bottom. The casts are sound because
        // columnsWithin() has cut both ends to the destination's width.
        covered = {std::min(covered.left, int(first)), std::min(covered.top, row),
                   std::max(covered.right, int(last) + 1), row + 1};
    }
    return isEmpty(covered) ? MRect{} : covered;
}

// The half width and half height of the largest rectangle of the picture's shape inside it, turned by 0 to 179 degrees.
std::pair<int, int> innerHalves(int width, int height, int degrees) {
    // The two straight cases are done in whole numbers, free of rounding from the trigonometry
    // below.
    if (degrees == 0) return {width / 2, height / 2};
    if (degrees == 90) return {height / 2, width / 2};
    const double slant = std::atan(double(height) / width);
    const double turn = degrees < 90 ? radiansOf(degrees) : -radiansOf(degrees);
    // The shorter side of the picture is the one that limits the fit. For 400 by 300 at 30
    // degrees, the slant is 36.87 degrees and the factor 0.6 / 0.92 = 0.652. The diagonal of 500
    // shrinks to 326, which makes a rectangle of about 261 by 196.
    const double shrink = width < height ? std::cos(slant) / std::abs(std::cos(slant - turn))
                                         : std::sin(slant) / std::abs(std::sin(slant + turn));
    const double diagonal = std::sqrt(double(width) * width + double(height) * height) * shrink;
    return {toInt(diagonal * std::cos(slant)) / 2, toInt(diagonal * std::sin(slant)) / 2};
}

bool hasPixels(const MBitmap& info) { return info.width >= 1 && info.height >= 1; }

}  // namespace
}  // namespace ozve

using namespace ozve;

// Reads formats and sizes only; planes are not needed before ZVERotateProcess(). The host's handle
// is written last, so it is unchanged on an error.
ZVEResult ZVERotateCreate(ZVERotateHandle** handle, const MBitmap* srcInfo, const MBitmap* dstInfo,
                          const ZVERotateParams* params) {
    if (!handle || !srcInfo || !dstInfo || !params || !params->background) return ZVE_ERR_INVALID;
    if (!isBlueFirstPair(*srcInfo, *dstInfo)) return ZVE_ERR_UNSUPPORTED;
    if (!hasPixels(*srcInfo) || !hasPixels(*dstInfo)) return ZVE_ERR_INVALID;
    Owned<ZVERotateHandle> made = makeOwned<ZVERotateHandle>();
    if (!made) return ZVE_ERR_NO_MEMORY;

    // Negated because rendering goes from the destination back to the source. The conversion to
    // double comes first, as the lowest int has no positive counterpart.
    const double back = radiansOf(-double(params->angle));
    // Four bytes are read. The first and third are swapped, so the stored colour matches the
    // pixels' order in memory and can be copied straight in.
    const uint8_t* colour = params->background;
    *made = {dstInfo->width,          dstInfo->height, srcInfo->width, srcInfo->height,
             params->angle % 90 == 0, std::sin(back),  std::cos(back), {colour[2], colour[1], colour[0], colour[3]}};
    *handle = made.release();
    return ZVE_OK;
}

// The handle is not changed, so a picture can be rendered in several rectangles from one handle,
// and their pixels come out as in a single run.
ZVEResult ZVERotateProcess(const ZVERotateHandle* handle, const MBitmap* src, const MBitmap* dst, const MRect* rect) {
    if (!handle || !src || !dst) return ZVE_ERR_INVALID;
    if (!isBlueFirstPair(*src, *dst)) return ZVE_ERR_UNSUPPORTED;
    if (!src->plane[0] || !dst->plane[0]) return ZVE_ERR_INVALID;
    const MRect whole{0, 0, handle->dstWidth, handle->dstHeight};
    const MRect part = rect ? intersection(*rect, whole) : whole;
    // A rectangle wholly outside the destination draws nothing and still succeeds.
    if (!isEmpty(part)) (src->format == MPF_BGR24 ? render<3> : render<4>)(*handle, *src, *dst, part);
    return ZVE_OK;
}

// A null handle is reported as invalid; any other is freed as the function returns.
ZVEResult ZVERotateDestroy(ZVERotateHandle* handle) {
    const Owned<ZVERotateHandle> released(handle);
    return released ? ZVE_OK : ZVE_ERR_INVALID;
}

ZVEResult ZVERotateCalcRect(const ZVERotateHandle* handle, MRect* dstRect, MRect* srcRect) {
    if (!handle || !dstRect || !srcRect) return ZVE_ERR_INVALID;
    const ZVERotateHandle& turn = *handle;
    const Point dstCentre{double(turn.dstCentreX()), double(turn.dstCentreY())};
    const Point srcCentre{double(turn.srcCentreX()), double(turn.srcCentreY())};
    // The destination rectangle decides the direction. If it is not all zero, the source rectangle
    // it needs is computed; if it is, the source rectangle is the input and the destination pixels
    // that read it are the result. A caller asking for the second must clear dstRect first. The
    // margin of 2 leaves room for the half-pixel shift in placeOf() and for the neighbour that is
    // mixed in.
    if (*dstRect != MRect{}) {
        *srcRect =
            turnedBox(*dstRect, dstCentre, srcCentre, turn.sine, turn.cosine).within(turn.srcWidth, turn.srcHeight, 2);
    } else {
        *dstRect = coveredBy(turn, *srcRect);
    }
    return ZVE_OK;
}

ZVEResult ZVERotateCalcDstSize(const MBitmap* src, int32_t angle, int32_t* width, int32_t* height) {
    if (!isRotatable(src) || !width || !height) return ZVE_ERR_INVALID;
    const double turn = radiansOf(angle);
    // The same centre is used for both ends of the turn, so it cancels out of the differences
    // below and does not affect the size.
    const Point centre{double(src->width / 2), double(src->height / 2)};
    const Box box =
        turnedBox({0, 0, src->width, src->height}, centre, centre, -std::abs(std::sin(turn)), std::abs(std::cos(turn)));
    *width = toInt(box.most.x - box.least.x);
    *height = toInt(box.most.y - box.least.y);
    return ZVE_OK;
}

ZVEResult ZVERotateCalcInternalRect(const MBitmap* srcInfo, const MBitmap* dstInfo, int32_t angle, MRect* rect) {
    if (!srcInfo || !dstInfo || !rect || !hasPixels(*srcInfo) || !hasPixels(*dstInfo)) return ZVE_ERR_INVALID;
    // Turning by a half circle gives the same outline, so the angle is brought to 0 to 179,
    // negative ones included: -30 becomes 150.
    const auto [across, down] = innerHalves(srcInfo->width, srcInfo->height, (angle % 180 + 180) % 180);
    // The rectangle is centred in the destination and then cut to it, so a destination smaller
    // than the picture gives a smaller rectangle of possibly another shape.
    const int x = dstInfo->width / 2, y = dstInfo->height / 2;
    *rect = intersection({x - across, y - down, x + across, y + down}, {0, 0, dstInfo->width, dstInfo->height});
    return ZVE_OK;
}
