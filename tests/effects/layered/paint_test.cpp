/*
 * Checks three painting looks against a slow model that works out each pixel with plain integer
 * arithmetic. PlainPainting gathers stamped pixels in a set and mixes painted and unpainted
 * colours by intensity, while the Paint fixture sends the same points through ZVEFilterPaint and
 * compares the canvas with the model. The painting under test lives on between calls, so the order
 * of strokes matters and the fixture releases it after each test. Further tests cover clipping,
 * refused arguments, failing allocations and a filter whose sequence outlasts the instances that
 * drive it.
 */
#include <cmath>
#include <set>

#include "filters/looks/layered/paint/brush.h"
#include "resources/embedded/layered.h"
#include "tests/effects/layered/fixtures.h"
#include "tests/support/allocations.h"

namespace ozve::test {
namespace {

using layered::BrushPoint;

constexpr EffectId kStyles[] = {ZVE_EFFECT_ColorReveal, ZVE_EFFECT_WaterColorPaint, ZVE_EFFECT_PaintStrokesPaint};

// Dividing last leaves a single truncation: 200 over 101 at 60 percent is (12000 + 4040) / 100 =
// 160. At 0 and 100 the result is exactly base or top.
Rgb byPercent(Rgb top, Rgb base, int percent) { return (top * percent + base * (100 - percent)) / 100; }

// A painting done pixel by pixel.
class PlainPainting {
public:
    // The source is kept by reference, so it has to outlive the model.
    PlainPainting(EffectId style, const Picture& source) : style_(style), source_(source) {
        EXPECT_EQ(textures_.decode({embedded::ColorRevealBrushTexture, embedded::ColorRevealBrushTexture2,
                                    embedded::WaterColor01MasterSqaureTexture, embedded::WaterColor01MasterMaskTexture,
                                    embedded::F91_PaintStrokes02MaskTexture}),
                  ZVE_OK);
    }

    bool isInStencil(int x, int y) const {
        if (style_ == ZVE_EFFECT_ColorReveal) return texelAt(kPatches, x, y).rgb.r == 0;
        return style_ == ZVE_EFFECT_WaterColorPaint && texelAt(kBand, x, y).rgb.r < 220;
    }

    // Size is the width of the 310 by 297 brush, and both sides are cut to even numbers. Size 20
    // gives height 5940 / 310 = 19, hence 18 rows of 20 columns starting at (centreX - 10, centreY
    // - 9). Size 1 gives no rows at all, which also keeps the division by a zero height from being
    // reached.
    void stamp(int centreX, int centreY, int size) {
        const int height = 297 * size / 310;
        for (int row = 0; row < (height & ~1); ++row) {
            for (int column = 0; column < (size & ~1); ++column) {
                // The brush is sampled by truncation, and a texel with any alpha above zero paints
                // its pixel fully. Points outside the picture may enter the set; they are harmless
                // because only picture pixels are looked up.
                if (textures_[kBrush].at(column * 310 / size, row * 297 / height).alpha == 0) continue;
                stamped_.insert({centreX - size / 2 + column, centreY - height / 2 + row});
            }
        }
    }

    testing::AssertionResult isShownBy(const Picture& picture, int intensity, bool withStencil) const {
        return follows(picture, [&](int x, int y) {
            const bool isPainted = stamped_.contains({x, y}) || (withStencil && isInStencil(x, y));
            // An unpainted pixel is not the source pixel but the look at intensity 0, such as the
            // tinted grey of ColorReveal.
            return colourAt(x, y, isPainted ? intensity : 0);
        });
    }

