// What the looks do to colours: worked values, and plain step-by-step references for those that lean on shared stages.
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using presets::kFullIntensity;

// Every colour whose channels are multiples of 15.
Picture colourCube() {
    // Eighteen steps run from 0 to 17 * 15 = 255, so both ends of a channel are included. Red
    // changes every 18 columns, green with each column and blue with each row: 324 * 18 = 5832
    // colours.
    constexpr int kSteps = 18;
    Picture cube = blankPicture(MPF_RGB24, kSteps * kSteps, kSteps);
    cube.paint([](int x, int y) { return Picture::Samples{x / kSteps * 15, x % kSteps * 15, y * 15}; });
    return cube;
}

// Each slot listed in `textures` is filled with one texel, so where a pixel lies no longer matters
// and the look can be compared with a function of colour alone. A look that moves pixels or reads
// their neighbours cannot be checked this way.
void expectOnEveryColour(EffectId id, const ParamBlock& params, const std::vector<Texel>& textures,
                         const std::function<Rgb(Rgb)>& reference) {
    const Picture cube = colourCube();
    const EffectInstance instance(id, params, cube);
    ASSERT_EQ(instance.created(), ZVE_OK);
    for (size_t slot = 0; slot < textures.size(); ++slot) {
        fillTexture(instance, int(slot), textures[slot]);
    }
    Picture expected = cube;
    expected.paint([&](int x, int y) {
        const Rgb pixel = reference(pixelAt(cube, x, y));
        return Picture::Samples{pixel.r, pixel.g, pixel.b};
    });
    EXPECT_TRUE(samePixels(rendered(instance, cube), expected));
}

// Whole-number arithmetic with 1024 as one, truncating at each step. For {218, 36, 36} turned by
// 11: s = 1024 - 169 = 855, f = 187, rising = 69 and low = 35, giving {218, 69, 35}. The low
// channel fell from 36 to 35, so even a turn of 0 can change a colour.
Rgb plainHueTurn(Rgb p, int degrees) {
    const int v = largest(p), n = smallest(p);
    // A grey has no hue, and leaving here keeps both v - n and v from being zero in the divisions
    // below.
    if (v == n) return p;
    const int own = v == p.g   ? (p.b - p.r) * 60 / (v - n) + 120
                    : v == p.b ? (p.r - p.g) * 60 / (v - n) + 240
                               : (p.g - p.b) * 60 / (v - n);
    // `own` can be -60 and `degrees` -359 in these tests. Adding 360 would leave -59 and a
    // negative remainder, so 720 is added.
    const int hue = (own + degrees + 720) % 360;
    const int s = 1024 - n * 1024 / v, sector = hue / 60, f = hue * 1024 / 60 - sector * 1024;
    const int low = v * (1024 - s) >> 10, falling = v * (1048576 - s * f) >> 20;
    const int rising = v * (1048576 - s * (1024 - f)) >> 20;
    const Rgb bySector[] = {{v, rising, low},  {falling, v, low}, {low, v, rising},
                            {low, falling, v}, {rising, low, v},  {v, low, falling}};
    return bySector[sector];
}

Rgb plainSaturation(Rgb p, int threshold, int factor) {
    const int sum = largest(p) + smallest(p);
    // The divisor peaks at 256 for sums of 255 and 256 and falls to 1 for black and 2 for white,
    // so it is not zero. The result stays at 1020 or below.
    const int s = (largest(p) - smallest(p)) * 1024 / (sum / 2 <= 127 ? sum + 1 : 512 - sum);
    // Above the threshold the strength shrinks as s grows, so that the boosted saturation ends
    // near 1024 instead of passing it. For s = 1000 this gives 1047 - 1024 = 23.
    const int f = s <= threshold ? factor : 1048576 / (s + 1) - 1024;
    return clampBytes(p + ((p - grey(sum / 2)) * f >> 10));
}

