/*
 * Checks merging an image with a fill colour or with a second image, the layer, optionally
 * weighted by a grey mask. A small wrapper makes the instance from the pictures' descriptions and
 * passes their planes with each call, placing layer and mask relative to the image. Results are
 * compared with a plain per-pixel blend, whole, in bands and in place. Much of the work concerns
 * subsampled chroma, where an odd position or an odd cut makes several pixels share a sample. The
 * last tests cover which combinations can be created or run at all.
 */
#include "platform/processor.h"
#include "tests/effects/chroma_blocks.h"
#include "tests/effects/point/point_fixtures.h"

namespace ozve::test {
namespace {

// A layer or a mask, and where its top-left pixel lies in the image.
struct Placed {
    Picture picture;
    int x = 0, y = 0;

    // Its own pixel under the corner of a call's rectangle, which need not lie in it.
    PlaneSet planesUnder(int left, int top) const { return picture.planesFor(left - x, top - y); }
};

// Owns one merge instance. It keeps pointers to the layer and the mask, which must outlive it, and
// passes the same ones at creation and in each call. Tests that need the two to differ use the C
// functions directly.
class Merge {
public:
    Merge(const std::vector<EffectInstance::Entry>& chain, const Picture& like, const Placed* layer, const Placed* mask)
        : layer_(layer), mask_(mask) {
        // These entries point into the parameter bytes of `chain`, which must stay alive until
        // creation has returned.
        std::vector<ZVEEffectEntry> entries;
        for (const auto& [id, params] : chain) {
            entries.push_back({id, params.bytes.data(), uint32_t(params.bytes.size())});
        }
        const ZVEEffectList list{entries.data(), uint32_t(entries.size())};
        // Creation sees only descriptions, not pixels. The check is a non-fatal one because
        // googletest's fatal assertions cannot be used in a constructor; if it fails, the handle
        // should be null and later calls report the error.
        EXPECT_EQ(ZVECreateMerge(&like.bitmap(), &like.bitmap(), layer ? &layer->picture.bitmap() : nullptr,
                                 mask ? &mask->picture.bitmap() : nullptr, &list, &handle_),
                  ZVE_OK);
    }
    // A copy would hold the same handle and destroy it a second time.
    Merge(const Merge&) = delete;
    ~Merge() { (void)ZVEDestroyMerge(handle_); }

    // Gives the rectangle that was written.
    MRect run(Picture& dst, const Picture& src, const MRect& rect) const {
        MRect written = rect;
        EXPECT_EQ(call(dst, src, written), ZVE_OK);
        return written;
    }

    // `rect` goes in as the part asked for and comes back as the part written. All the planes
    // start at its top-left corner: those of the image directly, those of layer and mask at their
    // own pixel for the same spot. The pointers are formed before clipping, so they may lie
    // outside their pictures.
    ZVEResult call(Picture& dst, const Picture& src, MRect& rect) const {
        const PlaneSet to = dst.planesFor(rect.left, rect.top), from = src.planesFor(rect.left, rect.top);
        const auto under = [&](const Placed* placed) {
            return placed ? placed->planesUnder(rect.left, rect.top) : PlaneSet{};
        };
        const PlaneSet layer = under(layer_), mask = under(mask_);
        MergeRect band{rect.left,
                       rect.top,
                       rect.right,
                       rect.bottom,
                       layer_ ? layer_->x : 0,
                       layer_ ? layer_->y : 0,
                       mask_ ? mask_->x : 0,
                       mask_ ? mask_->y : 0};
        // An absent layer or mask is passed as a null pointer, not as the empty PlaneSet made
        // above.
        const ZVEResult result =
            ZVEMerge(handle_, &to, &from, layer_ ? &layer : nullptr, mask_ ? &mask : nullptr, &band);
        rect = {band.left, band.top, band.right, band.bottom};
        return result;
    }

private:
    const Placed* layer_;
    const Placed* mask_;
    EffectHandle handle_ = nullptr;
};

constexpr MergeFillColorParams kStrength{70};

// The masked blend over `rect`. Pixels are set in order, so the last of a block gives it its chroma.
Picture plainMerge(const Picture& source, const Placed& layer, const Placed& mask, const MRect& rect) {
    Picture result = source;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            // A mask of 0 gives full weight and 255 none. At full weight 70 * 81 * 255 is about
            // 0.69 of 2^21, close to 70 percent. The shift rounds down in both directions: from 0
            // towards 200 gives 137, and from 200 towards 0 gives 62.
            const int weight = 70 * 81 * (255 - pixelAt(mask.picture, x - mask.x, y - mask.y).r);
            const Rgb from = pixelAt(source, x, y);
            const Rgb p = from + ((pixelAt(layer.picture, x - layer.x, y - layer.y) - from) * weight >> 21);
            result.set(x, y, {p.r, p.g, p.b});
        }
    }
    return result;
}

