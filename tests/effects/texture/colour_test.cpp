// What the looks make of single colours, under flat textures.
#include "effects/core/vocabulary/context.h"
#include "effects/setup/tables/spline.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using presets::kFullIntensity;

// Gives what a look makes of one colour. Each texture of the instance is filled with the same
// texel, so scaling, cropping and mirroring cannot matter, and the pixel is read near the middle,
// away from the edges. The filling has to come after the instance is created, since it owns the
// textures, and before the rendering. A look without textures skips the loop and ignores the
// texel.
Rgb under(Texel texel, EffectId id, Rgb colour, FilterParamBlock params = kFullIntensity) {
    const Picture source = flatPicture(MPF_RGB24, 32, 32, colour);
    const EffectInstance instance(id, params, source);
    for (int slot = 0; slot < instance.handle()[0]->resources.count(); ++slot) {
        fillTexture(instance, slot, texel);
    }
    return pixelAt(rendered(instance, source), 16, 16);
}

TEST(TextureLooks, WorkedValues) {
    // A case without a texel gets an opaque black one. Filter1965 has one with red alone to pin
    // the channel order: on black it gives {38, 15, 143}, the red and green of the black texel
    // with the blue of the white one. The three greys of Glitch02 pin its halving: 101 becomes 50
    // + 50 = 100, and (100 * 84 + 101 * 16) / 100 is still 100, while the even 100 loses nothing.
    const struct {
        EffectId id;
        Rgb in, out;
        Rgb texel = {};
    } cases[] = {
        {ZVE_EFFECT_BlueGel_A, grey(0), {46, 22, 70}},
        {ZVE_EFFECT_BlueGel_A, grey(255), grey(255)},
        {ZVE_EFFECT_YellowGel, grey(0), grey(0)},
        {ZVE_EFFECT_YellowGel, grey(255), {255, 255, 249}},
        {ZVE_EFFECT_RedGelB, {0, 255, 0}, {0, 255, 0}, {250, 3, 128}},
        {ZVE_EFFECT_GeometricVertical, grey(0), grey(0), {20, 150, 230}},
        {ZVE_EFFECT_Glitch01, grey(0), grey(0)},
        {ZVE_EFFECT_Glitch02, grey(255), grey(254)},
        {ZVE_EFFECT_Glitch02, grey(100), grey(100)},
        {ZVE_EFFECT_Glitch02, grey(101), grey(100)},
        {ZVE_EFFECT_Colors, grey(0), {10, 0, 63}},
        {ZVE_EFFECT_Colors, grey(255), {233, 231, 220}},
        {ZVE_EFFECT_Colors, {200, 100, 100}, {212, 74, 112}},
        {ZVE_EFFECT_F2Vscocam, grey(0), {33, 34, 31}},
        {ZVE_EFFECT_F2Vscocam, grey(255), {230, 229, 230}},
        {ZVE_EFFECT_F2Vscocam, grey(128), {130, 148, 146}},
        {ZVE_EFFECT_F2Vscocam, {200, 60, 40}, {208, 63, 56}},
        {ZVE_EFFECT_F2Vscocam, {40, 160, 200}, {48, 157, 175}},
        {ZVE_EFFECT_N1Vscocam, grey(0), {2, 2, 4}},
        {ZVE_EFFECT_N1Vscocam, grey(255), {255, 255, 253}},
        {ZVE_EFFECT_N1Vscocam, grey(128), {175, 181, 182}},
        {ZVE_EFFECT_N1Vscocam, {200, 60, 40}, {207, 54, 33}},
        {ZVE_EFFECT_N1Vscocam, {40, 160, 200}, {78, 193, 208}},
        {ZVE_EFFECT_Filter1965, grey(0), {38, 15, 25}},
        {ZVE_EFFECT_Filter1965, grey(255), {218, 200, 187}},
        {ZVE_EFFECT_Filter1965, grey(128), {118, 106, 100}},
        {ZVE_EFFECT_Filter1965, grey(0), {149, 138, 143}, grey(255)},
        {ZVE_EFFECT_Filter1965, grey(255), {235, 226, 220}, grey(255)},
        {ZVE_EFFECT_Filter1965, grey(128), {187, 181, 178}, grey(255)},
        {ZVE_EFFECT_Filter1965, grey(0), {38, 15, 143}, {255, 0, 0}},
        {ZVE_EFFECT_Filter1965, {200, 60, 40}, {162, 47, 153}, {255, 0, 0}},
        {ZVE_EFFECT_Momento, grey(0), grey(0)},
        {ZVE_EFFECT_Momento, grey(255), grey(255)},
        {ZVE_EFFECT_Momento, grey(128), {213, 199, 205}},
        {ZVE_EFFECT_Momento, {200, 60, 40}, {246, 73, 63}},
        {ZVE_EFFECT_Momento, {40, 160, 200}, {78, 225, 243}},
        {ZVE_EFFECT_IzaKaya, grey(0), {63, 11, 0}},
        {ZVE_EFFECT_IzaKaya, grey(255), {255, 247, 247}},
        {ZVE_EFFECT_IzaKaya, grey(128), {203, 195, 156}},
    };
    for (const auto& [id, in, out, texel] : cases) {
        // The texel has full alpha here; partly clear texels are left to the next test.
        EXPECT_EQ(under({texel, 255}, id, in), out) << std::hex << id << std::dec << " on " << in;
    }
}

