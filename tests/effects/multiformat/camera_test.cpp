// The point filters for camera frames, and those that undo them.
#include <ozve/effects/multiformat.h>
#include <ozve/resources/classic.h>

#include <random>

#include "effects/core/vocabulary/context.h"
#include "filters/looks/multiformat/undoing.h"
#include "filters/toolkit/colour_space.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

// 327 / 32768 is a little under 1 / 100, so even a mix of equal levels may lose one: 200 with 200
// gives 6540000 >> 15 = 199, and 1 with 1 gives 0. Strength is 64 bits wide because INT32_MIN and
// INT32_MAX are passed too, and their products with a level do not fit 32. Outside 0 to 100 it
// extrapolates.
int wideMix(int base, int top, int64_t strength) {
    return clampByte(((100 - strength) * base + strength * top) * 327 >> 15);
}

// Entries are three bytes, blue first, while channel 0 is red: red of level 10 is byte 32 and blue
// is byte 30.
int curveOf(const uint8_t* bgrEntries, int channel, int level) { return bgrEntries[3 * level + 2 - channel]; }

// Shades a level twice through fleet_data3, whose rows are levels and columns texels. Both pairs
// of weights add up to 1024, so each blend stays within 0 to 255 and the last is a valid entry of
// lomo_mask2, where only the first of four bytes is read.
int shaded(int level, int greyTexel, int warmTexel) {
    const int once = (717 * level + 307 * fleet_data3[level * 256 + greyTexel]) >> 10;
    return lomo_mask2[4 * ((614 * once + 410 * fleet_data3[once * 256 + warmTexel]) >> 10)];
}

// The best input changes only on a strictly smaller distance, so a tie goes to the smallest input,
// and a constant forward gives 0.
int nearestInput(int level, const std::function<int(int)>& forward) {
    int best = 0;
    for (int input = 1; input < 256; ++input) {
        if (std::abs(forward(input) - level) < std::abs(forward(best) - level)) best = input;
    }
    return best;
}

// A filter, written plainly for one channel. `first` and `second` are that channel's bytes of its textures.
struct Plain {
    EffectId id;
    ParamBlock params;
    std::vector<MPixelFormat> formats;
    std::function<int(int channel, int level, int first, int second)> map;
};

// The channel numbers travel in an Rgb of their own, so that perChannel calls the map once for
// each channel with its number, level and two texture bytes.
Rgb plainPixel(const Plain& plain, const EffectCtx& ctx, Rgb pixel, int x, int y) {
    const auto texelOf = [&](int slot) {
        // Stretches the picture over texels 0 to 255 in steps with 20 fraction bits. The step is
        // rounded down, so the last pixel may stop short: at width 26 it is 10695475, and column
        // 25 reads texel 254. The size must be at least 2.
        const auto along = [](int position, int size) { return position * ((255 << 20) / (size - 1)) >> 20; };
        if (slot >= ctx.resources.count()) return Rgb{};
        return ctx.resources[slot].at(along(x, ctx.srcWidth), along(y, ctx.srcHeight)).rgb;
    };
    return perChannel(plain.map, Rgb{0, 1, 2}, pixel, texelOf(0), texelOf(1));
}

Picture plainPicture(const Plain& plain, const EffectCtx& ctx, const Picture& source) {
    Picture result = source;
    const bool isPacked = source.format() == MPF_YUYV;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const Rgb in = pixelAt(source, x, y);
            if (source.isRgb()) {
                const Rgb out = plainPixel(plain, ctx, in, x, y);
                result.set(x, y, {out.r, out.g, out.b});
                continue;
            }
            const Rgb written = pixelAt(result, x, y);
            // Once the first pixel of a YUYV pair is written, its new chroma stands in the result.
            // ZVE_EFFECT_FleetingTime reads that for the second pixel; the other filters read the
            // source's chroma for both.
            const Rgb chroma = isPacked && plain.id == ZVE_EFFECT_FleetingTime ? written : in;
            // A YUYV pair shares one texel column: pixels 6 and 7 both sample at 6.
            const Yuv out = toYuv(plainPixel(plain, ctx, toRgb({in.r, chroma.g, chroma.b}), isPacked ? x & ~1 : x, y));
            const bool givesChroma = x % 2 == 0 && (isPacked || y % 2 == 0);
            // A pixel that gives no chroma writes back what the result already holds, otherwise it
            // would replace the chroma of its block's first pixel.
            result.set(x, y, {out.y, givesChroma ? out.u : written.g, givesChroma ? out.v : written.b});
        }
    }
    return result;
}

