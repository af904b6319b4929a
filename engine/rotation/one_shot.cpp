// Rotation in one call, in fixed point of 10 bits.
#include <ozve/engine/rotation.h>

#include "engine/rotation/sampling.h"
#include "platform/owned.h"

namespace ozve {
namespace {

// One source pixel in fixed point: the low 10 bits are the fraction, and the rest is the column or
// row.
constexpr int kOne = 1024;

// How far a number of pixels along one axis goes along each of the source's.
struct Step {
    // Entry i of the table holds i times the sine and i times the cosine, scaled by kOne. Rows and
    // columns of the destination share the table.
    int sine, cosine;
};

template <int kBytes>
[[gnu::always_inline]] inline void interpolate(uint8_t* __restrict pixel, const Corners& corners, int across,
                                               int down) {
    // Nothing is rounded between the two passes. Each multiplies by 1024, which is why the caller
    // shifts by 20 at the end, and 255 * 2^20 still fits an int. Halfway between 100 and 200 the
    // first pass gives 153600; with `down` at 0 the second gives 153600 * 1024, and the shift
    // leaves 150.
    const auto between = [](int first, int second, int part) { return first * kOne + (second - first) * part; };
    for (int i = 0; i < 3; ++i) {
        pixel[i] = uint8_t(between(between(corners.topLeft[i], corners.topRight[i], across),
                                   between(corners.bottomLeft[i], corners.bottomRight[i], across), down) >>
                           20);
    }
    if constexpr (kBytes == 4) pixel[3] = 255;
}

// The same as interpolate() for corners that all lie in the source, with the channels side by side.
template <int kBytes>
[[gnu::always_inline]] inline void interpolateInside(uint8_t* __restrict pixel, const uint8_t* topLeft, ptrdiff_t pitch,
                                                     int across, int down) {
    const auto between = [](ChannelLanes first, ChannelLanes second, int part) {
        return first * kOne + (second - first) * part;
    };
    // Reads two neighbouring pixels from this row and two from the next, so the caller must have
    // made sure with holdsAll() that all four exist.
    const auto [upperLeft, upperRight] = lanesOfPair<kBytes>(topLeft);
    const auto [lowerLeft, lowerRight] = lanesOfPair<kBytes>(topLeft + pitch);
    storeChannels(pixel,
                  between(between(upperLeft, upperRight, across), between(lowerLeft, lowerRight, across), down) >> 20);
    if constexpr (kBytes == 4) pixel[3] = 255;
}

// Walks the destination and looks up where each pixel comes from, so no pixel is left unwritten.
// The origin is the place in the source of the destination's first pixel.
template <int kBytes>
void render(const FramedSource<kBytes> source, const MBitmap dst, const Step* steps, int64_t originX, int64_t originY) {
    for (int down = 0; down < dst.height; ++down) {
        // The place is the origin plus `down` steps along one axis and `across` steps along the
        // other. Both come from the table, so the inner loop adds and does not multiply.
        const int64_t rowX = originX - steps[down].sine, rowY = originY + steps[down].cosine;
        uint8_t* pixel = rowOf(dst, down);
        for (int across = 0; across < dst.width; ++across, pixel += kBytes) {
            const int64_t x = rowX + steps[across].cosine, y = rowY + steps[across].sine;
            // The shift rounds down for negative places too, in keeping with the mask for the
            // fraction: -1 is column -1 with fraction 1023.
            const int64_t column = x >> 10, row = y >> 10;
            // Three cases, the common one first: all four corners inside, some of them inside, or
            // none, which leaves the plain background.
            if (source.holdsAll(column, row)) {
                interpolateInside<kBytes>(pixel, source.at(int(column), int(row)), source.pitch, x & (kOne - 1),
                                          y & (kOne - 1));
            } else if (source.holdsAny(column, row)) {
                interpolate<kBytes>(pixel, source.cornersAtEdge(int(column), int(row)), x & (kOne - 1), y & (kOne - 1));
            } else {
                std::memcpy(pixel, source.background.data(), kBytes);
            }
        }
    }
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult ZVE_RotateImage(const MBitmap* src, int32_t angle, uint32_t background, const MBitmap* dst) {
    if (!isRotatable(src) || !isRotatable(dst) || src->format != dst->format) return ZVE_ERR_INVALID;
    const double sine = std::sin(radiansOf(angle)), cosine = std::cos(radiansOf(angle));
    Buffer<Step> steps;
    // The table is indexed by rows as well as by columns, so it needs the longer side.
    ZVE_TRY(steps.allocate(std::max(dst->width, dst->height)));
    for (size_t i = 0; i < steps.size(); ++i) {
        // Each entry is computed from i and not from the entry before, so rounding errors do not
        // add up along a row.
        steps[i] = {toInt(double(i) * sine * kOne + 0.5), toInt(cosine * double(i) * kOne + 0.5)};
    }

    // Chosen so that the destination's centre falls on the source's. At 0 degrees, with a 100 by
    // 100 destination and a 60 by 40 source, the first pixel lies at column -20 and row -30, and
    // pixel (50, 50) at (30, 20).
    const int halfWidth = dst->width / 2, halfHeight = dst->height / 2;
    const int x = toInt((halfHeight * sine - halfWidth * cosine + (src->width >> 1)) * kOne + 0.5);
    const int y = toInt((-halfWidth * sine - halfHeight * cosine + (src->height >> 1)) * kOne + 0.5);
    // The background's first byte in memory is taken as red, so red and blue change places for
    // formats that store blue first.
    auto colour = std::bit_cast<std::array<uint8_t, 4>>(background);
    if (!isRedFirst(src->format)) std::swap(colour[0], colour[2]);

    // Picks the pixel size at compile time. Interpolated pixels with alpha become opaque, while
    // the background keeps its own fourth byte.
    if (hasAlpha(src->format)) {
        render<4>({src->plane[0], src->pitch[0], src->width, src->height, colour}, *dst, steps.data(), x, y);
    } else {
        render<3>({src->plane[0], src->pitch[0], src->width, src->height, colour}, *dst, steps.data(), x, y);
    }
    return ZVE_OK;
}

// The size of the box about the turned picture. 400 by 300 at 30 degrees needs 496.4 by 459.8,
// rounded up to 497 by 460. The absolute values make 150 degrees give the same as 30.
ZVEResult ZVE_GetRotateDstSize(const MBitmap* src, int32_t angle, int32_t* width, int32_t* height) {
    if (!isRotatable(src) || !width || !height) return ZVE_ERR_INVALID;
    const double sine = std::abs(std::sin(radiansOf(angle))), cosine = std::abs(std::cos(radiansOf(angle)));
    *width = toInt(std::ceil(src->height * sine + src->width * cosine));
    *height = toInt(std::ceil(src->height * cosine + src->width * sine));
    return ZVE_OK;
}
