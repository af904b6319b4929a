#include <cmath>

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(DarkCornerOptimizedParams) == 16);

// Where a level goes in the farthest corner.
int lightened(int level) { return level < 200 ? toInt(2.6712 * level - 0.0071 * level * level + 0.0704 + 0.5) : 255; }

// It dips a little below 0 in the midtones, and spares the highlights.
int darkened(int level) {
    if (level < 28) return toInt(8 * level / 27.0 + 0.5);
    const double exponent = (level - 160) * (level - 160) * 3.522012578616352e-05 - 0.017861635220125738;
    return toInt(191 - 201 * std::pow((255 - level) / 265.0, exponent) + 0.5);
}

// Dark or light corners about any centre.
struct DarkCorner {
    // From so far away the whole picture is at one distance. It keeps the arithmetic within an int.
    static constexpr int kFarthestCentre = 1 << 20;

    int centreX, centreY;
    int innerRadius;
    int slope, offset;  // take a distance to 0 at the inner radius and to 1024 at the farthest corner
    int opacity;        // of 1024
    std::array<int16_t, 256> change;

    int distanceTo(int x, int y) const {
        const double across = x - centreX, down = y - centreY;
        return int(std::sqrt(across * across + down * down));
    }

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<DarkCornerOptimizedParams>();
        const int width = ctx.srcWidth, height = ctx.srcHeight;
        const bool isCentred = params.centreX == 0 && params.centreY == 0;
        centreX = isCentred ? width / 2 : clampTo(params.centreX, -kFarthestCentre, kFarthestCentre);
        centreY = isCentred ? height / 2 : clampTo(params.centreY, -kFarthestCentre, kFarthestCentre);

        const int size = clampTo(params.innerSize, 0, 100);
        const int tenths = toInt(size <= 50 ? 0.08 * size : 1 + 0.06 * size);
        const int farthest =
            std::max({distanceTo(0, 0), distanceTo(width, 0), distanceTo(0, height), distanceTo(width, height)});
        innerRadius = farthest * tenths / 10;
        slope = (1 << 20) / (farthest - innerRadius);
        offset = tenths * 1024 / (10 - tenths);

        const int amount = clampTo(params.amount, -100, 100);
        opacity = std::abs(amount) * 1024 / 100;
        change = tableOf<int16_t>([=](int level) { return (amount < 0 ? darkened(level) : lightened(level)) - level; });
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        PixelRun changes = run;
        changes.apply([this](Rgb pixel) { return Rgb{change[pixel.r], change[pixel.g], change[pixel.b]}; });
        run.apply([&](Rgb pixel, int x, int y) {
            const int distance = distanceTo(x, y);
            const int ramp = (slope * distance >> 10) - offset;
            const int weight = distance > innerRadius ? ramp * ramp : 0;
            return clampBytes(pixel + (((changes[x] * weight >> 20) * opacity + grey(512)) >> 10));
        });
    }
};

}  // namespace

constexpr Effect kDarkCorner{.id = ZVE_EFFECT_DarkCornerOptimized,
                             .params = kTakes<DarkCornerOptimizedParams>,
                             .accepts = kAllButPacked422,
                             .setUp = prepare<DarkCorner>,
                             .routes = {{{kTrueColour, DarkCornerOptimized}}}};

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(DarkCornerOptimized, adjustments::DarkCorner)
