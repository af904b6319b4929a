/*
 * Describes the area in focus in whole numbers and gives each pixel a blur weight, from 0 inside
 * to kFullWeight beyond the soft edge. FocusZone::build has to run first, as it settles the shape
 * and the ramp that the other methods read. A band is the overlap of two half planes, and the
 * smaller of a pixel's two depths decides; a circle compares squared distances. FocusZone::weigh
 * applies this to a run and reports whether there is any blur to do.
 */
#include "effects/kernels/retouch/focus_zone.h"

#include <cmath>

namespace ozve::retouch {
namespace {

constexpr int kFullWeight = 1 << FocusZone::kWeightBits;

// Four times the largest image, and near enough that a side's depth fits an int.
constexpr int kFarthest = 1 << 17;

int limited(int length) { return clampTo(length, -kFarthest, kFarthest); }

}  // namespace

void FocusZone::build(const TiltShiftParams& params, bool rampsBySquares) {
    isCircle_ = params.shape == ZVE_FOCUS_CIRCLE;
    rampsBySquares_ = rampsBySquares;
    centreX_ = limited(params.centreX);
    centreY_ = limited(params.centreY);
    radius_ = limited(params.focusRadius);
    transition_ = limited(params.transition);
    if (isCircle_) {
        innerSquare_ = int64_t{radius_} * radius_;
        outerSquare_ = int64_t{radius_ + transition_} * (radius_ + transition_);
        // The 1 keeps the divisor above 0 without a transition. At a transition of 9 by plain
        // distance the step is 1677721, so 5 pixels out circleWeight gets 511 of 1024 and returns
        // 16352, about half of kFullWeight.
        rampStep_ = int((1 << 24) / ((rampsBySquares ? outerSquare_ - innerSquare_ : transition_) + 1));
    } else {
        // The remainder of a negative angle is negative, so a turn is added: -30 becomes 330.
        const int angle = (params.angle % 360 + 360) % 360;
        sides_ = {sideTowards(angle + 90), sideTowards(angle - 90)};
        rampStep_ = kFullWeight / (transition_ + 1);
    }
}

// The normal is divided by the whole part of its length, so a narrow band's edge can come out steeper.
FocusZone::Side FocusZone::sideTowards(int degrees) const {
    const double angle = degrees * 6.28318 / 360;
    // At a radius of 0 the side's point would fall on the centre and leave no direction for the
    // normal.
    const int halfWidth = std::max(radius_, 1);
    const auto pointX = float(centreX_ + halfWidth * std::cos(angle));
    const auto pointY = float(centreY_ + halfWidth * std::sin(angle));
    const float inwardX = float(centreX_) - pointX, inwardY = float(centreY_) - pointY;
    const auto length = float(std::max(toInt(std::sqrt(double{inwardY * inwardY + inwardX * inwardX})), 1));
    const float normalX = inwardX / length, normalY = inwardY / length;
    // The last term makes the depth 0 at the side's own point. For a centre at (100, 50), a radius
    // of 10 and 90 degrees, the point is (100, 60) and the depth comes to 60 - y.
    return {toInt(normalX * 1024), toInt(normalY * 1024), toInt(-(pointY * normalY + pointX * normalX) * 1024)};
}

int FocusZone::circleWeight(int x, int y) const {
    const int64_t square = squaredDistance(x, y);
    // The outer edge is tested first because both squares are equal without a transition. A pixel
    // exactly on the radius is then blurred, which agrees with FocusZone::contains.
    if (square >= outerSquare_) return kFullWeight;
    if (square <= innerSquare_) return 0;
    const int64_t step = rampsBySquares_ ? square - innerSquare_ : toInt(std::sqrt(double(square))) - radius_;
    const int in1024ths = int(step * rampStep_ >> 14);
    return in1024ths << (kWeightBits - 10);
}

int FocusZone::bandWeight(int x, int y) const {
    const int depth = std::min(sides_[0].depth(x, y), sides_[1].depth(x, y));
    // With a transition of 9 the step is 3276, so a depth of -4 weighs 13104. Depths of 0 and more
    // weigh nothing.
    return depth <= -transition_ ? kFullWeight : rampStep_ * std::max(-depth, 0);
}

bool FocusZone::weigh(const PixelRun& run, Weights& weights) const {
    const auto fill = [&, left = run.x, y = run.y, count = run.count](auto weightAt) {
        int any = 0;
        for (int i = 0; i < count; ++i) {
            // No weight is negative, so the combined bits are 0 only if every weight is.
            any |= weights[i] = weightAt(left + i, y);
        }
        return any != 0;
    };
    if (isCircle_) return fill([zone = *this](int x, int y) { return zone.circleWeight(x, y); });
    return fill([zone = *this](int x, int y) { return zone.bandWeight(x, y); });
}

}  // namespace ozve::retouch
