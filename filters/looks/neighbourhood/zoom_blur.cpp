#include <cmath>
#include <cstdlib>
#include <tuple>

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
        rowPitch_ = evenPitchOf(band.src.plane[0], band.ctx.srcHeight);
        for (int beyondFirst = 0; beyondFirst < kMaxLength; ++beyondFirst) {
            samplesOver_[beyondFirst] = uint8_t(beyondFirst / step_ + 1);
        }
    }

    ZVEResult paint() {
        ZVE_TRY(findDirections());
        if (band_.ctx.is(kAny24Bit)) {
            paintQuarters<3>();
        } else {
            paintQuarters<4>();
        }
        return ZVE_OK;
    }

private:
    static constexpr int kMaxLength = 240, kMaxStep = 4, kFadeWidth = 150;
    // At most 59 samples with a step of 1, 45 of 2, 40 of 3 and 60 of 4.
    static constexpr int kMaxSamples = 60;
    static constexpr intptr_t kMaxEvenPitch = 1 << 22;

    // The first four bytes of a pixel, and their sums over a streak in 16 bits, which hold 60 x 255.
    using Bytes [[gnu::vector_size(16)]] = uint8_t;
    using Sums [[gnu::vector_size(16)]] = uint16_t;

    static Sums widened(const uint8_t* pixel) {
        Bytes bytes{};
        std::memcpy(&bytes, pixel, 4);
        return Sums(__builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7, 16));
    }

    // 2^20 / n, rounded.
    static constexpr auto kReciprocals = tableOf<int>([](int n) { return n == 0 ? 0 : ((2 << 20) / n + 1) / 2; });

    // So that an offset of kMaxLength rows fits 31 bits.
    static int evenPitchOf(uint8_t* const* rows, int height) {
        const auto start = [&](int y) { return intptr_t(rows[y]); };
        const intptr_t pitch = height > 1 ? start(1) - start(0) : 0;
        if (pitch == 0 || std::abs(pitch) > kMaxEvenPitch) return 0;
        for (int y = 2; y < height; ++y) {
            if (start(y) - start(y - 1) != pitch) return 0;
        }
        return int(pitch);
    }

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
        uint16_t rowWeight, columnWeight;
    };

    static Direction directionOf(int across, int down) {
        if (across == 0) return {256, 0};
        const double slope = double(down) / across, secant = std::sqrt(1 + slope * slope);
        return {uint16_t(toInt(256 * (slope / secant))), uint16_t(toInt(256 * (1 / secant)))};
    }

    // The nearest and farthest of the rectangle's columns or rows from the centre's, between `first` and `end`.
    static std::pair<int, int> spanFrom(int centre, int first, int end) {
        const int farthest = std::max(std::abs(first - centre), std::abs(end - 1 - centre));
        if (first <= centre && centre < end) return {0, farthest};
        return {std::min(std::abs(first - centre), std::abs(end - 1 - centre)), farthest};
    }

    // Pixels that lie as far across and down from the centre share a direction, so the four quarters work each out
    // once, in a loop of its own that can run without waiting for the streaks.
    ZVEResult findDirections() {
        const MRect rect = band_.rect;
        int farthestAcross, farthestDown;
        std::tie(nearestAcross_, farthestAcross) = spanFrom(centreX_, rect.left, rect.right);
        std::tie(nearestDown_, farthestDown) = spanFrom(centreY_, rect.top, rect.bottom);
        directionsAcross_ = farthestAcross - nearestAcross_ + 1;
        ZVE_TRY(directions_.allocate(directionsAcross_, farthestDown - nearestDown_ + 1));
        for (int down = nearestDown_; down <= farthestDown; ++down) {
            Direction* row = &directions_[size_t(down - nearestDown_) * directionsAcross_];
            for (int across = nearestAcross_; across <= farthestAcross; ++across) {
                row[across - nearestAcross_] = directionOf(across, down);
            }
        }
        return ZVE_OK;
    }

    Direction directionAt(int x, int y) const {
        const int across = std::abs(x - centreX_) - nearestAcross_, down = std::abs(y - centreY_) - nearestDown_;
        return directions_[size_t(down) * directionsAcross_ + across];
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
            for (int i = 0; i < columns; ++i) {
                const int x = firstColumn + kTowardsCentre * i;
                const Rgb result = isSharp(x, y)
                                       ? sourceAt<kSize>(x, y)
                                       : fadedIn<kSize>(streak<kSize, kUpper, kRight>(x, y, directionAt(x, y)), x, y);
                uint8_t* pixel = out + x * kSize;
                pixel[0] = uint8_t(result.r);
                pixel[1] = uint8_t(result.g);
                pixel[2] = uint8_t(result.b);
                if (kSize == 4) pixel[3] = in[x * kSize + 3];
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
        if (squaredDistanceOf(x, y) < nearest * nearest) return meanAlong<kSize, kUpper, kRight, kNearDisc>(streak);
        // Samples lie between the pixel's column and the centre's, so only in the last column may a fourth byte that
        // is read with the first three lie outside the row.
        const bool fourBytesFit = kSize == 4 || x < band_.ctx.srcWidth - 1;
        return rowPitch_ && fourBytesFit ? meanAlong<kSize, kUpper, kRight, kByOffset>(streak)
                                         : meanAlong<kSize, kUpper, kRight, kByRow>(streak);
    }

    struct Streak {
        int x, y;
        Direction way;
        int rowReach, columnReach, first, samples;
    };

    // How a streak finds its samples: by row and column, checking each against the disc or not; or, where the rows
    // are evenly spaced, by its offset from the pixel, reading four bytes at once.
    enum Reading { kNearDisc, kByRow, kByOffset };

    // Sample d lies at d x weight / 256 along each axis, but no farther than the axis's reach. The places are worked
    // out first, in a loop that the compiler can vectorise, and then read.
    template <int kSize, bool kUpper, bool kRight, Reading kReading>
    Rgb meanAlong(const Streak& streak) const {
        // Upward offsets, and leftward ones in the lower right quarter, are rounded away from the pixel; the others
        // towards it.
        constexpr int kRowSign = kUpper ? 1 : -1, kColumnSign = kUpper || !kRight ? 1 : -1;
        constexpr int kColumnFlip = kUpper && kRight ? -1 : 1;
        // Named one by one: clang 14 does not let a lambda capture a structured binding.
        const int x = streak.x, y = streak.y, first = streak.first, samples = streak.samples;
        const int rowReach = streak.rowReach, columnReach = streak.columnReach;
        const Direction way = streak.way;
        const auto down = [&](int i) {
            return (kRowSign * way.rowWeight * std::min(first + i * step_, rowReach)) >> 8;
        };
        const auto across = [&](int i) {
            return kColumnFlip * ((kColumnSign * way.columnWeight * std::min(first + i * step_, columnReach)) >> 8);
        };

        Rgb sum = sourceAt<kSize>(x, y);
        int count = 1;
        if constexpr (kReading == kByOffset) {
            int offsets[kMaxSamples];
            for (int i = 0; i < samples; ++i) {
                offsets[i] = down(i) * rowPitch_ + across(i) * kSize;
            }
            const uint8_t* pixel = band_.srcRow(y) + x * kSize;
            Sums sums{};
            for (int i = 0; i < samples; ++i) {
                sums += widened(pixel + offsets[i]);
            }
            sum = sum + Rgb{sums[0], sums[1], sums[2]};
            count += samples;
        } else {
            int rows[kMaxSamples], columns[kMaxSamples];
            for (int i = 0; i < samples; ++i) {
                rows[i] = y + down(i);
                columns[i] = x + across(i);
            }
            for (int i = 0; i < samples; ++i) {
                if (kReading == kNearDisc && isSharp(columns[i], rows[i])) break;
                sum = sum + sourceAt<kSize>(columns[i], rows[i]);
                ++count;
            }
        }
        return meanOf(sum, count);
    }

    template <int kSize>
    Rgb fadedIn(Rgb blurred, int x, int y) const {
        // Outside the ring the blur stands alone. A distance is the whole part of a root, so squares can tell.
        const int outside = sharpRadius_ + kFadeWidth + 1;
        if (squaredDistanceOf(x, y) >= outside * outside) return blurred;
        const int beyond = distanceOf(x - centreX_, y - centreY_) - sharpRadius_;
        return clampBytes(meanOf(sourceAt<kSize>(x, y) * (kFadeWidth - beyond) + blurred * beyond, kFadeWidth));
    }

    const Band& band_;
    int centreX_, centreY_;
    int sharpRadius_, length_, step_;
    int rowPitch_;  // from one source row to the next, where every step is the same and small enough; else 0
    std::array<uint8_t, kMaxLength> samplesOver_;  // how many fit between the first sample and one so much farther
    Buffer<Direction> directions_;                 // by distance down from the centre, then across
    int nearestAcross_ = 0, nearestDown_ = 0, directionsAcross_ = 0;
};

// Streaks towards a sharp centre, as if the lens had zoomed during the exposure.
struct MotionBlur {
    static constexpr bool kEndsWithIntensityMix = true;

    ZVEResult prepare(EffectCtx& ctx) {
        ctx.window.reachesAnywhere = true;
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const { return Zoom(band).paint(); }
};

}  // namespace

constexpr Effect kMotionBlur{.id = ZVE_EFFECT_MotionBlur,
                             .params = kTakes<FilterParamBlock>,
                             .accepts = kAllButPacked422,
                             .setUp = prepare<MotionBlur>,
                             .routes = {{{kTrueColour, MotionBlur_RGB}}}};

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(MotionBlur_RGB, neighbourhood::MotionBlur)
