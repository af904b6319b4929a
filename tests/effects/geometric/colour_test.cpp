// The looks whose tables are folded at set-up, against their steps taken one by one.
#include <ozve/resources/geometric.h>

#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/faded_layers.h"
#include "tests/effects/geometric/expected.h"

namespace ozve::test {
namespace {

// Renders pictures through finished effects and works out what the pixels should be in plain
// integer and floating-point steps, so a folded table that rounds differently shows up as a
// mismatch. Most tests hand everyPixelIs a lambda that starts from the source pixel and applies
// the steps in order. Because many steps truncate, merging or swapping them changes the expected
// bytes. Textures are read from the effect instance itself. A test that uses the fixture's inks
// has to call setInks before its lambda runs.
constexpr int kW = 270, kH = 24;

class Colour : public testing::Test {
protected:
    // From the ranges' nine cyans, then their magentas, yellows and blacks.
    void setInks(const std::array<int, 36>& words) {
        // The tables are written ink by ink but needed range by range, so this transposes them. In
        // AmberPrint range 7 becomes {-27, -6, 8, -15}. The bit_cast needs RangeInks to have
        // exactly the size of nine Inks.
        std::array<Inks, 9> ranges;
        for (int i = 0; i < 9; ++i) {
            ranges[i] = {words[i], words[9 + i], words[18 + i], words[27 + i]};
        }
        inks->build(std::bit_cast<RangeInks>(ranges), SelectiveColour::Form::Adjustment);
    }

    // Blends first and then mixes by the layer's alpha, truncating once at the end: base 100,
    // blended 200 and alpha 51 give (20400 + 10200) / 255 = 120.
    static Rgb laid(int (*blend)(int, int), Texel layer, Rgb base) {
        return (base * (255 - layer.alpha) + perChannel(blend, layer.rgb, base) * layer.alpha) / 255;
    }

    // Picks the nearest texel with a step in 1/2^20 units that is truncated before multiplying.
    // For a texture 100 wide the step is 388361, so x = 27 lands on column 9, where 27 * 100 / 270
    // would give 10. The shift needs sides below 2048 to stay within an int.
    static Texel inSteps(const Texture& texture, int x, int y) {
        return texture.at(x * ((texture.width << 20) / kW) >> 20, y * ((texture.height << 20) / kH) >> 20);
    }

    const Picture source = testPicture(MPF_RGB24, kW, kH);
    const std::unique_ptr<SelectiveColour> inks = std::make_unique<SelectiveColour>();
};

TEST_F(Colour, AmberPrint) {
    const EffectInstance look(ZVE_EFFECT_Filter14, presets::kFullIntensity, source);
    const ChannelTables first = BuildToneBalanceTable({}, {}, {-25, 15, 12}, Balance::Relative);
    const ChannelTables second = BuildToneBalanceTable({-15, -23, -34}, {-20, -12, -5}, {}, Balance::Relative);
    // The flat part up to 15 also keeps pow from a negative base, which would give NaN. The curve
    // joins it at 22 for i = 16 and ends at 22 + 233 = 255.
    const Lut ramp = tabulate([](int i) { return i <= 15 ? 22 : 22 + std::pow((i - 16) / 239.0, 1 / 1.11) * 233; });
    const Lut last = powerCurve(0.6410256624221802);
    setInks({0, 0, 0, 0, 0, 0, 0, -27, 2,  0, 0, 0, 0, 0, 0, 0, -6,  -2,
             0, 0, 0, 0, 0, 0, 0, 8,   -3, 0, 0, 0, 0, 0, 0, 0, -15, 10});
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int x, int y) {
        const auto texel = [&](int slot) { return texelUnder(textureOf(look, slot), source, x, y); };
        Rgb p = pixelAt(source, x, y);
        // Slot 0 gives just its alpha, as the share of the multiply, while slots 1 and 2 are laid
        // as coloured layers. The ink step comes after both.
        p = ramp(second(perChannel(multiplyByMix, first(p), p, float(texel(0).alpha) / 255)));
        p = (*inks)(laid(multiply256, texel(2), laid(softLightFloat, texel(1), p)));
        return (p * 90 + last(p) * 10) / 100;
    }));
}

