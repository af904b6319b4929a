// The fish-eyes and the kaleidoscope.
#include <ozve/effects/multiformat.h>

#include <cmath>

#include "effects/core/vocabulary/context.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using Position = std::pair<int, int>;

// Each pixel says where it is.
Picture coordinates(int width, int height) {
    Picture picture(MPF_BGR24, width, height);
    // Red and green hold the low bytes of x and y, and blue holds the bits above, x in its upper
    // half and y in its lower: (600, 100) becomes (88, 100, 32). This works up to 4095 in each
    // direction.
    picture.paint([](int x, int y) { return Picture::Samples{x & 255, y & 255, x >> 8 << 4 | y >> 8}; });
    return picture;
}

// Undoes the code of coordinates, so it needs an effect that moves whole pixels; blended ones
// would decode to a false place.
Position originOf(const Picture& picture, int x, int y) {
    const Rgb code = pixelAt(picture, x, y);
    return {code.b >> 4 << 8 | code.r, (code.b & 15) << 8 | code.g};
}

TEST(FishEye, MovesPixelsTowardsTheMiddle) {
    const Picture source = coordinates(640, 480);
    const auto bent = [&](uint32_t strength) { return rendered(ZVE_EFFECT_FishEye, FishEyeParams{strength}, source); };
    const Picture full = bent(100);
    EXPECT_EQ(originOf(full, 320, 240), Position(320, 240));
    // The offset (280, -140) from the middle shrinks to (225, -113), so the picture is enlarged
    // there.
    EXPECT_EQ(originOf(full, 600, 100), Position(545, 127));
    EXPECT_EQ(originOf(full, 0, 0), Position(0, 0));
    EXPECT_EQ(originOf(full, 639, 479), Position(637, 477));
    EXPECT_TRUE(sameBytes(bent(0), source));
    // Strength 150 is the limit: 149 still gives another picture, and 300 gives the same bytes as
    // 150.
    EXPECT_FALSE(sameBytes(bent(149), bent(150)));
    EXPECT_TRUE(sameBytes(bent(300), bent(150)));
}

TEST(FishEye, AsksForAllThatItReadsInASmallPicture) {
    for (int side = 2; side < 26; ++side) {
        const Picture source = coordinates(side, side);
        const EffectInstance instance(ZVE_EFFECT_FishEye, FishEyeParams{150}, source);
        const Picture result = rendered(instance, source);
        for (int i = 0; i < side * side; ++i) {
            // No pixel may come from further up or down than marginRows, or the effect would read
            // rows that it did not ask for.
            ASSERT_LE(std::abs(originOf(result, i % side, i / side).second - i / side),
                      instance.handle()[0]->window.marginRows)
                << side;
        }
    }
}

TEST(FishEye, WidensAnOutputNearAnEdgeToThatEdge) {
    const Picture source = testPicture(MPF_RGB24, 64, 64);
    const EffectInstance instance(ZVE_EFFECT_FishEye, FishEyeParams{100}, source);
    for (const auto& [asked, widened] :
         {std::pair{MRect{8, 8, 16, 16}, MRect{0, 0, 16, 16}}, {MRect{16, 16, 24, 24}, MRect{16, 16, 24, 24}}}) {
        // ZVECalcRect changes output in place, so it gets a copy. The rectangle 8 pixels from the
        // left and top edges grows to both; the one 16 away stays.
        MRect output = asked, needed{};
        ASSERT_EQ(ZVECalcRect(instance.handle(), &output, &needed), ZVE_OK);
        EXPECT_EQ(output, widened) << asked;
    }
}

