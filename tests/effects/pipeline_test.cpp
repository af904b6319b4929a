/*
 * Drives the effect library through its public calls and checks what they answer: which images and
 * effect lists can make an instance, what a call for part of an image writes, and what the queries
 * say. Chains are compared with their effects run one at a time on whole pictures. Calls on
 * successive bands share state held in the instance: a windowed effect cannot finish its last rows
 * until the next band arrives, so the order of the calls matters. A rectangle is both input and
 * output, rewritten to the part that was produced.
 */
#include <ozve/effects.h>

#include "image/rect.h"
#include "tests/support/allocations.h"
#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using Chain = std::vector<EffectInstance::Entry>;

// Its margins are 1.
const EffectInstance::Entry kWindowed{ZVE_EFFECT_Despeckle};
const EffectInstance::Entry kContrast{ZVE_EFFECT_BrightnessContrastLut, BrightnessContrastLutParams{10, 40}};

// Returns what creation answered and releases the instance. A refused call must leave the handle
// null, and destroying null must then answer ZVE_OK, so each refusal in the tables below checks
// that path too.
ZVEResult create(MBitmap dst, MBitmap src, std::vector<ZVEEffectEntry> entries) {
    const ZVEEffectList list{entries.data(), uint32_t(entries.size()), 0};
    EffectHandle handle = nullptr;
    const ZVEResult result = ZVECreate(&dst, &src, &list, &handle);
    EXPECT_EQ(handle != nullptr, result == ZVE_OK);
    EXPECT_EQ(ZVEDestroy(handle), ZVE_OK);
    return result;
}

// The reference for a chain: each effect runs alone over the whole picture that the one before it
// gave, so neither folding nor banding can affect it. An empty chain gives the picture back.
Picture inTurn(const Chain& chain, Picture picture) {
    for (const auto& entry : chain) {
        picture = rendered(entry.id, entry.params, picture);
    }
    return picture;
}

TEST(Creation, ChecksTheImages) {
    const struct {
        MBitmap dst, src;
    } refused[] = {
        {{MPF_RGB24, 8, 8}, {MPF_BGR24, 8, 8}},
        {{MPF_RGB24, 8, 9}, {MPF_RGB24, 8, 8}},
        {{MPF_RGB24, -8, 8}, {MPF_RGB24, -8, 8}},
        {{MPF_RGB24, 8, 0}, {MPF_RGB24, 8, 0}},
        {{MPF_RGB24, 32768, 1}, {MPF_RGB24, 32768, 1}},
        {{MPF_NV21 | MPF_BT601_FULL, 8, 8}, {MPF_NV21 | MPF_BT601_FULL, 8, 8}},
        {{0x17000999, 8, 8}, {0x17000999, 8, 8}},  // 10 bits a channel
        {{0x15000777, 8, 8}, {0x15000777, 8, 8}},  // 24 bits in 16
        {{0x50000830, 8, 8}, {0x50000830, 8, 8}},  // 4:1:1
    };
    // ZVE_ERR_INVALID speaks of the images. A valid format that the effect cannot take gives
    // ZVE_ERR_UNSUPPORTED instead, as the I420 rows of the next test show.
    for (const auto& [dst, src] : refused) {
        EXPECT_EQ(create(dst, src, {{ZVE_EFFECT_NegativeLut}}), ZVE_ERR_INVALID) << std::hex << src.format;
    }
}

TEST(Creation, ChecksTheList) {
    // Twelve bytes, so a stated size of 9 still lies inside the array and only the size check can
    // refuse it. BrightnessContrastLut takes 8 bytes, or a null pointer with size 0.
    const int32_t words[3]{};
    // NegativeLut passes with a null pointer and a size of 77, so its size is not checked. On I420
    // two negatives pass because they fold into one step; Despeckle after a negative makes a
    // second step, which YUV images refuse.
    const struct {
        MPixelFormat format;
        std::vector<ZVEEffectEntry> entries;
        ZVEResult result;
    } cases[] = {
        {MPF_RGB24, {}, ZVE_ERR_INVALID},
        {MPF_RGB24, {{0x2900}}, ZVE_ERR_UNSUPPORTED},
        {MPF_RGB24, {{ZVE_EFFECT_BrightnessContrastLut, words, 8}}, ZVE_OK},
        {MPF_RGB24, {{ZVE_EFFECT_BrightnessContrastLut, nullptr, 0}}, ZVE_OK},
        {MPF_RGB24, {{ZVE_EFFECT_BrightnessContrastLut, words, 9}}, ZVE_ERR_INVALID},
        {MPF_RGB24, {{ZVE_EFFECT_BrightnessContrastLut, nullptr, 8}}, ZVE_ERR_INVALID},
        {MPF_RGB24, {{ZVE_EFFECT_NegativeLut, nullptr, 77}}, ZVE_OK},
        {MPF_I420, {{ZVE_EFFECT_BrightnessContrastLut}}, ZVE_ERR_UNSUPPORTED},
        {MPF_YUYV, {{ZVE_EFFECT_NegativeLut}}, ZVE_ERR_UNSUPPORTED},
        {MPF_I420, {{ZVE_EFFECT_NegativeLut}, {ZVE_EFFECT_NegativeLut}}, ZVE_OK},
        {MPF_I420, {{ZVE_EFFECT_NegativeLut}, {ZVE_EFFECT_Despeckle}}, ZVE_ERR_UNSUPPORTED},
        {MPF_RGB24, {{ZVE_EFFECT_NegativeLut}, {ZVE_EFFECT_Amaro}}, ZVE_ERR_UNSUPPORTED},
    };
    // Taken by reference, since `&c - cases` is the row's index only while c is the array's own
    // element.
    for (const auto& c : cases) {
        const MBitmap info{c.format, 8, 8};
        EXPECT_EQ(create(info, info, c.entries), c.result) << "case " << &c - cases;
    }
}

