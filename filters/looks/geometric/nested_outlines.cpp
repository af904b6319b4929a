#include "filters/looks/geometric/shared_steps.h"

namespace ozve::geometric {
namespace {

// A span of columns, from first to last.
struct Columns {
    int first = 1, last = 0;

    Columns joined(Columns other) const {
        if (other.first > other.last) return *this;
        if (first > last) return other;
        return {std::min(first, other.first), std::max(last, other.last)};
    }

    Columns moved(int by) const { return {first + by, last + by}; }
};

// Filled, pointing up. Its base is a hard edge, and its slanted sides fade in over two pixels.
class Triangle {
public:
    Triangle(int apexX, int apexY, int left, int base, int right)
        : apexX_(apexX),
          apexY_(apexY),
          left_(left),
          right_(right),
          base_(base),
          middle_(int((int64_t{left} + right) / 2)) {
        if (left == apexX) return;
        slope_ = (double(base) - apexY) / (double(left) - apexX);
        norm_ = std::sqrt(1 + slope_ * slope_);
    }

    int alphaAt(int x, int y) const {
        if (y > base_ || y < apexY_ || x < left_ || x > right_ || left_ == apexX_) return 0;
        const double folded = x <= middle_ ? x : 2.0 * middle_ - x;
        const double outside = folded * slope_ - y + apexY_ - apexX_ * slope_;
        return outside >= 0 ? 0 : toByte(-(outside / norm_) * 255 * 0.5);
    }

    // Where alphaAt may be more than 0 on row y: from `first` to `last`, none where first > last.
    Columns columnsAt(int y) const {
        if (y > base_ || y < apexY_ || left_ == apexX_) return {};
        return {left_, right_};
    }

private:
    int apexX_, apexY_, left_, right_, base_, middle_;
    double slope_ = 0, norm_ = 1;
};

// Three outlines, one inside the other, in the largest square in the middle of a picture.
class Outlines {
public:
    Outlines(uint32_t variant, int width, int height)
        : variant_(variant), side_(std::min(width, height)), left_((width - side_) / 2), top_((height - side_) / 2) {}

    int alphaAt(int x, int y) const {
        const int u = x - left_, v = y - top_;
        switch (variant_) {
        case ZVE_GEOMETRIC_TRIANGLES: return inTriangles(u, v);
        case ZVE_GEOMETRIC_RINGS: return inRings(u - side_ / 2, v - side_ / 2);
        default: return inFrames(u - side_ / 2, v - side_ / 2);
        }
    }

    // The columns of row y outside which alphaAt is 0: the outer borders' reach.
    Columns columnsAt(int y) const {
        const int v = y - top_;
        switch (variant_) {
        case ZVE_GEOMETRIC_TRIANGLES: {
            Columns covered;
            for (const auto& outline : triangles_)
                covered = covered.joined(outline.outer.columnsAt(v));
            return covered.moved(left_);
        }
        case ZVE_GEOMETRIC_RINGS: {
            // Beyond the farthest ring's reach on either axis, the squared distance is beyond it too.
            const int farthest = rings_[0].outer + 2, down = v - side_ / 2;
            if (std::abs(down) > farthest) return {};
            return Columns{-farthest, farthest}.moved(left_ + side_ / 2);
        }
        default: {
            int outermost = 0;
            for (const auto& frame : frames_)
                outermost = std::max(outermost, frame.outer);
            const int down = v - side_ / 2;
            if (std::abs(down) >= outermost) return {};
            return Columns{1 - outermost, outermost - 1}.moved(left_ + side_ / 2);
        }
        }
    }

private:
    template <class Border>
    struct Outline {
        Border inner, outer;
    };

    int perMille(int share) const { return int(int64_t{share} * side_ / 1000); }

    Triangle triangle(int apex, int base, int left, int right) const {
        return {side_ / 2, perMille(apex), perMille(left), perMille(base), perMille(right)};
    }