    Rgb colourAt(int x, int y, int intensity) const {
        const Rgb p = pixelAt(source_, x, y);
        if (style_ == ZVE_EFFECT_ColorReveal) return byPercent(p, tinted(p, kPlainWeights, {68, 66, 61}), intensity);
        if (style_ == ZVE_EFFECT_WaterColorPaint) {
            const Rgb toned = curve_((p * 7 + tinted(p, kDarkWeights, {225, 211, 179}) * 3) / 10);
            return byPercent(toned, (texelAt(kPaper, x, y).rgb * 9 + toned) / 10, intensity);
        }
        const int v = int(255 * std::pow(1 - std::pow((255 - lightGrey(p)) / 255.0, 1 / 1.152), 1 / 1.024));
        // The added term is zero at 0, 128 and 255 and steepens the tones between: v = 192 gains
        // 629 * 63 * 64 >> 20 = 2, and v = 64 loses 3 because the shift rounds down.
        const Rgb tone = grey(v + (629 * (v <= 128 ? v : 255 - v) * (v - 128) >> 20));
        const auto [ink, alpha] = texelAt(kStrokes, x, y);
        return byPercent(tone, ((tone * (255 - alpha) + saturated(ink) * alpha) / 255 * 7 + tone * 3) / 10, intensity);
    }

private:
    // These index textures_, so they must keep the order in which the constructor decodes the
    // resources.
    enum { kBrush, kPatches, kPaper, kBand, kStrokes };

    Texel texelAt(int slot, int x, int y) const { return stretched(textures_[slot], source_, x, y); }

    // Pushes the channels away from the middle of the largest and smallest until one reaches its
    // limit. For {150, 100, 100} the saturation is 203, the factor 1048576 / 204 - 1024 = 4116,
    // and the result {250, 0, 0} after clamping. The + 1 in both divisors avoids dividing by zero
    // for black and for greys.
    static Rgb saturated(Rgb p) {
        const int sum = largest(p) + smallest(p);
        const int saturation = (largest(p) - smallest(p)) * 1024 / (sum < 256 ? sum + 1 : 512 - sum);
        return clampBytes(p + ((p - grey(sum >> 1)) * (1048576 / (saturation + 1) - 1024) >> 10));
    }

    EffectId style_;
    const Picture& source_;
    ResourceArray textures_;
    Lut curve_ = spline({{0, 0}, {89, 101}, {122, 140}, {162, 178}, {255, 255}});
    // Being a set, it makes overlapping stamps count once, so painting a place twice does not
    // strengthen it.
    std::set<std::pair<int, int>> stamped_;
};

class Paint : public testing::Test {
protected:
    struct Stroke {
        int x, y, size = 20, intensity = 80;
        bool noInterpolation = false, recompose = false;
    };

    const Picture source = testPicture(MPF_BGRA32, 90, 60, 3);
    Picture canvas = blankPicture(MPF_BGRA32, 90, 60, 7);

    ZVEResult call(EffectId style, uint32_t mode, const Stroke& s) {
        return ZVEFilterPaint(&source.bitmap(), &canvas.bitmap(), style, s.intensity, mode, s.x, s.y, s.noInterpolation,
                              s.size, s.recompose);
    }

    // ASSERT_EQ needs a void function, and its failure leaves only this helper; the calling test
    // carries on.
    void stroke(EffectId style, const Stroke& s) { ASSERT_EQ(call(style, ZVE_PAINT_STROKE, s), ZVE_OK); }

    // The painting is held outside the fixture, so without this a test would pass its strokes on
    // to the next. Releasing needs no pictures.
    static void release(EffectId style = kStyles[0]) {
        EXPECT_EQ(ZVEFilterPaint(nullptr, nullptr, style, 0, ZVE_PAINT_RELEASE, 0, 0, 0, 0, 0), ZVE_OK);
    }

