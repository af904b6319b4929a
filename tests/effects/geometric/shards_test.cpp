// The shard looks, against their recipes worked pixel by pixel.
#include "tests/effects/geometric/expected.h"

namespace ozve::test {
namespace {

using geometric::negative;

// Dividing by 255 returns either colour exactly at weights 0 and 255. In between the result is
// cut, not rounded: 100 under 200 at a weight of 128 is 38300 / 255 = 150.
Rgb mixed(Rgb beneath, Rgb top, int weight) { return (beneath * (255 - weight) + top * weight) / 255; }

bool holds(const Picture& picture, int x, int y) {
    return x >= 0 && x < picture.width() && y >= 0 && y < picture.height();
}

// A picture's pixel laid over another, if it has one there.
Rgb withCopy(Rgb beneath, const Picture& picture, int x, int y, int weight) {
    return holds(picture, x, y) ? mixed(beneath, pixelAt(picture, x, y), weight) : beneath;
}

// Reads one of a texel's four bytes from a mask stretched over the frame, blended between four
// neighbours. At the right and bottom edges the missing neighbour is the last texel again: a mask
// 100 wide over a frame of 200 puts x = 199 at 99.5, between texel 99 and itself.
int maskAt(const Texture& mask, const Picture& frame, int x, int y, int byte = 0) {
    const double tx = double(x) * mask.width / frame.width(), ty = double(y) * mask.height / frame.height();
    const auto at = [&](int across, int down) {
        return mask.row(
            std::min(int(ty) + down, mask.height - 1))[4 * std::min(int(tx) + across, mask.width - 1) + byte];
    };
    return bilinear(at(0, 0), at(1, 0), at(0, 1), at(1, 1), tx - int(tx), ty - int(ty));
}

// The picture is taken by value, so the result keeps its size and format while the original stays
// readable.
Picture pictureOf(Picture like, const std::function<Rgb(int, int)>& colourAt) {
    like.paint([&](int x, int y) { return std::bit_cast<Picture::Samples>(colourAt(x, y)); });
    return like;
}

// Results are cut to whole levels: screening 128 over 100 gives 177.8, kept as 177, and dodging
// 128 over 100 gives 200.8, kept as 200. A dodge by 255 would divide by zero; it must leave black
// at 0 and take any other level, even 1, to 255.
TEST(Shards, BlendsInDoublePrecision) {
    const struct {
        int (*blend)(int, int);
        int top, base, result;
    } cases[] = {{softLightDouble, 0, 128, 64}, {softLightDouble, 255, 64, 127}, {softLightDouble, 15, 34, 8},
                 {overlayDouble, 200, 64, 100}, {overlayDouble, 64, 200, 172},   {overlayDouble, 128, 128, 128},
                 {dodgeDouble, 255, 0, 0},      {dodgeDouble, 255, 1, 255},      {dodgeDouble, 128, 100, 200},
                 {dodgeDouble, 0, 77, 77},      {screenDouble, 128, 100, 177},   {screenDouble, 100, 100, 160},
                 {burnDouble, 0, 255, 0},       {burnDouble, 200, 100, 57},      {burnDouble, 255, 100, 100},
                 {burnDouble, 128, 200, 145}};
    for (const auto& [blend, top, base, result] : cases) {
        EXPECT_EQ(blend(top, base), result) << top << " over " << base;
    }
}

constexpr TruncatingGreyMixer kHardGrey{0.75f, 1.40f, 0.46f, 1.97f, 1.05f, 0.56f};

Lut hardContrast() { return spline({{0, 0}, {81, 53}, {134, 166}, {192, 219}, {255, 255}}); }

TEST(Shards, TheGreyWeighsEachHue) {
    // The smallest channel counts in full, and the steps up to the middle and largest ones are
    // weighted by hue. For {200, 100, 50} that is 50 + 50 * 1.40 + 100 * 0.75 = 195. Pure blue
    // reaches 255 * 1.05 = 267 and is limited to 255.
    const std::pair<Rgb, int> cases[] = {{{255, 0, 0}, 191}, {{0, 255, 0}, 117},    {{255, 0, 255}, 142},
                                         {{0, 0, 255}, 255}, {{200, 100, 50}, 195}, {{50, 100, 200}, 253},
                                         {{10, 20, 30}, 40}};
    for (const auto& [colour, level] : cases) {
        EXPECT_EQ(asRunOfOne(colour, kHardGrey), grey(level)) << colour;
    }
}

TEST(Shards, BlackAndWhite) {
    constexpr int kW = 270, kH = 203;
    constexpr double kCos = 0.8660256249168368, kSin = 0.4999996169872557;
    const Picture source = testPicture(MPF_BGR24, kW, kH);
    const EffectInstance look(ZVE_EFFECT_ShardsBW, {}, source);
    const auto mask = [&](int slot, int x, int y, int byte = 0) {
        return maskAt(textureOf(look, slot), source, x, y, byte);
    };
    const auto colour = [&](int slot, int x, int y) { return texelUnder(textureOf(look, slot), source, x, y).rgb; };
    const Lut contrast = hardContrast();

    // The second pass reads this picture at displaced positions, so the first pass has to be
    // finished for the whole frame before the second one starts.
    const Picture first = pictureOf(source, [&](int c, int r) {
        Rgb p = contrast(asRunOfOne(pixelAt(source, c, r), kHardGrey));
        // The turned position is cut towards zero before the offset is added. At c = 0, r = 1 it
        // is -0.49999, which becomes 0 and gives column 135; cutting the sum of 134.50001 would
        // give 134.
        const int xa = int(r * -kSin + c * kCos) + kW / 2, ya = int(r * kCos + c * kSin) + kH / 7;
        if (holds(source, xa, ya)) p = mixed(p, perChannel(softLightDouble, pixelAt(source, xa, ya), p), mask(0, c, r));
        p = withCopy(p, source, kW - kW / 3 - int((r - kH) * -kSin + c * kCos),
                     int((r - kH) * kCos + c * kSin) + 63 * kH / 100, mask(1, c, r));
        // This is 486 - c, so only columns 217 to 269 find a pixel, and they mirror one another.
        // Texture 2 acts as a switch here, not as a weight.
        const int xc = 8 * kW / 10 + kW - c;
        return colour(2, c, r).r && xc < kW ? perChannel(overlayDouble, pixelAt(source, xc, r), p) : p;
    });
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int c, int r) {
        Rgb p = pixelAt(first, c, r);
        if (holds(first, c + kW / 20, r + kH / 50)) {
            p = mixed(p, perChannel(overlayDouble, p, pixelAt(first, c + kW / 20, r + kH / 50)), mask(3, c, r));
        }
        // The turn is about the last pixel, where both distances are 0.
        const int i = r + 1 - kH, j = c + 1 - kW;
        p = withCopy(p, first, 91 * kW / 100 - int(i * -0.3681267238596199 + j * -0.9297756262563475),
                     int(i * -0.9297756262563475 + j * 0.3681267238596199) + 11 * kH / 100, mask(4, c, r));
        p = mixed(p, perChannel(dodgeDouble, colour(5, c, r), p), mask(5, c, r, 3));
        p = mixed(p, perChannel(screenDouble, colour(6, c, r), p), mask(6, c, r, 3));
        // Both halves are cut before they are added, so two odd levels lose one: 101 and 151 give
        // 50 + 75 = 125, not 126.
        p = mixed(p, p / 2 + perChannel(screenDouble, colour(7, c, r), p) / 2, mask(7, c, r, 3));
        return grey(lightness(perChannel(burnDouble, colour(8, c, r), p)));
    }));
}

