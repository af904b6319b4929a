// Outputs that meet inside an image whose pixels share chroma: what the blocks that their edges cut get, and the
// host's ways of putting the whole image's bytes together again, as effect.h gives them.
#include <optional>

#include "effects/core/vocabulary/context.h"
#include "tests/effects/chroma_blocks.h"
#include "tests/effects/each_preset.h"

namespace ozve::test {
namespace {

using namespace presets;

constexpr int kWidth = 45;
constexpr int kHeight = 31;
constexpr uint8_t kUntouched = 0x5A;

// A rectangle cut into a grid of outputs at some columns and rows.
struct Cut {
    const char* name;
    MRect all;
    std::vector<int> columns, rows;
    bool isEven = false;

    // In reading order.
    std::vector<MRect> outputs() const {
        std::vector<int> xs{all.left}, ys{all.top};
        xs.insert(xs.end(), columns.begin(), columns.end());
        ys.insert(ys.end(), rows.begin(), rows.end());
        xs.push_back(all.right);
        ys.push_back(all.bottom);
        std::vector<MRect> grid;
        for (size_t row = 0; row + 1 < ys.size(); ++row) {
            for (size_t column = 0; column + 1 < xs.size(); ++column) {
                grid.push_back({xs[column], ys[row], xs[column + 1], ys[row + 1]});
            }
        }
        return grid;
    }
};

// A seam through every block of a row, so that an effect whose cut blocks follow their pixels shows it somewhere.
std::vector<int> oddColumns(int room) {
    std::vector<int> columns;
    for (int x = room + 3; x < room + 44; x += 2)
        columns.push_back(x);
    return columns;
}

// In a picture of kWidth x kHeight with `room` about it on every side, which keeps the parity of every coordinate.
std::vector<Cut> cutsWithin(int room) {
    const int r = room;
    return {
        {"at even seams", {0, 0, kWidth + 2 * r, kHeight + 2 * r}, {r + 14, r + 30}, {r + 10}, true},
        {"at odd seams, inside odd edges", {r + 3, r + 1, r + 41, r + 27}, {r + 15, r + 27}, {r + 13}},
        {"at odd seams, narrow", {r + 5, r + 3, r + 39, r + 29}, {r + 9, r + 11, r + 33}, {r + 7, r + 9, r + 19}},
        {"at every odd column", {r + 1, r, r + 44, r + 30}, oddColumns(r), {r + 11, r + 21}},
    };
}

std::string formatName(MPixelFormat format) {
    std::ostringstream name;
    name << "format 0x" << std::hex << format;
    return name.str();
}

class Seams : public EachPreset {
protected:
    // Whether ZVECalcRect answers the output with itself, as it does unless the source that it needs reaches an edge.
    static bool isAnswered(const EffectInstance& instance, MRect output) {
        const MRect asked = output;
        MRect source{};
        return ZVECalcRect(instance.handle(), &output, &source) == ZVE_OK && output == asked;
    }

    // Whether those of the pixels that the outputs hold are as a call over the whole image gives them.
    bool comparable(const std::vector<MRect>& outputs, const MRect& pixels) const {
        const int edge = preset.has(kDependsOnRectangle) ? preset.edgeColumns : 0;
        for (int y = pixels.top; y < pixels.bottom; ++y) {
            for (int x = pixels.left; x < pixels.right; ++x) {
                const size_t index = holder(outputs, x, y);
                if (index == outputs.size()) continue;
                if (x < outputs[index].left + edge || x >= outputs[index].right - edge) return false;
            }
        }
        return true;
    }

    // Whether an edge cuts the pair of packed 4:2:2 that holds the pixels.
    static bool isCutPair(const std::vector<MRect>& outputs, const MRect& all, const MRect& pixels) {
        const int x = pixels.left & ~1, y = pixels.top;
        return !contains(all, {x, y, x + 2, y + 1}) || holder(outputs, x, y) != holder(outputs, x + 1, y);
    }

