/*
 * Checks the two kinds of histogram and the correction formulas drawn from them. Display
 * histograms hold shares of the pixels in four separate arrays, whereas effect histograms hold
 * plain counts in one record whose layout depends on the effect. occupied() reduces either to its
 * filled bins, so that expectations stay short. formulaOf() turns a record into a block of 12
 * words, and needs the same effect that the record was made for.
 */
#include <gtest/gtest.h>

#include <map>

#include "analysis/process_formula.h"
#include "tests/analysis/picture.h"

namespace ozve::analysis {
namespace {

using Bins = std::map<int, uint32_t>;
using Record = std::array<uint32_t, ZVE_EFFECT_HISTOGRAM_ENTRIES>;
using Block = std::array<int32_t, 12>;

// A bin that holds all the pixels: 100 per cent, with 16 bits for the fraction.
constexpr uint32_t kAll = 100 << 16;

Bins occupied(std::span<const uint32_t> counts) {
    Bins bins;
    for (size_t index = 0; index < counts.size(); ++index) {
        if (counts[index]) bins[int(index)] = counts[index];
    }
    return bins;
}

// The four arrays one after the other, so that bin b of array a is entry 256 a + b.
struct Display {
    Record bins{};
    // The pointers lead into this object's own bins, which must be declared first. A copied
    // Display would still point at the bins of the original.
    ZVEHistogramSet set = {{&bins[0], &bins[256], &bins[512]}, &bins[768]};
};

Record recordOf(const Picture& picture, uint32_t effect) {
    // The record has to start at zero, as the call adds to the counts it finds.
    Record record{};
    EXPECT_EQ(ZVE_GetHistogram(picture.get(), effect, record.data()), ZVE_OK);
    return record;
}

// Entries that are not written stay 7.
Block formulaOf(const Record& record, uint32_t effect) {
    Block block;
    block.fill(7);
    EXPECT_EQ(ZVE_GetAutoProcessFormula(wordsOf(record).data(), effect, block.data()), ZVE_OK);
    return block;
}

// Fills all four arrays, so the record suits any effect's layout. Equal levels add up to 1000 in
// one bin.
Record twoLevels(int low, int high) {
    Record record{};
    for (int first = 0; first < 1024; first += 256) {
        record[first + low] += 500;
        record[first + high] += 500;
    }
    return record;
}

TEST(DisplayHistogram, PutsBlueFirstFor24BitsAndRedFirstFor16) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24, MPF_RGB565, MPF_BGR565}) {
        const Picture picture(format, 1, 1, flat({203, 101, 50}));
        Display display;
        ASSERT_EQ(ZVE_GetCommonHistogram(picture.get(), 3, &display.set), ZVE_OK);
        const Bins blueFirst = {{50, kAll}, {256 + 101, kAll}, {512 + 203, kAll}, {768 + 97, kAll}};
        // Five bits keep 200 of 203 and 48 of 50, and the six of green keep 100 of 101.
        const Bins redFirst = {{200, kAll}, {256 + 100, kAll}, {512 + 48, kAll}, {768 + 123, kAll}};
        EXPECT_EQ(occupied(display.bins), is24Bit(format) ? blueFirst : redFirst) << std::hex << format;
    }
}

TEST(DisplayHistogram, ScalesWhatTheBinsHeldWithTheNewCounts) {
    const Picture picture(MPF_RGB24, 7, 1, [](int x, int) { return grey(x < 2 ? 10 : 20); });
    Display display;
    // The bin's old 1 joins the 2 new pixels before scaling, which makes 3. The share of one pixel
    // is divided first and rounded down, to 6553600 / 7 = 936228, and then multiplied by the
    // count.
    display.bins[768 + 10] = 1;
    ASSERT_EQ(ZVE_GetHistogramGray(picture.get(), &display.set), ZVE_OK);
    EXPECT_EQ(occupied(display.bins), (Bins{{768 + 10, 3 * (kAll / 7)}, {768 + 20, 5 * (kAll / 7)}}));
}

TEST(DisplayHistogram, GreyHasChannelsOnlyAsCopies) {
    const Picture picture(MPF_GREY8, 2, 2, flat(grey(9)));
    Display display;
    EXPECT_EQ(ZVE_GetCommonHistogram(picture.get(), ZVE_HISTOGRAM_CHANNELS, &display.set), ZVE_ERR_UNSUPPORTED);
    // Neither of the two low bits is set, so nothing is asked for, and that is no error.
    EXPECT_EQ(ZVE_GetCommonHistogram(picture.get(), ~3u, &display.set), ZVE_OK);
    EXPECT_EQ(occupied(display.bins), Bins{});
    // With both bits set, the grey counts also go to the three channels: level 9 is entry 9, 256 +
    // 9 = 265, 512 + 9 = 521 and 768 + 9 = 777.
    EXPECT_EQ(ZVE_GetCommonHistogram(picture.get(), 3, &display.set), ZVE_OK);
    EXPECT_EQ(occupied(display.bins), (Bins{{9, kAll}, {265, kAll}, {521, kAll}, {777, kAll}}));
}

