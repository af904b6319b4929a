/*
 * Rebuilds a pixel from its largest and smallest channel alone, so the original hue is lost while
 * the strength of the colour stays.
 */
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {
namespace {

// Every colour turns a reddish brown as strong as itself. Greys stay grey.
struct Sepia {
    Rgb operator()(Rgb pixel) const {
        const int high = largest(pixel), low = smallest(pixel);
        // The weights add up to 256, so equal channels come back exactly. The pixel (200, 100, 50)
        // becomes (200, 84, 50).
        return {high, (59 * high + 197 * low) >> 8, low};
    }

    ZVEResult generic(const Band& band) const {
        if (band.ctx.is(kAnyRgb)) return forEachSample(band, *this);
        // A layout that is not RGB passes through here unchanged.
        copyPixels(band);
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kSepia{.id = ZVE_EFFECT_Sepia,
                        .accepts = kAllButPacked422,
                        .setUp = prepare<Sepia>,
                        .routes = {{{kAny24Bit, Sepia_RGB24}, {kNv21, Sepia_NV21}, {kAnyI420, Sepia_I420}}},
                        .generic = runGeneric<Sepia>};

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(Sepia_RGB24, multiformat::Sepia, kAny24Bit)
ZVE_DEFINE_FILTER(Sepia_NV21, multiformat::Sepia, kNv21)
ZVE_DEFINE_FILTER(Sepia_I420, multiformat::Sepia, kAnyI420)
