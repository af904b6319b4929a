// Box sums that a host keeps itself. The looks keep theirs in a BoxSums.

#include <ozve/effects/tone.h>

#include "effects/core/vocabulary/context.h"

namespace ozve {
namespace {

// The largest side at which a box of bytes sums to 32 bits.
constexpr int kMaxSide = 4095;

// Takes the sums of row y to those of row y + 1 by adding the row that enters the box and
// subtracting the one that leaves. With side 3 and y = 10 these are rows 12 and 9. Columns are
// clamped to the picture but rows are not, so the caller must supply both row pointers.
ZVEResult moveBoxesDown(const EffectCtx* ctx, const MRect* rect, uint32_t* sums, const PlaneRows* src, int y, int side,
                        int bytesPerPixel) {
    if (!ctx || !rect || !sums || !src || !src->plane[0]) return ZVE_ERR_INVALID;
    const int width = ctx->srcWidth;
    // An even side would be summed as one more, since 4 gives a radius of 2 and so 5 columns. At
    // the limit, 4095 * 4095 * 255 = 4276101375 is still below 2^32.
    if (side < 1 || side > kMaxSide || side % 2 == 0 || rect->left < 0 || rect->right > width) return ZVE_ERR_INVALID;
    if (rect->right <= rect->left) return ZVE_OK;

    const int radius = side / 2;
    const uint8_t* entering = src->plane[0][y + radius + 1];
    const uint8_t* leaving = src->plane[0][y - radius];
    for (int byte = 0; byte < 3; ++byte) {
        const auto changeAt = [&](int x) {
            const int offset = clampTo(x, 0, width - 1) * bytesPerPixel + byte;
            return entering[offset] - leaving[offset];
        };
        int change = 0;
        for (int x = rect->left - radius; x < rect->left + radius; ++x) {
            change += changeAt(x);
        }
        for (int x = rect->left; x < rect->right; ++x) {
            change += changeAt(x + radius);
            // A negative change wraps when converted, and the unsigned addition wraps back, so it
            // subtracts correctly.
            sums[byte * width + x] += uint32_t(change);
            change -= changeAt(x - radius);
        }
    }
    return ZVE_OK;
}

}  // namespace
}  // namespace ozve

ZVEResult UpdateRgbBoxSums24(const EffectCtx* ctx, const MRect* rect, uint32_t* sums, const PlaneRows* src, int32_t y,
                             int32_t side) {
    return ozve::moveBoxesDown(ctx, rect, sums, src, y, side, 3);
}

ZVEResult UpdateRgbBoxSums32(const EffectCtx* ctx, const MRect* rect, uint32_t* sums, const PlaneRows* src, int32_t y,
                             int32_t side) {
    return ozve::moveBoxesDown(ctx, rect, sums, src, y, side, 4);
}