TEST(MergeFillColor, GivesTheWorkedValues) {
    const auto filled = [](MergeFillColorParams params, Rgb samples, MPixelFormat format) {
        return effectOn(ZVE_EFFECT_MergeFillColor, params, samples, format);
    };
    // Strength is limited to 100, and without a mask the weight is strength * 648 in 1/65536: 255
    // * 64800 >> 16 = 252.
    EXPECT_EQ(filled({UINT32_MAX, 255, 100, 0}, grey(0), MPF_BGR24), (Rgb{252, 98, 0}));
    // A strength of 0 acts as 1. Red becomes 1 + (254 * 648 >> 16) = 3, while the others lose a
    // level, because -648 >> 16 is -1.
    EXPECT_EQ(filled({0, 255, 0, 0}, grey(1), MPF_RGBA32), (Rgb{3, 0, 0}));
    EXPECT_EQ(filled({100, 255, 0, 0}, {255, 255, 0}, MPF_NV21), (Rgb{78, 86, 252})) << "towards (76, 85, 255)";
    // The built-in filter blends field by field, and generated code in 8 bits.
    const Rgb blended565 = kCanRunGeneratedCode ? Rgb{31 << 3, 63 << 2, 0} : Rgb{30 << 3, 62 << 2, 0};
    EXPECT_EQ(filled({100, 255, 255, 7}, grey(0), MPF_RGB565), blended565);
}

TEST(MergeFillColor, TakesAMaskAndIgnoresALayer) {
    const Picture source = flatPicture(MPF_RGB24, 6, 4, grey(0));
    const Placed layer{blankPicture(MPF_RGB24, 3, 3)};
    // The mask covers columns 1 to 5 and rows 1 to 4, with levels 0, 85, 170 and 255 from left to
    // right. The layer ends at (3, 3), so it would cut the written rectangle down if it were not
    // ignored.
    const Placed mask{mapped(blankPicture(MPF_GREY8, 4, 3), [](Rgb, int x, int) { return grey(85 * x); }), 1, 1};
    Picture result = source;
    const Merge merge({{ZVE_EFFECT_MergeFillColor, MergeFillColorParams{100, 255, 255, 255}}}, source, &layer, &mask);
    EXPECT_EQ(merge.run(result, source, source.bounds()), (MRect{1, 1, 5, 4}));
    // Column 1 reaches 251 rather than the 252 of an unmasked fill, as the masked weight is 100 *
    // 81 * 255 in 2^21. Column 0 lies outside the mask, and in column 4 the mask is 255.
    for (const auto& [x, level] : {std::pair{0, 0}, {1, 251}, {2, 167}, {4, 0}}) {
        EXPECT_EQ(pixelAt(result, x, 3), grey(level)) << x;
    }
}

