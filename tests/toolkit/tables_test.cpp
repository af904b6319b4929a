/*
 * Checks the tables that effects prepare in advance: splines, tone curves, balances and the
 * distances of a vignette. Splines are compared with an independent solution in double precision,
 * the rest with single worked entries. Extreme and reversed arguments are included, since a table
 * has to come out within range for them as well.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "effects/setup/tables/vignette.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// A natural spline by relaxation, in double precision.
double relaxedSpline(const std::vector<Knot>& knots, int x) {
    const auto width = [&](size_t i) { return double(knots[i + 1].x - knots[i].x); };
    const auto slope = [&](size_t i) { return (knots[i + 1].y - knots[i].y) / width(i); };
    std::vector<double> bend(knots.size());
    // Each sweep at least halves the error, as a bend's own factor is twice the sum of its
    // neighbours', so 60 sweeps leave nothing that matters. The first and last bends stay 0, which
    // is what makes the spline natural.
    for (int sweep = 0; sweep < 60; ++sweep) {
        for (size_t i = 1; i + 1 < knots.size(); ++i) {
            bend[i] = (6 * (slope(i) - slope(i - 1)) - width(i - 1) * bend[i - 1] - width(i) * bend[i + 1]) /
                      (2 * (width(i - 1) + width(i)));
        }
    }
    // Keeps the curve flat outside the knots, and also makes the search below stop at the last
    // interval.
    x = clampTo(x, knots.front().x, knots.back().x);
    size_t i = 0;
    while (knots[i + 1].x < x) {
        ++i;
    }
    const double b = (x - knots[i].x) / width(i), a = 1 - b;
    return a * knots[i].y + b * knots[i + 1].y +
           ((a * a * a - a) * bend[i] + (b * b * b - b) * bend[i + 1]) * width(i) * width(i) / 6;
}

TEST(Spline, FollowsTheNaturalSplineAndIsFlatOutsideItsKnots) {
    const std::vector<Knot> curves[] = {{{0, 30}, {255, 220}},
                                        {{10, 0}, {100, 250}, {200, 100}},
                                        {{0, 0}, {9, 60}, {64, 80}, {128, 128}, {192, 190}, {250, 255}}};
    for (const auto& knots : curves) {
        const Lut table = BuildSplineCurve(knots);
        for (int x = 0; x < 256; ++x) {
            // The table drops the fraction, so the true value lies between the entry and the entry
            // plus 1. Half a level is added to centre that interval, and 0.001 is left for
            // differences in precision.
            EXPECT_NEAR(table[x] + 0.5, std::clamp(relaxedSpline(knots, x), 0.0, 255.0), 0.501) << x;
        }
    }
}

TEST(Spline, MergesKnotsWithTheSameInput) {
    // Of two knots with the same input the later one counts.
    EXPECT_EQ(spline({{0, 0}, {90, 10}, {90, 120}, {255, 255}}), spline({{0, 0}, {90, 120}, {255, 255}}));
    EXPECT_EQ(spline({{7, 1}, {7, 99}}), tabulate([](int) { return 99; }));
}

TEST(Curves, WorkedValues) {
    const auto redBalance = [](int shadow, int midtone, int highlight) {
        return BuildToneBalanceTable({shadow}, {midtone}, {highlight}, Balance::Absolute).r;
    };
    constexpr CubicSegment kSegments[] = {{30, 7, 0, 1151181, 0}, {144, -62, 2625, 1450434, 136}};
    // Between its knots at 64 and 192 the colour curve is linear, so 128 gives (128 + 255) / 2 =
    // 191, and outside them a level is left as it was. Levels whose black point, 100, lies above
    // the white point, 50, become a step at 100.
    const struct {
        Lut table;
        std::vector<std::pair<int, int>> entries;
    } cases[] = {
        {spline({{24, 0}, {119, 35}, {212, 128}, {253, 188}}), {{28, 0}, {29, 1}, {212, 128}, {255, 188}}},
        {cubicCurve(kSegments), {{0, 0}, {130, 116}, {144, 136}, {154, 150}}},
        {BuildCurveLUT({{64, 0x808080}, {192, 0xFFFFFF}}).g, {{63, 63}, {64, 128}, {128, 191}, {192, 255}, {193, 193}}},
        {BuildLevelsLUT(0, 255, 0, 233, 1), {{128, 116}, {255, 233}}},
        {BuildLevelsLUT(100, 50, 0, 255, 1), {{99, 0}, {100, 255}}},
        {sCurve(1.47), {{64, 46}, {127, 126}, {128, 128}, {192, 209}, {255, 255}}},
        {BuildBrightnessContrastTable(0, 100), {{64, 39}, {128, 128}, {192, 216}}},
        {BuildBrightnessContrastTable(0, -200), {{64, 88}, {192, 167}}},
        {BuildBrightnessContrastTable(-50, 0), {{0, 0}, {128, 94}, {255, 255}}},
        {BuildBrightnessContrastTable(50, 0), {{128, 172}}},
        {BuildGammaCurve(90), {{1, 3}, {64, 88}, {128, 150}}},
        {BuildGammaCurve(-150), {{1, 0}, {64, 16}, {128, 64}}},
        {BuildGammaCurve(INT32_MIN), {{0, 0}, {128, 0}}},
        {redBalance(100, 0, 0), {{1, 7}, {64, 137}, {128, 223}, {155, 255}}},
        {redBalance(0, 100, 0), {{1, 15}, {64, 127}, {128, 180}}},
        {redBalance(0, -100, 0), {{64, 16}, {128, 64}}},
        {redBalance(0, 0, -20), {{20, 0}, {128, 108}, {255, 255}}},
        {BuildToneBalanceTable({}, {40, 10, 0}, {}, Balance::Relative).g, {{64, 58}, {128, 122}}},
        {BuildLevelsRangeTables({}, {}, {0, 0, 20}, Balance::Relative).composed().b, {{47, 51}, {235, 255}}},
    };
    for (const auto& c : cases) {
        for (const auto& [x, y] : c.entries) {
            EXPECT_EQ(c.table[x], y) << "entry " << x << " of case " << &c - cases;
        }
    }
    EXPECT_EQ(BuildBrightnessContrastTable(0, 0), kIdentity);
    // Relative balance counts only differences between channels, so equal amounts in all three
    // change nothing.
    EXPECT_EQ(BuildToneBalanceTable(grey(30), grey(-9), grey(4), Balance::Relative), ChannelTables::all(kIdentity));
}

TEST(Vignette, Is256OnItsEllipseAndSaturatesFarOut) {
    Vignette vignette;
    ASSERT_EQ(vignette.buildEllipse(100, 100, 40, 50, 32, 16), ZVE_OK);
    EXPECT_EQ(vignette.distance(40, 50), 0);
    EXPECT_EQ(vignette.distance(72, 50), 256);
    // Each axis adds 256 times the square of its offset over its radius: (16 / 32)² gives 64 and
    // (16 / 16)² gives 256.
    EXPECT_EQ(vignette.distance(24, 34), 64 + 256);

    ASSERT_EQ(vignette.buildEllipse(2, 2, INT32_MIN, 0, 0, 0), ZVE_OK);
    // The far centre saturates one axis at kFarthest, and a radius of 0 acts as 1 on the other,
    // which adds 256. Neither may overflow or divide by zero.
    EXPECT_EQ(vignette.distance(1, 1), Vignette::kFarthest + 256);
    ASSERT_EQ(vignette.buildCircle(2, 1, 0), ZVE_OK);
    EXPECT_GT(vignette.distance(0, 0), 256);
}

}  // namespace
}  // namespace ozve::test
