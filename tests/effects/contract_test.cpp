// The contract sweep: what every effect owes, asked of every preset.
#include <random>

#include "effects/core/vocabulary/context.h"
#include "effects/setup/catalogue/catalogue.h"
#include "tests/effects/chroma_blocks.h"
#include "tests/effects/each_preset.h"
#include "tests/support/allocations.h"

namespace ozve::test {
namespace {

using namespace presets;

// Wider than one run of pixels, and odd both ways.
constexpr int kWidth = 267;
constexpr int kHeight = 35;

// Its edges are even, so that it cuts through no shared chroma.
constexpr MRect kTile{14, 12, 60, 22};

std::string describe(const Picture& picture) {
    std::ostringstream text;
    text << picture.width() << " x " << picture.height() << " in format 0x" << std::hex << picture.format();
    return text.str();
}

Picture filledLike(const Picture& picture, uint8_t value) {
    Picture filled = picture;
    filled.fillBytes(value);
    return filled;
}

// `background`, with `rect` taken from `picture`.
Picture pasted(Picture background, const Picture& picture, const MRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            background.set(x, y, picture.at(x, y));
            if (picture.hasFourthByte()) background.fourthByte(x, y) = picture.fourthByte(x, y);
        }
    }
    return background;
}

testing::AssertionResult keepsFourthByte(const Picture& result, const Picture& source) {
    for (int i = 0; source.hasFourthByte() && i < source.width() * source.height(); ++i) {
        const int x = i % source.width(), y = i / source.width();
        if (result.fourthByte(x, y) != source.fourthByte(x, y))
            return testing::AssertionFailure() << "at " << x << ", " << y;
    }
    return testing::AssertionSuccess();
}

// `result` holds the bytes of `expected` in every sample that lies wholly in `compared`, and `fill` in every one that
// lies wholly outside `written`. A sample that is shared with pixels outside either is not checked.
testing::AssertionResult writesOnly(const Picture& result, const Picture& expected, const MRect& written,
                                    const MRect& compared, uint8_t fill) {
    for (size_t block = 0; block < result.blocks().size(); ++block) {
        for (size_t offset = 0; offset < result.blocks()[block].size(); ++offset) {
            const MRect pixels = pixelsOfByte(result, block, offset);
            const bool compares = !isEmpty(pixels) && contains(compared, pixels);
            if (!compares && !isEmpty(intersection(pixels, written))) continue;
            const uint8_t got = result.blocks()[block][offset];
            const uint8_t wanted = compares ? expected.blocks()[block][offset] : fill;
            if (got != wanted)
                return testing::AssertionFailure() << "byte " << offset << " of plane " << block << ", of the pixels "
                                                   << pixels << ", is " << int{got} << ", not " << int{wanted};
        }
    }
    return testing::AssertionSuccess();
}

class Contract : public EachPreset {
protected:
    // The preset's formats. The four true-colour ones run the same code, so the smallest and the largest stand for all.
    Formats distinctFormats() const {
        Formats formats = preset.formats;
        const bool hasAll =
            std::ranges::all_of(kTrueColourFormats, [&](MPixelFormat f) { return std::ranges::count(formats, f); });
        if (hasAll && !preset.has(kChannelOrderMatters)) {
            std::erase_if(formats, [](MPixelFormat format) { return format == MPF_BGR24 || format == MPF_RGBA32; });
        }
        return formats;
    }

    // What of `output` a call over another rectangle leaves as a call over the whole image does.
    MRect comparable(const MRect& output) const {
        if (!preset.has(kDependsOnRectangle)) return output;
        const int edge = preset.edgeColumns;
        return edge ? MRect{output.left + edge, output.top, output.right - edge, output.bottom} : MRect{};
    }

    Picture whole(const Picture& source, uint8_t background = 0) const {
        Picture result = filledLike(source, background);
        EXPECT_EQ(fresh(source).render(result, source), ZVE_OK);
        return result;
    }
};

