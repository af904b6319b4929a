/*
 * Turns a picture into a high-contrast grey one through a single curve worked out at compile time.
 * Only the vignette is prepared at run time, and whether it is on decides which path a YUV band
 * takes.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/multiformat/dark_corners.h"

namespace ozve::multiformat {
namespace {

// A dark, hard black and white. The corners are darkened before the curve, which deepens them further.
struct DeepQuite {
    // Start, cubic, quadratic and linear terms in 2^20ths, then the level at the start: 93 gives
    // 50, and 190 gives 173.
    static constexpr CubicSegment kDarken[] = {
        {0, 23, 0, 360259, 0}, {93, -29, 6564, 970733, 50}, {190, 10, -2028, 1410714, 173}};
    // Black rises to 20, while 255 stays 255 because the added term reaches zero there.
    static constexpr Lut kLiftBlack =
        tabulate([](int x) { return divideRoundingUp(255 * (x + ((20910 - 82 * x) >> 10)), 256); });
    static constexpr Lut kTone = tabulate([](int x) {
        const int level = cubicAt(kDarken, kLiftBlack[x]);
        // The contrast gain is largest in the midtones and 1 at both ends, so 0 and 255 stay put
        // while 50 falls to about 35.
        const float contrast = 1 + float(level <= 128 ? level : 255 - level) * 0.00378f;
        return 128 + float(level - 128) * contrast;
    });

    DarkCorners corners;

    ZVEResult prepare(const EffectCtx& ctx) { return corners.build(ctx, ctx.params<DeepQuiteParams>()); }

    ZVEResult process(const Band& band) const {
        // Without a vignette the stored luma can go straight through the curve, which spares the
        // colour work.
        if (!band.ctx.is(kAnyRgb) && !corners.isOn()) return toneLuma(band, kTone);
        forEachRun(band, [&](PixelRun& run) {
            run.apply(corners);
            paintByLevel(run, lumaQ10, kTone);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kDeepQuite = photoRow<DeepQuite>(ZVE_EFFECT_DeepQuite, DeepQuite_RGB24, DeepQuite_NV21,
                                                  {kAnyI420, DeepQuite_I420}, kTakes<DeepQuiteParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(DeepQuite_RGB24, multiformat::DeepQuite, kAny24Bit)
ZVE_DEFINE_FILTER(DeepQuite_NV21, multiformat::DeepQuite, kNv21)
ZVE_DEFINE_FILTER(DeepQuite_I420, multiformat::DeepQuite, kAnyI420)