TEST(Shards, ANarrowRectangleEndsInABarWhereTheImageDoes) {
    const Picture source = testPicture(MPF_RGBA32, 20, 7);
    const EffectInstance look(ZVE_EFFECT_ShardsBW, {}, source);
    for (int slot = 0; slot < 9; ++slot) {
        // Zero masks switch the copies and colour layers off, and burning with white changes
        // nothing, so just the grey, the contrast and the choice of source column remain to be
        // seen.
        fillTexture(look, slot, slot < 8 ? Texel{} : Texel{grey(255), 255});
    }
    Picture result = source;
    MRect tile{8, 0, 20, 7};
    ASSERT_EQ(look.render(result, source, tile), ZVE_OK);

    const auto shown = [contrast = hardContrast()](int level) { return grey(burnDouble(255, contrast[level])); };
    constexpr int kBar[] = {220, 213, 206, 199, 192, 185, 178};
    for (int y = 0; y < 7; ++y) {
        // Column 15 has to show the source's last column, 19. The next one is past the image and
        // shows a bar whose grey falls by 7 a row before the contrast is applied.
        EXPECT_EQ(pixelAt(result, 15, y), shown(asRunOfOne(pixelAt(source, 19, y), kHardGrey).r));
        EXPECT_EQ(pixelAt(result, 16, y), shown(kBar[y]));
    }
}