TEST(MergeLayer, BlendsWhereLayerAndMaskOverlapWholeOrInBands) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32, MPF_NV21, MPF_NV12, MPF_I420, MPF_GREY8}) {
        SCOPED_TRACE(format);
        const Picture source = testPicture(format, 300, 30);
        const Placed layer{testPicture(format, 280, 22, 3), 8, -4};
        const Placed mask{testPicture(MPF_GREY8, 310, 25, 1, Guard::Before), -3, 6};
        // The layer spans columns 8 to 288 and rows -4 to 18, the mask columns -3 to 307 and rows
        // 6 to 31. What they share is the most that can be written.
        const MRect overlap{8, 6, 288, 18};
        const Picture expected = plainMerge(source, layer, mask, overlap);
        const Merge merge({{ZVE_EFFECT_MergeFillColor_Layer, kStrength}}, source, &layer, &mask);

        Picture whole = source, inPlace = source;
        EXPECT_EQ(merge.run(whole, source, source.bounds()), overlap);
        EXPECT_TRUE(sameBytes(whole, expected));
        // The first band ends above the overlap and must change nothing. The other two meet inside
        // it, and since source and destination are the same picture, no band may touch rows that a
        // later one still has to read.
        for (const MRect& band : {MRect{2, 0, 300, 4}, {2, 4, 300, 10}, {2, 10, 300, 30}}) {
            merge.run(inPlace, inPlace, band);
        }
        EXPECT_TRUE(sameBytes(inPlace, expected));
    }
}

// At an odd position a layer's chroma cannot lie under the image's. It lies by whole samples, rounded towards zero:
// the image's sample k takes the layer's sample k - x / 2, whichever rectangle the call is for.
TEST(MergeLayer, LiesUnderTheChromaByWholeSamples) {
    constexpr int kLayerX = 7, kLayerY = -3;
    // The unmasked blend at a strength of 50, applied to each sample by itself.
    const auto towards = [](int from, int to) { return from + ((to - from) * 50 * 648 >> 16); };
    for (const MPixelFormat format : {MPF_NV21, MPF_NV12, MPF_I420}) {
        SCOPED_TRACE(format);
        const Picture source = testPicture(format, 40, 20);
        const Placed layer{testPicture(format, 29, 21, 1), kLayerX, kLayerY};
        const MRect overlap{7, 0, 36, 18};
        Picture expected = source;
        for (int y = overlap.top; y < overlap.bottom; ++y) {
            for (int x = overlap.left; x < overlap.right; ++x) {
                const auto [luma, u, v] = source.at(x, y);
                const int lumaUnder = layer.picture.at(x - kLayerX, y - kLayerY)[0];
                // Multiplying by 2 turns a chroma sample's index back into a pixel position.
                // Column 7 is in the image's sample 3, which takes sample 3 - 3 = 0 of the layer.
                // The vertical offset -3 / 2 is -1, so the image's row 0 takes the layer's chroma
                // row 1.
                const auto chromaUnder = layer.picture.at((x / 2 - kLayerX / 2) * 2, (y / 2 - kLayerY / 2) * 2);
                expected.set(x, y, {towards(luma, lumaUnder), towards(u, chromaUnder[1]), towards(v, chromaUnder[2])});
            }
        }
        const Merge merge({{ZVE_EFFECT_MergeFillColor_Layer, MergeFillColorParams{50}}}, source, &layer, nullptr);
        Picture whole = source, banded = source;
        EXPECT_EQ(merge.run(whole, source, source.bounds()), overlap);
        EXPECT_TRUE(sameBytes(whole, expected));
        // The first and last bands reach beyond the image, and the cuts at column 23 and rows 7
        // and 13 pass through chroma blocks. The bands must still add up to the whole result.
        for (const MRect& band :
             {MRect{-3, -5, 40, 7}, {1, 7, 8, 13}, {8, 7, 23, 13}, {23, 7, 40, 13}, {7, 13, 40, 20}}) {
            merge.run(banded, source, band);
        }
        EXPECT_TRUE(sameBytes(banded, expected));

        // One pixel narrower, it has no chroma for the image's last column.
        const Placed narrower{testPicture(format, 28, 21), kLayerX, kLayerY};
        // Column 34 is in the image's sample 17 and needs sample 17 - 3 = 14 of the layer, but a
        // width of 28 has only samples 0 to 13.
        MRect rect = source.bounds();
        EXPECT_EQ(Merge({{ZVE_EFFECT_MergeFillColor_Layer, MergeFillColorParams{50}}}, source, &narrower, nullptr)
                      .call(whole, source, rect),
                  ZVE_ERR_INVALID);
    }
}

