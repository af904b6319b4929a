// Two cures for the coloured fringes that a lens leaves along edges. Both find the edges in the green channel.
#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/hsv.h"

namespace ozve::adjustments {
namespace {

static_assert(sizeof(void*) != 4 || (sizeof(ChromaticAberrationParams) == 12 && sizeof(RemoveEdgeParams) == 28));

// Nine source pixels a radius apart. Near the image's edge they close up, so as to stay centred.
class Stencil {
public:
    Stencil(const Band& band, int x, int y, int radius) {
        const EffectCtx& ctx = band.ctx;
        const int bytes = int(ctx.bytesPerSample[0]);
        const int down = std::min({radius, y, ctx.srcHeight - 1 - y});
        step_ = std::min({radius, x, ctx.srcWidth - 1 - x}) * bytes;
        redByte_ = ctx.is(kRgb24 | kRgba32) ? 0 : 2;
        for (int row = 0; row < 3; ++row) {
            rows_[row] = band.srcRow(y + (row - 1) * down) + x * bytes;
        }
    }

    // `across` and `down` are -1 to 1.
    Rgb at(int across, int down) const {
        const uint8_t* pixel = rows_[1 + down] + across * step_;
        return {pixel[redByte_], pixel[1], pixel[2 - redByte_]};
    }

    // Sobel's, both ways.
    int gradient() const {
        const int falling = green(-1, -1) - green(1, 1), rising = green(-1, 1) - green(1, -1);
        return std::abs(falling + rising + 2 * (green(-1, 0) - green(1, 0))) +
               std::abs(falling - rising + 2 * (green(0, -1) - green(0, 1)));
    }

    int laplacian() const {
        return std::abs(4 * green(0, 0) - green(0, -1) - green(0, 1) - green(-1, 0) - green(1, 0));
    }

private:
    int green(int across, int down) const { return at(across, down).g; }

    const uint8_t* rows_[3];
    int step_, redByte_;
};

bool fits(const MBitmap& mask, const Band& band) {
    return mask.format == MPF_GREY8 && mask.width == band.width() && mask.height == band.height() && mask.plane[0] &&
           std::abs(int64_t{mask.pitch[0]}) >= mask.width;
}

// forEachRun, but what `paint` does is kept only where the host's mask, if there is one, is not 0.
ZVEResult forEachMaskedRun(const Band& band, const MBitmap* mask, RunFunction paint) {
    if (!mask) {
        forEachRun(band, paint);
        return ZVE_OK;
    }
    if (!fits(*mask, band)) return ZVE_ERR_INVALID;
    forEachRun(band, [&](PixelRun& run) {
        const PixelRun source = run;
        paint(run);
        const uint8_t* chosen = mask->plane[0] + ptrdiff_t{run.y - band.rect.top} * mask->pitch[0];
        run.apply([&](Rgb painted, int x) { return chosen[x - band.rect.left] ? painted : source[x]; });
    });
    return ZVE_OK;
}

// At a strong edge, red and blue come as close to green as they are around it.
struct ChromaticAberration {
    static constexpr int kMinGradient = 301;

    // From here on any correction at all takes a channel out of the byte range.
    static constexpr int kFarthestAmount = 25600;

    int radius;
    int weight;  // of 1024
    const MBitmap* mask;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<ChromaticAberrationParams>();
        radius = clampTo(params.radius, 0, std::max(ctx.srcWidth, ctx.srcHeight));
        weight = clampTo(params.amount, -kFarthestAmount, kFarthestAmount) * 1024 / 100;
        mask = params.mask;
        ctx.window = Window::radius(radius);
        return ZVE_OK;
    }

    static Rgb offGreen(Rgb p) { return {std::abs(p.r - p.g), 0, std::abs(p.b - p.g)}; }

    // A distance from green is trusted the more, the nearer it is to the middle of the neighbours' distances.
    static int trusted(int own, int least, int most) {
        const int middle = (least + most) >> 1, doubt = std::abs(own - middle);
        return (least * doubt + own * (middle - least - doubt)) / (middle - least + 1);
    }

    Rgb corrected(Rgb pixel, const Stencil& around) const {
        Rgb least = grey(255), most = grey(0);
        for (const Rgb neighbour : {around.at(0, -1), around.at(0, 1), around.at(-1, 0), around.at(1, 0)}) {
            least = perChannel(std::ranges::min, least, offGreen(neighbour));
            most = perChannel(std::ranges::max, most, offGreen(neighbour));
        }
        const Rgb own = offGreen(pixel);
        const bool isAmongThem = perChannel(clampTo, own, least, most) == own;
        const auto pulled = [&](int level, int distance) {
            const int target = level > pixel.g ? pixel.g + distance : pixel.g - distance;
            return clampByte(level + (weight * (target - level) >> 10));
        };
        return perChannel(pulled, pixel, isAmongThem ? perChannel(trusted, own, least, most) : least);
    }

    ZVEResult process(const Band& band) const {
        return forEachMaskedRun(band, mask, [&](PixelRun& run) {
            run.apply([&](Rgb pixel, int x, int y) {
                const Stencil around(band, x, y, radius);
                return around.gradient() < kMinGradient ? pixel : corrected(pixel, around);
            });
        });
    }
};

// Edges in two ranges of hue lose their colour.
struct RemoveEdge {
    static constexpr int kMinStrength = 51;

    std::array<int16_t, 360> radiusByHue;  // 0 outside the ranges: a stencil of no size sees no edge
    const MBitmap* mask;

    // `from` and `to` are percentages of the half circle from `firstHue`.
    void addRange(EffectCtx& ctx, int firstHue, int from, int to, int size) {
        constexpr int kNarrowest = 10, kMaxSize = 20;
        from = clampTo(from, 0, 100 - kNarrowest);
        to = clampTo(to, from + kNarrowest, 100);
        const int radius = toInt(std::max(ctx.srcWidth, ctx.srcHeight) * 0.03 * clampTo(size, 0, kMaxSize) / kMaxSize);
        for (int hue = 180 * from / 100; hue < 180 * to / 100; ++hue) {
            radiusByHue[firstHue + hue] = int16_t(radius);
        }
        ctx.window = Window::radius(std::max(ctx.window.marginRows, radius));
    }

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<RemoveEdgeParams>();
        addRange(ctx, 180, params.purpleFrom, params.purpleTo, params.purpleRadius);
        addRange(ctx, 0, params.greenFrom, params.greenTo, params.greenRadius);
        mask = params.mask;
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return forEachMaskedRun(band, mask, [&](PixelRun& run) {
            const HsvRun colours(run);
            run.apply([&](Rgb pixel, int x, int y) {
                const int radius = radiusByHue[colours[x].hue];
                if (radius == 0) return pixel;
                const Stencil around(band, x, y, radius);
                return around.gradient() + around.laplacian() < kMinStrength ? pixel : grey(luma150(pixel));
            });
        });
    }
};

}  // namespace

constexpr Effect kChromaticAberration = lookRow<ChromaticAberration>(
    ZVE_EFFECT_ChromaticAberration, ChromaticAberration_RGB, kTakes<ChromaticAberrationParams>);

constexpr Effect kRemoveEdge = lookRow<RemoveEdge>(ZVE_EFFECT_RemoveEdge, RemoveEdge_RGB, kTakes<RemoveEdgeParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(ChromaticAberration_RGB, adjustments::ChromaticAberration)
ZVE_DEFINE_FILTER(RemoveEdge_RGB, adjustments::RemoveEdge)