TEST(Bands, HoldBackTheRowsThatNeedTheNextBand) {
    const Picture source = testPicture(MPF_RGB24, 40, 32);
    Picture result = source;
    const EffectInstance instance({kWindowed}, source);
    // Pairs of the rectangle asked for and the one written. Rows 0 to 16 give only 0 to 15, as row
    // 15 needs row 16; the next band gives 15 to 32, since nothing is needed below the image's
    // end. A call continues a sequence only if it starts at the row where the last one ended and
    // keeps its columns: {4, 20, 30, 25} follows on from row 20 but changes columns, so it loses a
    // pixel on all four sides.
    const std::pair<MRect, MRect> calls[] = {
        {{0, 0, 40, 16}, {0, 0, 40, 15}},   {{0, 16, 40, 32}, {0, 15, 40, 32}},
        {{0, 8, 40, 9}, {0, 9, 40, 9}},  // a new sequence, away from the top
        {{0, 9, 40, 20}, {0, 9, 40, 19}},   {{4, 20, 30, 25}, {5, 21, 29, 24}},
        {{4, 25, 6, 32}, {5, 26, 5, 32}},    // too narrow to give anything
        {{0, 20, 99, 99}, {0, 21, 40, 32}},  // clipped
        {{0, 2, 40, 3}, {0, 3, 40, 3}},      // too short: empty, at the row where the next output starts
        {{0, 3, 40, 4}, {0, 3, 40, 3}},     {{0, 4, 40, 9}, {0, 3, 40, 8}},
        {{10, 2, 12, 9}, {11, 3, 11, 8}},  // too narrow, and so again and again
        {{10, 9, 12, 16}, {11, 3, 11, 15}},
    };
    // Copied, because process() overwrites the rectangle with the part that it gave. One instance
    // takes all the calls, so their order counts: after the two narrow calls at the end the output
    // still starts at row 3, as no row has been given yet.
    for (auto [rect, output] : calls) {
        EXPECT_EQ(instance.process(result, source, rect, output), ZVE_OK);
        EXPECT_EQ(rect, output);
    }
}

TEST(Bands, TakeANullRectangleAsTheWholeAndRowsStoredBottomUp) {
    const Picture source = testPicture(MPF_BGRA32, 9, 7);
    Picture result = blankPicture(MPF_BGRA32, 9, 7);
    // Row 6 is the last of 7, so these planes start there and the negated pitch walks upwards.
    // Both sides are turned alike, which is why the result must equal an ordinary rendering.
    PlaneSet from = source.planesAt(0, 6), to = result.planesAt(0, 6);
    from.pitch[0] = to.pitch[0] = -from.pitch[0];
    const EffectInstance instance({kContrast}, source);
    ASSERT_EQ(ZVEProcess(instance.handle(), &to, &from, nullptr), ZVE_OK);
    EXPECT_TRUE(sameBytes(result, rendered(instance, source)));
}