// At an odd position above 0 the layer's last column has its chroma sample to itself only if the layer's width is odd;
// at an even width that column needs a sample that the layer does not have. Below 0 the division rounds the other way.
// Rows go alike.
TEST(MergeLayer, AtAnOddPositionReachesItsLastColumnOnlyAtAnOddSize) {
    // Worked for x = 7 and width 28: the last column is 34, whose sample 17 - 3 = 14 does not
    // exist, while a rectangle that stops at 34 needs no more than 16 - 3 = 13. At x = 8 the same
    // column needs 17 - 4 = 13. At x = -3 the last column is 24, which needs 12 + 1 = 13. So the
    // answer depends on the rectangle too, not on the layer alone.
    const struct {
        int x, y, width, height;
        MRect rect;
        ZVEResult result;
    } cases[] = {
        {7, 0, 28, 20, {0, 0, 40, 20}, ZVE_ERR_INVALID},  // up to its last column, 34
        {7, 0, 28, 20, {0, 0, 34, 20}, ZVE_OK},           // one column short of it
        {7, 0, 29, 20, {0, 0, 40, 20}, ZVE_OK},          {8, 0, 28, 20, {0, 0, 40, 20}, ZVE_OK},
        {-3, 0, 28, 20, {0, 0, 40, 20}, ZVE_OK},         {-3, 0, 27, 20, {0, 0, 40, 20}, ZVE_OK},
        {0, 5, 40, 12, {0, 0, 40, 20}, ZVE_ERR_INVALID},  // down to its last row, 16
        {0, 5, 40, 12, {0, 0, 40, 16}, ZVE_OK},          {0, 5, 40, 13, {0, 0, 40, 20}, ZVE_OK},
        {0, -3, 40, 22, {0, 0, 40, 20}, ZVE_OK},
    };
    for (const MPixelFormat format : {MPF_NV21, MPF_NV12, MPF_I420}) {
        const Picture source = testPicture(format, 40, 20);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << format << ", case " << &c - cases);
            const Placed layer{testPicture(format, c.width, c.height), c.x, c.y};
            Picture result = source;
            // A copy, as call() writes the rectangle and the row serves each format.
            MRect rect = c.rect;
            EXPECT_EQ(Merge({{ZVE_EFFECT_MergeFillColor_Layer, MergeFillColorParams{50}}}, source, &layer, nullptr)
                          .call(result, source, rect),
                      c.result);
        }
    }
}

