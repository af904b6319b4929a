/*
 * Tabulates squared distances along each axis in fixed point, both builders filling the column and
 * row tables through buildTerms, so that a pixel's distance costs one addition.
 */
#include "effects/setup/tables/vignette.h"

#include "platform/arithmetic.h"

namespace ozve {
namespace {

ZVEResult buildTerms(Buffer<int>& terms, int count, int centre, double radius) {
    ZVE_TRY(terms.allocate(count));
    // 2^30 here and the shift by 22 below leave 2^8 at the radius. For radius 64 the scale is
    // 2^18, so an offset of 64 gives 256 and one of 32 gives 64.
    const int64_t scale = toInt(1073741824.0f / float(radius * radius));
    for (int position = 0; position < count; ++position) {
        const int64_t offset = int64_t{position} - centre;
        int64_t scaled = 0;
        const bool overflows = __builtin_mul_overflow(offset * offset, scale, &scaled);
        terms[position] = overflows ? Vignette::kFarthest : int(std::min<int64_t>(scaled >> 22, Vignette::kFarthest));
    }
    return ZVE_OK;
}

// Only 0 is replaced. The sign of a negative radius drops out when buildTerms squares it.
double atLeastOne(int radius) { return radius == 0 ? 1 : radius; }

}  // namespace

ZVEResult Vignette::buildEllipse(int width, int height, int centreX, int centreY, int radiusX, int radiusY) {
    ZVE_TRY(buildTerms(columns_, width, centreX, atLeastOne(radiusX)));
    return buildTerms(rows_, height, centreY, atLeastOne(radiusY));
}

ZVEResult Vignette::buildCircle(int width, int height, double radius) {
    ZVE_TRY(buildTerms(columns_, width, width / 2, radius));
    return buildTerms(rows_, height, height / 2, radius);
}

}  // namespace ozve
