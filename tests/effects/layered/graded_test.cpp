/*
 * Checks the graded looks against integer arithmetic redone for each pixel. A look maps the source
 * colour through strips, two-dimensional tables and matrices, some of them steered by position or
 * by distance from the centre, and the result is then mixed with the source by strength. The
 * fixture supplies the picture, the distance and that final mix, so each test states just its own
 * look. Separate cases pin the limits of the strength.
 */
#include <ozve/resources/layered.h>

#include "tests/effects/layered/fixtures.h"

namespace ozve::test {
namespace {

constexpr int kStrength = 130;

// Multiplying by 327 and shifting by 15 divides by slightly more than 100, so even a strength of 0
// loses a level: 255 * 100 * 327 >> 15 is 254. At 130 the source's weight is -30, which is why the
// sum needs clamping.
Rgb mixed(Rgb look, Rgb source) { return clampBytes((look * kStrength + source * (100 - kStrength)) * 327 >> 15); }

// Entries are 4 bytes wide and the channels' strips lie a stride apart; a stride of 0 makes all
// three channels share one strip.
Rgb throughStrips(const uint8_t* strips, Rgb p, int stride) {
    return {strips[4 * p.r], strips[stride + 4 * p.g + 1], strips[2 * stride + 4 * p.b + 2]};
}

Rgb lookedUp(const Texture& table, Rgb rows, Rgb columns) {
    return {table.at(columns.r, rows.r).rgb.r, table.at(columns.g, rows.g).rgb.g, table.at(columns.b, rows.b).rgb.b};
}

int luma(Rgb p) { return (77 * p.r + 150 * p.g + 29 * p.b + 128) >> 8; }

class Graded : public testing::Test {
protected:
    const Picture source = testPicture(MPF_BGR24, 271, 37);
    // Positions are fractions of 1 << 20, with the last column and row just short of the whole
    // because the steps are cut.
    const int stepX = (1 << 20) / 270, stepY = (1 << 20) / 36;

    // Squared distance from the centre, scaled so that the middle of an edge is about 1024.
    // Corners would reach about 2048 and are limited to 1024.
    int distance(int x, int y) const {
        const int u = (2 * stepX * x - (1 << 20)) >> 10, v = (2 * stepY * y - (1 << 20)) >> 10;
        return std::min((u * u + v * v) >> 10, 1024);
    }

    void expectLook(EffectId id, const std::function<Rgb(const EffectInstance&, Rgb, int, int)>& look) const {
        const EffectInstance instance(id, GradedLookParams{kStrength}, source);
        EXPECT_TRUE(follows(rendered(instance, source), [&](int x, int y) {
            return mixed(look(instance, pixelAt(source, x, y), x, y), pixelAt(source, x, y));
        }));
    }
};

TEST_F(Graded, HudsonReadsItsMapUpsideDown) {
    expectLook(ZVE_EFFECT_Hudson, [](const EffectInstance& instance, Rgb p, int x, int y) {
        // Row 0 of the picture reads row 255 of the map. The last row reads row 1, not 0, since
        // the cut step ends just below 255.
        const Rgb light =
            textureOf(instance).at(x * ((255 << 20) / 270) >> 20, 255 - (y * ((255 << 20) / 36) >> 20)).rgb;
        const auto blend = [&](int row, int column) { return textureOf(instance, 1).at(column, row).rgb.r; };
        return throughStrips(textureData3, perChannel(blend, p, light), 1024);
    });
}

TEST_F(Graded, ToasterAndLofiLookUpByDistance) {
    expectLook(ZVE_EFFECT_Toaster, [&](const EffectInstance& instance, Rgb p, int x, int y) {
        const Rgb light = textureOf(instance).at(x * 511 * stepX >> 20, y * 511 * stepY >> 20).rgb;
        p = throughStrips(textureData9, lookedUp(textureOf(instance, 1), p, light), 0);
        return throughStrips(textureData8, lookedUp(textureOf(instance, 2), p, grey(distance(x, y) * 255 >> 10)), 0);
    });
    expectLook(ZVE_EFFECT_Lofi, [&](const EffectInstance& instance, Rgb p, int x, int y) {
        return lookedUp(textureOf(instance), throughStrips(textureData10, p, 1024), grey(distance(x, y) * 255 >> 10));
    });
}

TEST_F(Graded, EachRowOfAMatrixTakesTheRowsBeforeIt) {
    expectLook(ZVE_EFFECT_Valencia, [](const EffectInstance& instance, Rgb p, int, int) {
        p = throughStrips(textureData12, p, 1024);
        // Each line must use the channels already changed. {200, 100, 50} gets a red of 215, and
        // with it a green of 94; the old red would give 95.
        p.r = clampByte((37362 * p.r - 3847 * p.g - 747 * p.b) >> 15);
        p.g = clampByte((-1960 * p.r + 35475 * p.g - 747 * p.b) >> 15);
        p.b = clampByte((-1999 * p.r - 3886 * p.g + 38574 * p.b) >> 15);
        return lookedUp(textureOf(instance), p, grey(luma(p)));
    });
    expectLook(ZVE_EFFECT_Brannan, [&](const EffectInstance&, Rgb p, int x, int y) {
        const auto strip = [](int number, Rgb v) {
            const uint8_t* entries = textureData4 + 768 * number;
            return Rgb{entries[3 * v.r + 2], entries[3 * v.g + 1], entries[3 * v.b]};
        };
        p = strip(0, p);
        p.r = clampByte((1158834 * p.r - 92327 * p.g - 17931 * p.b) >> 20);
        p.g = clampByte((-47029 * p.r + 1113535 * p.g - 17931 * p.b) >> 20);
        p.b = clampByte((-48234 * p.r - 93533 * p.g + 1187932 * p.b) >> 20);
        // A smooth rise in 1024ths: 0 at the centre, 512 at a distance of 512 and 1024 at the
        // limit. The largest product is 1 << 30, which still fits an int.
        const int d = distance(x, y), w = (1536 - d) * 2 * d * d >> 20;
        p = strip(2, (strip(1, p) * (1024 - w) + p * w) >> 10);
        return strip(4, (strip(3, grey(luma(p))) + p) >> 1);
    });
}

TEST(GradedValues, StrengthIsLimitedAndTakesALevelOff) {
    const struct {
        EffectId id;
        int strength;
        Rgb source, expected;
    } cases[] = {
        {ZVE_EFFECT_Hudson, 0, {255, 128, 1}, {254, 127, 0}}, {ZVE_EFFECT_HDR, -7, {255, 128, 1}, {254, 127, 0}},
        {ZVE_EFFECT_HDR, 100, {28, 100, 255}, {0, 103, 253}}, {ZVE_EFFECT_DarkMood, 100, grey(160), grey(183)},
        {ZVE_EFFECT_DarkMood, 1000, grey(160), grey(195)},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(effectOn(each.id, GradedLookParams{each.strength}, each.source), each.expected) << each.strength;
    }
}

TEST(GradedValues, OtherFormatsAreCreatedButNotProcessed) {
    Picture picture = testPicture(MPF_NV21, 8, 8);
    const EffectInstance instance(ZVE_EFFECT_Hudson, GradedLookParams{100}, picture);
    ASSERT_EQ(instance.created(), ZVE_OK);
    EXPECT_EQ(instance.render(picture, picture), ZVE_ERR_UNSUPPORTED);
}

}  // namespace
}  // namespace ozve::test