TEST(Shards, Negative) {
    const struct {
        // The crop is the largest part of a 341 by 256 mask with the frame's shape, centred. A
        // frame of 120 by 160 takes 256 * 120 / 160 = 192 columns, starting at (341 - 192) / 2 =
        // 74.
        int width, height, columns, rows, left, top;  // the frame, and the masks' crop
    } cases[] = {{150, 150, 256, 256, 42, 0}, {120, 160, 192, 256, 74, 0}, {300, 100, 341, 113, 0, 71}};
    const Lut contrast = spline({{0, 0}, {59, 49}, {205, 217}, {255, 255}});
    for (const auto& crop : cases) {
        const int w = crop.width, h = crop.height;
        const Picture source = testPicture(MPF_RGB24, w, h);
        const EffectInstance look(ZVE_EFFECT_ShardsInvert, {}, source);
        const auto mask = [&](int slot, int c, int r) {
            const double tx = double(c) * crop.columns / w + crop.left, ty = double(r) * crop.rows / h + crop.top;
            const int x0 = int(tx), y0 = int(ty), x1 = x0 + (x0 + 1 < crop.columns), y1 = y0 + (y0 + 1 < crop.rows);
            const auto at = [&, texture = textureOf(look, slot)](int x, int y) {
                return texture.at(crop.left + x, y).rgb.r;
            };
            return bilinear(at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1), tx - x0, ty - y0);
        };
        // Lays two displaced copies of the source over a colour. It serves twice: on the bare
        // source to build the scratch picture, and on the pixel in progress during the main pass.
        const auto broken = [&](Rgb p, int c, int r) {
            p = withCopy(p, source, 100 * (c - 8 * w / 100) / 93, 100 * (r + h / 25) / 93, mask(3, c, r));
            return withCopy(p, source, c - 65 * w / 1000, r + h / 50, mask(4, c, r));
        };
        const Picture scratch = pictureOf(source, [&](int c, int r) { return broken(pixelAt(source, c, r), c, r); });
        EXPECT_TRUE(everyPixelIs(
            rendered(look, source),
            [&](int c, int r) {
                // The first copy is laid before the negative is taken and so appears inverted,
                // while the next copies go on top of the negative with their own colours.
                Rgb p = negative(
                    withCopy(pixelAt(source, c, r), source, c * 85 / 100, (r + h / 10) * 85 / 100, mask(0, c, r)));
                p = withCopy(p, source, (c + 7 * w / 100) * 89 / 100, (r + 3 * h / 100) * 89 / 100, mask(1, c, r));
                p = withCopy(p, source, (c + 66 * w / 100) * 60 / 100, (r + 51 * h / 100) * 60 / 100, mask(2, c, r));
                // Mixing between two negatives rounds differently from mixing in a negative copy.
                // For 100 under a scratch level of 50 at a weight of 128, this way gives 255 - 102
                // = 153, the direct way 152.
                p = negative(withCopy(negative(broken(p, c, r)), scratch, c - w / 25, r + 3 * h / 100, mask(5, c, r)));
                return perChannel(softLightDouble, texelUnder(textureOf(look, 6), source, c, r).rgb.r, contrast(p));
            }))
            << w << " x " << h;
    }
}

// The channels go through separate chains before they share a curve, and each step is cut to a
// byte, so the steps can't be merged. A blue of 100 is dodged to 255, mixed to 154, then stretched
// to 169 and to 103, before the power and the curve.
Rgb prismGrade(Rgb p) {
    static const Lut kCurve = spline({{0, 0}, {32, 48}, {191, 229}, {255, 255}});
    const auto dodged = [](int v, double divisor) {
        return toByte(float(toByte(unitOf(v) / divisor * 255)) * 0.35f + float(v) * 0.65f);
    };
    const auto stretched = [](int v, int black, int range) { return clampByte(255 * (v - black) / range); };
    const auto power = [](int v, double exponent) { return toByte(255 * std::pow(v / 255.0, exponent)); };
    return kCurve({power(dodged(p.r, 0.9960784311406314), 1.310615989515072),
                   power(stretched(stretched(dodged(p.g, 1), 0, 241), 27, 228), 1.3027522935779814),
                   power(stretched(stretched(dodged(p.b, 0.047058820724487305), 0, 232), 110, 145), 0.763)});
}

