#include "resources/painter/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/checksums.h"

namespace ozve::painter {
namespace {

TEST(Scene, FillsAnySize) {
    for (auto [width, height] : {std::pair{1, 1}, {1, 40}, {90, 1}, {2, 3}, {17, 31}, {33, 16}}) {
        for (int samples : {1, 2}) {
            EXPECT_EQ(paintScene(width, height, samples).size(), size_t(width) * height * 3);
        }
    }
}

// The tests of effects count on it to reach their tables' far ends and their branches for each hue.
TEST(Scene, HasShadowsHighlightsAndEveryHue) {
    const std::vector<uint8_t> pixels = paintScene(128, 96);
    int darkest = 255;
    int brightest = 0;
    std::set<int> vividSextants;
    for (size_t i = 0; i < pixels.size(); i += 3) {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        const auto [least, most] = std::minmax({r, g, b});
        darkest = std::min(darkest, most);
        brightest = std::max(brightest, least);
        if (most - least > 90) vividSextants.insert((r > g) + 2 * (g > b) + 4 * (b > r));
    }
    EXPECT_LT(darkest, 20);
    EXPECT_GT(brightest, 235);
    EXPECT_EQ(vividSextants.size(), 6u);
}

// As the example paints it. Every target must give the same bytes, or a user comparing the example's output on two of
// them would take the difference for the library's.
TEST(Scene, IsAsRecorded) {
    test::Fnv1a hash;
    hash.add(paintScene(960, 640, 2));
    test::expectAsRecorded("scene", "paintScene(960,640,2)", hash);
}

}  // namespace
}  // namespace ozve::painter