TEST(Bands, RefuseBadCalls) {
    const Picture source = testPicture(MPF_NV21, 8, 8);
    const EffectInstance instance(ZVE_EFFECT_NegativeLut, {}, source);
    const PlaneSet planes = source.planesAt();
    PlaneSet noChroma = planes;
    noChroma.plane[2] = nullptr;
    // `empty` has no columns and is refused. `outside` has some, all left of the image, so
    // clipping leaves nothing and the call succeeds. Its height does not fit in an int32_t.
    MRect empty{4, 4, 4, 8}, outside{INT32_MIN, INT32_MIN, -1, INT32_MAX};

    EXPECT_EQ(ZVEProcess(nullptr, &planes, &planes, nullptr), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVEProcess(instance.handle(), nullptr, &planes, nullptr), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVEProcess(instance.handle(), &planes, &noChroma, nullptr), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVEProcess(instance.handle(), &planes, &planes, &empty), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVEProcess(instance.handle(), &planes, &planes, &outside), ZVE_OK);
    EXPECT_EQ(ZVEFreeMemory(instance.handle()), ZVE_OK);
    EXPECT_EQ(ZVEProcess(instance.handle(), &planes, &planes, nullptr), ZVE_ERR_INVALID);
    // The calls had the source's own planes as their destination, so unchanged bytes show that
    // none of them drew.
    EXPECT_TRUE(sameBytes(source, testPicture(MPF_NV21, 8, 8)));
}

TEST(Chains, EqualTheirEffectsRunInTurnWholeInBandsAndInTiles) {
    const Chain chains[] = {
        {kContrast, {ZVE_EFFECT_WarmTintLut}, {ZVE_EFFECT_NegativeLut}},  // folded into one step
        {kContrast, {ZVE_EFFECT_CurveLut4600, CurveLut4600Params{{700, 900, 1400}}}},
        {kWindowed, kContrast, {ZVE_EFFECT_SolarizeLut}, kWindowed, kWindowed},
    };
    for (const Chain& chain : chains) {
        const Picture source = testPicture(MPF_RGBA32, 37, 70);
        const Picture expected = inTurn(chain, source);
        const EffectInstance instance(chain, source);
        EXPECT_TRUE(sameBytes(rendered(instance, source), expected));

        Picture banded = blankPicture(MPF_RGBA32, 37, 70);
        int top = 0, done = 0;
        // Margins add up, so the chain with three windows holds back three rows: its first three
        // bands, of one row each, give nothing, the band down to 40 gives rows 0 to 37, and the
        // last one reaches the edge and gives the rest.
        for (const int bottom : {1, 2, 3, 40, 69, 70}) {
            // The band starts where the previous band ended, and `done` is where the previous
            // output ended. The two differ as soon as rows are held back.
            MRect band{0, std::exchange(top, bottom), 37, bottom};
            ASSERT_EQ(instance.process(banded, source, band, {0, done}), ZVE_OK);
            done = band.bottom;
        }
        EXPECT_TRUE(sameBytes(banded, expected));

        Picture tiled = blankPicture(MPF_RGBA32, 37, 70);
        // Unlike process(), render() gives exactly the tile asked for, although windowed steps
        // need pixels around it. Only the inside is compared, as the rest stays blank.
        MRect tile{9, 11, 25, 60};
        ASSERT_EQ(instance.render(tiled, source, tile), ZVE_OK);
        EXPECT_EQ(tile, (MRect{9, 11, 25, 60}));
        EXPECT_TRUE(samePixels(tiled, expected, tile));
    }
}

// On YUV the contrast goes by way of RGB and the negative works on the samples, so the two cannot share a table. They
// stay two steps, and a chain of steps runs on RGB only.
TEST(Chains, FoldOnlyTablesThatTreatTheLayoutAlike) {
    const Chain chain{kContrast, {ZVE_EFFECT_NegativeLut}};
    for (const MPixelFormat format : {MPF_NV12, MPF_NV21}) {
        EXPECT_EQ(EffectInstance(chain, testPicture(format, 10, 6)).created(), ZVE_ERR_UNSUPPORTED);
    }
    const Picture source = testPicture(MPF_RGB24, 10, 6);
    EXPECT_TRUE(sameBytes(rendered(EffectInstance(chain, source), source), inTurn(chain, source)));
}

TEST(Chains, LeakNothingWhenMemoryRunsOut) {
    const Picture source = testPicture(MPF_RGB24, 8, 8);
    failEachAllocation([&](const AllocationWatch& watch) {
        const EffectInstance instance({kContrast, {ZVE_EFFECT_NegativeLut}, kWindowed, kWindowed}, source);
        // Creation must fail in just those runs where an allocation failed: an error that was
        // swallowed, or one without a cause, breaks the equality.
        EXPECT_EQ(instance.created() != ZVE_OK, watch.hasFailedOne());
    });
}