TEST_P(Contract, ChangesTheColoursAlikeInEveryOrderAndKeepsTheFourthByte) {
    std::optional<Picture> trueColour;
    for (const MPixelFormat format : preset.formats) {
        const Picture source = testPicture(format, kWidth, kHeight);
        SCOPED_TRACE(describe(source));
        const Picture result = whole(source);
        if (format == preset.formats.front()) {
            EXPECT_EQ(bool(samePixels(result, source)), preset.has(kOnlyCopies));
        }
        EXPECT_TRUE(preset.has(kChangesAlpha) || keepsFourthByte(result, source));
        if (preset.has(kChannelOrderMatters) || !std::ranges::count(kTrueColourFormats, format)) continue;
        if (!trueColour) trueColour.emplace(result);
        EXPECT_TRUE(samePixels(result, *trueColour));
    }
}

TEST_P(Contract, WritesAllOfItsRectangleAndNothingElse) {
    for (const MPixelFormat format : distinctFormats()) {
        const Picture source = testPicture(format, kWidth, kHeight, 5);
        SCOPED_TRACE(describe(source));
        const Picture untouched = source;
        Picture onBlack = filledLike(source, 0), onWhite = filledLike(source, 255);
        MRect rect = preset.has(kWholeImageOnly) ? source.bounds() : kTile;
        MRect again = rect;
        ASSERT_EQ(fresh(source).render(onBlack, source, rect), ZVE_OK);
        ASSERT_EQ(fresh(source).render(onWhite, source, again), ZVE_OK);

        EXPECT_TRUE(contains(rect, kTile)) << rect;
        EXPECT_TRUE(sameBytes(onBlack, pasted(filledLike(source, 0), onWhite, rect)));
        EXPECT_TRUE(sameBytes(onWhite, pasted(filledLike(source, 255), onBlack, rect)));
        EXPECT_TRUE(sameBytes(source, untouched));
    }
}

TEST_P(Contract, ATileNeedsOnlyTheSourceThatItAsksFor) {
    if (preset.has(kWholeImageOnly | kNeedsWholeSource)) return;
    for (const MPixelFormat format : distinctFormats()) {
        const Picture source = testPicture(format, kWidth, kHeight);
        SCOPED_TRACE(describe(source));
        Picture expected = filledLike(source, 0), actual = filledLike(source, 0);
        MRect tile = kTile, again = kTile, needed{};
        {
            const EffectInstance instance = fresh(source);
            ASSERT_EQ(ZVECalcRect(instance.handle(), &tile, &needed), ZVE_OK);
            ASSERT_EQ(instance.render(expected, source, again), ZVE_OK);
        }
        again = kTile;
        ASSERT_EQ(fresh(source).render(actual, pasted(filledLike(source, 0x5A), source, needed), again), ZVE_OK);
        EXPECT_TRUE(sameBytes(actual, expected));
    }
}

TEST_P(Contract, BandsTilesAndInPlaceGiveTheWholeImage) {
    for (const MPixelFormat format : distinctFormats()) {
        const Picture source = testPicture(format, kWidth, kHeight);
        SCOPED_TRACE(describe(source));
        const Picture expected = whole(source);

        // An effect that needs distinct buffers may draw anything in place, but it stays inside its tables.
        Picture picture = source;
        const ZVEResult inPlace = fresh(source).render(picture, picture);
        if (!preset.has(kNeedsDistinctBuffers)) {
            ASSERT_EQ(inPlace, ZVE_OK);
            EXPECT_TRUE(sameBytes(picture, expected)) << "in place";
        }
        if (preset.has(kWholeImageOnly)) continue;

        const EffectInstance instance = fresh(source);
        Picture banded = filledLike(source, 0);
        int top = 0, done = 0;
        for (const int bottom : {1, 8, 13, 30, kHeight}) {
            MRect band{0, std::exchange(top, bottom), kWidth, bottom};
            if (instance.handle()[0]->sourceRectOf) {
                ASSERT_EQ(instance.render(banded, source, band), ZVE_OK);
            } else {
                ASSERT_EQ(instance.process(banded, source, band, {0, done}), ZVE_OK);
            }
            ASSERT_EQ(band.top, std::exchange(done, band.bottom));
        }
        EXPECT_EQ(done, kHeight);

        // With odd edges too, if only to see that it stays inside the picture.
        Picture tiled = filledLike(source, 0), scratch = filledLike(source, 0);
        MRect tile = kTile, odd{kWidth - 40, kHeight - 12, kWidth, kHeight};
        ASSERT_EQ(instance.render(tiled, source, tile), ZVE_OK);
        ASSERT_EQ(instance.render(scratch, source, odd), ZVE_OK);
        if (preset.has(kDependsOnRectangle)) continue;
        EXPECT_TRUE(sameBytes(banded, expected)) << "in bands";
        EXPECT_TRUE(samePixels(tiled, expected, kTile)) << "as a tile";
    }
}