int edge(int level) { return std::min(level, 255 - level); }
// 255 would divide by zero, so it takes the value of 254, which is 100 * 254 / 1.
int ratio(int level) { return level == 255 ? 25400 : 100 * level / (255 - level); }
// The lower clamp is needed because levels 0 to 2 have a ratio of 0. The upper one is reached at
// level 128, so lighter levels share 1024 / 100 = 10.
int reciprocalOfRatio(int level) { return 1024 / clampTo(ratio(level), 1, 100); }

// What `percent` more ink takes from a level, in a range that weighs `weight`.
int inked(int level, int percent, int weight) {
    // The level's own ratio caps the percentage. For level 85, 40 % and weight 100, the ratio is
    // 50 and its reciprocal 20: 40 * 85 * 100 >> 8 = 1328, and 1328 * 20 >> 10 = 25. From 50 %
    // upwards the answer stays at 32.
    return reciprocalOfRatio(level) * (std::min(ratio(level), percent) * edge(level) * weight >> 8) >> 10;
}

TEST(SoftLightLooks, ColorOverlayGivesItsWorkedValues) {
    const std::pair<Rgb, Rgb> cases[] = {{grey(0), {42, 56, 41}},
                                         {grey(255), grey(255)},
                                         {grey(128), {169, 178, 167}},
                                         {{200, 100, 50}, {237, 146, 93}}};
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(effectOn(ZVE_EFFECT_ColorOverlay, {}, source), expected);
    }
}

TEST(SoftLightLooks, TheExactHueTurnMatchesTheSixSectorForm) {
    EXPECT_EQ(turnHueExactly({218, 36, 36}, 11), (Rgb{218, 69, 35}));
    EXPECT_EQ(turnHueExactly({36, 218, 36}, 26), (Rgb{35, 218, 114}));
    for (int turn = 0; turn < 719; ++turn) {
        PixelRun run(0, 0, 251);
        // The first three pixels are greys (0, 0x7F7F7F, 0xFEFEFE), which take the path without a
        // hue. The multiplication scatters the rest, with new seeds for each turn.
        run.apply([&](Rgb, int x) { return colourOf(x < 3 ? 0x7F7F7F * x : 2654435761u * (251 * turn + x)); });
        // `apply` rewrites the run in place, so the colours from before the turn are kept for both
        // comparisons.
        const PixelRun source = run;
        run.apply(ExactHueTurn{turn - 359});
        for (int x = 0; x < run.count; ++x) {
            ASSERT_EQ(run[x], plainHueTurn(source[x], turn - 359)) << source[x];
            ASSERT_EQ(run[x], turnHueExactly(source[x], turn - 359)) << source[x];
        }
    }
}

// The knots set a steep step, 67 to 150 within six levels, beside a flat stretch at 150, where an
// ordinary cubic could overshoot. Outside the first and last knots the curve holds their values,
// and knots on a straight line must give the exact identity.
TEST(SoftLightLooks, AMonotoneCurveMeetsItsKnotsAndNeverFalls) {
    const std::vector<Knot> knots = {{38, 66}, {64, 67}, {70, 150}, {128, 150}, {192, 212}, {201, 218}};
    const Lut curve = monotoneCurve(knots);
    EXPECT_TRUE(std::ranges::is_sorted(curve.entries));
    for (const Knot& knot : knots) {
        EXPECT_EQ(curve[knot.x], knot.y);
    }
    EXPECT_EQ(curve[0], 66);
    EXPECT_EQ(curve[255], 218);
    EXPECT_EQ(monotoneCurve({{0, 0}, {100, 100}, {255, 255}}), kIdentity);
}

TEST(SoftLightLooks, IntensityZeroGivesTheSourceBack) {
    const Picture source = testPicture(MPF_RGB24, 40, 30);
    for (const EffectId id :
         {ZVE_EFFECT_A05, ZVE_EFFECT_A08, ZVE_EFFECT_A2vscocam, ZVE_EFFECT_AmaroInstagram, ZVE_EFFECT_C01,
          ZVE_EFFECT_C1vscocam, ZVE_EFFECT_Filter1915, ZVE_EFFECT_G3Vscocam, ZVE_EFFECT_Ice_16, ZVE_EFFECT_LomoGraphy57,
          ZVE_EFFECT_M1vscocam, ZVE_EFFECT_M2_VSCOCAM, ZVE_EFFECT_N3_VSCOCAM, ZVE_EFFECT_OrangeGel,
          ZVE_EFFECT_RiseInstagram, ZVE_EFFECT_S3vscocam, ZVE_EFFECT_T3vscocam, ZVE_EFFECT_VintageH}) {
        EXPECT_TRUE(samePixels(rendered(id, FilterParamBlock{}, source), source)) << std::hex << id;
    }
}