// Two outputs that meet at an odd column or row. A fill colour through a mask writes the block that they share from
// the pixels that each holds, so that only the later one, which holds its last pixel, gives the whole image's chroma.
// A layer through a mask gives it from either.
TEST(MergeLayer, ThroughAMaskGivesACutBlockItsChromaAsTheHeaderSays) {
    // The mask changes from pixel to pixel, so the pixels of one block get different weights and a
    // chroma sample taken from the wrong one shows up.
    const Placed mask{
        mapped(blankPicture(MPF_GREY8, 40, 30), [](Rgb, int x, int y) { return grey((x * 97 + y * 57) % 256); })};
    // Both cuts are odd, one by column and one by row, so that each of these formats has blocks
    // shared by two outputs in at least one of them.
    const std::pair<MRect, MRect> cuts[] = {{{0, 0, 21, 30}, {21, 0, 40, 30}}, {{0, 0, 40, 13}, {0, 13, 40, 30}}};
    for (const MPixelFormat format : {MPF_NV21, MPF_NV12, MPF_I420, MPF_I422, MPF_I440}) {
        const Picture source = testPicture(format, 40, 30);
        const Placed layer{testPicture(format, 40, 30, 3)};
        for (const EffectId id : {ZVE_EFFECT_MergeFillColor_Layer, ZVE_EFFECT_MergeFillColor}) {
            // Chooses the pixel that decides which output a shared byte is taken from. For the
            // fill colour it is the block's last pixel, which lies in the second output. For the
            // layer it is the first pixel, so the earlier output is put to the test, while
            // `inTurn` below tests the later one.
            const bool fromInside = id == ZVE_EFFECT_MergeFillColor;
            const Merge merge({{id, MergeFillColorParams{70, 255, 140, 0}}}, source, &layer, &mask);
            Picture whole = source;
            merge.run(whole, source, source.bounds());
            for (const auto& [first, second] : cuts) {
                SCOPED_TRACE(testing::Message() << format << ", " << std::hex << id << ", " << second);
                Picture own[2] = {blankPicture(format, 40, 30), blankPicture(format, 40, 30)};
                Picture inTurn = blankPicture(format, 40, 30);
                merge.run(own[0], source, first);
                merge.run(own[1], source, second);
                // The order matters: the second output overwrites the shared blocks, and it is the
                // one that holds their last pixels.
                merge.run(inTurn, source, first);
                merge.run(inTurn, source, second);
                EXPECT_TRUE(sameBytes(inTurn, whole));
                // Joins two outputs that were made apart, byte by byte. A byte comes from the
                // second where the deciding pixel lies in it, and otherwise stays as the first
                // wrote it.
                Picture merged = own[0];
                for (size_t block = 0; block < source.blocks().size(); ++block) {
                    for (size_t offset = 0; offset < source.blocks()[block].size(); ++offset) {
                        const MRect pixels = pixelsOfByte(source, block, offset);
                        const int corner = fromInside ? pixels.right - 1 : pixels.left;
                        const int row = fromInside ? pixels.bottom - 1 : pixels.top;
                        if (contains(second, {corner, row, corner + 1, row + 1}))
                            merged.blocks()[block][offset] = own[1].blocks()[block][offset];
                    }
                }
                EXPECT_TRUE(sameBytes(merged, whole));
            }
        }
    }
}

TEST(MergeLayer, InAChainEqualsItsStepsInTurn) {
    const Picture source = testPicture(MPF_RGB24, 50, 60);
    const Placed layer{testPicture(MPF_RGB24, 31, 45), 5, 7};
    const Placed mask{testPicture(MPF_GREY8, 50, 60)};
    const MRect overlap{5, 7, 36, 52};
    const EffectInstance::Entry blend{ZVE_EFFECT_MergeFillColor_Layer, kStrength};

    Picture result = source;
    EXPECT_EQ(Merge({{ZVE_EFFECT_OldPhoto, {}}, blend, {ZVE_EFFECT_NegativeLut, {}}}, source, &layer, &mask)
                  .run(result, source, source.bounds()),
              overlap);
    const Picture merged = plainMerge(rendered(ZVE_EFFECT_OldPhoto, {}, source), layer, mask, overlap);
    // Only the overlap is compared. Outside it the result still holds the source, although the
    // chain has effects that would recolour it.
    EXPECT_TRUE(samePixels(result, rendered(ZVE_EFFECT_NegativeLut, {}, merged), overlap));

    // Behind a step with margins, the layer must still lie under the same pixels.
    const Placed cover{testPicture(MPF_RGB24, 60, 70), -3, -5};
    Merge({{ZVE_EFFECT_Despeckle, {}}, blend}, source, &cover, &mask).run(result, source, source.bounds());
    EXPECT_TRUE(
        samePixels(result, plainMerge(rendered(ZVE_EFFECT_Despeckle, {}, source), cover, mask, source.bounds())));
}