TEST(Shards, Prism) {
    constexpr int kW = 160, kH = 120;
    const Picture source = testPicture(MPF_BGRA32, kW, kH);
    const EffectInstance look(ZVE_EFFECT_ShardPrism, {}, source);
    const auto colour = [&](int slot, int x, int y) { return texelUnder(textureOf(look, slot), source, x, y).rgb; };
    // Where texture 1 is lit and texture 2 is dark, the pixel comes from 13 percent of the height
    // further up, here 15 rows.
    const Picture slipped = pictureOf(source, [&](int c, int r) {
        return pixelAt(source, c, colour(1, c, r).r && !colour(2, c, r).r ? r - 13 * kH / 100 : r);
    });
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int c, int r) {
        const auto mask = [&](int layer) { return maskAt(textureOf(look, 3 + layer), source, c, r); };
        const auto turned = [&](double degrees, int down, int across) {
            // The short value of pi matters because positions are cut towards zero. At 180
            // degrees, c = 5 and r = 0 give -4.99999999998 and so -4, where a full pi would give
            // -5.
            const double cos = std::cos(degrees * 3.14159 / 180), sin = std::sin(degrees * 3.14159 / 180);
            return std::pair{int(c * cos - r * sin) + across * kW / 100, int(r * cos + c * sin) + down * kH / 100};
        };
        Rgb p = pixelAt(slipped, c, r);
        const auto lay = [&](int layer, const Picture& picture, std::pair<int, int> at) {
            p = withCopy(p, picture, at.first, at.second, mask(layer));
        };
        lay(1, slipped, turned(48.6, 7, 80));
        // This copy is not displaced: it brings the slipped pixel back over the layer before it.
        lay(2, slipped, {c, r});
        const double x = turned(16.2, 6, 55).first / 1.5, y = turned(16.2, 6, 55).second / 1.5;
        // The enlarged copy excludes positions of exactly 0, unlike holds, and is blended between
        // neighbours because dividing by 1.5 leaves fractions.
        if (x > 0 && x < kW && y > 0 && y < kH) {
            const auto at = [&](int dx, int dy) {
                return pixelAt(source, std::min(int(x) + dx, kW - 1), std::min(int(y) + dy, kH - 1));
            };
            p = mixed(p, perChannel(bilinear, at(0, 0), at(1, 0), at(0, 1), at(1, 1), x - int(x), y - int(y)), mask(3));
        }
        lay(4, source, turned(45, -36, 11));
        lay(5, slipped, turned(63, 80, 41));
        lay(6, source, turned(180, 130, 156));
        return perChannel(overlayDouble, colour(3, c, r), perChannel(softLightDouble, colour(0, c, r), prismGrade(p)));
    }));
}

TEST(Shards, ThePrismsBandNeverSlipsFromAboveTheFrame) {
    const Picture source = testPicture(MPF_RGB24, 8, 40);
    const EffectInstance look(ZVE_EFFECT_ShardPrism, {}, source);
    for (int slot = 0; slot < 10; ++slot) {
        // Texture 1 lit and texture 2 dark make every pixel slip, and the zero masks keep all the
        // turned copies out. The slip is 13 * 40 / 100 = 5 rows, so rows 0 to 4 must repeat row 0.
        fillTexture(look, slot, {grey(slot == 1 ? 255 : slot == 0 || slot == 3 ? 128 : 0), 255});
    }
    EXPECT_TRUE(everyPixelIs(rendered(look, source), [&](int x, int y) {
        const Rgb graded = prismGrade(pixelAt(source, x, std::max(y - 5, 0)));
        return perChannel(overlayDouble, 128, perChannel(softLightDouble, 128, graded));
    }));
}

}  // namespace
}  // namespace ozve::test