TEST(FishEyeMagnifier, EnlargesInsideItsCircle) {
    const Picture source = coordinates(64, 50);
    const auto under = [&](int radius) {
        return rendered(ZVE_EFFECT_FishEyeMagnifier, FishEyeMagnifierParams{30, 25, radius}, source);
    };
    const Picture result = under(20);
    // Ten pixels right of the centre the source is 6 away, but at 19, near the rim, it is 17 away:
    // the enlargement fades out towards the circle.
    EXPECT_EQ(originOf(result, 40, 25), Position(36, 25));
    EXPECT_EQ(originOf(result, 20, 25), Position(23, 25));
    EXPECT_EQ(originOf(result, 49, 25), Position(47, 25));
    // This pixel is offset by (12, 16), exactly 20 from the centre, and already stays put.
    EXPECT_EQ(originOf(result, 42, 41), Position(42, 41));
    EXPECT_TRUE(sameBytes(under(1), source));
    // Squares of these radii do not fit 32 bits. Under so wide a lens the offset (30, -20) is
    // halved to (15, -10).
    for (const int radius : {65536, INT32_MAX}) {
        EXPECT_EQ(originOf(under(radius), 60, 5), Position(45, 15));
    }
}

TEST(FishEyes, MoveChromaWithTheFirstPixelOfItsBlock) {
    const std::pair<EffectId, ParamBlock> lenses[] = {{ZVE_EFFECT_FishEye, FishEyeParams{80}},
                                                      {ZVE_EFFECT_FishEyeMagnifier, FishEyeMagnifierParams{20, 9, 13}}};
    for (const auto& [id, params] : lenses) {
        // The coordinates run through the same lens tell where each pixel comes from, which serves
        // as the map for both YUV formats.
        const Picture map = rendered(id, params, coordinates(41, 27));
        for (const MPixelFormat format : {MPF_NV21, MPF_I420}) {
            const Picture source = testPicture(format, 41, 27), result = rendered(id, params, source);
            const auto moved = [&](int x, int y) {
                return pixelAt(source, originOf(map, x, y).first, originOf(map, x, y).second);
            };
            for (int i = 0; i < 41 * 27; ++i) {
                const int x = i % 41, y = i / 41;
                // Luma moves with each pixel, chroma with the top left pixel of its 2 by 2 block.
                // The odd size leaves cut blocks at the right and bottom.
                const Rgb first = moved(x & ~1, y & ~1);
                ASSERT_EQ(pixelAt(result, x, y), (Rgb{moved(x, y).r, first.g, first.b})) << x << ", " << y;
            }
        }
    }
}

struct Reflection {
    double x, y;
    int mirrors;
    double clearance;  // from the nearest of them
};

// Reflects a pixel in the triangle's edges until it lies inside.
Reflection reflectedInto(const KaleidoScopeParams& triangle, double x, double y) {
    // Each turn mirrors the point in the edge it lies furthest outside. With angle 0, radius 40
    // and centre (110, 70), the left edge is at x = 90: (80, 70) is 10 outside, lands on (100,
    // 70), and returns with one mirror and a clearance of 10.
    for (int mirrors = 0;; ++mirrors) {
        double worst = -1e9, normalX = 0, normalY = 0;
        for (int edge = 0; edge < 3; ++edge) {
            // The normals point 60, 180 and 300 degrees on from the angle. The edges of an
            // equilateral triangle lie at half the distance of its corners, hence radius / 2
            // below.
            const double angle = (triangle.angle + 60 + 120 * edge) * std::numbers::pi / 180;
            const double outside = (x - triangle.centreX) * std::cos(angle) + (y - triangle.centreY) * std::sin(angle) -
                                   triangle.radius / 2.0;
            if (outside > worst)
                std::tie(worst, normalX, normalY) = std::tuple(outside, std::cos(angle), std::sin(angle));
        }
        // The small tolerance keeps rounding from mirroring a point on an edge again and again.
        if (worst < 1e-6) return {x, y, mirrors, -worst};
        x -= 2 * worst * normalX;
        y -= 2 * worst * normalY;
    }
}