TEST(MergeLayer, InAChainAFillColourStillIgnoresTheLayer) {
    const Picture source = testPicture(MPF_RGB24, 9, 9);
    const Placed layer{blankPicture(MPF_RGB24, 3, 3)};
    Picture result = source;
    // If the 3 x 3 layer counted, the written rectangle would shrink to it. The second effect
    // makes this a chain, where the fill colour is no longer the only step.
    const Merge merge({{ZVE_EFFECT_MergeFillColor, kStrength}, {ZVE_EFFECT_Gray, {}}}, source, &layer, nullptr);
    EXPECT_EQ(merge.run(result, source, source.bounds()), source.bounds());
}

// Bytes that differ from row to row and from byte to byte.
Picture rampPicture(int width, int height) {
    Picture picture = blankPicture(MPF_RGB24, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // 3 * x + b counts the bytes of a row, and each row starts 21 further on. As 37 is
            // odd, 256 successive counts give 256 different values, and neighbouring bytes differ.
            const auto byte = [&](int b) { return (21 * y + 3 * x + b) * 37 % 256; };
            picture.set(x, y, {byte(0), byte(1), byte(2)});
        }
    }
    return picture;
}

// A 27 x 13 layer at (3, 1) clips the layer's blend, and neither the fill colour's nor other effects'. A layer that
// meets none of the rectangle, or that the instance was made without, leaves an empty part: nothing is written.
TEST(MergeLayer, ClipsOnlyTheBlendTowardsIt) {
    const Picture source = rampPicture(33, 17);
    const Placed layer{testPicture(MPF_RGB24, 27, 13, 2), 3, 1}, away{testPicture(MPF_RGB24, 27, 13), 33, 1};
    const Placed mask{flatPicture(MPF_GREY8, 33, 17, grey(0))};
    const MergeFillColorParams fill{70, 9, 200, 31};
    const Picture filled = rendered(ZVE_EFFECT_MergeFillColor, fill, source);
    const Picture greyed = rendered(ZVE_EFFECT_Gray, {}, source);
    // The expected blend: a weight of 70 * 648 in 1/65536 under the layer, and the source
    // elsewhere.
    const Picture blended = mapped(source, [&](Rgb from, int x, int y) {
        const bool under = x >= 3 && x < 30 && y >= 1 && y < 14;
        return under ? from + ((pixelAt(layer.picture, x - 3, y - 1) - from) * (70 * 648) >> 16) : from;
    });
    const MRect whole = source.bounds(), under{3, 1, 30, 14};
    // Creation and call are given their layers separately. The fill colour takes a missing or
    // distant layer without complaint. The blend needs one in the call; if the instance was made
    // without it, or it lies off the image, the call succeeds and writes nothing. An instance made
    // with a layer must be passed one even for Gray, which does not use it. After an error or an
    // empty part, the rectangle comes back as it was given.
    const struct {
        EffectId id;
        ParamBlock params;
        const Placed* created;  // the layer that ZVECreateMerge is given
        const Placed* passed;   // and the one that ZVEMerge is
        ZVEResult result;
        MRect written;
        const Picture* expected;
    } cases[] = {
        {ZVE_EFFECT_MergeFillColor, fill, &layer, &layer, ZVE_OK, whole, &filled},
        {ZVE_EFFECT_MergeFillColor, fill, &layer, nullptr, ZVE_OK, whole, &filled},
        {ZVE_EFFECT_MergeFillColor, fill, &layer, &away, ZVE_OK, whole, &filled},
        {ZVE_EFFECT_MergeFillColor_Layer, kStrength, &layer, &layer, ZVE_OK, under, &blended},
        {ZVE_EFFECT_MergeFillColor_Layer, kStrength, &layer, nullptr, ZVE_ERR_INVALID, whole, &source},
        {ZVE_EFFECT_MergeFillColor_Layer, kStrength, &away, &away, ZVE_OK, whole, &source},
        {ZVE_EFFECT_MergeFillColor_Layer, kStrength, nullptr, &layer, ZVE_OK, whole, &source},
        {ZVE_EFFECT_MergeFillColor_Layer, kStrength, nullptr, nullptr, ZVE_ERR_INVALID, whole, &source},
        {ZVE_EFFECT_Gray, {}, &layer, &layer, ZVE_OK, whole, &greyed},
        {ZVE_EFFECT_Gray, {}, &layer, nullptr, ZVE_ERR_INVALID, whole, &source},
        {ZVE_EFFECT_Gray, {}, nullptr, nullptr, ZVE_OK, whole, &greyed},
    };
    for (const auto& [id, params, created, passed, answer, written, expected] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << id << std::dec << " made with a layer " << bool(created)
                                        << ", given " << (passed ? passed->x : -1));
        const ZVEEffectEntry entry{id, params.bytes.data(), uint32_t(params.bytes.size())};
        const ZVEEffectList list{&entry, 1};
        EffectHandle handle = nullptr;
        ASSERT_EQ(ZVECreateMerge(&source.bitmap(), &source.bitmap(), created ? &created->picture.bitmap() : nullptr,
                                 nullptr, &list, &handle),
                  ZVE_OK);
        Picture result = source;
        const PlaneSet to = result.planesFor(0, 0), from = source.planesFor(0, 0);
        const PlaneSet layerPlanes = passed ? passed->planesUnder(0, 0) : PlaneSet{};
        // 5 and 6 stand for a mask that is not passed. They and the layer's position must come
        // back unchanged, as only the four edges are output.
        MergeRect rect{0, 0, 33, 17, passed ? passed->x : 0, passed ? passed->y : 0, 5, 6};
        EXPECT_EQ(ZVEMerge(handle, &to, &from, passed ? &layerPlanes : nullptr, nullptr, &rect), answer);
        EXPECT_EQ((MRect{rect.left, rect.top, rect.right, rect.bottom}), written);
        EXPECT_EQ((std::array{rect.layerX, rect.maskX, rect.maskY}), (std::array{passed ? passed->x : 0, 5, 6}));
        EXPECT_TRUE(sameBytes(result, *expected));
        EXPECT_EQ(ZVEDestroyMerge(handle), ZVE_OK);
    }

    // A mask clips both merges, and must be passed where the instance was made with one, whatever the effect.
    const Placed small{flatPicture(MPF_GREY8, 20, 10, grey(0)), 2, 3};
    // The mask spans columns 2 to 22 and rows 3 to 13, and the fill colour is cut to it. Gray
    // takes no mask and covers the whole image.
    for (const auto& [entry, written] :
         {std::pair{EffectInstance::Entry{ZVE_EFFECT_MergeFillColor, fill}, MRect{2, 3, 22, 13}},
          {EffectInstance::Entry{ZVE_EFFECT_Gray, {}}, whole}}) {
        Picture result = source;
        EXPECT_EQ(Merge({entry}, source, nullptr, &small).run(result, source, whole), written);
        const PlaneSet planes = result.planesFor(0, 0);
        MergeRect band{0, 0, 33, 17};
        EffectHandle handle = nullptr;
        const ZVEEffectEntry raw{entry.id, entry.params.bytes.data(), uint32_t(entry.params.bytes.size())};
        const ZVEEffectList list{&raw, 1};
        ASSERT_EQ(ZVECreateMerge(&source.bitmap(), &source.bitmap(), nullptr, &small.picture.bitmap(), &list, &handle),
                  ZVE_OK);
        EXPECT_EQ(ZVEMerge(handle, &planes, &planes, nullptr, nullptr, &band), ZVE_ERR_INVALID);
        EXPECT_EQ(ZVEDestroyMerge(handle), ZVE_OK);
    }
}