TEST_F(Colour, SunlitSlide) {
    const EffectInstance look(ZVE_EFFECT_Filter05, presets::kFullIntensity, source);
    const Lut first = BuildLevelsLUT(38, 238, 17, 255, 1 / 1.27), second = BuildLevelsLUT(0, 244, 8, 255, 1 / 1.17);
    const ChannelTables maps{powerCurve(1.01), powerCurve(0.995), powerCurve(0.995)};
    const Lut last = powerCurve(0.9615384936332703);
    setInks({0, 0, 0, 0, 0, 0, 93, 3, 0, 0, 0, 0, 0, 0, 0, 34,  -8, 0,
             0, 0, 0, 0, 0, 0, 12, 8, 0, 0, 0, 0, 0, 0, 0, -12, 0,  1});
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int x, int y) {
        const auto texel = [&](int slot) { return texelUnder(textureOf(look, slot), source, x, y); };
        Rgb p = (*inks)(first(pixelAt(source, x, y)));
        // The sum is twice the lightness, and saturation is on a scale of 1024. The divisors sum +
        // 1 and 512 - sum cannot be zero, even for black or white. For (200, 100, 50) the sum is
        // 250 and saturation is 150 * 1024 / 251 = 611.
        const int sum = largest(p) + smallest(p);
        const int saturation = (largest(p) - smallest(p)) * 1024 / (sum <= 255 ? sum + 1 : 512 - sum);
        // Above 860 the push shrinks as saturation grows, joining at 192 (1048576 / 862 - 1024)
        // and reaching 3 at 1020. With push 192 and middle grey 125, a red of 200 moves by 75 *
        // 192 >> 10 = 14.
        const int push = saturation <= 860 ? 192 : 1048576 / (saturation + 1) - 1024;
        p = laid(softLightFloat, texel(0), second(clampBytes(p + ((p - grey(sum / 2)) * push >> 10))));
        return last(maps(laid([](int top, int base) { return overlayFadedToBase(top, base, 0.5f); }, texel(1), p)));
    }));
}

TEST_F(Colour, FoggedFilm) {
    const EffectInstance look(ZVE_EFFECT_LomoGraphy58, FilterParamBlock{.intensity = 120}, source);
    const ChannelTables first = BuildToneBalanceTable({8, -11, 9}, {-10, -9, -15}, {}, Balance::Relative);
    const ChannelTables second = BuildToneBalanceTable({}, {}, {0, 3, -3}, Balance::Absolute);
    const Lut curve = spline({{0, 0}, {171, 175}, {255, 255}});
    setInks({25,  -100, 0, 0, -49, 0, -16, 60,  50,   15,  100, 0, 0, 100, 0, 40,  -13, 19,
             -10, -100, 0, 0, 0,   0, -39, -13, -100, -10, -3,  0, 0, 100, 0, -30, 17,  2});
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int x, int y) {
        const Texel mask = inSteps(textureOf(look, 0), x, y);
        Rgb p = perChannel(screenLayer, Rgb{92, 3, 0}, pixelAt(source, x, y), 255, 0.5f);
        p = first(perChannel(normalLayer, (*inks)(p), p, 255, 0.5f));
        p = second(curve(perChannel(softLightLayer, mask.rgb, p, mask.alpha, 1.0f)));
        // The intensity of 120 becomes the opacity 1.2 of this last blend over the untouched
        // source, so it has to follow every other step.
        return perChannel(normalLayer, p, pixelAt(source, x, y), 255, 1.2f);
    }));
}

