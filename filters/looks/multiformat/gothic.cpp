/*
 * Darkens a picture with one tone curve, which green reaches through a curve of its own.
 * Saturation is scaled next, and the corners are darkened last. The tone tables exist at compile
 * time, so prepare only builds the corners, and has to do so before a run is painted.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/multiformat/dark_corners.h"
#include "filters/toolkit/stages/saturation.h"

namespace ozve::multiformat {
namespace {

// Dark and saturated, with a green cast.
struct Gothic {
    static constexpr CubicSegment kDarken[] = {
        {0, 5, 0, 784593, 0}, {90, 1, 1420, 912443, 71}, {190, -9, 1871, 1241699, 173}};
    static constexpr CubicSegment kMoreGreen[] = {{0, -7, 0, 1468852, 0}, {155, 11, -3551, 918349, 190}};
    static constexpr ChannelTables kCurves = tabulateChannels([](Rgb p) {
        return Rgb{cubicAt(kDarken, p.r), cubicAt(kDarken, cubicAt(kMoreGreen, p.g)), cubicAt(kDarken, p.b)};
    });
    static constexpr int kSaturation = 440;

    DarkCorners corners;

    ZVEResult prepare(const EffectCtx& ctx) { return corners.build(ctx, ctx.params<GothicParams>()); }

    void operator()(PixelRun& run) const {
        // The tables treat each channel alone; saturation needs all three channels of a pixel
        // together, so it is a separate step on the values they give.
        run.apply(kCurves);
        run.apply([](Rgb pixel) { return scaleSaturation(pixel, kSaturation); });
        run.apply(corners);
    }
};

}  // namespace

constexpr Effect kGothic =
    photoRow<Gothic>(ZVE_EFFECT_Gothic, Gothic_RGB24, Gothic_NV21, {kAnyI420, Gothic_I420}, kTakes<GothicParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(Gothic_RGB24, multiformat::Gothic, kAny24Bit)
ZVE_DEFINE_FILTER(Gothic_NV21, multiformat::Gothic, kNv21)
ZVE_DEFINE_FILTER(Gothic_I420, multiformat::Gothic, kAnyI420)
