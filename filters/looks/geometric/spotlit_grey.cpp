#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {
namespace {

// Black and white under a round soft light: bright in the middle and dark in the corners.
struct SpotlitGrey {
    static constexpr BlackAndWhiteMixer kGrey{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f};

    PairTable lit;  // by the distance from the centre, 255 in the corners, and the grey
    int centreX, centreY;
    double halfDiagonal;

    ZVEResult prepare(EffectCtx& ctx) {
        const Lut fall = spline({{0, 0}, {64, 55}, {128, 128}, {192, 204}, {255, 255}});
        lit.fill([&](int distance, int level) { return softLightFloat(255 - fall[distance], level); });
        const double width = ctx.srcWidth, height = ctx.srcHeight;
        centreX = ctx.srcWidth / 2;
        centreY = ctx.srcHeight / 2;
        halfDiagonal = float(std::sqrt(width * width + height * height)) * 0.5f;
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        int distances[PixelRun::kCapacity];
        const int down = run.y - centreY;
        for (int i = 0, count = run.count, first = run.x - centreX; i < count; ++i) {
            const int across = first + i;
            distances[i] = toByte(std::sqrt(double(across * across + down * down)) * 255.0 / halfDiagonal);
        }
        run.apply(kGrey);
        run.apply([&](Rgb level, int x) { return grey(lit(distances[x - run.x], level.r)); });
    }
};

}  // namespace

constexpr Effect kSquare = lookRow<SpotlitGrey>(ZVE_EFFECT_Square, Square_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Square_RGB, geometric::SpotlitGrey)