// Worked through each recipe step by step, with nothing folded, outside this code.
TEST(TextureLooks, ARedABlueAHighlightAndAShadow) {
    // Three different channels and an alpha that is neither 0 nor 255 make a swapped channel or an
    // ignored alpha show in the results.
    constexpr Texel kAmber{{200, 90, 40}, 160};
    // The order is that of the results in each row below: the red, the blue, the highlight, the
    // shadow. A new colour needs a new column in every row.
    constexpr Rgb kColours[] = {{200, 60, 40}, {40, 120, 200}, {235, 220, 180}, {30, 70, 45}};
    const struct {
        EffectId id;
        Rgb out[4];
    } cases[] = {
        {ZVE_EFFECT_A02, {{213, 98, 45}, {77, 148, 203}, {240, 227, 191}, {42, 94, 62}}},
        {ZVE_EFFECT_A16, {{194, 37, 17}, {30, 89, 176}, {235, 213, 146}, {24, 50, 19}}},
        {ZVE_EFFECT_BWSepia, {{143, 121, 106}, {143, 121, 106}, {245, 238, 232}, {44, 32, 25}}},
        {ZVE_EFFECT_BlueGel_A, {{91, 133, 160}, {86, 125, 157}, {255, 255, 255}, {54, 36, 89}}},
        {ZVE_EFFECT_C02, {{199, 70, 62}, {37, 123, 201}, {226, 219, 184}, {16, 64, 71}}},
        {ZVE_EFFECT_Filter02, {{244, 62, 41}, {57, 121, 226}, {251, 223, 136}, {89, 92, 66}}},
        {ZVE_EFFECT_GlamourLife, {{220, 61, 65}, {49, 132, 147}, {229, 201, 121}, {46, 86, 87}}},
        {ZVE_EFFECT_Glitch01, {{148, 74, 87}, {64, 110, 178}, {230, 215, 205}, {41, 57, 63}}},
        {ZVE_EFFECT_Glitch02, {{183, 70, 55}, {55, 120, 183}, {230, 217, 181}, {25, 73, 42}}},
        {ZVE_EFFECT_LensFlare_44, {{194, 110, 127}, {86, 151, 211}, {238, 235, 231}, {48, 82, 94}}},
        {ZVE_EFFECT_Polarized, {{173, 29, 7}, {2, 68, 194}, {218, 198, 142}, {0, 34, 8}}},
        {ZVE_EFFECT_PurpleOverlay, {{227, 157, 113}, {159, 64, 46}, {244, 202, 181}, {127, 53, 34}}},
        {ZVE_EFFECT_RedGelA, {{234, 118, 59}, {233, 163, 146}, {243, 216, 133}, {218, 118, 59}}},
        {ZVE_EFFECT_RedGelB, {{213, 46, 25}, {43, 98, 184}, {239, 216, 157}, {31, 54, 27}}},
        {ZVE_EFFECT_SepiaBrown, {{149, 95, 39}, {145, 89, 37}, {236, 218, 168}, {84, 37, 5}}},
        {ZVE_EFFECT_Sepia_Yellow, {{196, 71, 43}, {82, 115, 104}, {222, 212, 110}, {60, 56, 24}}},
        {ZVE_EFFECT_Test02, {{201, 94, 80}, {53, 149, 202}, {225, 220, 199}, {20, 65, 63}}},
        {ZVE_EFFECT_W02, {{223, 81, 42}, {61, 151, 219}, {239, 231, 204}, {41, 96, 46}}},
        {ZVE_EFFECT_W03, {{204, 91, 72}, {99, 145, 184}, {246, 236, 206}, {79, 87, 63}}},
        {ZVE_EFFECT_WarmOverlay, {{233, 146, 31}, {233, 142, 30}, {251, 230, 200}, {200, 62, 7}}},
        {ZVE_EFFECT_XProIIInstagram, {{198, 7, 12}, {11, 54, 104}, {225, 191, 75}, {2, 12, 11}}},
        {ZVE_EFFECT_YellowGel, {{143, 134, 0}, {137, 128, 0}, {241, 231, 76}, {52, 48, 0}}},
    };
    for (const auto& [id, out] : cases) {
        for (int i = 0; i < 4; ++i) {
            // The same amber goes into every slot of a look, so a mix-up between two of its
            // textures would not show here.
            EXPECT_EQ(under(kAmber, id, kColours[i]), out[i]) << std::hex << id << std::dec << " on " << kColours[i];
        }
    }
}