TEST_F(Colour, YellowedFilm) {
    const EffectInstance look(ZVE_EFFECT_LomoGraphy55, presets::kFullIntensity, source);
    const ChannelTables balance = BuildToneBalanceTable({-8, 25, -20}, {}, {}, Balance::Relative);
    setInks({0,   0, -32, -36, 50,  0, 18, 28, -18, -50, 0, 5, -67, -100, 0, -20, 29,  49,
             100, 0, 0,   82,  100, 0, 30, 0,  -7,  -11, 0, 0, -47, 24,   0, 100, -18, -3});
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int x, int y) {
        const Texel mask = inSteps(textureOf(look, 0), x, y);
        Rgb p = perChannel(softLightLayer, mask.rgb, pixelAt(source, x, y), mask.alpha, 0.5f);
        // The inked colour is laid at half strength over the colour it was made from, and the
        // balance below at a quarter. At full intensity no blend with the source follows.
        p = perChannel(normalLayer, (*inks)(p), p, 255, 0.5f);
        return perChannel(normalLayer, balance(p), p, 255, 0.25f);
    }));
}

TEST_F(Colour, BrownBlurIsAPlainSeparableSum) {
    constexpr TruncatingGreyMixer kGrey{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f};
    EXPECT_EQ(asRunOfOne({200, 100, 50}, kGrey), grey(120));
    std::array<int, 65> weights;
    gaussianRow(weights, 210.125, 660.12659875);
    EXPECT_EQ(weights[32], 1588);

    std::vector<int> plane(kW * kH);
    for (int i = 0; i < kW * kH; ++i) {
        plane[i] = asRunOfOne(pixelAt(source, i % kW, i / kW), kGrey).r;
    }
    // Rows first, then columns. Each pass reads from a copy, since writing into the plane being
    // summed would feed blurred values into later sums.
    for (const int across : {1, 0}) {
        const std::vector<int> before = plane;
        for (int i = 0; i < kW * kH; ++i) {
            int sum = 0, total = 0;
            for (int j = -32; j <= 32; ++j) {
                const int x = clampTo(i % kW + j * across, 0, kW - 1),
                          y = clampTo(i / kW + j * (1 - across), 0, kH - 1);
                // Positions past an edge repeat the edge pixel and still count in total, so the
                // result is a truncated weighted mean. At column 0, the 33 taps from -32 to 0 all
                // read that column.
                sum += weights[32 + j] * before[y * kW + x];
                total += weights[32 + j];
            }
            plane[i] = sum / total;
        }
    }
    const Lut curve = BuildLevelsLUT(15, 255, 0, 255, 1 / 1.09);
    EXPECT_TRUE(everyPixelIs(rendered(ZVE_EFFECT_HandWritten_Section01, {}, source), [&](int x, int y) {
        const double g = unitOf(plane[y * kW + x]);
        // A soft light without a square root branch: g = 0.5 under the tops 116, 71 and 41 gives
        // 121, 99 and 84 before the curve.
        const auto tint = [g](int top) { return int((g + (g - g * g) * (2 * (float(top) / 255) - 1)) * 255); };
        return curve(perChannel(tint, Rgb{116, 71, 41}));
    }));
}