TEST(DisplayHistogram, AMissingArrayIsRefusedBeforeAnyIsWritten) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_GREY8}) {
        const Picture picture(format, 2, 2, flat(grey(9)));
        for (const bool lacksGrey : {false, true}) {
            Display display;
            (lacksGrey ? display.set.grey : display.set.channel[2]) = nullptr;
            // The arrays that are present must stay empty too, so all the pointers have to be
            // checked before the first write.
            EXPECT_EQ(ZVE_GetCommonHistogram(picture.get(), 3, &display.set), ZVE_ERR_INVALID);
            EXPECT_EQ(occupied(display.bins), Bins{});
        }
    }
}

TEST(EffectHistogram, ReadsTheTopOfEachFieldOfAnyRgbFormat) {
    // The bits of a field stay at the top and the missing low ones are 0, not filled in: 127
    // becomes 124 with six bits, 120 with five and 112 with four. Full white therefore falls short
    // of 255 in the narrower formats.
    const std::pair<std::vector<MPixelFormat>, Triple> cases[] = {
        {{MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRA32, MPF_RGBX32, MPF_BGRX32, MPF_RGBA32_VARIANT}, {255, 127, 63}},
        {{MPF_RGB666, MPF_BGR666, 0x17000555}, {252, 124, 60}},
        {{MPF_RGB565, MPF_BGR565}, {248, 124, 56}},
        {{MPF_RGB555, MPF_BGR555}, {248, 120, 56}},
        {{MPF_RGB444, MPF_BGR444}, {240, 112, 48}},
    };
    for (const auto& [formats, level] : cases) {
        for (const MPixelFormat format : formats) {
            const Picture picture(format, 3, 2, flat({255, 127, 63}));
            EXPECT_EQ(occupied(recordOf(picture, kChannelLevelsEffect)),
                      (Bins{{level[0], 6}, {256 + level[1], 6}, {512 + level[2], 6}}))
                << std::hex << format;
        }
    }
}

TEST(EffectHistogram, FieldsWiderThanTheirPixelAreReadSafely) {
    const Picture picture(MPF_RGBX32, 1, 1, flat({1, 2, 3}));
    MBitmap bitmap = *picture;
    bitmap.format = 0x17001FFF;  // 16 bits a channel: blue lies outside the word
    Record record{};
    ASSERT_EQ(ZVE_GetHistogram(&bitmap, kChannelLevelsEffect, record.data()), ZVE_OK);
    // The upper byte of the first 16 bits is green's 2. That of the next 16 is the unused byte, 0,
    // and the field outside the word counts as 0.
    EXPECT_EQ(occupied(record), (Bins{{2, 1}, {256, 1}, {512, 1}}));
}

