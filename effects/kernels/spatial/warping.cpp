/*
 * Works backwards: for each output pixel it finds the source position to read, by scaling the
 * pixel's offset from the centre. prepare tabulates the scales and the distance terms, then
 * measures the movement for the window. After that the tables are only read: sourcesOf turns a run
 * into positions, gather fetches them and writeRun stores the result.
 */
#include "effects/kernels/spatial/warping.h"

#include <cmath>

#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/gather.h"

namespace ozve::spatial {
namespace {

// Dividing by the span makes the term of both edge pixels kRim: a size of 5 gives 1024, 256, 0,
// 256, 1024. A size of 1 gives 0.
ZVEResult buildTerms(Buffer<int>& terms, int size) {
    ZVE_TRY(terms.allocate(size));
    const double span = std::max(size - 1, 1);
    for (int i = 0; i < size; ++i) {
        const double offset = size - 1 - 2 * i;
        terms[i] = toInt(offset * offset / (span * span) * Warping::kRim);
    }
    return ZVE_OK;
}

// A position along an axis, with its offset from the middle scaled.
constexpr int scaled(int position, int size, int scale) {
    // The half unit taken off leaves a quarter of a pixel before the shift, so kUnitScale returns
    // the position itself. With a size of 5, position 4 at half scale gives 106496 >> 15 = 3.
    return (size * Warping::kUnitScale - Warping::kUnitScale / 2 + scale * (2 * position - (size - 1))) >> 15;
}

Positions sourcesOf(const Warping& warp, const PixelRun& run) {
    const int width = int(warp.columnTerms.size()), lastRow = int(warp.rowTerms.size()) - 1;
    const int rowTerm = warp.rowTerms[run.y];
    int scales[PixelRun::kCapacity];
    for (int i = 0; i < run.count; ++i) {
        // Corners add up to more than kRim. The cap gives them the scale of the rim, which moves
        // nothing.
        scales[i] = warp.scales[std::min(rowTerm + warp.columnTerms[run.x + i], Warping::kRim)];
    }
    Positions from;
    for (int i = 0; i < run.count; ++i) {
        from.x[i] = scaled(run.x + i, width, scales[i]);
        from.y[i] = lastRow - scaled(lastRow - run.y, lastRow + 1, scales[i]);  // rows are counted upwards
    }
    return from;
}

// How far the pixels in the middle of the image move. Those further out may move more.
int centralDisplacement(const Warping& warp, int width, int height) {
    constexpr int kSmallSide = 32;
    // Above 32 pixels only the middle half is measured, such as 25 to 75 of 100.
    const auto first = [](int size) { return size <= kSmallSide ? 0 : size / 2 - size / 4; };
    const auto end = [](int size) { return size <= kSmallSide ? size : size / 2 + size / 4; };
    int furthest = 0;
    forEachRunOf({first(width), first(height), end(width), end(height)}, [&](PixelRun& run) {
        const Positions from = sourcesOf(warp, run);
        int most = furthest;
        for (int i = 0; i < run.count; ++i) {
            most = std::max({most, std::abs(from.x[i] - (run.x + i)), std::abs(clampTo(from.y[i], 0, height) - run.y)});
        }
        furthest = most;
    });
    return furthest;
}

ZVEResult warpBand(const Warping& warp, const Band& band, ChromaFrom chroma) {
    forEachRunOf(band.rect, [&](PixelRun& run) {
        gather(band, sourcesOf(warp, run), run);
        writeRun(band, run, chroma);
    });
    return ZVE_OK;
}

}  // namespace

ZVEResult Warping::prepare(EffectCtx& ctx) {
    const auto params = ctx.params<WarpingParams>();
    const bool pinches = params.mode == 0;
    const double exponent = clampTo(params.strength, 0, 100) * (pinches ? 0.003 : 0.0075);
    for (int distance = 0; distance <= kRim; ++distance) {
        // Distance 0 counts as 1, or a pinch would divide by zero. At strength 100 a pinch scales
        // the centre by 1024^0.3 = 8, and a bulge scales distance 256, half way out, by 0.25^0.75,
        // about 0.35.
        const double power = std::pow(std::max(distance, 1) / double{kRim}, exponent);
        scales[distance] = toInt(pinches ? kUnitScale / power : kUnitScale * power);
    }
    ZVE_TRY(buildTerms(columnTerms, ctx.srcWidth));
    ZVE_TRY(buildTerms(rowTerms, ctx.srcHeight));
    // Must follow the three tables, because the measurement runs sourcesOf on them.
    ctx.window = Window::radius(centralDisplacement(*this, ctx.srcWidth, ctx.srcHeight) + 1);
    ctx.window.reachesAnywhere = true;
    return ZVE_OK;
}

ZVEResult Warping::onNv21(const Band& band) const { return warpBand(*this, band, ChromaFrom::FirstPixel); }

ZVEResult Warping::generic(const Band& band) const { return warpBand(*this, band, ChromaFrom::LastPixel); }

static_assert(sizeof(WarpingParams) == 8);

constexpr Effect kWarping{.id = ZVE_EFFECT_Warping,
                          .params = kTakes<WarpingParams>,
                          .accepts = kAllButPacked422,
                          .setUp = prepare<Warping>,
                          .routes = {kRoute<Warping, &Warping::onNv21, kNv21>},
                          .generic = runGeneric<Warping>};

}  // namespace ozve::spatial