TEST_F(Colour, LightLeaksInEveryShapeAndColour) {
    const Picture tall = testPicture(MPF_RGB24, 33, 50);
    for (int colour = 0; colour < 5; ++colour) {
        // Strength is percent * 255 / 100, truncated: 40 gives 102 and 150 gives 382. The
        // out-of-range -5 and 0x1000 are expected to act like 150. Five colours over four shapes
        // use shape 0 twice.
        const int shape = colour % 4, percent = std::array{100, -5, 40, 150, 0x1000}[colour];
        const int strength = std::array{255, 382, 102, 382, 382}[colour];
        const double angle = std::array{0.0, 1.570795, 3.14159, 4.712385}[shape];
        const Picture result = rendered(ZVE_EFFECT_LightLeak, LightLeakParams{shape, colour, percent}, tall);
        EXPECT_TRUE(everyPixelIs(result, [&](int x, int y) {
            // The 33 x 50 picture covers a centred strip 338 wide of the 512 x 512 texture,
            // starting at column 87. Taking off 256 makes the turn go about the middle.
            const int u = x * 338 / 33 + 87 - 256, v = y * 512 / 50 - 256;
            const int tx = clampTo(int(u * std::cos(angle) + v * std::sin(angle) + 256), 0, 511);
            // The limit matters after a turn: for shape 2, the pixel at 0, 0 comes out at row 512,
            // one past the last.
            const int ty = clampTo(int(v * std::cos(angle) - u * std::sin(angle) + 256), 0, 511);
            const uint8_t* t = LightLeakTexture + 1536 * ty + 3 * tx;
            // Texture bytes are read with red at t[2] and blue at t[0]. Some mixes leave the byte
            // range, as 510 * 200 >> 8 = 398 does, and the differences can go below zero, so
            // clamping follows the shift.
            const Rgb light = clampBytes(Rgb{(colour == 1   ? 510
                                              : colour == 2 ? 0
                                                            : 255) *
                                                 t[2],
                                             colour == 4 ? 280 * t[2] - 76 * (t[0] + t[1]) : 255 * t[1],
                                             colour == 3 ? 51 * t[0] + 510 * (t[2] - t[1]) : 255 * t[0]} >>
                                         8);
            const Rgb p = pixelAt(tall, x, y);
            // A strength of 382 gives the base a weight of -127, pushing past the screened colour:
            // p = 100 and screened 150 give 44728 >> 8 = 174. The outer clamp catches overshoot.
            return clampBytes((p * (255 - strength) + grey(128) + perChannel(screen255, light, p) * strength) >> 8);
        })) << colour;
    }
}

TEST_F(Colour, RefusesWhatThereIsNoneOf) {
    // A bad shape or colour is accepted at creation and refused at render, leaving the output as
    // it was. A bad edge, below, already fails at creation.
    for (const LightLeakParams params : {LightLeakParams{4}, {-1}, {0, 5}}) {
        const EffectInstance look(ZVE_EFFECT_LightLeak, params, source);
        ASSERT_EQ(look.created(), ZVE_OK);
        Picture result = source;
        EXPECT_EQ(look.render(result, source), ZVE_ERR_UNSUPPORTED);
        EXPECT_TRUE(sameBytes(result, source));
    }
    for (const uint32_t edge : {4u, UINT32_MAX}) {
        EXPECT_EQ(EffectInstance(ZVE_EFFECT_Gorgeous, GorgeousParams{edge}, source).created(), ZVE_ERR_INVALID);
    }
}

TEST_F(Colour, CrimsonFadesFromEachEdge) {
    const auto graded = [](int opacity) {
        const auto channel = [opacity](int crimson, double exponent) {
            // Opacity 0 gives 23078 >> 8 = 90, the flat base, which the later steps still grade.
            // Staying at 90 or more also keeps the pow below from a negative base.
            const int glowing = (opacity * screen256(crimson, 90) + 90 * (255 - opacity) + 128) >> 8;
            const double x = int(255 * std::pow((glowing - 26) / 229.0, 1 / 0.79)) / 255.0;
            const int level = int(0.5 + (1 - std::pow(1 - x, 1 + x * x * 2.2331542968750004)) * 255);
            return powerCurve(exponent)[level + (255 - level) * 56 / 256];
        };
        return Rgb{channel(225, 1.1140235910878111), channel(23, 1.310615989515072), channel(61, 0.763)};
    };
    // Edges 0 to 3 start at the left, bottom, right and top. Opacity falls from 101 to 0 over 80%
    // of the length: 400 of 800 gives 50.5, truncated to 50. A length of one expects 0.
    const struct {
        uint32_t edge;
        int length, place, opacity;
    } cases[] = {{0, 1000, 0, 101},  {0, 1000, 400, 50}, {0, 1000, 799, 0}, {1, 1000, 999, 101}, {1, 1000, 0, 0},
                 {2, 1000, 599, 50}, {3, 1000, 401, 50}, {3, 1000, 0, 101}, {0, 1, 0, 0}};
    for (const auto& [edge, length, place, opacity] : cases) {
        const bool down = edge % 2 != 0;
        const Picture flat = flatPicture(MPF_RGB24, down ? 1 : length, down ? length : 1, grey(90));
        const Picture result = rendered(ZVE_EFFECT_Gorgeous, GorgeousParams{edge}, flat);
        EXPECT_EQ(pixelAt(result, down ? 0 : place, down ? place : 0), graded(opacity)) << edge << " at " << place;
    }
}