    void TearDown() override { release(); }
};

TEST_F(Paint, RendersEachStyleOnce) {
    for (const EffectId style : kStyles) {
        ASSERT_EQ(call(style, ZVE_PAINT_RENDER, {.intensity = 60}), ZVE_OK);
        // Nothing has been stamped, so a render shows the stencil alone; for the paint strokes
        // look that leaves the whole picture at intensity 0.
        EXPECT_TRUE(PlainPainting(style, source).isShownBy(canvas, 60, true)) << std::hex << style;
        EXPECT_EQ(canvas.fourthByte(7, 9), source.fourthByte(7, 9));
    }
}

// No style is released, so each has to close the last one's painting.
TEST_F(Paint, FollowsAWholeSequenceOfStrokes) {
    for (const EffectId style : kStyles) {
        SCOPED_TRACE(style);
        PlainPainting plain(style, source);
        // The listed stamps are only those the call should add; earlier ones stay in the model.
        // The intensity of the latest call applies to the whole painting, old stamps included.
        const auto expectAfter = [&](const Stroke& s, std::initializer_list<BrushPoint> stamps) {
            stroke(style, s);
            for (const BrushPoint& point : stamps) {
                plain.stamp(point.x, point.y, s.size);
            }
            // Out-of-range intensities are clamped, so 250 counts as 100 and -5 as 0. In a stroke
            // only the water colour look shows its stencil.
            EXPECT_TRUE(plain.isShownBy(canvas, clampTo(s.intensity, 0, 100), style == ZVE_EFFECT_WaterColorPaint))
                << s.x << ", " << s.y;
        };
        // The first call opens the painting and stamps nothing, whatever its point.
        expectAfter({70, 50}, {});
        expectAfter({5, 5}, {{5, 5}});
        // A move of 3 at size 20 gives 3 * 4 / 20 = 0 steps, too short to stamp.
        expectAfter({8, 5}, {});
        expectAfter({11, 5, 9}, {{8, 5}, {11, 5}});
        // From x = 11 the distance 20 at size 10 makes 20 * 4 / 10 = 8 steps, so step k lies at 11
        // + 20 * k / 8, truncated: 13, 16, 18 and so on to 28, with the end point 31 added.
        expectAfter({31, 5, 10}, {{13, 5}, {16, 5}, {18, 5}, {21, 5}, {23, 5}, {26, 5}, {28, 5}, {31, 5}});
        expectAfter({31, 6, 20, 250}, {});
        expectAfter({80, 50, 15, -5, true}, {{80, 50}});
        expectAfter({10, 50, 15, 40, false, true}, {});
        expectAfter({10, 50, 0, 40}, {});
        // x = 90 is just past the last column, so nothing is stamped. The next line fits a path
        // begun here: 10 * 4 / 30 = 1 step, whose only point is this one outside.
        expectAfter({90, 5, 30, 40, true}, {});
        expectAfter({80, 5, 30, 40}, {{80, 5}});
        // The last move has 11 * 4 / 41 = 1 step, whose only point is its start (80, 5).
        // ColorReveal stamps that start again at the new size 41, while the other looks keep the
        // smaller stamp of size 30.
        if (style == ZVE_EFFECT_ColorReveal) plain.stamp(80, 5, 41);
        expectAfter({69, 5, 41, 40}, {{69, 5}});
    }
}

TEST_F(Paint, AStampWritesOnlyWhatIsNew) {
    stroke(kStyles[0], {});
    stroke(kStyles[0], {30, 30});
    // Overwriting the canvas shows which pixels the next call writes. The stamp at x = 30 covered
    // columns 20 to 39 and the one at 36 covers 26 to 45, so 33 must stay untouched and 41 must
    // change.
    canvas.fillBytes(1);
    stroke(kStyles[0], {36, 30});
    EXPECT_EQ(pixelAt(canvas, 33, 30), grey(1));
    EXPECT_NE(pixelAt(canvas, 41, 30), grey(1));
    EXPECT_EQ(pixelAt(canvas, 70, 30), grey(1));
}

TEST_F(Paint, WhatIsPaintedIsStretchedToANewSize) {
    stroke(kStyles[0], {});
    stroke(kStyles[0], {20, 20});
    const Picture larger = flatPicture(MPF_RGB24, 180, 120, {200, 30, 30});
    const Picture result = larger;
    // Size 0 adds no stamp. At double scale (48, 40) falls on old pixel (24, 20), inside the
    // stamp, and shows the source at 100 percent; (20, 20) falls on (10, 10), above its first row
    // 11, and is tinted.
    ASSERT_EQ(ZVEFilterPaint(&larger.bitmap(), &result.bitmap(), kStyles[0], 100, ZVE_PAINT_STROKE, 0, 0, 0, 0, 1),
              ZVE_OK);
    EXPECT_EQ(pixelAt(result, 48, 40), pixelAt(larger, 48, 40));
    EXPECT_NE(pixelAt(result, 20, 20), pixelAt(larger, 20, 20));
}

TEST_F(Paint, HugeBrushesAndFarPointsAreClipped) {
    PlainPainting plain(kStyles[0], source);
    stroke(kStyles[0], {});
    stroke(kStyles[0], {INT32_MIN, INT32_MAX, 1});
    stroke(kStyles[0], {INT32_MAX, INT32_MIN, 1});
    // The size 1 strokes before this paint nothing. This one sets a start far to the left without
    // a line, so that the next sweeps the row at one step per pixel, size 4 making distance * 4 /
    // 4 steps.
    stroke(kStyles[0], {INT32_MIN, 30, 4, 80, true});
    stroke(kStyles[0], {INT32_MAX, 30, 4});
    for (int x = 0; x < source.width(); ++x) {
        plain.stamp(x, 30, 4);
    }
    EXPECT_TRUE(plain.isShownBy(canvas, 80, false));
    stroke(kStyles[0], {40, 30, INT32_MAX});
    // The model cannot stamp this size, since 297 * size would overflow an int; a brush this large
    // simply has to cover the whole picture.
    EXPECT_TRUE(follows(canvas, [&](int x, int y) { return plain.colourAt(x, y, 80); }));
}

TEST(PaintGap, SkipsNoPointInsideThePicture) {
    for (const int size : {1, 3, 10, 41}) {
        for (const BrushPoint from : {BrushPoint{-900, -333}, {700, 20}, {20, -500}, {-60, 95}}) {
            const BrushPoint to{60 - from.x / 3, 30 - from.y / 3};
            // Walking every step is the slow reference: from (700, 20) at size 41 the length 873
            // gives 873 * 4 / 41 = 85 steps, and only points inside 90 by 60 are kept. The gap
            // function must yield the same points in the same order, step 0 included.
            const int dx = to.x - from.x, dy = to.y - from.y, steps = int(std::sqrt(dx * dx + dy * dy)) * 4 / size;
            std::vector<BrushPoint> expected, actual;
            for (int step = 0; step < steps; ++step) {
                const BrushPoint point{from.x + dx * step / steps, from.y + dy * step / steps};
                if (point.x >= 0 && point.x < 90 && point.y >= 0 && point.y < 60) expected.push_back(point);
            }
            layered::forEachPointOfGap(from, to, size, true, 90, 60,
                                       [&](BrushPoint point) { actual.push_back(point); });
            // Guards the cases themselves: a line that missed the picture would make the
            // comparison pass with two empty lists.
            EXPECT_FALSE(expected.empty());
            EXPECT_TRUE(actual == expected) << size << " from " << from.x;
        }
    }
}

TEST_F(Paint, RefusesBadArgumentsAndLeavesOtherFormatsAlone) {
    EXPECT_EQ(call(ZVE_EFFECT_Golden, ZVE_PAINT_RENDER, {}), ZVE_ERR_INVALID);
    EXPECT_EQ(call(kStyles[0], 3, {}), ZVE_ERR_INVALID);
    std::vector<MBitmap> bad(5, canvas.bitmap());
    --bad[0].width;
    --bad[1].height;
    bad[2].format = MPF_RGBA32;
    bad[3].plane[0] = nullptr;
    // One byte less than a row of 90 four-byte pixels needs.
    bad[4].pitch[0] = 4 * 90 - 1;
    const Picture yuv = testPicture(MPF_NV21, 20, 20), untouched = yuv;
    // Formats that are not painted are not read either: a missing plane passes.
    MBitmap grey = {MPF_GREY8, 20, 20}, noPlane = yuv.bitmap();
    noPlane.plane[0] = nullptr;
    for (const uint32_t mode : {ZVE_PAINT_RENDER, ZVE_PAINT_STROKE, ZVE_PAINT_STROKE}) {
        for (const MBitmap& dst : bad) {
            EXPECT_EQ(ZVEFilterPaint(&source.bitmap(), &dst, kStyles[1], 50, mode, 5, 5, 0, 9, 0), ZVE_ERR_INVALID);
        }
        EXPECT_EQ(ZVEFilterPaint(nullptr, &canvas.bitmap(), kStyles[2], 50, mode, 5, 5, 0, 9, 0), ZVE_ERR_INVALID);
        EXPECT_EQ(ZVEFilterPaint(&untouched.bitmap(), &yuv.bitmap(), kStyles[1], 50, mode, 5, 5, 0, 9, 0), ZVE_OK);
        EXPECT_EQ(ZVEFilterPaint(&untouched.bitmap(), &noPlane, kStyles[1], 50, mode, 5, 5, 0, 9, 0), ZVE_OK);
        EXPECT_EQ(ZVEFilterPaint(&grey, &grey, kStyles[1], 50, mode, 5, 5, 0, 9, 0), ZVE_OK);
    }
    EXPECT_TRUE(sameBytes(yuv, untouched));
}

// A call that reports lack of memory must leave the canvas as it was, and repeating it must lead
// to the picture of an undisturbed run. The canvas starts each run with other bytes than the
// first, so equality also shows that its old contents do not matter.
TEST_F(Paint, ACallThatRanOutOfMemoryCanBeRepeated) {
    for (const EffectId style : kStyles) {
        const auto paint = [&] {
            for (const Stroke& each : {Stroke{0, 0}, Stroke{20, 9}, Stroke{50, 9}}) {
                const Picture before = canvas;
                const ZVEResult result = call(style, ZVE_PAINT_STROKE, each);
                if (result == ZVE_OK) continue;
                EXPECT_EQ(result, ZVE_ERR_NO_MEMORY);
                EXPECT_TRUE(sameBytes(canvas, before));
                stroke(style, each);
            }
            release(kStyles[1]);
        };
        paint();
        const Picture expected = canvas;
        failEachAllocation([&](const AllocationWatch&) {
            canvas.fillBytes(0);
            paint();
            EXPECT_TRUE(sameBytes(canvas, expected));
        });
    }
}

class RevealSteps : public Paint {
protected:
    // Each step builds a fresh instance that dies with the call, so the sequence cannot be kept in
    // it.
    ZVEResult step(const FilterParamBlock& params, const MRect& rect = {0, 0, 90, 60}) {
        return callFilter(ColorReveal_RGB, EffectInstance(ZVE_EFFECT_ColorReveal, params, source), rect, canvas,
                          source);
    }
};

TEST_F(RevealSteps, KeepTheirSequenceFromInstanceToInstance) {
    const AllocationWatch watch;
    {
        FilterParamBlock brush{.x = 4, .y = 50, .size = 21, .intensity = 150, .variant = ZVE_REVEAL_BRUSH};
        PlainPainting patches(ZVE_EFFECT_ColorReveal, source), brushed(ZVE_EFFECT_ColorReveal, source);
        brushed.stamp(4, 50, 21);
        EXPECT_EQ(step(brush), ZVE_ERR_NO_SEQUENCE);

        ASSERT_EQ(step({.intensity = 30, .variant = ZVE_REVEAL_START}, {0, 0, 10, 10}), ZVE_OK);
        // The sequence was started on a 10 by 10 area, and a brush step over another size is
        // refused.
        EXPECT_EQ(step(brush), ZVE_ERR_INVALID);
        ASSERT_EQ(step({.intensity = 100, .variant = ZVE_REVEAL_START}), ZVE_OK);
        EXPECT_TRUE(patches.isShownBy(canvas, 100, true));
        // Intensity 150 is limited to the 100 of the start, so it does not count as a change and
        // the stamp is drawn at once.
        ASSERT_EQ(step(brush), ZVE_OK);
        EXPECT_TRUE(brushed.isShownBy(canvas, 100, true));

        // A new intensity draws the patches anew, and only the next call stamps.
        brush.intensity = 60;
        ASSERT_EQ(step(brush), ZVE_OK);
        EXPECT_TRUE(patches.isShownBy(canvas, 60, true));
        ASSERT_EQ(step({.intensity = 20, .variant = ZVE_REVEAL_RENDER}), ZVE_OK);
        EXPECT_TRUE(patches.isShownBy(canvas, 20, true));
        ASSERT_EQ(step(brush), ZVE_OK);
        // Only the stamped pixel is compared, because the rest of the canvas was last drawn at 20
        // percent. The render in between did not count as a new intensity for the brush, which
        // stamps at 60 straight away.
        EXPECT_EQ(pixelAt(canvas, 4, 50), patches.colourAt(4, 50, 60));

        EXPECT_EQ(step({.variant = 4}), ZVE_ERR_INVALID);
        EXPECT_EQ(step({.variant = ZVE_REVEAL_END}), ZVE_OK);
        EXPECT_EQ(step(brush), ZVE_ERR_NO_SEQUENCE);
    }
    // Checked after the inner block so that the models and their textures are gone; what remained
    // would belong to the ended sequence.
    EXPECT_EQ(watch.liveBlocks(), 0u);
}

}  // namespace
}  // namespace ozve::test
