/*
 * Builds a grey from a pixel's least channel by adding its rise to the middle one and then to the
 * greatest, each rise weighted by hue.
 */
#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {

void TruncatingGreyMixer::operator()(PixelRun& run) const {
    run.apply([weights = *this](Rgb p) {
        const auto [red, yellow, green, cyan, blue, magenta] = weights;
        const int high = largest(p), low = smallest(p), mid = middle(p);
        // On a tie either weight will do, as the difference it scales is 0.
        const float greenOrBlue = p.g == high ? green : blue, cyanOrMagenta = p.r == low ? cyan : magenta;
        const float primary = p.r == high ? red : greenOrBlue, secondary = p.b == low ? yellow : cyanOrMagenta;
        return grey(toByte(float(mid - low) * secondary + float(high - mid) * primary + float(low)));
    });
}

}  // namespace ozve::geometric