TEST_F(Colour, TemperatureMovesByAPercentEveryTenKelvin) {
    const ChannelTables low = BuildLevelsRangeTables({-20, -20, -20}, {}, {30, 30, 30}, Balance::Absolute).composed();
    const ChannelTables high =
        BuildLevelsRangeTables({15, 15, 15}, {5, 5, 5}, {-40, -30, -30}, Balance::Absolute).composed();
    // The percentage is (kelvin - 5000) / 10, truncated toward zero and held to ±100, so 4991 to
    // 5009 leave the source unchanged. For INT32_MIN, a plain int subtraction would overflow.
    const std::pair<int, int> cases[] = {{INT32_MIN, -100}, {4000, -100}, {4990, -1}, {4991, 0},
                                         {5009, 0},         {5010, 1},    {5555, 55}, {INT32_MAX, 100}};
    for (const auto& [kelvin, signedPercent] : cases) {
        const Picture result = rendered(ZVE_EFFECT_ColorTemperature, WhiteBalanceParams{99, kelvin, 99}, source);
        EXPECT_TRUE(everyPixelIs(result, [&, percent = signedPercent](int x, int y) {
            const Rgb p = pixelAt(source, x, y), full = percent < 0 ? (low(p) + p) / 2 : (p * 6 + high(p) * 4) / 10;
            return (full * std::abs(percent) + p * (100 - std::abs(percent))) / 100;
        })) << kelvin;
    }
}

TEST_F(Colour, TheSpotlightFallsWithTheDistanceFromTheCentre) {
    // The half diagonal is 50, and red is a grey of 102.
    const Picture result = rendered(ZVE_EFFECT_Square, {}, flatPicture(MPF_RGB24, 80, 60, {255, 0, 0}));
    // The curve takes distance scaled to 255, and its complement is the soft light's top. The
    // centre gives top 255, the corner at distance 50 gives top 0, and (60, 45) at distance 25
    // reads entry 127.
    const Lut fall = spline({{0, 0}, {64, 55}, {128, 128}, {192, 204}, {255, 255}});
    EXPECT_EQ(pixelAt(result, 40, 30), grey(161));
    EXPECT_EQ(pixelAt(result, 0, 0), grey(40));
    EXPECT_EQ(pixelAt(result, 60, 45), grey(softLightFloat(255 - fall[127], 102)));
}