// Source and destination are one picture here. M1 still gives its half-intensity result, while M2
// comes out as at full intensity, which is what a mix yields once the source it reads already
// holds the result. The EXPECT_FALSE shows that the two intensities differ, without which the
// first check would prove little.
TEST(SoftLightLooks, InPlaceOnlyALastPassLosesItsIntensity) {
    const Picture source = testPicture(MPF_RGB24, 40, 30);
    const FilterParamBlock half{.intensity = 50};
    for (const auto& [id, mixesEachPixel] : {std::pair{ZVE_EFFECT_M1vscocam, true}, {ZVE_EFFECT_M2_VSCOCAM, false}}) {
        Picture picture = source;
        ASSERT_EQ(EffectInstance(id, half, source).render(picture, picture), ZVE_OK);
        const FilterParamBlock& same = mixesEachPixel ? half : kFullIntensity;
        const FilterParamBlock& other = mixesEachPixel ? kFullIntensity : half;
        EXPECT_TRUE(samePixels(picture, rendered(id, same, source))) << std::hex << id;
        EXPECT_FALSE(samePixels(picture, rendered(id, other, source))) << std::hex << id;
    }
}

TEST(SoftLightLooks, AByteWeightStopsAtFullIntensityAndAFractionGoesOn) {
    const Picture source = testPicture(MPF_RGB24, 40, 30);
    const std::pair<EffectId, bool> isLimited[] = {{ZVE_EFFECT_Monochrome14, true},
                                                   {ZVE_EFFECT_A13, true},
                                                   {ZVE_EFFECT_A10, true},
                                                   {ZVE_EFFECT_PrismMasks, true},
                                                   {ZVE_EFFECT_Monochrome13, false},
                                                   {ZVE_EFFECT_LomoGraphy57, false},
                                                   {ZVE_EFFECT_ColorFullLightSteaks84, true},
                                                   {ZVE_EFFECT_AmaroInstagram, false}};
    for (const auto& [id, expected] : isLimited) {
        // 160 lies beyond full intensity. Where the flag is true the excess must change nothing;
        // where it is false the result must move on, so a clamp added there would fail.
        const Picture beyond = rendered(id, FilterParamBlock{.intensity = 160}, source);
        EXPECT_EQ(bool(samePixels(beyond, rendered(id, kFullIntensity, source))), expected) << std::hex << id;
    }
}

TEST(SoftLightLooks, PrismMasksKeepsItsCurveAtIntensityZero) {
    EXPECT_EQ(effectOn(ZVE_EFFECT_PrismMasks, FilterParamBlock{}, {0, 255, 0}), (Rgb{8, 254, 8}));
}