// The pixels of `picture` in `rect`, as a picture of their own between guard pages. Its left and top must be even, so
// that it cuts through no shared chroma.
Picture cutOut(const Picture& picture, const MRect& rect, Guard guard) {
    Picture part = blankPicture(picture.format(), widthOf(rect), heightOf(rect), 0, guard);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            part.set(x, y, picture.at(rect.left + x, rect.top + y));
        }
    }
    return part;
}

MRect movedBy(const MRect& rect, int x, int y) {
    return {rect.left + x, rect.top + y, rect.right + x, rect.bottom + y};
}

// Where a host puts `dst`, as ZVEProcess says: for the corner of the output, moved back as far as clipping moved the
// rectangle's corner on.
enum class Dst {
    InImage,   // for the output asked of ZVECalcRect, in a picture of the source's size
    InBand,    // the same, and in a buffer of that output's own, whose first chroma pair and row hold its corner
    InBands,   // the same, and band by band, each band's where the last one's ended
    AsSource,  // for a rectangle that starts outside the image, whose output starts at the image's corner
    Unasked,   // for the image's corner: a rotation that ZVECalcRect gave no output turns the whole image
    Clipped,   // a rotation given an output, and then a rectangle from outside the image
};

// The pointers that ZVEProcess takes in `picture` for `output`, when clipping moves the corner of `given` to that of
// `clipped`: plane by plane, those for the output's corner, moved back by as far as the clipped corner's lie beyond
// the given one's.
PlaneSet dstFor(const Picture& picture, const MRect& output, const MRect& given, const MRect& clipped) {
    PlaneSet planes = picture.planesFor(output.left, output.top);
    const PlaneSet from = picture.planesFor(given.left, given.top), to = picture.planesFor(clipped.left, clipped.top);
    for (int p = 0; p < 3; ++p) {
        if (planes.plane[p]) planes.plane[p] -= to.plane[p] - from.plane[p];
    }
    return planes;
}