// A layer is an image of the source's format and size limits, and a mask one of MPF_GREY8; only their sizes count.
TEST(MergeLayer, IsMadeOnlyForALayerAndAMaskThatCanBeMeant) {
    // The planes are left zero, so creation has to decide from format and size alone.
    const auto info = [](MPixelFormat format, int width, int height) {
        MBitmap bitmap{};
        bitmap.format = format;
        bitmap.width = width;
        bitmap.height = height;
        return bitmap;
    };
    const MBitmap image = info(MPF_RGB24, 33, 17), nv21 = info(MPF_NV21, 32, 16);
    // A height may be negative, down to the same limit as a positive one, but a width may not. The
    // layer must have exactly the source's format: NV12 does not fit NV21. An NV21 picture is no
    // mask either, although its luma has 8 bits a pixel.
    const struct {
        MBitmap source, layer, mask;
        bool layerFits, maskFits;
    } cases[] = {
        {image, info(MPF_RGB24, 27, 13), info(MPF_GREY8, 1, 1), true, true},
        {image, info(MPF_RGB24, ZVE_MAX_IMAGE_SIDE, -13), info(MPF_GREY8, 40, -ZVE_MAX_IMAGE_SIDE), true, true},
        {image, info(MPF_BGR24, 27, 13), info(MPF_GREY8, 33, 17), false, true},
        {image, info(MPF_RGB24, 27, 13), info(MPF_RGB24, 33, 17), true, false},
        {image, info(MPF_RGB24, 0, 13), info(MPF_GREY8, 33, 17), false, true},
        {image, info(MPF_RGB24, 27, 0), info(MPF_GREY8, -5, 17), false, false},
        {image, info(MPF_RGB24, ZVE_MAX_IMAGE_SIDE + 1, 13), info(MPF_GREY8, 33, 17), false, true},
        {image, info(MPF_RGB24, 27, 13), info(MPF_GREY8, 33, -ZVE_MAX_IMAGE_SIDE - 1), true, false},
        {nv21, info(MPF_NV21, 20, 10), info(MPF_GREY8, 33, 17), true, true},
        {nv21, info(MPF_NV12, 20, 10), info(MPF_NV21, 33, 17), false, false},
        {nv21, info(MPF_NV21, 20, 10), info(MPF_NV21, 33, 17), true, false},
    };
    for (const auto& [source, layer, mask, layerFits, maskFits] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << layer.format << ' ' << mask.format << std::dec << ' '
                                        << layer.width << 'x' << layer.height << ' ' << mask.width << 'x'
                                        << mask.height);
        // Layer and mask are checked the same way for an effect that uses neither, so Gray must
        // give the same answers as the two merges.
        for (const EffectId id : {ZVE_EFFECT_MergeFillColor_Layer, ZVE_EFFECT_MergeFillColor, ZVE_EFFECT_Gray}) {
            const MergeFillColorParams params{50};
            const ZVEEffectEntry entry{id, &params, id == ZVE_EFFECT_Gray ? 0u : uint32_t(sizeof params)};
            const ZVEEffectList list{&entry, 1};
            for (const bool withMask : {false, true}) {
                // A mask that does not fit can only matter when it is passed.
                const bool fits = layerFits && (maskFits || !withMask);
                EffectHandle handle = nullptr;
                EXPECT_EQ(ZVECreateMerge(&source, &source, &layer, withMask ? &mask : nullptr, &list, &handle),
                          fits ? ZVE_OK : ZVE_ERR_INVALID);
                EXPECT_EQ(handle != nullptr, fits);
                EXPECT_EQ(ZVEDestroyMerge(handle), ZVE_OK);
            }
        }
    }
}

// The plain processing call has nowhere to name a layer, so this effect answers with an error
// there.
TEST(MergeLayer, CannotRunWithoutALayer) {
    Picture picture = blankPicture(MPF_RGB24, 4, 4);
    EXPECT_EQ(EffectInstance(ZVE_EFFECT_MergeFillColor_Layer, kStrength, picture).render(picture, picture),
              ZVE_ERR_INVALID);
}

}  // namespace
}  // namespace ozve::test
