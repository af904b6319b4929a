/*
 * Pins the output of the fixed looks, which take no parameters. Some of them depend on where a
 * pixel lies, so a case names a place as well as a colour, and lookAt renders just that pixel in
 * place. NewLomo also adds grain that advances with each pixel drawn, which is why lookAt makes a
 * new instance every time and why a separate test follows the grain across two calls.
 */
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

struct Case {
    Rgb source;
    int x, y;
    Rgb expected;
};

// One pixel of a 640 x 480 picture, as the first that a fresh instance sees.
Rgb lookAt(EffectId id, const Case& at) {
    // Shared by all cases to save making it anew. What earlier cases left behind does no harm, as
    // the pixel is set again before it is rendered.
    static Picture picture = blankPicture(MPF_RGB24, 640, 480);
    picture.set(at.x, at.y, {at.source.r, at.source.g, at.source.b});
    MRect rect{at.x, at.y, at.x + 1, at.y + 1};
    EXPECT_EQ(EffectInstance(id, {}, picture).render(picture, picture, rect), ZVE_OK);
    return pixelAt(picture, at.x, at.y);
}

void expectCases(EffectId id, std::initializer_list<Case> cases, int grain = 0) {
    for (const Case& at : cases) {
        // Expected colours are written without grain, which is added here and clipped. For grey 64
        // under NewLomo, {0, 10, 46} less 42 becomes {0, 0, 4}.
        EXPECT_EQ(lookAt(id, at), clampBytes(at.expected + grey(grain))) << "from " << at.source;
    }
}

TEST(SoftLight, KnownValues) {
    // The same grey 128 gives three different colours at the centre and at two corners.
    expectCases(ZVE_EFFECT_SoftLight, {{grey(128), 320, 240, {217, 223, 191}},
                                       {grey(255), 320, 240, {241, 251, 250}},
                                       {grey(0), 320, 240, {145, 141, 124}},
                                       {grey(128), 0, 479, {210, 176, 101}},
                                       {grey(128), 639, 0, {227, 242, 232}}});
}

TEST(Fresh, KnownValues) {
    expectCases(ZVE_EFFECT_Fresh, {{grey(0), 0, 0, grey(0)},
                                   {grey(128), 0, 0, {209, 214, 209}},
                                   {grey(255), 0, 0, {228, 230, 230}},
                                   {{255, 0, 0}, 0, 0, {199, 70, 72}},
                                   {{0, 255, 0}, 0, 0, {131, 226, 131}},
                                   {{0, 0, 255}, 0, 0, {90, 66, 171}},
                                   {{200, 150, 100}, 0, 0, {228, 225, 196}},
                                   {{60, 40, 30}, 0, 0, {75, 30, 22}}});
}

TEST(NordicMonochrome, KnownValues) {
    // The result is tinted rather than grey, and darker at the corner. Pure red lands within one
    // level of what grey 128 gives.
    expectCases(ZVE_EFFECT_NordicMonochrome, {{grey(128), 320, 240, {114, 122, 126}},
                                              {grey(255), 320, 240, grey(252)},
                                              {grey(0), 320, 240, {4, 19, 40}},
                                              {{255, 0, 0}, 320, 240, {113, 122, 125}},
                                              {grey(128), 0, 0, {19, 31, 42}},
                                              {grey(255), 0, 0, {100, 112, 128}}});
}

TEST(NewLomo, KnownValues) {
    // The grain of the first pixel that an instance draws.
    constexpr int kFirstGrain = -42;
    expectCases(ZVE_EFFECT_NewLomo,
                {{grey(128), 320, 240, {83, 122, 132}},
                 {grey(255), 320, 240, {252, 252, 254}},
                 {grey(64), 320, 240, {0, 10, 46}},
                 {{255, 0, 0}, 320, 240, {253, 21, 0}},
                 {{200, 150, 100}, 320, 240, {241, 164, 108}}},
                kFirstGrain);
}

TEST(NewLomo, TheGrainRunsOnFromCallToCall) {
    Picture picture = flatPicture(MPF_RGB24, 640, 480, grey(128));
    picture.set(0, 0, {255, 255, 255});
    const EffectInstance instance(ZVE_EFFECT_NewLomo, {}, picture);
    MRect middle{320, 240, 324, 241}, corner{0, 0, 1, 1};
    ASSERT_EQ(instance.render(picture, picture, middle), ZVE_OK);
    // Must follow the call for the middle, whose four pixels use up the first four grains. The
    // corner then gets the fifth, 34, on top of the 25 that white is darkened to there. A grain
    // that started again would give 25 - 42, clipped to 0.
    ASSERT_EQ(instance.render(picture, picture, corner), ZVE_OK);
    int x = middle.left;
    for (const int grain : {-42, -30, 4, 50}) {
        EXPECT_EQ(pixelAt(picture, x++, 240).g, 122 + grain);
    }
    EXPECT_EQ(pixelAt(picture, 0, 0), grey(25 + 34));
}

}  // namespace
}  // namespace ozve::test