TEST_F(Colour, FadedPrints) {
    const Lut tone = BuildBrightnessContrastTable(9, 5);
    const auto print = [&](Rgb p, Texel wash, Texel shade, const Lut& gain, const Lut& lift) {
        const auto washed = [&](int d, int c) {
            // Lightens by the wash's alpha, then keeps a fifth of the old value: d = 100, c = 209
            // and alpha 33 give 113, then 20 + 90.4, truncated to 110. The weights add up to 255
            // but are shifted by 8, so even a wash that is no lighter can lower a value by one.
            return int(d * 0.2 + ((std::max(d, c) * wash.alpha + d * (255 - wash.alpha)) >> 8) * 0.8);
        };
        p = perChannel(washed, perChannel(screenLayer, Rgb{24, 0, 71}, p, 255, 0.4f), wash.rgb);
        // Green alone passes through gain, and it must do so before lift and tone, which act on
        // all three channels.
        return perChannel(overlayLayer, shade.rgb, tone(lift({p.r, gain[p.g], p.b})), shade.alpha, 1.0f);
    };

    const EffectInstance look(ZVE_EFFECT_Lomo2, {}, source);
    Lut gain = spline({{0, 0}, {235, 255}}), lift = spline({{15, 0}, {255, 255}});
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int x, int y) {
        return print(pixelAt(source, x, y), inSteps(textureOf(look, 0), x, y), inSteps(textureOf(look, 1), x, y), gain,
                     lift);
    }));

    const auto texelOf = [](faded_layers::Rgba bytes) { return Texel{{bytes[0], bytes[1], bytes[2]}, bytes[3]}; };
    // Truncation would leave 235 * 1.0851 at 254, hence the explicit 255 from there on.
    gain = tabulate([](int v) { return v >= 235 ? 255 : int(v * 1.0851); });
    lift = tabulate([](int v) { return (v - 15) * 17 / 16; });
    EXPECT_TRUE(everyPixelIs(rendered(ZVE_EFFECT_Lomo2_NoMask, {}, source), [&](int x, int y) {
        // The wash's slanted edge runs from column 1 in the top row to 195 in the bottom one, and
        // the + 1 avoids dividing by zero. The farthest distance truncates to 135, so the shade's
        // index stops at 255.
        const int edge = 3 * kW * y / (4 * kH) + 1, distance = int(std::hypot(kW / 2 - x, kH / 2 - y));
        const Texel wash = x <= edge ? texelOf(faded_layers::washAt(255 * x / edge)) : Texel{{209, 173, 143}, 33};
        return print(pixelAt(source, x, y), wash, texelOf(faded_layers::shadeAt(255 * distance / 135)), gain, lift);
    }));
    EXPECT_EQ(faded_layers::washAt(100), (faded_layers::Rgba{152, 156, 138, 107}));
    EXPECT_EQ(faded_layers::shadeAt(100), (faded_layers::Rgba{152, 141, 171, 176}));
}

TEST_F(Colour, VintageBreeze) {
    const auto drain = std::make_unique<HueBands>();
    drain->build({.master = {.saturation = -100}});
    const Lut curve = spline({{0, 0}, {127, 128}, {178, 215}, {229, 255}});
    EXPECT_TRUE(everyPixelIs(rendered(ZVE_EFFECT_VintageBreeze, {}, source), [&](int x, int y) {
        const auto dusted = [](int c, int drained, int violet) {
            const int v = int(c * 0.2 + screen256(c, drained) * 0.8);
            return int(float(v) * 0.55f + float(v + violet - (v * violet >> 7)) * 0.45f);
        };
        const Rgb e = perChannel(dusted, pixelAt(source, x, y), (*drain)(pixelAt(source, x, y)), Rgb{101, 69, 106});
        // Reds is the lead of red over the middle channel, and it is zero when another channel is
        // greater or ties with it.
        const int high = largest(e), low = smallest(e), reds = e.r == high ? e.r - middle(e) : 0;
        const auto edge = [](int v) { return std::min(v, 255 - v); };
        const auto inked = [&](int c, int neutral, int black) {
            // Both limits prevent a division by zero, at c = 255 and at c = 0. Up to a ratio of
            // 100, scale roughly cancels the ratio, so a limit bites once the ratio exceeds it: c
            // = 100 has ratio 64 and scale 16, and limit 50 with weight 40 takes 781 * 16 >> 10 =
            // 12.
            const int ratio = 100 * c / std::max(255 - c, 1), scale = 1024 / clampTo(ratio, 1, 100);
            const auto taken = [&](int limit, int weight) {
                return scale * (std::min(ratio, limit) * edge(c) * weight >> 8) >> 10;
            };
            // This is zero or negative, so adding it darkens. With high and c both 64 and black 49
            // it is 31 * -33 * 33 >> 10 = -33. Red has black 0 and is left alone.
            const int dark =
                high < 128 ? scale * (c * (high * high / 128) / (high + 1) - c) * std::min(ratio, black) >> 10 : 0;
            return clampByte(c - taken(50, reds) - taken(neutral, edge(high) + edge(low)) + dark);
        };
        return curve(perChannel(inked, e, Rgb{13, 13, 1}, Rgb{0, 49, 14}));
    }));
}

}  // namespace
}  // namespace ozve::test