TEST(KaleidoScope, MirrorsItsTriangleAndDarkensByMode) {
    Picture source(MPF_BGR24, 200, 160);
    // Red and green give the position, which fits a byte at this size, and the constant blue shows
    // only the darkening.
    source.paint([](int x, int y) { return Picture::Samples{x, y, 128}; });
    const Picture flatYuv = flatPicture(MPF_NV21, 200, 160, {128, 90, 30});
    for (const int angle : {0, 47, -1}) {
        KaleidoScopeParams params{angle, 40, 0, 110, 70};
        const Picture plain = rendered(ZVE_EFFECT_KaleidoScope, params, source);
        // Mode 1 darkens tiles reached by an odd number of mirrors, from 128 to 117. Mode 2
        // darkens what lies outside the triangle itself to 97, and on YUV leaves chroma alone.
        params.mode = 1;
        const Picture alternate = rendered(ZVE_EFFECT_KaleidoScope, params, source);
        params.mode = 2;
        const Picture spotlit = rendered(ZVE_EFFECT_KaleidoScope, params, flatYuv);
        for (int i = 0; i < 200 * 160; i += 7) {
            const int x = i % 200, y = i / 200;
            SCOPED_TRACE(testing::Message() << angle << " degrees at " << x << ", " << y);
            const Reflection expected = reflectedInto(params, x, y);
            ASSERT_NEAR(pixelAt(plain, x, y).r, expected.x, 4);
            ASSERT_NEAR(pixelAt(plain, x, y).g, expected.y, 4);
            // Near a mirror, rounding may put the pixel in the neighbouring tile, which can have
            // another brightness.
            if (expected.clearance < 4) continue;
            ASSERT_EQ(pixelAt(alternate, x, y).b, expected.mirrors % 2 ? 117 : 128);
            ASSERT_EQ(pixelAt(spotlit, x, y), (Rgb{expected.mirrors ? 97 : 128, 90, 30}));
        }
    }
}

TEST(KaleidoScope, ShowsNothingButThePicture) {
    // The smallest tiles, and triangles that touch each edge.
    const KaleidoScopeParams kTriangles[] = {{0, -3, 0, 20, 20},   {0, 2, 0, 20, 20},   {0, 20, 0, 10, 20},
                                             {60, 20, 0, 289, 20}, {90, 20, 0, 50, 10}, {30, 20, 0, 50, 29}};
    for (const MPixelFormat format : {MPF_RGB24, MPF_I420}) {
        const Picture flat = flatPicture(format, 300, 40, {200, 100, 150});
        // Marked pixels rise from 200 to 255 in red, or in luma on I420, so 200 is the lowest
        // level in the picture and anything darker would come from elsewhere.
        Picture stripes = flat;
        for (int i = 0; i < 300 * 40; i += 7) {
            stripes.set(i % 300, i / 300, {255, 100, 150});
        }
        // The triangle at 60 degrees, for example, has an edge 10 to the right of 289, which is
        // column 299, the last one.
        for (const KaleidoScopeParams& triangle : kTriangles) {
            EXPECT_TRUE(samePixels(rendered(ZVE_EFFECT_KaleidoScope, triangle, flat), flat)) << triangle.angle;
            const Picture result = rendered(ZVE_EFFECT_KaleidoScope, triangle, stripes);
            for (int i = 0; i < 300 * 40; ++i) {
                ASSERT_GE(pixelAt(result, i % 300, i / 300).r, 200) << triangle.angle;
            }
        }
    }
}

TEST(KaleidoScope, RunsOnlyOverTheWholePicture) {
    const Picture source = testPicture(MPF_RGB24, 20, 20);
    const EffectInstance instance(ZVE_EFFECT_KaleidoScope, KaleidoScopeParams{0, 5, 0, 10, 10}, source);
    // The row pointers are null: the band lacks one of the 20 rows and must be refused before any
    // row is read.
    uint8_t* noRows[20] = {};
    const PlaneRows rows{{noRows}};
    const MRect band{0, 0, 20, 19};
    EXPECT_EQ(KaleidoScope_RGB24(instance.handle()[0], &band, &rows, &rows), ZVE_ERR_UNSUPPORTED);
}

}  // namespace
}  // namespace ozve::test
