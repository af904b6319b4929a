#include <cmath>

#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/gather.h"

namespace ozve::spatial {
namespace {

// The picture as if wrapped over a sphere, or laid into one: barrel or pincushion distortion.
//
// Offsets from the centre are in half pixels, scales in 512ths, and so source positions in 1024ths of a pixel. The
// scales are whole-number arithmetic, carried in doubles so that no amount overflows them.
struct RadialWarp : CopiesOtherLayouts {
    static constexpr double kMaxScale = 1 << 14;

    int width, height;
    bool isIdentity, shrinksCentre;
    double depthSquared;  // from the sphere's centre to the picture
    double factor;        // multiplies a pixel's squared distance from that centre, or is divided by it

    ZVEResult prepare(EffectCtx& ctx) {
        const float amount = ctx.params<RadialWarpParams>().amount;
        if (!std::isfinite(amount)) return ZVE_ERR_INVALID;
        width = ctx.srcWidth;
        height = ctx.srcHeight;
        shrinksCentre = amount < 0;

        const double halfAngle = (shrinksCentre ? -amount : float(amount * 3.14)) * 0.5f;
        const double sine = std::sin(halfAngle), cosine = std::cos(halfAngle);
        const auto radiusSquared = float((width * width + height * height) / (sine * sine));
        isIdentity = !std::isfinite(radiusSquared);
        if (isIdentity) return ZVE_OK;

        depthSquared = std::trunc(cosine * (radiusSquared * cosine));
        factor = shrinksCentre ? shrinkingFactor(radiusSquared) : magnifyingFactor(radiusSquared);
        ctx.window = Window::radius(furthestMove() + 1);
        ctx.window.reachesAnywhere = true;
        return ZVE_OK;
    }

    // A reciprocal of 30 bits, unless a slight amount leaves nothing of that.
    static double magnifyingFactor(float radiusSquared) {
        const int reciprocal = toInt(0x1p30f / radiusSquared);
        return reciprocal > 0 ? reciprocal * 0x1p-21 : 512.0 / radiusSquared;
    }

    // The root of a quadratic. For a slight amount the first form cancels out in single precision.
    double shrinkingFactor(float radiusSquared) const {
        const int shortSide = std::min(width, height);
        const auto shortSquared = float(shortSide * shortSide);
        const double r = radiusSquared;
        if (radiusSquared < 0x1p31f) {
            const float discriminant = radiusSquared * radiusSquared - 4 * shortSquared * float(depthSquared);
            return std::trunc(r * (r - std::sqrt(double{discriminant})) / (2.0 * shortSquared));
        }
        return 2 * r * depthSquared / (r + std::sqrt(r * r - 4.0 * shortSquared * depthSquared));
    }

    Positions sourcesOf(const PixelRun& run) const {
        const int down = 2 * run.y - height, firstAcross = 2 * run.x - width, count = run.count;
        const double rowTerm = depthSquared + down * down;
        Positions from;
        const auto place = [&](auto scaleAt) {
            for (int i = 0; i < count; ++i) {
                const int across = firstAcross + 2 * i;
                const int scale = int(std::min(std::max(scaleAt(rowTerm + across * across), 0.0), kMaxScale));
                from.x[i] = 512 * width + across * scale;
                from.y[i] = 512 * height + down * scale;
            }
        };
        if (shrinksCentre) {
            place([&](double squared) { return factor / std::max(std::floor(squared / 512), 1.0); });
        } else {
            place([&](double squared) { return factor * squared; });
        }
        return from;
    }

    // Rightwards or downwards, among the pixels whose source lies in the picture.
    int furthestMove() const {
        int furthest = 0;
        forEachRunOf({0, 0, width, height}, [&](PixelRun& run) {
            const Positions from = sourcesOf(run);
            const int lastColumn = width - 1, lastRow = height - 1;
            const bool shrinks = shrinksCentre;
            int most = furthest;
            for (int i = 0; i < run.count; ++i) {
                const int x = from.x[i] >> 10, y = from.y[i] >> 10;
                const bool isBeyond = shrinks ? (x >= lastColumn) & (y >= lastRow) : (x > lastColumn) | (y > lastRow);
                const int move = std::max(std::min(x, lastColumn) - (run.x + i), std::min(y, lastRow) - run.y);
                most = std::max(most, ((x < 0) | (y < 0) | isBeyond) ? 0 : move);
            }
            furthest = most;
        });
        return furthest;
    }

    static int interpolated(int topLeft, int topRight, int bottomLeft, int bottomRight, int across, int down) {
        const int top = (topLeft << 10) + across * (topRight - topLeft);
        const int bottom = (bottomLeft << 10) + across * (bottomRight - bottomLeft);
        return ((top << 10) + down * (bottom - top)) >> 20;
    }

    ZVEResult process(const Band& band) const {
        if (isIdentity) return generic(band);
        forEachRunOf(band.rect, [&](PixelRun& run) {
            const Positions exact = sourcesOf(run);
            const Corners corners(band, exact.wholePixels(10, run.count), run);
            for (int i = 0, count = run.count; i < count; ++i) {
                run.set(i, corners.mixed(i, interpolated, exact.x[i] & 1023, exact.y[i] & 1023));
            }
            writeRun(band, run);
        });
        return ZVE_OK;
    }
};

}  // namespace

static_assert(sizeof(RadialWarpParams) == 4);

constexpr Effect kRadialWarp{.id = ZVE_EFFECT_RadialWarp,
                             .params = kTakes<RadialWarpParams>,
                             .accepts = kAllButPacked422,
                             .setUp = prepare<RadialWarp>,
                             .routes = {kRoute<RadialWarp, &RadialWarp::process, kAny24Bit>},
                             .generic = runGeneric<RadialWarp>};

}  // namespace ozve::spatial
