#include <cmath>
#include <cstdlib>

#include "filters/looks/neighbourhood/family.h"
#include "filters/toolkit/look.h"

namespace ozve::neighbourhood {
namespace {

// One call of the blur. Its lengths are measured against the corner of its rectangle that is farthest from the centre.
// The channels are treated alike, so they are summed in the order in which they lie.
class Zoom {
public:
    explicit Zoom(const Band& band)
        : band_(band), centreX_((band.ctx.srcWidth - 1) / 2), centreY_(band.ctx.srcHeight / 2) {
        const MRect rect = band.rect;
        const int farthest = distanceOf(std::max(std::abs(rect.left - centreX_), std::abs(rect.right - 1 - centreX_)),
                                        std::max(std::abs(rect.top - centreY_), std::abs(rect.bottom - 1 - centreY_)));
        sharpRadius_ = clampTo(band.ctx.filterParams.size, 0, 100) * farthest / 100;
        length_ = clampTo(band.ctx.filterParams.level, 0, 100) * std::min(farthest, kMaxLength) / 100;
        step_ = clampTo(length_ / 30, 1, kMaxStep);
        for (int beyondFirst = 0; beyondFirst < kMaxLength; ++beyondFirst) {
            samplesOver_[beyondFirst] = uint8_t(beyondFirst / step_ + 1);
        }
    }

    void paint() const {
        if (band_.ctx.is(kAny24Bit)) {
            paintQuarters<3>();
        } else {
            paintQuarters<4>();
        }
    }

private:
    static constexpr int kMaxLength = 240, kMaxStep = 4, kFadeWidth = 150, kStretch = 64;
    // At most 59 samples with a step of 1, 45 of 2, 40 of 3 and 60 of 4.
    static constexpr int kMaxSamples = 60;

    // 2^20 / n, rounded.
    static constexpr auto kReciprocals = tableOf<int>([](int n) { return n == 0 ? 0 : ((2 << 20) / n + 1) / 2; });

    static int distanceOf(int across, int down) { return toInt(std::sqrt(double(across * across + down * down))); }
    static Rgb meanOf(Rgb sum, int count) { return (sum * kReciprocals[count] + grey(1 << 19)) >> 20; }

    template <int kSize>
    Rgb sourceAt(int x, int y) const {
        const uint8_t* pixel = band_.srcRow(y) + x * kSize;
        return {pixel[0], pixel[1], pixel[2]};
    }

    int squaredDistanceOf(int x, int y) const {
        return (x - centreX_) * (x - centreX_) + (y - centreY_) * (y - centreY_);
    }
    bool isSharp(int x, int y) const { return squaredDistanceOf(x, y) < (sharpRadius_ + 1) * (sharpRadius_ + 1); }

    // Each quarter is painted from the centre outwards. That fixes the order in which random numbers are drawn.
    template <int kSize>
    void paintQuarters() const {
        paintQuarter<kSize, true, true>();
        paintQuarter<kSize, true, false>();
        paintQuarter<kSize, false, false>();
        paintQuarter<kSize, false, true>();
    }

    // The way from a pixel to the centre: how far a sample moves along each axis, in 256ths of its distance.
    struct Direction {
        int rowWeight, columnWeight;
    };

    Direction directionOf(int x, int y) const {
        const int across = std::abs(x - centreX_), down = std::abs(y - centreY_);
        if (across == 0) return {256, 0};
        const double slope = double(down) / across, secant = std::sqrt(1 + slope * slope);
        return {toInt(256 * (slope / secant)), toInt(256 * (1 / secant))};
    }

    template <int kSize, bool kUpper, bool kRight>
    void paintQuarter() const {
        constexpr int kTowardsCentre = kRight ? 1 : -1;
        const MRect rect = band_.rect;
        const int firstRow = kUpper ? std::min(centreY_, rect.bottom - 1) : std::max(centreY_ + 1, rect.top);
        const int firstColumn = kRight ? std::max(centreX_, rect.left) : std::min(centreX_ - 1, rect.right - 1);
        const int columns = kRight ? rect.right - firstColumn : firstColumn + 1 - rect.left;
        for (int y = firstRow; y >= rect.top && y < rect.bottom; y += kUpper ? -1 : 1) {
            const uint8_t* in = band_.srcRow(y);
            uint8_t* out = band_.dstRow(y);
            // The square roots of a stretch of the row are taken before its streaks, so that these need not wait.
            for (int done = 0; done < columns; done += kStretch) {
                Direction directions[kStretch];
                const int count = std::min(kStretch, columns - done);
                for (int i = 0; i < count; ++i) {
                    directions[i] = directionOf(firstColumn + kTowardsCentre * (done + i), y);
                }
                for (int i = 0; i < count; ++i) {
                    const int x = firstColumn + kTowardsCentre * (done + i);
                    const Rgb result = isSharp(x, y)
                                           ? sourceAt<kSize>(x, y)
                                           : fadedIn<kSize>(streak<kSize, kUpper, kRight>(x, y, directions[i]), x, y);
                    uint8_t* pixel = out + x * kSize;
                    pixel[0] = uint8_t(result.r);
                    pixel[1] = uint8_t(result.g);
                    pixel[2] = uint8_t(result.b);
                    if (kSize == 4) pixel[3] = in[x * kSize + 3];
                }
            }
        }
    }

