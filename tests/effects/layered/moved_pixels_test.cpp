/*
 * Checks the looks that move, mirror, turn or repeat parts of the picture and then recolour them.
 * Each reference works backwards from an output pixel to the source positions it draws on, then
 * applies masks, inks and curves in the order the effect must follow. Pictures with odd or extreme
 * sizes bring out the rounding of positions, and signed offsets bring out the handling of copies
 * that leave the frame. Where an alpha byte is carried along, it is compared too.
 */
#include "tests/effects/layered/fixtures.h"

namespace ozve::test {
namespace {

TEST(MirroredQuarters, CurveTheOddMiddleToo) {
    const Picture source = testPicture(MPF_RGB24, 9, 7);
    const Lut contrast = spline({{0, 0}, {74, 40}, {193, 205}, {255, 255}});
    EXPECT_TRUE(follows(rendered(ZVE_EFFECT_KaleidaHorizontal, {}, source), [&](int x, int y) {
        // With 9 columns and 7 rows, column 4 and row 3 mirror onto themselves. They keep their
        // place but still have to go through the contrast curve.
        return contrast(pixelAt(source, std::min(x, 8 - x), std::min(y, 6 - y)));
    }));
    // It takes no parameters, so whatever block a host passes is ignored.
    EXPECT_TRUE(sameBytes(rendered(ZVE_EFFECT_KaleidaHorizontal, presets::kFullIntensity, source),
                          rendered(ZVE_EFFECT_KaleidaHorizontal, {}, source)));
}

TEST(WholeImageLooks, RefuseAnyOtherRectangleBeforeWriting) {
    const Picture source = testPicture(MPF_RGB24, 12, 8);
    for (const EffectId id : {ZVE_EFFECT_KaleidaHorizontal, ZVE_EFFECT_FourColorPanelMaster}) {
        // The result starts as a copy of the source, so a write made before the refusal would show
        // in the comparison below.
        Picture result = source;
        MRect band{0, 0, 12, 4};
        EXPECT_EQ(EffectInstance(id, presets::kFullIntensity, source).render(result, source, band),
                  ZVE_ERR_UNSUPPORTED);
        EXPECT_TRUE(sameBytes(result, source));
    }
}

// The panels' ink corrections, term by term.
int ratio(int v, int limit) { return std::min(100 * std::min(v, 254) / (255 - std::min(v, 254)), limit); }
// An inverse in 1024ths. For levels 0 to 2 the ratio is 0, and raising it to 1 avoids a division
// by zero.
int reciprocal(int v) { return 1024 / std::max(ratio(v, 100), 1); }
// Below the limit, ratio and reciprocal nearly cancel out; above it the cut weakens. For a level
// of 200 and a weight of 100, a limit of 94 takes off 19 and a limit of 33 only 6.
int cut(int v, int limit, int w) { return -(reciprocal(v) * (ratio(v, limit) * std::min(v, 255 - v) * w >> 8) >> 10); }
int lift(int v, int amount, int w) { return amount * ((255 - v) * w >> 8) >> 10; }

// Level 0 is first screened to the first ink and level 255 to white, and the second ink then
// multiplies that. The odd-looking 0.15000000000000002 is 1 - 0.85 in double precision, kept
// because the sum is cut to an int.
Rgb duotone(int level, Rgb screen, Rgb multiply) {
    const Rgb s = perChannel(screenPixel, screen, level), m = perChannel(multiplyPixel, multiply, s, 255, 1.0f);
    return perChannel([](int a, int b) { return int(a * 0.15000000000000002 + b * 0.85); }, s, m);
}

// Falls to 0 when the largest and smallest channels are each 0 or 255, so fully saturated colours
// get no cut or lift. It peaks at 127 + 127 = 254 for middle greys.
int neutrality(Rgb c) { return std::min(largest(c), 255 - largest(c)) + std::min(smallest(c), 255 - smallest(c)); }

Rgb greenPanel(int level) {
    const Rgb c = duotone(level, {57, 109, 188}, {185, 252, 0});
    const int w = neutrality(c), high = largest(c);
    // All corrections are computed from the same uncorrected colour and added at the end, so none
    // of them sees another's result.
    Rgb d{cut(c.r, 94, w), cut(c.g, 94, w), lift(c.b, 1024, w)};
    // The extra correction for dark colours shrinks towards nothing as the largest channel nears
    // 128, which avoids a visible step there. With the largest channel and v both 64, raised gives
    // 194 * (160 - 64) >> 10 = 18.
    if (high < 128) {
        const auto raised = [=](int v) {
            return 194 * (std::min(255, (128 - high) * (128 - high) / 128 + 128) - (high * (high - v) >> 7) - v) >> 10;
        };
        d = d + Rgb{reciprocal(c.r) * (c.r * (high * high / 128) / (high + 1) - c.r) * ratio(c.r, 26) >> 10,
                    raised(c.g), raised(c.b)};
    }
    return clampBytes(c + d);
}

Rgb purplePanel(int level) {
    const Rgb c = duotone(level, {61, 2, 218}, {195, 42, 113});
    const int w = neutrality(c);
    return clampBytes(c + Rgb{cut(c.r, 33, w), lift(c.g, 153, w), lift(c.b, 675, w)});
}

Rgb redPanel(Rgb k) {
    // Red counts by its lead over the middle channel, yellow by how far blue lies below it. A grey
    // has neither and passes through unchanged.
    const int red = k.r == largest(k) ? k.r - middle(k) : 0, yellow = k.b == smallest(k) ? middle(k) - k.b : 0;
    const Rgb reds{red * 81 * (255 - k.r) >> 18, cut(k.g, 35, red), cut(k.b, 100, red)};
    const Rgb yellows = Rgb{358 * (255 - k.r), 430 * (255 - k.g), 686 * (255 - k.b)} * yellow >> 18;
    return clampBytes(k + reds + yellows);
}

TEST(FourPanels, ColourEveryGreyAndLeaveAnOddMiddleToTheTopLeft) {
    Picture source = blankPicture(MPF_BGR24, 511, 3);
    source.paint([](int x, int y) {
        // Panels read the even columns, where x / 2 takes each level, so the top row feeds the
        // left panel all greys from 0 to 255. Row 2 is coloured, to test the conversion to grey as
        // well.
        return y == 0 ? Picture::Samples{x / 2, x / 2, x / 2} : Picture::Samples{x / 2, 90, 30};
    });
    const Lut contrast = spline({{0, 0}, {48, 53}, {162, 188}, {255, 255}}),
              lighter = spline({{0, 0}, {59, 96}, {164, 182}, {255, 255}});
    for (const uint8_t intensity : {100, 140}) {
        const Picture result =
            rendered(ZVE_EFFECT_FourColorPanelMaster, FilterParamBlock{.intensity = intensity}, source);
        EXPECT_TRUE(follows(result, [&](int x, int y) {
            // The left panels have 256 columns and the upper ones 2 rows. The right panels start
            // at source column 2, since column 256 reads 2 * (256 - 255).
            const bool right = x > 255, lower = y > 1;
            const Rgb pixel = pixelAt(source, 2 * (x - 255 * right), 2 * (y - lower));
            const int level = plainGrey(pixel);
            const Rgb orange = contrast(duotone(level, {255, 42, 0}, {255, 204, 0}));
            // The red panel corrects the finished orange colour, after its contrast curve, whereas
            // the purple and green panels start from the grey level and are curved last.
            const Rgb look = lower   ? (right ? redPanel(orange) : contrast(purplePanel(level)))
                             : right ? lighter(greenPanel(level))
                                     : orange;
            // An intensity of 140 goes past the look, giving the pixel itself a weight of -0.4, so
            // the result has to be limited.
            return perChannel(
                [=](int v, int own) { return toByte(intensity * v / 100.0 + own * (1 - intensity / 100.0)); }, look,
                pixel);
        }));
    }
}

TEST(Triangles, InterpolateTheirMaskAsTheToolkitDoes) {
    for (const auto& [width, height] : {std::pair{700, 20}, {23, 700}, {31, 17}}) {
        const Picture source = testPicture(MPF_BGRA32, width, height);
        const EffectInstance instance(ZVE_EFFECT_GeometricTriangles, {}, source);
        const Texture mask = scramble(instance);
        // The mask is cropped to the picture's shape within 450 by 600. A picture of 700 by 20
        // uses all 450 columns and 20 * 450 / 700 = 12 rows; one of 23 by 700 uses 19 columns and
        // all 600 rows.
        const int columns = std::min(width * 600 / height, 450), rows = columns < 450 ? 600 : height * 450 / width;
        const Picture result = rendered(instance, source);
        EXPECT_TRUE(follows(result, [&, w = width, h = height](int x, int y) {
            const double u = double(x) * columns / w + (450 - columns) / 2, v = double(y) * rows / h;
            const int32_t us[] = {int(u), int(u) + 1}, vs[] = {int(v), int(v) + 1};
            const int right = us[us[1] < columns], below = vs[vs[1] < rows];
            // Every byte of the mask covers its own channel, and byte 3 covers the fourth byte of
            // the picture.
            const auto blend = [&](int byte, int zoomed, int own) {
                const auto at = [&](int column, int row) { return mask.row(row)[4 * column + byte]; };
                const int cover = BilinearCornerValue(us, vs, at(us[0], vs[0]), at(right, vs[0]), at(us[0], below),
                                                      at(right, below), u, v);
                return (cover * zoomed + (255 - cover) * own) / 255;
            };
            // The zoom is by 1.1, held at the left and bottom edges. Across it is done in 1024ths
            // with rounding, down in doubles that are cut: y = 0 of 20 rows reads 2 / 1.1, row 1.
            const int fromX = (931 * x + 512) >> 10, fromY = int((y + 0.1 * h) / 1.1);
            EXPECT_EQ(result.fourthByte(x, y), blend(3, source.fourthByte(fromX, fromY), source.fourthByte(x, y)));
            return perChannel(blend, Rgb{0, 1, 2}, pixelAt(source, fromX, fromY), pixelAt(source, x, y));
        }));
    }
}

TEST(Kaleidoscope, TakesEachWedgeFromItsOwnPlace) {
    Picture places = blankPicture(MPF_RGB24, 100, 70);
    // Each pixel stores its own position as red and green, so an output colour tells where it was
    // taken from. Both sides must stay within 256 for this to work.
    places.paint([](int x, int y) { return Picture::Samples{x, y, 0}; });
    const struct {
        uint8_t variant;
        int x, y, fromX, fromY;
    } cases[] = {
        {0, 91, 25, 91, 25}, {0, 91, 45, 91, 24}, {0, 61, 64, 91, 26}, {0, 41, 64, 91, 28}, {0, 9, 45, 90, 24},
        {0, 9, 25, 90, 25},  {0, 41, 5, 91, 28},  {0, 61, 5, 92, 27},  {1, 91, 45, 91, 45}, {1, 61, 64, 91, 42},
        {1, 9, 25, 90, 44},  {1, 61, 5, 92, 26},  {2, 50, 3, 50, 3},   {2, 51, 3, 48, 3},
    };
    for (const auto& each : cases) {
        const Picture result =
            rendered(ZVE_EFFECT_KaleiDoScope_Zolbay, FilterParamBlock{.variant = each.variant}, places);
        EXPECT_EQ(pixelAt(result, each.x, each.y), (Rgb{each.fromX, each.fromY, 0})) << each.x << ", " << each.y;
    }
    const EffectInstance unknown(ZVE_EFFECT_KaleiDoScope_Zolbay, FilterParamBlock{.variant = 3}, places);
    // The filter is called directly because the refusal would not be visible through ZVEProcess.
    EXPECT_EQ(callFilter(KaleiDoScope_Zolbay_RGB, unknown, places.bounds(), places, places), ZVE_ERR_INVALID);
}

// The pixel of a copy, if it has one. Row 0 never serves a copy from above.
std::optional<Rgb> copyAt(const Picture& source, int x, int y, bool fromAbove) {
    // As a number, fromAbove is 0 or 1, so it moves the lowest permitted row from 0 to 1.
    if (x < 0 || x >= source.width() || y < fromAbove || y >= source.height()) return {};
    return pixelAt(source, x, y);
}

TEST(Echoes, AreMultipliedInAtGrowingDistances) {
    const Picture source = testPicture(MPF_RGB24, 1000, 10);
    const Lut curve = spline({{0, 0}, {44, 37}, {190, 225}, {255, 255}});
    // The shift divides by 256, so even white times white gives 254. Weights above 1 push the
    // result below the plain product, as far as 0: 200 times 100 is 78, and a weight of 1.5 leaves
    // 117 - 100 = 17.
    const auto multiplied = [](int f, int v, float w) { return toByte(float(v) * (1 - w) + float(v * f >> 8) * w); };
    for (const int sign : {1, -1}) {
        const FilterParamBlock params{.x = 10 * sign, .y = 20 * sign, .intensity = 150};
        EXPECT_TRUE(follows(rendered(ZVE_EFFECT_MultilyExposure03, params, source), [&](int x, int y) {
            const auto pink = [&](Rgb p) { return perChannel(screenPixel, Rgb{250, 0, 76}, curve[plainGrey(p)]); };
            Rgb v = (grey(curve[plainGrey(pixelAt(source, x, y))]) + pink(pixelAt(source, x, y))) / 2;
            // The first step is 10 percent of 1000 across and 20 percent of 10 down, and each
            // further step is 1.1 times as long: 100, 210, 331 and 2, 4.2, 6.62, cut to whole
            // pixels. The shares halve each time.
            for (const auto& [across, down, share] : {std::tuple{100, 2, 0.8f}, {210, 4, 0.4f}, {331, 6, 0.2f}}) {
                const auto copy = copyAt(source, x - sign * across, y + sign * down, sign < 0);
                if (copy) v = perChannel(multiplied, pink(*copy), v, 1.5f * share);
            }
            return v;
        }));
        EXPECT_TRUE(follows(rendered(ZVE_EFFECT_MultilyExposure04, params, source), [&](int x, int y) {
            const Rgb v = perChannel(screenPixel, Rgb{0, 114, 255}, plainGrey(pixelAt(source, x, y)));
            const auto copy = copyAt(source, x - sign * 100, y + sign * 2, sign < 0);
            return copy ? perChannel(multiplied, perChannel(screenPixel, Rgb{255, 0, 0}, plainGrey(*copy)), v, 1.5f)
                        : v;
        }));
    }
}

// The shift divides by 256, so without its own case a full mask would lose a level: 200 * 255 >> 8
// is 199.
int throughMask(int top, int base, int m) { return m == 0 ? base : m == 255 ? top : (base * (255 - m) + top * m) >> 8; }

// The first pass, for a picture of 1000 by 10 at an intensity of 70.
Rgb ghostsAt(const Picture& source, const EffectInstance& instance, int x, int y, int dx, int dy) {
    const float k = 0.7f;
    const auto plain = [=](int l, int v) { return toByte(float(v) * (1 - k) + float(l) * k); };
    // Scaling both parts by 0.8 darkens the pixel even where copy and base agree, 200 becoming
    // 160. The faint mix lowers just the weight of the copy, so equal levels stay as they are.
    const auto dimmed = [=](int l, int v) { return toByte(0.8 * (float(v) * (1 - k)) + 0.8 * (float(l) * k)); };
    const auto faint = [=](int l, int v) { return toByte(v * (1 - 0.8 * k) + 0.8 * (float(l) * k)); };
    Rgb v = pixelAt(source, x, y);
    const auto lay = [&](std::optional<Rgb> copy, int mask, const std::function<int(int, int)>& mix) {
        // A mask of 0 has to skip the mix altogether, since dimmed would still darken a pixel that
        // the copy doesn't reach.
        if (copy && mask) v = perChannel(mix, perChannel(throughMask, *copy, v, mask), v);
    };
    const Texture outer = textureOf(instance, 0), inner = textureOf(instance, 1);
    const int u0 = x / 2, v0 = 333 * y / 10, u1 = 600 * x / 1000;
    // The first copy is dimmed in MPF_RGB24 alone; the caller renders both that and a four-byte
    // format to cover each branch.
    lay(copyAt(source, x - dx - 118, y + dy, dy < 0), outer.at(u0, v0).rgb.r,
        [&](int l, int base) { return source.format() == MPF_RGB24 ? dimmed(l, base) : plain(l, base); });
    // This copy moves the opposite way, so it counts as coming from above when dy is 0 as well,
    // and row 0 then goes without it. Left of the inner mask, for x below 300, it shows in full.
    lay(copyAt(source, x + dx + 102, y - dy, dy >= 0), u1 < 180 ? 255 : inner.at(u1 - 180, 6 * y / 10 + 794).rgb.r,
        plain);
    // The outer mask is used again 160 texels further right, and pixels before it, with x below
    // 320, get nothing from this copy.
    lay(copyAt(source, x - dx - 226, y + 2 * dy, dy < 0), u0 < 160 ? 0 : outer.at(u0 - 160, v0).rgb.r, faint);
    return v;
}

TEST(Ghosts, FollowAPlainReference) {
    const Lut contrast = spline({{0, 0}, {66, 60}, {202, 223}, {255, 255}});
    const auto dodged = [](int t, int s, int alpha) {
        return (alpha * (t == 255 ? 255 : std::min(255, s + s * t / (255 - t))) + s * (255 - alpha)) >> 8;
    };
    for (const int sign : {1, 0, -1}) {
        const Picture source = testPicture(sign > 0 ? MPF_RGB24 : MPF_BGRA32, 1000, 10);
        const EffectInstance instance(ZVE_EFFECT_MultiExposure62,
                                      FilterParamBlock{.x = 8 * sign, .y = 40 * sign, .intensity = 70}, source);
        for (const int slot : {0, 1, 2, 3}) {
            scramble(instance, slot);
        }
        const Picture result = rendered(instance, source);
        EXPECT_TRUE(follows(result, [&](int x, int y) {
            const auto first = [&](int column) { return ghostsAt(source, instance, column, y, 40 * sign, 2 * sign); };
            // The echo is taken 56 columns to the left from the result of the first pass, not from
            // the source, so the ghosts are repeated with it.
            const int echo = x < 56 ? 0 : stretched(textureOf(instance, 2), source, x, y).rgb.r;
            // The fourth byte is never blended: it moves with the echo only where the mask is a
            // full 255 and otherwise stays the pixel's own.
            EXPECT_TRUE(sign > 0 || result.fourthByte(x, y) == source.fourthByte(echo == 255 ? x - 56 : x, y));
            const Rgb base = echo ? perChannel(throughMask, first(x - 56), first(x), echo) : first(x);
            const Texel light = stretched(textureOf(instance, 3), source, x, y);
            return contrast(perChannel(dodged, light.rgb, base, light.alpha));
        }));

        // The echo comes from the left of this rectangle, where nothing is written.
        Picture part = blankPicture(source.format(), 1000, 10);
        // Columns from 500 on need first-pass results from column 444 on. Rendering a part must
        // therefore work those out itself and still match the whole.
        MRect rightHalf{500, 0, 1000, 10};
        ASSERT_EQ(instance.render(part, source, rightHalf), ZVE_OK);
        EXPECT_TRUE(samePixels(part, result, rightHalf));
    }
}

// The crop of the inner mask then has no rows, and starts below the texture.
TEST(Ghosts, TakeTheLastRowOfTheirMaskOnAVeryWidePicture) {
    const Picture source = testPicture(MPF_RGB24, 1300, 2);
    const EffectInstance instance(ZVE_EFFECT_MultiExposure62, presets::kFullIntensity, source);
    fillTexture(instance, 1, {grey(255), 255});
    const Picture open = rendered(instance, source);
    // Only row 799 is left open. An unchanged result means that every read of this mask that
    // matters lands there.
    repaintTexture(instance, 1, [](int, int y) { return Texel{grey(y == 799 ? 255 : 0), 255}; });
    EXPECT_TRUE(sameBytes(rendered(instance, source), open));
}

TEST(Strips, SlipDownAndLimitTheIntensity) {
    const Picture source = testPicture(MPF_RGBA32, 12, 1000);
    const EffectInstance instance(ZVE_EFFECT_Geometric75, FilterParamBlock{.intensity = 180}, source);
    const Texture glow = scramble(instance, 0), panes = scramble(instance, 1), lines = scramble(instance, 2);
    // Dividing by 256 with weights that add up to 255 costs a level even at an alpha of 0: 200 *
    // 255 >> 8 is 199. Three layers repeat that loss, so it can't be simplified away.
    const auto layer = [](int top, int base, int alpha) { return (alpha * top + (255 - alpha) * base) >> 8; };
    const Picture result = rendered(instance, source);
    EXPECT_TRUE(follows(result, [&](int x, int y) {
        // Sets the row for the left part and for the fourth byte. Rows 94 to 113 start again from
        // source row 0, and so do the rows from 114 on; from 424 the shift is 94 again.
        const int row = y < 94 ? y : y >= 114 && y < 424 ? y - 114 : y - 94;
        EXPECT_EQ(result.fourthByte(x, y), source.fourthByte(x, row));
        // From column 10 on, rows below 148 slip by 148, 197 or 246 depending on the strip, while
        // the fourth byte keeps to the row above.
        Rgb p = pixelAt(source, x, x >= 10 && y > 148 ? y - (y < 456 ? 148 : y < 655 ? 197 : 246) : row);
        if (x < 10 && y >= 424 && y < 597) {
            p = perChannel([](int v, int w) { return int(0.2 * v + 0.8 * w); }, p, pixelAt(source, x, y - 153));
        }
        const int level = ApplyBlackAndWhite(0.5, 0.7, 0.5, 0.7, 0.3, 0.9, p.r, p.g, p.b);
        // An intensity of 180 is limited to a weight of 255, with no share left for the source.
        // The two shifts cost levels: 214 at full grey becomes 213 and then 212.
        p = (Rgb{214, 187, 189} * level >> 8) * 255 >> 8;
        const Texel first = stretched(glow, source, x, y), second = stretched(panes, source, x, y),
                    third = lines.at(3 * x / 12, 300 * y / 1000);
        p = perChannel(layer, perChannel(screenPixel, first.rgb, p), p, first.alpha);
        p = perChannel(layer, perChannel(lighten, second.rgb, p), p, second.alpha);
        return perChannel(layer, perChannel(screenPixel, third.rgb, p), p, third.alpha);
    }));
}

}  // namespace
}  // namespace ozve::test
