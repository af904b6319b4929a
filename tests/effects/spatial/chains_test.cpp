/*
 * Runs chains of three effects, a contrast table followed by two of the basic effects, and
 * compares them byte for byte with the same effects rendered one after another. That plain result
 * is the reference for two runs of one instance: a whole render, then a series of bands. The bands
 * must go from top to bottom, since each call continues where the previous one ended.
 */
#include <ozve/effects/point.h>

#include "tests/effects/spatial/plain.h"

namespace ozve::test {
namespace {

const EffectInstance::Entry kBasicEffects[] = {
    {ZVE_EFFECT_Sharpen, SharpenParams{30}},
    {ZVE_EFFECT_Blur, BlurParams{3}},
    {ZVE_EFFECT_Despeckle},
    {ZVE_EFFECT_Emboss, EmbossParams{5, 0}},
    {ZVE_EFFECT_Sketch, SketchParams{20, 0}},
    {ZVE_EFFECT_OilPaint, OilPaintParams{4}},
    {ZVE_EFFECT_Warping, WarpingParams{0, 90}},
    {ZVE_EFFECT_Mirror},
    {ZVE_EFFECT_Cartoon_Outline, CartoonParams{3, 0}},
    {ZVE_EFFECT_Focus, FocusParams{20, 10, 30}},
    {ZVE_EFFECT_Cartoon, CartoonParams{9, 0}},
    {ZVE_EFFECT_Mosaic, MosaicParams{7}},
    {ZVE_EFFECT_Straighten, StraightenParams{130, 1}},
};

// A chain hands a step a few rows at a time, out of a ring that holds no more than its margins.
TEST(Chains, EqualTheirEffectsRunInTurn) {
    constexpr int kWidth = 23, kHeight = 90;
    const EffectInstance::Entry contrast{ZVE_EFFECT_BrightnessContrastLut, BrightnessContrastLutParams{10, 40}};
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32, MPF_RGB565}) {
        for (size_t i = 0; i < std::size(kBasicEffects); ++i) {
            SCOPED_TRACE(testing::Message() << std::hex << kBasicEffects[i].id << " in format " << format);
            // Thirteen effects and a step of five pair each one with a different partner, so in
            // every format each is once second and once last.
            const std::vector chain{contrast, kBasicEffects[i], kBasicEffects[(i + 5) % std::size(kBasicEffects)]};
            const Picture source = testPicture(format, kWidth, kHeight);
            Picture expected = source;
            for (const auto& entry : chain) {
                expected = renderedBuiltIn(entry.id, entry.params, expected);
            }
            const EffectInstance instance(chain, source);
            ASSERT_EQ(instance.created(), ZVE_OK);
            EXPECT_TRUE(sameBytes(rendered(builtIn(instance), source), expected));

            Picture banded = blankPicture(format, kWidth, kHeight);
            int top = 0, done = 0;
            for (const int bottom : {1, 18, 60, 89, kHeight}) {
                // `top` follows the rows handed in, while `done` is read back from `band` after
                // the call, so the two can part if a call finishes fewer rows. The first and last
                // bands are a single row.
                MRect band{0, std::exchange(top, bottom), kWidth, bottom};
                ASSERT_EQ(instance.process(banded, source, band, {0, done}), ZVE_OK);
                done = band.bottom;
            }
            EXPECT_TRUE(sameBytes(banded, expected));
        }
    }
}

}  // namespace
}  // namespace ozve::test