TEST(CameraFilters, AgreeWithTheirPlainForms) {
    const std::vector<MPixelFormat> rgb{MPF_BGRA32}, yuv{MPF_NV21, MPF_YUYV}, all{MPF_BGR24, MPF_NV21, MPF_YUYV};
    const auto mixed = [](const uint8_t* curves, int strength) {
        return [=](int c, int level, int, int) { return wideMix(level, curveOf(curves, c, level), strength); };
    };
    // The curve is mixed in first, and the shading then works on that film level, not on the
    // original one.
    const auto toyCamera = [](const uint8_t* curves, int curveStrength, int lomoStrength) {
        return [=](int c, int level, int first, int second) {
            const int film = wideMix(level, curveOf(curves, c, level), curveStrength);
            return wideMix(film, shaded(film, first, second), lomoStrength);
        };
    };
    const auto softPink = [](int glowStrength, int pinkStrength) {
        return [=](int c, int level, int texel, int) {
            const int lit = wideMix(level, curveOf(softlight_data, c, level), glowStrength);
            // pink_mask2 turns the lit level and the texel into an entry of pink_mask3, which has
            // four bytes with red at offset 0, unlike the curve tables, where blue comes first.
            return wideMix(lit, pink_mask3[4 * pink_mask2[lit * 256 + texel] + c], pinkStrength);
        };
    };
    const auto fleeting = [](int c, int level, int texel, int) {
        // fleet_data2 holds a 768-byte curve for each channel, from which only that channel's own
        // bytes are read. Here the texture comes before the curve.
        return curveOf(fleet_data2 + 768 * c, c, fleet_data3[256 * level + texel]);
    };
    const auto wholeWarmLomo = [](int c, int level, int first, int second) {
        // Full strength takes the curve as it is instead of through wideMix, whose rounding would
        // lower 200 to 199.
        const int film = curveOf(reversal_data, c, level);
        return wideMix(film, shaded(film, first, second), 68);
    };
    const auto pastel = [](int c, int level, int, int) { return curveOf(rixi_data, c, level); };
    const auto undone = [](auto forward) {
        return [=](int c, int level, int first, int second) {
            // The search runs with this pixel's own texels, since the forward result depends on
            // them.
            return nearestInput(level, [&](int input) { return forward(c, input, first, second); });
        };
    };
    // Some filters have separate entries because strengths out of range act differently by format:
    // NewReversal 150 counts as 100 on RGB but extrapolates as 150 on YUV, while ColdLomo 250 and
    // SoftPink 250 count as 100 in all their formats.
    const Plain filters[] = {
        {ZVE_EFFECT_FleetingTime, {}, all, fleeting},
        {ZVE_EFFECT_NewReversal, NewReversalParams{70}, all, mixed(reversal_data, 70)},
        {ZVE_EFFECT_NewReversal, NewReversalParams{150}, rgb, mixed(reversal_data, 100)},
        {ZVE_EFFECT_NewReversal, NewReversalParams{150}, yuv, mixed(reversal_data, 150)},
        {ZVE_EFFECT_RIXI, RIXIParams{-5}, rgb, mixed(rixi_data, 0)},
        {ZVE_EFFECT_RIXI, RIXIParams{INT32_MIN}, yuv, mixed(rixi_data, INT32_MIN)},
        {ZVE_EFFECT_WarmLomo, WarmLomoParams{70, 60}, all, toyCamera(reversal_data, 70, 60)},
        {ZVE_EFFECT_WarmLomo, WarmLomoParams{150, 999}, rgb, toyCamera(reversal_data, 100, 100)},
        {ZVE_EFFECT_WarmLomo, WarmLomoParams{-20, INT32_MAX}, yuv, toyCamera(reversal_data, -20, INT32_MAX)},
        {ZVE_EFFECT_ColdLomo, ColdLomoParams{250, 40}, all, toyCamera(village_data, 100, 40)},
        {ZVE_EFFECT_SoftPink, SoftPinkParams{30, 250}, all, softPink(30, 100)},
        {ZVE_EFFECT_RE_WarmLomo, {}, {MPF_BGR24, MPF_NV21}, undone(wholeWarmLomo)},
        {ZVE_EFFECT_RE_FleetingTime, {}, {MPF_RGB24}, undone(fleeting)},
        {ZVE_EFFECT_RE_SoftPink, {}, {MPF_RGB24}, undone(softPink(50, 48))},
        {ZVE_EFFECT_RE_RIXI, {}, {MPF_RGB24}, undone(pastel)},
    };
    for (const Plain& plain : filters) {
        for (const MPixelFormat format : plain.formats) {
            const Picture source = testPicture(format, 26, 15);
            const EffectInstance instance(plain.id, plain.params, source);
            // The plain form takes its textures and sizes from the instance's own context, so only
            // the arithmetic is compared.
            EXPECT_TRUE(samePixels(rendered(instance, source), plainPicture(plain, *instance.handle()[0], source)))
                << std::hex << plain.id << " in format " << format;
        }
    }
}