TEST(SoftLightLooks, QuorlinMatchesItsPlainForm) {
    const ChannelTables haze = BuildCurveLUT({{0, 0x34064F}, {255, 0x958488}});
    const ChannelTables curves{spline({{0, 0}, {221, 201}, {255, 255}}), spline({{0, 0}, {40, 33}, {255, 255}}),
                               spline({{0, 0}, {210, 185}, {255, 255}})};
    const Lut master = spline({{0, 0}, {165, 196}, {255, 255}});
    expectOnEveryColour(ZVE_EFFECT_Quorlin, {}, {}, [&](Rgb source) {
        // The source's own luma picks the haze colour, which is screened on before the curves. The
        // curved copy is then laid over the untouched source, not over the hazed one.
        const Rgb curved = master(curves(perChannel(screen256, source, haze[luma150(source)])));
        const Rgb e = perChannel(softLightFloat, source, perChannel(softLightLayer, 242, curved, 255, 0.55f));
        // Neutrals weigh by the distance of both extremes from their ends, reds by high - mid,
        // yellows by mid - low. Every term reads `e`, not another term's result, and a single
        // clamp follows. For e = {200, 120, 40} the weights are 95, 80 and 80: red gains 0 + 17 +
        // 1, blue -13 - 12 + 67, giving {218, 120, 82}.
        const int high = largest(e), mid = middle(e), low = smallest(e), neutral = edge(high) + edge(low);
        Rgb change{30 * (neutral * (255 - e.r) >> 8) >> 10, 0, -inked(e.b, 17, neutral)};
        if (e.r == high) change = change + Rgb{(high - mid) * (255 - high) >> 8, 0, -inked(e.b, 100, high - mid)};
        if (e.b == low) change = change + Rgb{(255 - e.r) * 102 * (mid - low) >> 18, 0, (255 - low) * (mid - low) >> 8};
        return clampBytes(e + change);
    });
}

Rgb plainPortraitInks(Rgb c) {
    // If two channels tie for largest, `upper` is 0, and if two tie for smallest, `lower` is 0.
    // Two matching branches may then both run without adding anything twice.
    const int low = smallest(c), upper = largest(c) - middle(c), lower = middle(c) - low;
    Rgb a{};
    if (c.r == largest(c)) a = {-inked(c.r, 23, upper), upper * 276 * (255 - c.g) >> 18, -inked(c.b, 10, upper)};
    if (c.b == low) a = a + Rgb{-inked(c.r, 10, lower), 0, lower * 102 * (255 - c.b) >> 18};
    if (c.g == largest(c)) a = a + Rgb{-inked(c.r, 40, upper), -inked(c.g, 40, upper), upper * 163 * (255 - c.b) >> 18};
    if (c.r == low) a = a - perChannel(inked, c, 40, lower);
    // low - 256 is negative and not zero, so the quotient is subtracted from the room. With blue
    // and low both 200: squared = 168, 87 * 55 / -56 = -85, plus 55 is -30, and 10 * 40 * -30 >>
    // 10 = -12, as the shift rounds down.
    if (low >= 128) {
        const int room = 255 - c.b, squared = 128 + (low - 128) * (low - 128) / 128;
        a.b += reciprocalOfRatio(c.b) * std::min(ratio(c.b), 40) * ((255 - squared) * room / (low - 256) + room) >> 10;
    }
    return clampBytes(c + a);
}

Rgb plainPortraitHues(Rgb p) {
    const int h = hueInDegrees(p);
    // The pieces meet without a jump: 51 - 153 = -102 at 165, and 51 - 204 = -153 at 225. Between
    // 195 and 225 two slopes overlap, so 210 gives 51 - 76 - 102 = -127.
    const int k = h < 135 || h > 285 ? 51
                  : h <= 165         ? 51 + -15360 * (h - 135) / 3000
                  : h <= 195         ? -102
                  : h <= 225         ? 51 + -15360 * (225 - h) / 3000 + -20480 * (h - 195) / 3000
                  : h <= 255         ? -153
                                     : 51 + -20480 * (285 - h) / 3000;
    // For k = 51 the threshold is 973 and the factor 52, the value the limiting formula also gives
    // there. A negative k passes 1024, which no saturation reaches, so it applies unlimited.
    p = k > 0 ? plainSaturation(p, 1024 - k, 1048576 / (1025 - k) - 1024) : plainSaturation(p, 1024, k);
    const int blue = hueInDegrees(p);
    // The turn ramps from 0 at 195 to -14 at 225, holds to 255 and ramps back; 210 gives -14 * 15
    // / 30 = -7. A zero turn skips `plainHueTurn`, whose rounding would still alter the colour.
    const int turn = blue < 195 || blue > 285 ? 0 : -14 * std::min({blue - 195, 30, 285 - blue}) / 30;
    return turn == 0 ? p : plainHueTurn(p, turn);
}