    int inTriangles(int u, int v) const {
        for (const auto& [inner, outer] : triangles_) {
            const int covered = outer.alphaAt(u, v);
            if (covered == 0) continue;
            if (const int hole = inner.alphaAt(u, v); hole != 255) return std::min(255 - hole, covered);
        }
        return 0;
    }

    // Each fades over two pixels inside both of its borders.
    int inRings(double across, double down) const {
        const double squared = across * across + down * down;
        const double nearest = std::max(rings_[2].inner - 2, 0), farthest = rings_[0].outer + 2;
        if (squared < nearest * nearest || squared > farthest * farthest) return 0;
        const double r = std::sqrt(squared);
        for (const auto& [inner, outer] : rings_) {
            if (r > inner + 2 && r < outer - 2) return 255;
            if (r >= outer - 2 && r < outer) return toByte((2 - (r - outer + 2)) * 255 * 0.5);
            if (r >= outer && r <= inner + 2) return 0;
            if (r > inner && r <= inner + 2) return toByte((2 - (inner + 2 - r)) * 255 * 0.5);
        }
        return 0;
    }

    int inFrames(int across, int down) const {
        const int reach = std::max(std::abs(across), std::abs(down));
        for (const auto& [inner, outer] : frames_) {
            if (reach > inner && reach < outer) return 255;
        }
        return 0;
    }

    uint32_t variant_;
    int side_, left_, top_;
    Outline<int> frames_[3] = {
        {perMille(326), perMille(350)}, {perMille(314), perMille(319)}, {perMille(282), perMille(292)}};
    Outline<int> rings_[3] = {
        {perMille(328), perMille(352)}, {perMille(316), perMille(322)}, {perMille(284), perMille(296)}};
    Outline<Triangle> triangles_[3] = {{triangle(173, 839, 77, 923), triangle(147, 853, 50, 950)},
                                       {triangle(197, 826, 99, 901), triangle(190, 829, 92, 908)},
                                       {triangle(261, 791, 162, 838), triangle(223, 811, 126, 874)}};
};

// Black and white, with thin squares, triangles or rings that show its negative, upside down.
struct NestedOutlines {
    ZVEResult process(const Band& band) const {
        const EffectCtx& ctx = band.ctx;
        const Outlines outlines(ctx.filterParams.variant, ctx.srcWidth, ctx.srcHeight);
        const float opacity = opacityOf(ctx);
        forEachRun(band, [&](PixelRun& run) {
            // Only the outlines' reach is looked at: elsewhere every alpha is 0 and the pixels are kept.
            const Columns reach = outlines.columnsAt(run.y);
            const int y = run.y;
            for (int i = std::max(reach.first - run.x, 0), end = std::min(reach.last - run.x + 1, run.count); i < end;
                 ++i) {
                const int x = run.x + i;
                const int alpha = outlines.alphaAt(x, y);
                if (alpha == 0) continue;
                // One pixel beyond the true reflection, so the first row and column are held to the last.
                const Rgb opposite = readPixel(ctx, band.src, ctx.srcWidth - x, ctx.srcHeight - y);
                run.set(i, perChannel(normalLayer, negative(opposite), run.at(i), alpha, opacity));
            }
            run.apply(kBackdropGrey);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGeometric = lookRow<NestedOutlines>(ZVE_EFFECT_Geometric, Geometric_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Geometric_RGB, geometric::NestedOutlines)

uint32_t isIn81Mask(uint32_t variant, int32_t width, int32_t height, int32_t x, int32_t y) {
    if (x < 0 || x >= width || y < 0 || y >= height) return 0;
    return ozve::geometric::Outlines(variant, width, height).alphaAt(x, y);
}

uint32_t isIn81Triangle(int32_t apexX, int32_t apexY, int32_t leftX, int32_t baseY, int32_t rightX, int32_t, int32_t px,
                        int32_t py) {
    return ozve::geometric::Triangle(apexX, apexY, leftX, baseY, rightX).alphaAt(px, py);
}