    // The output that holds the pixel, or the number of outputs if none does.
    static size_t holder(const std::vector<MRect>& outputs, int x, int y) {
        return size_t(std::ranges::find_if(outputs,
                                           [&](const MRect& r) {
                                               return contains(r, {x, y, x + 1, y + 1});
                                           }) -
                      outputs.begin());
    }
};

// Every output into a buffer of its own, then all of them into one image in reading order and in reverse order. Of a
// block that the outputs hold wholly, or whose first pixel they hold (for blocks cut from the inside, its last):
//   - in reading order, the image has the whole image's bytes;
//   - so has the buffer of the output that holds that pixel, from which a host merges it;
//   - in reverse order too, but where a seam cuts a block cut from the inside: another output may have written it.
// A block of the default kind whose first pixel lies outside the outputs is left alone or written as the whole image
// has it, and nothing else outside them changes. Of an effect whose cut blocks depend on the outputs, only the blocks
// that no edge cuts are compared (on packed 4:2:2, the pairs); but at odd seams some cut block must miss the whole
// image's bytes in the buffer of the output that holds its first pixel, and some in that of the one that holds its
// last, or one of the two rules holds after all. At even seams only the image's edges cut blocks, so that every order
// and every buffer gives the whole image, and so does running in place, for an effect that may.
TEST_P(Seams, GiveTheWholeImageByTheRuleOfTheKind) {
    if (preset.has(kWholeImageOnly) || (preset.has(kDependsOnRectangle) && !preset.edgeColumns)) return;
    for (const MPixelFormat format : preset.formats) {
        if (!Preset::sharedChromaOf(format)) continue;
        const int room = roomForMargins(format, kWidth, kHeight);
        const Picture source = testPicture(format, kWidth + 2 * room, kHeight + 2 * room);
        const bool fromInside = preset.cutsBlocksFromInside(format), cutsDepend = preset.cutBlocksDependOnIt(format);
        const bool isPacked = format == MPF_YUYV || format == MPF_UYVY;
        bool hasCode = false;
        for (const bool generated : {true, false}) {
            if (!generated && !hasCode) continue;
            const EffectInstance instance = fresh(source);
            if (generated) hasCode = !instance.handle()[0]->code1x.empty();
            if (!generated) builtIn(instance);
            SCOPED_TRACE(formatName(format) + (generated ? ", as it runs" : ", built in"));
            const bool skipsChroma = generated && hasCode && preset.has(kGeneratedChromaDependsOnBlocks);

            const auto runOn = [&](Picture& into, const Picture& from, MRect output) {
                const MRect asked = output;
                ASSERT_EQ(instance.render(into, from, output), ZVE_OK) << asked;
                EXPECT_EQ(output, asked);
            };
            const auto run = [&](Picture& into, const MRect& output) { runOn(into, source, output); };
            Picture whole = source;
            whole.fillBytes(0);
            run(whole, source.bounds());

            int oddCuts = 0, missedByFirst = 0, missedByLast = 0;
            for (const Cut& cut : cutsWithin(room)) {
                SCOPED_TRACE(cut.name);
                const std::vector<MRect> outputs = cut.outputs();
                // An effect whose window grows with the image reaches its edges from anywhere: its outputs never meet.
                if (!std::ranges::all_of(outputs, [&](const MRect& output) { return isAnswered(instance, output); }))
                    continue;
                Picture untouched = source;
                untouched.fillBytes(kUntouched);
                std::vector<Picture> own;
                Picture forward = untouched, backward = untouched;
                for (const MRect& output : outputs) {
                    own.push_back(untouched);
                    run(own.back(), output);
                    run(forward, output);
                }
                for (auto output = outputs.rbegin(); output != outputs.rend(); ++output) {
                    run(backward, *output);
                }
                oddCuts += !cut.isEven;
                std::optional<Picture> inPlace;
                if (cut.isEven && !preset.has(kNeedsDistinctBuffers)) {
                    inPlace.emplace(source);
                    for (const MRect& output : outputs) {
                        runOn(*inPlace, *inPlace, output);
                    }
                }

                int failures = 0;
                const auto expect = [&](const char* how, int got, int wanted, size_t block, size_t offset) {
                    if (got == wanted || ++failures > 3) return;
                    ADD_FAILURE() << how << ": byte " << offset << " of plane " << block << ", of the pixels "
                                  << pixelsOfByte(source, block, offset) << ", is " << got << ", not " << wanted;
                };
                for (size_t block = 0; block < source.blocks().size(); ++block) {
                    if (block > 0 && skipsChroma) continue;
                    for (size_t offset = 0; offset < source.blocks()[block].size(); ++offset) {
                        const MRect pixels = pixelsOfByte(source, block, offset);
                        const auto byteOf = [&](const Picture& picture) { return picture.blocks()[block][offset]; };
                        if (isEmpty(intersection(pixels, cut.all))) {
                            expect("outside the outputs", byteOf(forward), kUntouched, block, offset);
                            expect("outside the outputs", byteOf(backward), kUntouched, block, offset);
                            continue;
                        }
                        if (!comparable(outputs, pixels)) continue;
                        const size_t first = holder(outputs, pixels.left, pixels.top);
                        const size_t last = holder(outputs, pixels.right - 1, pixels.bottom - 1);
                        const size_t giver = fromInside ? last : first;
                        const bool isCut = first != last || !contains(cut.all, pixels);
                        const int wanted = byteOf(whole);
                        if (cutsDepend && (isPacked ? isCutPair(outputs, cut.all, pixels) : block > 0 && isCut)) {
                            const auto misses = [&](size_t i) {
                                return i < outputs.size() && byteOf(own[i]) != wanted;
                            };
                            missedByFirst += misses(first);
                            missedByLast += misses(last);
                            continue;
                        }
                        if (giver == outputs.size()) {
                            if (!fromInside && byteOf(forward) != kUntouched)
                                expect("at the edge, by a later pixel", byteOf(forward), wanted, block, offset);
                            continue;
                        }
                        expect("in reading order", byteOf(forward), wanted, block, offset);
                        if (inPlace) expect("in place", byteOf(*inPlace), wanted, block, offset);
                        expect("merged", byteOf(own[giver]), wanted, block, offset);
                        if (!fromInside || !isCut) {
                            expect("in reverse order", byteOf(backward), wanted, block, offset);
                        }
                    }
                }
            }
            if (cutsDepend && oddCuts > 0) {
                EXPECT_TRUE(missedByFirst > 0 && missedByLast > 0)
                    << "said to depend on the outputs, yet its cut blocks follow a rule: " << missedByFirst
                    << " missed by the output holding the first pixel, " << missedByLast
                    << " by the one holding the last";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Seams, EachPreset::all(), EachPreset::nameOf);

}  // namespace
}  // namespace ozve::test