TEST(TextureLooks, SepiaGivesUpItsTintAtBothEnds) {
    // The look ends with this curve. The table below holds the colours before it, so that the tint
    // can be read off directly, and the curve is applied to them in the comparison.
    const Lut curve = spline({{0, 0}, {86, 74}, {187, 225}, {255, 255}});
    // The tint adds 10 to red and takes 3 from green and 12 from blue, so 128 becomes {138, 125,
    // 116}. Levels 12 and 245 are the last where this fits, with blue at 0 and red at 255. Past
    // them other values hold: 246 has a lower green than 245, black stays black, and white loses
    // only 2 and 4.
    const std::pair<int, Rgb> cases[] = {{0, {0, 0, 0}},         {12, {22, 9, 0}},       {128, {138, 125, 116}},
                                         {245, {255, 242, 233}}, {246, {255, 241, 231}}, {255, {255, 253, 251}}};
    for (const auto& [level, tinted] : cases) {
        // Empty parameters do not turn this look off, which is why it is missing from the list in
        // the next test.
        EXPECT_EQ(effectOn(ZVE_EFFECT_BWSepia, {}, grey(level)), curve(tinted)) << level;
    }
}

TEST(TextureLooks, NoIntensityGivesTheSource) {
    const Picture source = testPicture(MPF_RGB24, 40, 9);
    // The textures are not painted here, so whatever they hold must have no effect at intensity 0.
    // The overlays do not belong in this list, because their toning stays when their light is
    // gone.
    for (const EffectId id :
         {ZVE_EFFECT_A02, ZVE_EFFECT_A16, ZVE_EFFECT_BlueGel_A, ZVE_EFFECT_F2Vscocam, ZVE_EFFECT_Filter02,
          ZVE_EFFECT_Filter1965, ZVE_EFFECT_LensFlare_44, ZVE_EFFECT_N1Vscocam, ZVE_EFFECT_Polarized,
          ZVE_EFFECT_RedGelA, ZVE_EFFECT_RedGelB, ZVE_EFFECT_SepiaBrown, ZVE_EFFECT_Sepia_Yellow, ZVE_EFFECT_Test02,
          ZVE_EFFECT_XProIIInstagram, ZVE_EFFECT_YellowGel}) {
        EXPECT_TRUE(samePixels(rendered(id, FilterParamBlock{}, source), source)) << std::hex << id;
    }
}

TEST(Overlays, TheIntensityIsTheLightsAloneAndStopsAtAHundred) {
    // Both texels have the same colour and differ in alpha alone, so a light that ignored its
    // alpha would show.
    constexpr Texel kLight{grey(200), 255}, kClear{grey(200), 0};
    constexpr Rgb kColour{40, 120, 200};
    // An intensity of 180 must be limited before it is used as a weight, or the light would be
    // laid on more than fully.
    EXPECT_EQ(under(kLight, ZVE_EFFECT_WarmOverlay, kColour, {.intensity = 180}),
              under(kLight, ZVE_EFFECT_WarmOverlay, kColour));

    // Toned, grey 128 is (79, 40, 46); the mixer makes that (78, 37, 45).
    const Rgb unlit = spline({{0, 22}, {255, 255}})(Rgb{78, 37, 45});
    // The light can be missing in two ways, through a clear texel or through an intensity of 0
    // under an opaque one. Both must leave the same toned colour, not the source. The curve then
    // lifts the dark end, as 0 becomes 22.
    EXPECT_EQ(under(kClear, ZVE_EFFECT_PurpleOverlay, grey(128)), unlit);
    EXPECT_EQ(under({grey(128), 255}, ZVE_EFFECT_PurpleOverlay, grey(128), {.intensity = 0}), unlit);
}

}  // namespace
}  // namespace ozve::test
