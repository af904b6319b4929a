/*
 * Turns each pixel black or white by comparing its luma with a tiled grey pattern. prepare()
 * scales the pattern and maps it over the image bounds; process() then picks a luma formula for
 * the layout, and threshold() applies it run by run against the texels that `screen` gives.
 */
#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/grey_pattern.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/sampler.h"

namespace ozve::point {
namespace {

static_assert(sizeof(void*) != 4 || sizeof(PatternThresholdParams) == 40);

float scaleOfLevel(int level) {
    // The index takes -10 to 1, giving 0.1 to 1.5; from 2 on the level is itself the scale. Below
    // -10 it would read before the table, so the caller clamps.
    constexpr float kUpToOne[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f, 1.0f, 1.5f};
    return level <= 1 ? kUpToOne[level + 10] : float(level);
}

// Pure black and white, screened by the host's pattern: white wherever the picture is the brighter of the two.
struct PatternThreshold {
    Sampler screen;

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<PatternThresholdParams>();
        Texture pattern;
        ZVE_TRY(viewGreyPattern(params.pattern, pattern));
        const float scale = scaleOfLevel(clampTo(params.level, -10, 10));
        // Pattern samples per pixel, in 1024ths. At scale 2 the step is 512 and 64 samples fill
        // 128 pixels, so position 130 wraps to 2 and reads sample 1. A tile of at least 1 keeps
        // the remainder from dividing by zero.
        const int step = toInt(double{1024 / scale} + 0.5);
        const auto tiled = [=](int size) {
            return [step, tile = std::max(toInt(scale * float(size)), 1)](int position) {
                return position % tile * step >> 10;
            };
        };
        return screen.map(pattern, ctx.bounds(), tiled(pattern.width), tiled(pattern.height));
    }

    template <class Luma>
    ZVEResult threshold(const Band& band, Luma lumaOf) const {
        return forEachSample(band, [&](PixelRun& run) {
            const Texels texels = screen.under(run);
            // A tie goes to black.
            run.apply([&](Rgb p, int x) { return grey(texels[x].rgb.r < lumaOf(p) ? 255 : 0); });
        });
    }

    // A pixel's third byte has the weight of red, in either order.
    ZVEResult process(const Band& band) const {
        if (band.ctx.is(kGrey)) return threshold(band, [](Rgb p) { return p.r; });
        if (band.ctx.is(kBgr24)) return threshold(band, [](Rgb p) { return lumaQ10(p); });
        return threshold(band, [](Rgb p) { return lumaQ10({p.b, p.g, p.r}); });
    }
};

}  // namespace

constexpr Effect kPatternThreshold =
    routedRow<PatternThreshold, kAny24Bit | kGrey>(ZVE_EFFECT_PatternThreshold, kTakes<PatternThresholdParams>);

}  // namespace ozve::point