// Wherever the output starts, on an odd or an even column or row, each sample must land in its place, and nothing
// outside the output may change: not the bytes before a band buffer, nor those after the image.
TEST_P(Contract, PutsTheOutputWhereDstPoints) {
    if (preset.has(kWholeImageOnly)) return;
    constexpr int kNarrow = 45, kShort = 21;
    for (const MPixelFormat format : {MPF_NV21, MPF_NV12, MPF_I420}) {
        if (!std::ranges::count(preset.formats, format)) continue;

        // Room about the rectangles for the effect's margins, so that its output starts inside the picture. It is
        // even, and keeps their parity.
        const int r = roomForMargins(format, kNarrow, kShort), width = kNarrow + 2 * r, height = kShort + 2 * r;
        const struct {
            MRect rect;  // the output asked for, or with Dst::AsSource and Dst::Unasked the rectangle given
            Dst dst;
            Guard guard;
        } cases[] = {
            {{r + 7, r + 3, width, height}, Dst::InImage, Guard::After},  // odd, up to the last byte of every plane
            {{r + 8, r + 4, r + 40, r + 18}, Dst::InImage, Guard::Before},
            {{r + 7, r + 3, width, height}, Dst::InBand, Guard::After},
            {{r + 7, r + 4, r + 40, r + 18}, Dst::InBand, Guard::Before},
            {{r + 8, r + 3, r + 40, r + 18}, Dst::InBand, Guard::After},
            {{r + 8, r + 4, width, height}, Dst::InBand, Guard::Before},
            {{r + 7, r + 3, width, height}, Dst::InBands, Guard::Before},
            {{-5, -3, r + 32, r + 14}, Dst::AsSource, Guard::Before},  // from before the first byte
            {{-1, -1, width, height}, Dst::AsSource, Guard::After},
            {{r + 7, r + 3, r + 40, r + 18}, Dst::Unasked, Guard::Before},
            {{r + 8, r + 4, width, height}, Dst::Unasked, Guard::After},
            {{r + 5, r + 3, r + 31, r + 15}, Dst::Clipped, Guard::Before},
        };
        for (const auto& each : cases) {
            const MRect rect = each.rect;  // named, not bound, so that lambdas may capture them
            const Dst dst = each.dst;
            const Guard guard = each.guard;
            const Picture source = testPicture(format, width, height, 0, guard);
            SCOPED_TRACE(testing::Message() << describe(source) << ", rectangle " << rect << ", case " << int(dst));
            bool hasCode = false;
            for (const bool generated : {true, false}) {
                const auto made = [&] {
                    EffectInstance instance = fresh(source);
                    if (!generated) builtIn(instance);
                    return instance;
                };
                if (!generated && !hasCode) continue;
                SCOPED_TRACE(generated ? "as it runs" : "built in");
                const EffectInstance first = made();
                if (generated) hasCode = !first.handle()[0]->code1x.empty();
                const bool turns = first.handle()[0]->sourceRectOf != nullptr;
                if ((dst == Dst::Unasked || dst == Dst::Clipped) && !turns) continue;
                if (dst == Dst::InBands && turns) continue;  // each band would turn the whole output again
                Picture expected = filledLike(source, 0);
                ASSERT_EQ(first.render(expected, source), ZVE_OK);

                // One call, as a host makes it, into `target`, whose top-left pixel is `origin` of the image.
                const auto call = [&](Picture& target, const MRect& origin) {
                    const EffectInstance instance = made();
                    MRect given = rect, output = rect;
                    if (dst != Dst::AsSource && dst != Dst::Unasked) {
                        EXPECT_EQ(ZVECalcRect(instance.handle(), &output, &given), ZVE_OK);
                    }
                    if (dst == Dst::Clipped) given = {-3, -2, given.right, given.bottom};
                    if (dst == Dst::Unasked || (dst == Dst::AsSource && turns)) output = source.bounds();
                    if (dst == Dst::AsSource && !turns) {
                        MRect clipped = intersection(rect, source.bounds());
                        output = {};
                        EXPECT_EQ(ZVECalcRect(instance.handle(), &output, &clipped), ZVE_OK);
                    }
                    const auto local = [&](const MRect& inImage) {
                        return movedBy(inImage, -origin.left, -origin.top);
                    };
                    const PlaneSet to =
                        dstFor(target, local(output), local(given), local(intersection(given, source.bounds())));
                    EXPECT_EQ(instance.process(to, source, given), ZVE_OK);
                    EXPECT_EQ(given, output);
                    return output;
                };

                Picture inImage = filledLike(source, 0x5A);
                const MRect output = call(inImage, {});
                EXPECT_TRUE(writesOnly(inImage, expected, output, comparable(output), 0x5A));

                // Each band's output starts where the last one's ended.
                if (dst == Dst::InBands) {
                    const EffectInstance instance = made();
                    MRect asked = rect, needed{};
                    ASSERT_EQ(ZVECalcRect(instance.handle(), &asked, &needed), ZVE_OK);
                    Picture banded = filledLike(source, 0x5A);
                    int top = needed.top, done = asked.top;
                    for (const int bottom : {needed.top + 5, needed.top + 11, needed.bottom}) {
                        MRect band{needed.left, std::exchange(top, bottom), needed.right, bottom};
                        ASSERT_EQ(instance.process(banded, source, band, {asked.left, done}), ZVE_OK);
                        EXPECT_EQ(band.top, done);
                        done = band.bottom;
                    }
                    EXPECT_EQ(done, asked.bottom);
                    EXPECT_TRUE(writesOnly(banded, expected, asked, comparable(asked), 0x5A)) << "in bands";
                }

                // A band buffer starts on the pair and the chroma row of the output's corner, so that `dst` lies as
                // far into them as it would in the image. Whatever the effect, it gets the bytes of the image.
                if (dst != Dst::InBand) continue;
                const MRect banded{output.left & ~1, output.top & ~1, output.right, output.bottom};
                Picture band = blankPicture(format, widthOf(banded), heightOf(banded), 0, guard);
                band.fillBytes(0x5A);
                call(band, banded);
                const MRect written = movedBy(output, -banded.left, -banded.top);
                EXPECT_TRUE(writesOnly(band, cutOut(inImage, banded, guard), written, written, 0x5A));
            }
        }
    }
}

