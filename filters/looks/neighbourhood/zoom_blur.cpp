#include <cmath>
#include <cstdlib>

#include "filters/looks/neighbourhood/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/pixel_bytes.h"

namespace ozve::neighbourhood {
namespace {

// One call of the blur. Its lengths are measured against the corner of its rectangle that is farthest from the centre.
class Zoom {
public:
    explicit Zoom(const Band& band)
        : band_(band), bytes_(band.ctx), centreX_((band.ctx.srcWidth - 1) / 2), centreY_(band.ctx.srcHeight / 2) {
        const MRect rect = band.rect;
        const int farthest = distanceOf(std::max(std::abs(rect.left - centreX_), std::abs(rect.right - 1 - centreX_)),
                                        std::max(std::abs(rect.top - centreY_), std::abs(rect.bottom - 1 - centreY_)));
        sharpRadius_ = clampTo(band.ctx.filterParams.size, 0, 100) * farthest / 100;
        length_ = clampTo(band.ctx.filterParams.level, 0, 100) * std::min(farthest, kMaxLength) / 100;
        step_ = clampTo(length_ / 30, 1, kMaxStep);
    }

    // Each quarter is painted from the centre outwards. That fixes the order in which random numbers are drawn.
    void paint() const {
        paintQuarter<true, true>();
        paintQuarter<true, false>();
        paintQuarter<false, false>();
        paintQuarter<false, true>();
    }

private:
    static constexpr int kMaxLength = 240, kMaxStep = 4, kFadeWidth = 150;

    // 2^20 / n, rounded.
    static constexpr auto kReciprocals = tableOf<int>([](int n) { return n == 0 ? 0 : ((2 << 20) / n + 1) / 2; });

    static int distanceOf(int across, int down) { return toInt(std::sqrt(double(across * across + down * down))); }
    static Rgb meanOf(Rgb sum, int count) { return (sum * kReciprocals[count] + grey(1 << 19)) >> 20; }

    Rgb sourceAt(int x, int y) const { return bytes_.load(band_.srcRow(y) + x * bytes_.size); }

    bool isSharp(int x, int y) const {
        const int across = x - centreX_, down = y - centreY_;
        return across * across + down * down < (sharpRadius_ + 1) * (sharpRadius_ + 1);
    }

    template <bool kUpper, bool kRight>
    void paintQuarter() const {
        const MRect rect = band_.rect;
        const int firstRow = kUpper ? std::min(centreY_, rect.bottom - 1) : std::max(centreY_ + 1, rect.top);
        const int firstColumn = kRight ? std::max(centreX_, rect.left) : std::min(centreX_ - 1, rect.right - 1);
        for (int y = firstRow; y >= rect.top && y < rect.bottom; y += kUpper ? -1 : 1) {
            for (int x = firstColumn; x >= rect.left && x < rect.right; x += kRight ? 1 : -1) {
                const Rgb result = isSharp(x, y) ? sourceAt(x, y) : fadedIn(streak<kUpper, kRight>(x, y), x, y);
                uint8_t* pixel = band_.dstRow(y) + x * bytes_.size;
                bytes_.store(pixel, result);
                bytes_.copyFourthByte(pixel, band_.srcRow(y) + x * bytes_.size);
            }
        }
    }

    // The mean of the samples on the way to the centre, up to the sharp disc. They stay inside the pixel's quarter.
    template <bool kUpper, bool kRight>
    Rgb streak(int x, int y) const {
        const int across = std::abs(x - centreX_), down = std::abs(y - centreY_);
        const double slope = across == 0 ? 0 : double(down) / across, secant = std::sqrt(1 + slope * slope);
        const int rowWeight = across == 0 ? 256 : toInt(256 * (slope / secant));
        const int columnWeight = across == 0 ? 0 : toInt(256 * (1 / secant));

        const int rowReach = std::min(length_, kUpper ? down : down - 1);
        const int columnReach = std::min(length_, kRight ? across : across - 1);
        const int reach = std::max(rowReach, columnReach);

        // A random start breaks up the bands that long steps leave.
        const bool startsAtRandom = step_ == kMaxStep && reach >= 2;
        Rgb sum = sourceAt(x, y);
        int count = 1;
        for (int d = startsAtRandom ? 1 + int(lrand48() % std::min(reach, kMaxStep)) : 1; d <= reach; d += step_) {
            const int rows = rowWeight * std::min(d, rowReach), columns = columnWeight * std::min(d, columnReach);
            const int row = y + ((kUpper ? rows : -rows) >> 8);
            const int column = x + (!kRight ? columns >> 8 : kUpper ? -(columns >> 8) : -columns >> 8);
            if (isSharp(column, row)) break;
            sum = sum + sourceAt(column, row);
            ++count;
        }
        return meanOf(sum, count);
    }

    Rgb fadedIn(Rgb blurred, int x, int y) const {
        const int beyond = distanceOf(x - centreX_, y - centreY_) - sharpRadius_;
        if (beyond > kFadeWidth) return blurred;
        return clampBytes(meanOf(sourceAt(x, y) * (kFadeWidth - beyond) + blurred * beyond, kFadeWidth));
    }

    const Band& band_;
    PixelBytes bytes_;
    int centreX_, centreY_;
    int sharpRadius_, length_, step_;
};

// Streaks towards a sharp centre, as if the lens had zoomed during the exposure.
struct MotionBlur {
    static constexpr bool kEndsWithIntensityMix = true;

    ZVEResult prepare(EffectCtx& ctx) {
        ctx.window.reachesAnywhere = true;
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        Zoom(band).paint();
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kMotionBlur{.id = ZVE_EFFECT_MotionBlur,
                             .params = kTakes<FilterParamBlock>,
                             .accepts = kAllButPacked422,
                             .setUp = prepare<MotionBlur>,
                             .routes = {{{kTrueColour, MotionBlur_RGB}}}};

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(MotionBlur_RGB, neighbourhood::MotionBlur)