TEST(CameraFilters, GiveTheirWorkedValues) {
    const struct {
        EffectId id;
        Rgb in, out;
        MPixelFormat format = MPF_RGB24;
    } kCases[] = {
        {ZVE_EFFECT_WarmLomo, {200, 1, 0}, {198, 0, 0}},
        {ZVE_EFFECT_SoftPink, {200, 2, 255}, {198, 0, 253}},
        {ZVE_EFFECT_SnowFlakes, {0, 1, 1}, {0, 0, 1}},
        {ZVE_EFFECT_SnowFlakes, grey(128), {141, 166, 183}},
        {ZVE_EFFECT_SnowFlakes, grey(255), {255, 252, 255}},
        {ZVE_EFFECT_RE_NEWREVERSAL, {0, 0, 53}, {60, 24, 0}},
        {ZVE_EFFECT_RE_NEWREVERSAL, grey(255), {218, 255, 255}},
        {ZVE_EFFECT_BLACKWHITE2, grey(0), grey(1)},
        {ZVE_EFFECT_BLACKWHITE2, {0, 218, 0}, grey(168)},
        {ZVE_EFFECT_BLACKWHITE2, {64, 10, 240}, {77, 128, 128}, MPF_NV21},
        {ZVE_EFFECT_BLACKWHITE2, {255, 10, 240}, {253, 128, 128}, MPF_YUYV},
        {ZVE_EFFECT_FINEFOOD, grey(0), grey(35)},
        {ZVE_EFFECT_FINEFOOD, {255, 0, 0}, {255, 34, 34}},
        {ZVE_EFFECT_FINEFOOD, {102, 51, 51}, {151, 83, 83}},
    };
    for (const auto& [id, in, out, format] : kCases) {
        EXPECT_EQ(effectOn(id, {}, in, format), out) << std::hex << id << " of " << in;
    }
}

TEST(CameraFilters, AreUndone) {
    // The forward strengths are those that the inverses assume, such as 68 for the shading of
    // WarmLomo.
    const struct {
        EffectId forward;
        ParamBlock params;
        EffectId back;
    } pairs[] = {
        {ZVE_EFFECT_FleetingTime, {}, ZVE_EFFECT_RE_FleetingTime},
        {ZVE_EFFECT_NewReversal, NewReversalParams{100}, ZVE_EFFECT_RE_NEWREVERSAL},
        {ZVE_EFFECT_RIXI, RIXIParams{100}, ZVE_EFFECT_RE_RIXI},
        {ZVE_EFFECT_WarmLomo, WarmLomoParams{100, 68}, ZVE_EFFECT_RE_WarmLomo},
        {ZVE_EFFECT_SoftPink, SoftPinkParams{50, 48}, ZVE_EFFECT_RE_SoftPink},
    };
    // Midtones: the reversal curves clip what lies outside them. Where a filter is flat, several levels become one.
    Picture source(MPF_RGB24, 130, 40);
    // Red rises from 70 to 199 while blue falls, and green shifts by three levels a row, so the
    // levels meet in changing combinations.
    source.paint([](int x, int y) { return Picture::Samples{70 + x, 70 + (x + 3 * y) % 130, 199 - x}; });
    for (const auto& [forward, params, back] : pairs) {
        const std::vector<uint8_t> before = source.toRgb();
        const std::vector<uint8_t> after = rendered(back, {}, rendered(forward, params, source)).toRgb();
        int worst = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            worst = std::max(worst, std::abs(before[i] - after[i]));
        }
        EXPECT_LE(worst, 8) << std::hex << forward;
    }
}

TEST(NearestInverse, TakesTheSmallestOfTheNearestInputs) {
    std::mt19937 random(1);
    // Coarser spacing makes more ties: 1 allows 200 different outputs, 100 only 20 and 120, and
    // 256 only 20, where each level must lead to input 0. No output lies below 20 or above 219, so
    // the ends have no exact match.
    for (const int spacing : {1, 2, 10, 100, 256}) {
        const Lut forward = tabulate([&](int) { return 20 + int(random() % 200) / spacing * spacing; });
        const Lut expected =
            tabulate([&](int level) { return nearestInput(level, [&](int x) { return forward[x]; }); });
        EXPECT_TRUE(multiformat::nearestInverse(forward) == expected) << spacing;
    }
}

TEST(ClassicTables, HaveTheirShapes) {
    for (const uint8_t* table : {fleet_data3, pink_mask2}) {
        for (int i = 256; i < 65536; ++i) {
            ASSERT_GE(table[i], table[i - 256]) << i;
            // The first entry of a row follows the end of the previous row, so it has no left
            // neighbour.
            ASSERT_TRUE(i % 256 == 0 || table[i] >= table[i - 1]) << i;
        }
    }
    const auto middleRow = [](const uint8_t* table) {
        // Row 128 starts at 128 * 256 = 32768; the Rgb only carries its first, middle and last
        // entries.
        return Rgb{table[32768], table[32768 + 128], table[32768 + 255]};
    };
    EXPECT_EQ(middleRow(fleet_data3), (Rgb{1, 129, 255}));
    EXPECT_EQ(middleRow(pink_mask2), (Rgb{52, 129, 204}));

    EXPECT_TRUE(std::is_sorted(ReversalFilmToneCurve, ReversalFilmToneCurve + 256));
    for (const auto& [in, out] : {std::pair{0, 0}, {2, 3}, {16, 27}, {64, 79}, {128, 127}, {192, 181}, {255, 255}}) {
        EXPECT_EQ(ReversalFilmToneCurve[in], out);
    }
}

}  // namespace
}  // namespace ozve::test
