// The band of hues around a point that the user picked.
#include <ozve/analysis.h>

#include <algorithm>

#include "analysis/pixels.h"
#include "image/rect.h"

using namespace ozve;
using namespace ozve::analysis;

namespace {

constexpr int kHalfCircle = 180;
constexpr int kBandReach = 25;  // degrees either side of the picked hue
constexpr int kRadius = 9;      // of the neighbourhood
// The share is in twentieths: 20 means that the whole neighbourhood lies in the band.
constexpr int kFullShare = 20;
constexpr MoveEdgeParam kDefaultBands = {.coolLow = 30, .coolHigh = 70, .warmLow = 40, .warmHigh = 60};

// In degrees, 0 to 359. Grey is 0.
int hueOf(Rgb pixel) {
    const auto [least, most] = std::minmax({pixel.r, pixel.g, pixel.b});
    if (most == least) return 0;

    constexpr int kSextant = 1024;
    // The hue is found in 1024ths of a sextant with one division. For (200, 150, 100) the
    // reciprocal is 327, the turn is 327 * 50 >> 5 = 510, and 510 * 60 >> 10 gives 29 degrees, as
    // each step rounds down.
    const int reciprocal = 32768 / (most - least);
    const auto turn = [&](int difference) { return (reciprocal * difference) >> 5; };
    const int sextants = most == pixel.r   ? turn(pixel.g - pixel.b)
                         : most == pixel.g ? turn(pixel.b - pixel.r) + 2 * kSextant
                                           : turn(pixel.r - pixel.g) + 4 * kSextant;
    const int degrees = (sextants * 60) >> 10;
    // The angle is negative when red is highest and blue exceeds green, which are the hues just
    // below 360.
    return degrees < 0 ? degrees + 360 : degrees;
}

int hueAt(const MBitmap& bitmap, int x, int y) {
    return hueOf(withLayout(bitmap.format, [&](auto layout) { return layout.read(rowOf(bitmap, y), x); }));
}

// The share of the pixels around (x, y) with low <= hue < high.
int shareAround(const MBitmap& bitmap, int x, int y, int low, int high) {
    // The window is 19 by 19 pixels, but only 10 by 10 in a corner of a large bitmap. Dividing by
    // the clipped area keeps shares comparable.
    const MRect around = intersection({x - kRadius, y - kRadius, x + kRadius + 1, y + kRadius + 1}, boundsOf(bitmap));
    int inside = 0;
    forEachPixel(bitmap, around, [&](Rgb pixel) {
        const int hue = hueOf(pixel);
        inside += hue >= low && hue < high;
    });
    return kFullShare * inside / (widthOf(around) * heightOf(around));
}

// The band is cut at the ends of its half circle instead of wrapping. A hue of 200 gives 180 to
// 225, stored as 0 and 25 percent of the cool half. The other half keeps its defaults.
MoveEdgeParam bandsAround(const MBitmap& bitmap, int x, int y) {
    const int hue = hueAt(bitmap, x, y);
    const bool isWarm = hue < kHalfCircle;
    const int start = isWarm ? 0 : kHalfCircle;
    const int low = std::max(hue - kBandReach, start);
    const int high = std::min(hue + kBandReach, start + kHalfCircle);

    MoveEdgeParam bands = kDefaultBands;
    (isWarm ? bands.warmLow : bands.coolLow) = 100 * (low - start) / kHalfCircle;
    (isWarm ? bands.warmHigh : bands.coolHigh) = 100 * (high - start) / kHalfCircle;
    (isWarm ? bands.warmShare : bands.coolShare) = shareAround(bitmap, x, y, low, high);
    return bands;
}

}  // namespace

// The picked point must lie inside the bitmap, which also rules out an empty one. A readable
// bitmap that is not true colour succeeds with the default bands.
ZVEResult MGetMoveEdgeParam(const MBitmap* bitmap, int32_t x, int32_t y, MoveEdgeParam* out) {
    if (!bitmap || !out || !isReadable(*bitmap)) return ZVE_ERR_INVALID;
    if (x < 0 || x >= bitmap->width || y < 0 || y >= bitmap->height) return ZVE_ERR_INVALID;
    *out = isTrueColour(bitmap->format) ? bandsAround(*bitmap, x, y) : kDefaultBands;
    return ZVE_OK;
}