TEST(EffectHistogram, EachEffectHasItsLayout) {
    const Picture colour(MPF_BGR24, 5, 1, flat({255, 128, 64}));
    // Here the three channels share one array.
    EXPECT_EQ(occupied(recordOf(colour, kCommonLevelsEffect)), (Bins{{64, 5}, {128, 5}, {255, 5}}));
    // In linear light the colour is (255, 55, 13), of luma 109.
    EXPECT_EQ(occupied(recordOf(colour, kExposureEffect)),
              (Bins{{255, 10}, {256 + 55, 5}, {256 + 128, 5}, {512 + 13, 5}, {512 + 64, 5}, {768 + 109, 5}}));

    const Picture plane(MPF_GREY8, 5, 1, flat(grey(30)));
    Record record = recordOf(plane, kChannelLevelsEffect);
    // This adds to the first record, so the 5 pixels count as 10. In both layouts a grey plane has
    // its level in the first array and 128 in the next two, at 256 + 128 = 384 and 512 + 128 =
    // 640. The two refused calls below must not change these counts.
    ASSERT_EQ(ZVE_GetHistogram(plane.get(), kCommonLevelsEffect, record.data()), ZVE_OK);
    EXPECT_EQ(ZVE_GetHistogram(plane.get(), kExposureEffect, record.data()), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(ZVE_GetHistogram(plane.get(), 0x1100, record.data()), ZVE_ERR_INVALID);
    EXPECT_EQ(occupied(record), (Bins{{30, 10}, {384, 10}, {640, 10}}));
}

TEST(ClipRange, CutsOutliersOffTheBody) {
    // An empty histogram gives the full range, and a single level gives that level twice. The
    // counts of the last case add up to 2^32 + 1, which would wrap to 1 in a 32-bit total.
    const std::tuple<Bins, int, int, int> cases[] = {
        {{}, 1, 0, 255},
        {{{77, 1000}}, 1, 77, 77},
        {{{2, 1}, {10, 2}, {50, 500}, {90, 500}, {200, 3}, {250, 1}}, 1, 10, 200},
        {{{2, 1}, {10, 2}, {50, 500}, {90, 500}, {200, 1}, {250, 1}}, 3, 2, 250},  // too few significant levels
        {{{2, 1}, {10, 20}, {50, 500}, {90, 500}, {255, 1 << 20}}, 1, 2, 255},     // white is not in the total
        {{{2, 1}, {10, 2}, {50, INT32_MAX}, {90, INT32_MAX}}, 1, 10, 90},
    };
    for (const auto& [bins, fewBins, low, high] : cases) {
        Histogram histogram{};
        for (const auto& [level, count] : bins)
            histogram[level] = count;
        EXPECT_EQ(wordsOf(GetHistClipRange(histogram, fewBins, 0.01)), (std::array{low, high}));
    }
}

TEST(Formula, LevelsFillTheDiagonalAndTheOffsets) {
    const auto levels = [](int gain, int offset) {
        // Three rows of four: the gains stand on the diagonal, at 0, 5 and 10, and the offsets end
        // the rows, at 3, 7 and 11. The other words are not written.
        return Block{gain, 7, 7, offset, 7, gain, 7, offset, 7, 7, gain, offset};
    };
    EXPECT_EQ(formulaOf(twoLevels(0, 255), kChannelLevelsEffect), levels(256, 0));
    EXPECT_EQ(formulaOf(twoLevels(0, 128), kChannelLevelsEffect), levels(510, 0));
    // The gain is in 256ths: 255 * 256 / (235 - 16) = 298, and the offset is -16 * 298 = -4768.
    EXPECT_EQ(formulaOf(twoLevels(16, 235), kChannelLevelsEffect), levels(298, -4768));
    EXPECT_EQ(formulaOf(twoLevels(16, 235), kCommonLevelsEffect), levels(298, -4607));
    // Equal levels have no range to stretch, so the gain is 256, which changes nothing, and the
    // offset is left unwritten.
    EXPECT_EQ(formulaOf(twoLevels(90, 90), kCommonLevelsEffect), levels(256, 7));

    // Red spans 51 levels and green 102, for gains of 65280 / 51 = 1280 and 65280 / 102 = 640.
    // Blue is flat and keeps 256.
    const Picture dull(MPF_RGB24, 52, 1, [](int x, int) { return Rgb{100 + x, 2 * x, 40}; });
    EXPECT_EQ(formulaOf(recordOf(dull, kChannelLevelsEffect), kChannelLevelsEffect),
              (Block{1280, 7, 7, -127999, 7, 640, 7, 0, 7, 7, 256, 7}));
}

TEST(Formula, ExposureGoesByTwentiethsOfAStop) {
    // A gain of 256 is no change. White at 255 goes down by 14 twentieths, to 256 * 2^-0.7 = 157,
    // and the third case goes up by 12, to 388. The rise ends at four stops, 16 * 256 = 4096,
    // which also covers a black picture.
    const Triple cases[] = {{0, 153, 256}, {0, 255, 157}, {2, 100, 388}, {0, 9, 4096}, {0, 0, 4096}, {10, 255, 40}};
    for (const auto& [low, high, gain] : cases)
        EXPECT_EQ(formulaOf(twoLevels(low, high), kExposureEffect), (Block{gain, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}));
}

TEST(Formula, RefusesWhatIsNotAHistogramOfItsEffect) {
    std::array<int32_t, ZVE_EFFECT_HISTOGRAM_ENTRIES> counts{};
    Block block{};
    EXPECT_EQ(ZVE_GetAutoProcessFormula(counts.data(), 0x4600, block.data()), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVE_GetAutoProcessFormula(nullptr, kExposureEffect, block.data()), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVE_GetAutoProcessFormula(counts.data(), kExposureEffect, nullptr), ZVE_ERR_INVALID);
    // The last bin of the third channel, so a negative count must be found wherever it is in the
    // three arrays.
    counts[767] = -1;
    EXPECT_EQ(ZVE_GetAutoProcessFormula(counts.data(), kChannelLevelsEffect, block.data()), ZVE_ERR_INVALID);
    EXPECT_EQ(block, Block{});
}

}  // namespace
}  // namespace ozve::analysis
