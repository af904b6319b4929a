/*
 * Checks the 256-entry tone curve that is worked out from a picture and two strengths, a key and a
 * shadow lift. curveOf() expects success and returns the curve for the tests to compare. They
 * cover known points, the effect of each strength, pictures with too little to measure, and what a
 * failed call leaves in the curve.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

Curve curveOf(const Picture& picture, int key, int shadowLift) {
    Curve curve{};
    EXPECT_EQ(ZVE_GetDLightPara(picture.get(), key, shadowLift, curve.data()), ZVE_OK);
    return curve;
}

TEST(DynamicLighting, MidGreyGetsTheWorkedCurve) {
    const std::pair<int, int> points[] = {{0, 0}, {16, 3}, {32, 7}, {64, 22}, {128, 76}, {192, 158}, {255, 255}};
    // The colour's luminance is 128 by this call's weights alone.
    for (const MPixelFormat format : {MPF_GREY8, MPF_RGB24, MPF_BGRA32}) {
        const Curve curve = curveOf(Picture(format, 64, 64, flat({128, 148, 2})), 18, 50);
        for (const auto& [in, out] : points)
            EXPECT_EQ(curve[in], out) << in;
    }
}

TEST(DynamicLighting, TheStrengthsBrightenADarkPicture) {
    const Picture dark(MPF_GREY8, 64, 8, [](int x, int) { return grey(x); });
    // The levels run from 0 to 63, so entry 40 lies among them. This line raises the key alone,
    // and the next the shadow lift alone.
    EXPECT_GT(curveOf(dark, 60, 10)[40], curveOf(dark, 18, 10)[40] + 20);
    EXPECT_GT(curveOf(dark, 18, 100)[40], curveOf(dark, 18, 10)[40] + 20);
    // Strengths of 0 give the same curve as a key of 9 with a lift of 10.
    EXPECT_EQ(curveOf(dark, 0, 0), curveOf(dark, 9, 10));
    EXPECT_TRUE(std::ranges::is_sorted(curveOf(dark, 18, 30)));
}

TEST(DynamicLighting, TooLittleToMeasureGivesTheIdentity) {
    const Curve identity = kIdentity.entries;
    EXPECT_EQ(curveOf(Picture(MPF_GREY8, 1, 1, flat(grey(100))), 18, 50), identity);  // smoothed away
    EXPECT_EQ(curveOf(Picture(MPF_GREY8, 2, 1, flat(grey(255))), 18, 50), identity);  // no range
}

TEST(DynamicLighting, BadStrengthsLeaveTheCurveAndABadFormatClearsIt) {
    const Picture picture(MPF_I420, 4, 4, flat(grey(128)));
    Curve curve;
    curve.fill(7);
    // Each pair has one strength just outside 0 to 100. The strengths are judged before the
    // format, which would be refused with another code.
    for (const auto& [key, shadowLift] : {std::pair{101, 0}, {-1, 0}, {0, 101}, {0, -1}})
        EXPECT_EQ(ZVE_GetDLightPara(picture.get(), key, shadowLift, curve.data()), ZVE_ERR_INVALID);
    EXPECT_EQ(std::ranges::count(curve, 7), 256);
    EXPECT_EQ(ZVE_GetDLightPara(picture.get(), 18, 50, curve.data()), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(curve, Curve{});
}

}  // namespace
}  // namespace ozve::analysis