    // The mean of the samples on the way to the centre, up to the sharp disc. They stay inside the pixel's quarter.
    template <int kSize, bool kUpper, bool kRight>
    Rgb streak(int x, int y, Direction way) const {
        const int across = std::abs(x - centreX_), down = std::abs(y - centreY_);
        const int rowReach = std::min(length_, kUpper ? down : down - 1);
        const int columnReach = std::min(length_, kRight ? across : across - 1);
        const int reach = std::max(rowReach, columnReach);

        // A random start breaks up the bands that long steps leave.
        const bool startsAtRandom = step_ == kMaxStep && reach >= 2;
        const int first = startsAtRandom ? 1 + int(lrand48() % std::min(reach, kMaxStep)) : 1;

        // A sample lies less than reach + 2 pixels from the pixel, so from far enough none can fall into the disc.
        const int nearest = sharpRadius_ + reach + 3;
        const Streak streak{x, y, way, rowReach, columnReach, first, first <= reach ? samplesOver_[reach - first] : 0};
        return squaredDistanceOf(x, y) < nearest * nearest ? meanAlong<kSize, kUpper, kRight, true>(streak)
                                                           : meanAlong<kSize, kUpper, kRight, false>(streak);
    }

    struct Streak {
        int x, y;
        Direction way;
        int rowReach, columnReach, first, samples;
    };

    // Sample d lies at d x weight / 256 along each axis, but no farther than the axis's reach. The places are worked
    // out first, in a loop that the compiler can vectorise, and then read.
    template <int kSize, bool kUpper, bool kRight, bool kMayMeetDisc>
    Rgb meanAlong(const Streak& streak) const {
        // Upward offsets, and leftward ones in the lower right quarter, are rounded away from the pixel; the others
        // towards it.
        constexpr int kRowSign = kUpper ? 1 : -1, kColumnSign = kUpper || !kRight ? 1 : -1;
        constexpr int kColumnFlip = kUpper && kRight ? -1 : 1;
        const auto [x, y, way, rowReach, columnReach, first, samples] = streak;

        int rows[kMaxSamples], columns[kMaxSamples];
        for (int i = 0; i < samples; ++i) {
            const int d = first + i * step_;
            rows[i] = y + ((kRowSign * way.rowWeight * std::min(d, rowReach)) >> 8);
            columns[i] = x + kColumnFlip * ((kColumnSign * way.columnWeight * std::min(d, columnReach)) >> 8);
        }

        Rgb sum = sourceAt<kSize>(x, y);
        int count = 1;
        for (int i = 0; i < samples; ++i) {
            if (kMayMeetDisc && isSharp(columns[i], rows[i])) break;
            sum = sum + sourceAt<kSize>(columns[i], rows[i]);
            ++count;
        }
        return meanOf(sum, count);
    }

    template <int kSize>
    Rgb fadedIn(Rgb blurred, int x, int y) const {
        // The distance is the whole part of a square root, so this is the same test as the one below, without the root.
        const int ringEdge = sharpRadius_ + kFadeWidth + 1;
        if (squaredDistanceOf(x, y) >= ringEdge * ringEdge) return blurred;
        const int beyond = distanceOf(x - centreX_, y - centreY_) - sharpRadius_;
        if (beyond > kFadeWidth) return blurred;
        return clampBytes(meanOf(sourceAt<kSize>(x, y) * (kFadeWidth - beyond) + blurred * beyond, kFadeWidth));
    }

    const Band& band_;
    int centreX_, centreY_;
    int sharpRadius_, length_, step_;
    std::array<uint8_t, kMaxLength> samplesOver_;  // how many fit between the first sample and one so much farther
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