TEST(Rectangles, GrowAndShrinkByTheMarginsAndFollowTheEdges) {
    const EffectInstance instance({kWindowed, kWindowed}, blankPicture(MPF_RGB24, 100, 100));
    // Two windows make a margin of 2. With src empty, dst is given and grows: rows 20 to 60 need
    // 18 to 62. With dst empty, src is given and shrinks, except at the image's edges. Row 1 needs
    // a source from row 0, which is enough for row 0 as well, so dst moves up to it. Three source
    // rows are too few and give an empty dst.
    const struct {
        MRect dst, src, dstAfter, srcAfter;
    } cases[] = {
        {{10, 20, 50, 60}, {}, {10, 20, 50, 60}, {8, 18, 52, 62}},
        {{0, 1, 100, 30}, {}, {0, 0, 100, 30}, {0, 0, 100, 32}},
        {{}, {0, 40, 100, 100}, {0, 42, 100, 100}, {0, 40, 100, 100}},
        {{}, {0, 40, 100, 43}, {0, 0, 100, 0}, {0, 40, 100, 43}},
        {{INT32_MIN, 5, INT32_MAX, 6}, {}, {0, 5, 100, 6}, {0, 3, 100, 8}},
    };
    for (auto c : cases) {
        ASSERT_EQ(ZVECalcRect(instance.handle(), &c.dst, &c.src), ZVE_OK);
        EXPECT_EQ(c.dst, c.dstAfter);
        EXPECT_EQ(c.src, c.srcAfter);
    }
    // A last band also releases the two rows held back before it, so 10 rows in can give 12 out.
    // The height of 100 is the limit, and UINT32_MAX must reach it without wrapping round to 1.
    for (const auto& [rows, most] : {std::pair{10u, 12u}, {99u, 100u}, {UINT32_MAX, 100u}}) {
        uint32_t answer = 0;
        ASSERT_EQ(ZVEGetMaxOutLine(instance.handle(), rows, &answer), ZVE_OK);
        EXPECT_EQ(answer, most);
    }
}

TEST(Queries, AnswerFromTheirFixedLists) {
    EXPECT_TRUE(ZVEIsSupport(MPF_I420, ZVE_EFFECT_OldPhoto));
    EXPECT_FALSE(ZVEIsSupport(MPF_GREY8, ZVE_EFFECT_OldPhoto));
    // The answer is not a promise about creation: the chains above run this effect on RGBA32.
    EXPECT_FALSE(ZVEIsSupport(MPF_RGBA32, ZVE_EFFECT_NegativeLut));
    EXPECT_TRUE(ZVEIsSupport(MPF_GREY8, ZVE_EFFECT_Dither));
    EXPECT_TRUE(ZVEIsSameInOutArea(ZVE_EFFECT_Mirror));
    EXPECT_FALSE(ZVEIsSameInOutArea(ZVE_EFFECT_Blur));

    const ZVEEffectEntry entries[] = {
        {ZVE_EFFECT_BrightnessContrastLut}, {ZVE_EFFECT_ChannelGainOffsetLut}, {ZVE_EFFECT_Blur}};
    const ZVEEffectList one{entries, 1}, two{entries, 2}, three{entries, 3};
    EXPECT_FALSE(ZVEMergeable(MPF_RGB24, &one));
    EXPECT_TRUE(ZVEMergeable(MPF_RGB24, &two));
    EXPECT_FALSE(ZVEMergeable(MPF_RGB24, &three));
    // This query depends on the order of its two effects, and it refuses the order that
    // ZVEMergeable accepts in a list.
    EXPECT_FALSE(ZVEIsSupEffMerge(entries[0].effectId, entries[1].effectId));
    EXPECT_TRUE(ZVEIsSupEffMerge(entries[1].effectId, entries[0].effectId));
}

TEST(Queries, ThePropertyHasAMaximumOfZero) {
    const EffectInstance instance({kContrast}, blankPicture(MPF_RGB24, 4, 4));
    // Starts at 5 so that the 0 read at the end must have been written. A size of 8 has to be
    // refused before anything is stored, as only four bytes lie behind the pointer.
    uint32_t value = 5;
    EXPECT_EQ(ZVESetProPerty(instance.handle(), ZVE_PROPERTY_LEVEL, ZVE_PROPERTY_VALUE, &value), ZVE_OK);
    EXPECT_EQ(ZVESetProPerty(instance.handle(), ZVE_PROPERTY_LEVEL, ZVE_PROPERTY_MAXIMUM, &value), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(ZVEGetProPerty(instance.handle(), ZVE_PROPERTY_LEVEL, ZVE_PROPERTY_MAXIMUM, &value, 8), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVEGetProPerty(instance.handle(), ZVE_PROPERTY_LEVEL, ZVE_PROPERTY_MAXIMUM, &value, 4), ZVE_OK);
    EXPECT_EQ(value, 0u);
}

}  // namespace
}  // namespace ozve::test