TEST_P(Contract, StaysInsideTinyAndNarrowImages) {
    constexpr std::pair<int, int> kSizes[] = {{1, 1}, {2, 2}, {3, 5}, {1, 41}, {41, 1}, {700, 2}};
    int turn = 0;
    for (const MPixelFormat format : distinctFormats()) {
        const Guard guard = turn++ % 2 ? Guard::Before : Guard::After;
        for (const auto& [width, height] : kSizes) {
            const Picture source = testPicture(format, width, height, 0, guard);
            SCOPED_TRACE(describe(source));
            Picture result = filledLike(source, 0x5A);
            const EffectInstance instance = fresh(source);
            const ZVEResult outcome =
                instance.created() == ZVE_OK ? instance.render(result, source) : instance.created();
            if (outcome != ZVE_OK && preset.has(kRefusesTinyImages)) continue;
            EXPECT_EQ(outcome, ZVE_OK);
            EXPECT_TRUE(preset.has(kChangesAlpha) || keepsFourthByte(result, source));
        }
    }
}

TEST_P(Contract, ReportsEachFailedAllocationAndLeaksNothing) {
    const Picture source = testPicture(preset.formats.front(), 24, 18);
    const Picture expected = whole(source);
    failEachAllocation([&](const AllocationWatch& watch) {
        Picture result = filledLike(source, 0);
        const EffectInstance instance = fresh(source);
        const ZVEResult outcome = instance.created() == ZVE_OK ? instance.render(result, source) : instance.created();
        if (outcome == ZVE_OK) {
            EXPECT_TRUE(sameBytes(result, expected));
        } else {
            EXPECT_TRUE(watch.hasFailedOne());
            EXPECT_TRUE(outcome == ZVE_ERR_NO_MEMORY || outcome == ZVE_ERR_ALLOCATION) << outcome;
        }
    });
}

// Whatever it answers, it must not crash, hang, or trip a sanitizer.
TEST_P(Contract, SurvivesHostileParameters) {
    constexpr int32_t kWords[] = {INT32_MIN, INT32_MIN + 1, -70000, -256, -101,  -1,       0,
                                  1,         101,           255,    256,  70000, INT32_MAX};
    const ParamBlock typical = preset.params.forSize(23, 17);
    if (typical.bytes.empty()) return;
    EXPECT_EQ(typical.bytes.size(), findEffect(preset.id)->params.size);

    std::mt19937 random(preset.id);
    const int rounds = typical.isFilterBlock ? 4 : 60;
    for (int round = 0; round < rounds; ++round) {
        ParamBlock params = typical;
        if (round == 0) {
            params = {};
        } else if (!params.isFilterBlock && !params.kept.empty()) {
            return;  // a block with pointers cannot be scrambled blindly
        }
        for (size_t offset = 0; offset + 4 <= params.bytes.size(); offset += 4) {
            const bool isPointer = params.isFilterBlock && offset >= offsetof(FilterParamBlock, overlay) &&
                                   offset < offsetof(FilterParamBlock, overlayPlace);
            if (!isPointer && random() % (round % 2 ? 2 : 6) == 0)
                storeUnaligned(&params.bytes[offset], kWords[random() % std::size(kWords)]);
        }
        const Picture source = testPicture(preset.formats[round % preset.formats.size()], 23, 17);
        Picture result = filledLike(source, 0);
        const EffectInstance instance({{preset.id, params}}, source,
                                      preset.has(kNeedsLayer) ? std::optional(source) : std::nullopt);
        if (instance.created() == ZVE_OK) (void)instance.render(result, source);
    }
}

INSTANTIATE_TEST_SUITE_P(, Contract, EachPreset::all(), EachPreset::nameOf);

TEST(Presets, CoverTheCatalogue) {
    for (EffectId id = 0; id < 0x20000; id += 0x100) {
        EXPECT_EQ(findEffect(id) != nullptr, std::ranges::count(allPresets(), id, &Preset::id) != 0) << std::hex << id;
    }
}

}  // namespace
}  // namespace ozve::test