TEST(SoftLightLooks, G3MatchesItsPlainForm) {
    const ChannelTables curves{spline({{0, 0}, {65, 53}, {162, 173}, {255, 255}}),
                               spline({{0, 0}, {149, 166}, {255, 255}}), spline({{0, 8}, {127, 129}, {255, 242}})};
    const Lut master = spline({{0, 0}, {54, 39}, {180, 201}, {255, 255}});
    const ChannelTables levels{BuildLevelsLUT(0, 245, 0, 243, 0.9090908765792847),
                               BuildLevelsLUT(0, 255, 0, 250, 1.1111111640930176),
                               BuildLevelsLUT(0, 250, 0, 255, 0.9523810148239136)};
    const Lut masterLevels = BuildLevelsLUT(10, 255, 0, 240, 0.9090908765792847);
    const Lut lastLevels = BuildLevelsLUT(0, 255, 0, 250, 0.9259259104728699);
    const ChannelTables balance = BuildToneBalanceTable({-1, 0, 0}, {-1, -1, 0}, {}, Balance::Absolute);
    expectOnEveryColour(ZVE_EFFECT_G3Vscocam, kFullIntensity, {}, [&](Rgb source) {
        const Rgb l = masterLevels(levels(plainPortraitInks(master(curves(source)))));
        const double red = float(l.r) / 255.0f;
        // The cast truncates, so a tiny difference in the floating-point steps can become a whole
        // level. Red is therefore divided in float and only then carried on in double.
        const Rgb wash{int(255 * (red + (red - red * red) * -0.6156862676143646)), softLightFloat(209, l.g),
                       softLightFloat(238, l.b)};
        return balance(lastLevels(plainPortraitHues((l * 90 + wash * 10) / 100)));
    });
}

// The weights add up to 255 but the division is by 256, so a nonzero level laid over itself loses
// one: 200 * 255 >> 8 = 199. The number of blends thus shows in the result.
Rgb over256(Rgb top, Rgb base, int alpha) { return (top * alpha + base * (255 - alpha)) >> 8; }

// With the black ink folded in, the whites lose 20, 32 and 32 %, the neutrals 32 % and the blacks 19, 1 and 10 %.
Rgb plainSlideLift(Rgb p) {
    const int high = largest(p), low = smallest(p);
    const auto lifted = [&](int c, int whites, int blacks) {
        // For grey 200 the neutrals add 327 * 23 >> 10 = 7, the whites add 6 to red and 9 to green
        // and blue, and the closing average halves the change, giving {206, 208, 208}.
        int change = 1024 * 32 / 100 * ((edge(high) + edge(low)) * (255 - c) >> 8) >> 10;
        const int light = int(255 - (255 - low) * (255 - low) / 128.0);
        // A `high` of 0 would give 256, hence the cap. Black then becomes {24, 1, 12}.
        const int dark = std::min(255, 128 + (128 - high) * (128 - high) / 128);
        if (low >= 128) change += 1024 * whites / 100 * (light - c + ((255 - low) * (c - low) >> 7)) >> 10;
        if (high < 128) change += 1024 * blacks / 100 * (dark - c - ((high - c) * high >> 7)) >> 10;
        return (clampByte(c + change) + c) >> 1;
    };
    return perChannel(lifted, p, Rgb{20, 32, 32}, Rgb{19, 1, 10});
}

TEST(SoftLightLooks, A10MatchesItsPlainForm) {
    const std::vector<Texel> t = {
        {{200, 1, 2}, 3}, {{170, 120, 60}, 210}, {{90, 4, 5}, 6}, {{60, 20, 0}, 255}, {{10, 30, 90}, 255}};
    constexpr int kWeight = 178;  // of an intensity of 70
    const Lut curve = spline({{0, 0}, {54, 38}, {211, 219}, {255, 255}});
    const Lut levels = BuildLevelsLUT(11, 255, 0, 255, 0.9900990128517151);
    const ChannelTables balance = BuildToneBalanceTable({}, {6, 5, -4}, {}, Balance::Absolute);
    expectOnEveryColour(ZVE_EFFECT_A10, FilterParamBlock{.intensity = 70}, t, [&](Rgb p) {
        p = over256(BlackAndWhiteMixer{0.4, 0.6, 0.4, 0.6, 0.2, 0.8}(p), p, 51);
        // Textures 0 and 2 serve as masks through their red channel alone. Their other bytes are
        // far smaller, so reading the wrong one would change the blend.
        p = curve(over256(plainSlideLift(p), p, t[0].rgb.r));
        p = over256(over256(perChannel(softLightFloat, t[1].rgb, p), p, t[1].alpha), p, 179);
        p = over256(levels(p), p, t[2].rgb.r);
        p = over256(perChannel(screen256, t[3].rgb, p), p, kWeight);
        p = over256(over256(perChannel(screen256, t[4].rgb, p), p, 102), p, kWeight) * 255 >> 8;
        return balance(plainHueTurn(plainSaturation(p, 829, 237), -7));
    });
}

TEST(SoftLightLooks, Flare06MatchesItsPlainForm) {
    const Texel flare{{120, 80, 30}, 150};
    const ChannelTables balance = BuildToneBalanceTable({2, 0, 24}, {0, -31, 7}, {0, -4, 7}, Balance::Relative);
    const Lut curve = spline({{0, 0}, {75, 77}, {171, 179}, {255, 255}});
    expectOnEveryColour(ZVE_EFFECT_Flare06, FilterParamBlock{.intensity = 60}, {flare}, [&](Rgb p) {
        p = plainSaturation(p, 819, 253);
        // Dividing by 255 lets the colour through unchanged at alpha 0, which `over256` would not
        // do.
        p = (perChannel(screenLayer, flare.rgb, p, 255, 0.6f) * flare.alpha + p * (255 - flare.alpha)) / 255;
        return curve(balance(perChannel(softLightFloat, Rgb{112, 143, 195}, p)));
    });
}

TEST(SoftLightLooks, NewFashionLiftsBlueByGreensTerm) {
    const auto hues = std::make_unique<HueBands>();
    hues->build({.master = {0, -30, 6}});
    const auto inks = std::make_unique<SelectiveColour>();
    inks->build({{12, 22, 19, 26}, {}, {}, {}, {}, {}, {12, 0, 33, -29}, {17, -13, -17, 8}, {100, -5, 21, 100}},
                SelectiveColour::Form::Adjustment);
    expectOnEveryColour(ZVE_EFFECT_New_Fashion, {}, {}, [&](Rgb source) {
        const Rgb p = (*hues)(source);
        // The term peaks at 64 when green is 64, and blue takes all of it whatever its own level.
        // For p = {100, 64, 10} the layer is {39, 75, 74}, and the average, rounded up, is {70,
        // 70, 42}.
        const double term = 16.0 * std::sqrt(p.g) - p.g;
        const Rgb layer{p.r * p.r / 255, toByte(p.g + term * 45.0 / 255.0), toByte(p.b + term * 255.0 / 255.0)};
        return (*inks)((p + layer + grey(1)) >> 1);
    });
}

TEST(SoftLightLooks, Filter1915AppliesItsTopLayersAlphaTwice) {
    const Picture source = flatPicture(MPF_RGB24, 4, 4, grey(0));
    const EffectInstance instance(ZVE_EFFECT_Filter1915, kFullIntensity, source);
    for (const int slot : {0, 1, 2}) {
        fillTexture(instance, slot, {grey(0), 0});
    }
    const auto greenUnder = [&](int alpha) {
        fillTexture(instance, 3, {grey(255), alpha});
        return pixelAt(rendered(instance, source), 1, 1).g;
    };
    EXPECT_EQ(greenUnder(255), 255);
    // Half alpha applied twice covers about a quarter, (128 / 255) squared = 0.25; applied once it
    // would cover half.
    EXPECT_NEAR(greenUnder(128), greenUnder(0) + (255 - greenUnder(0)) / 4, 1);
}

}  // namespace
}  // namespace ozve::test
