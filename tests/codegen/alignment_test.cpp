// What the entries of OldPhoto, Straighten, Mirror, Noise and ZVEMerge say of the rows' alignment. On ARM a block of
// chroma that generated code takes whole goes by its top-left pixel, and any other by its last in the rectangle; on
// the host every block goes by its last, and nothing depends on the alignment.
#include <ozve/effects/point.h>
#include <ozve/effects/spatial.h>

#include <map>

#include "effects/kernels/point/noise.h"
#include "tests/codegen/compiled_effects.h"

namespace ozve::test {
namespace {

struct Subsampled {
    MPixelFormat format;
    int shiftX, shiftY;  // of the chroma
};

constexpr Subsampled kI420{MPF_I420, 1, 1}, kI422{MPF_I422, 1, 0}, kI440{MPF_I440, 0, 1}, kNv12{MPF_NV12, 1, 1},
    kNv21{MPF_NV21, 1, 1};

// Plane 0 starts a page, so whether its rows start on words goes by the pitch: every case comes up, at any width.
constexpr int kPaddings[] = {0, 1, 2, 3, 4, 7};

// The same samples, with `padding` bytes after each row, and each plane at the start of a page.
Picture padded(const Picture& picture, int padding) {
    Picture copy = blankPicture(picture.format(), picture.width(), picture.height(), padding, Guard::Before);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            copy.set(x, y, picture.at(x, y));
            if (picture.hasFourthByte()) copy.fourthByte(x, y) = picture.fourthByte(x, y);
        }
    }
    return copy;
}

bool rowsStartOnWords(const Picture& picture) { return picture.bitmap().pitch[0] % 4 == 0; }

// What the instance outputs over `rect`, from and into pictures whose rows are padded alike.
Picture outputOf(const EffectInstance& instance, const Picture& source, int padding, const MRect& rect) {
    const Picture from = padded(source, padding);
    Picture to = blankPicture(source.format(), source.width(), source.height(), padding, Guard::Before);
    MRect written = rect;
    EXPECT_EQ(instance.render(to, from, written), ZVE_OK);
    EXPECT_EQ(written, rect);
    return to;
}

struct Pixel {
    int x, y;
};

// A block of chroma, by its top-left pixel.
struct Block {
    int x, y, width, height;

    Pixel topLeft() const { return {x, y}; }
    Pixel last() const { return {x + width - 1, y + height - 1}; }
    bool liesIn(const MRect& rect) const {
        return x >= rect.left && y >= rect.top && x + width <= rect.right && y + height <= rect.bottom;
    }
};

// Those at the picture's right and bottom edges may be cut.
template <class Visit>
void forEachBlock(const Subsampled& layout, const Picture& picture, Visit visit) {
    const int width = 1 << layout.shiftX, height = 1 << layout.shiftY;
    for (int y = 0; y < picture.height(); y += height) {
        for (int x = 0; x < picture.width(); x += width) {
            visit(Block{x, y, std::min(width, picture.width() - x), std::min(height, picture.height() - y)});
        }
    }
}

// As the entries say, where the rows start on words: from the first multiple of 4 at or after the left edge up to the
// last at or before the right edge, that edge excluded, and the rows likewise by even rows.
bool isTakenWhole(const Block& block, const MRect& rect, bool onWords) {
    const MRect inner{(rect.left + 3) & ~3, (rect.top + 1) & ~1, rect.right & ~3, rect.bottom & ~1};
    return kCanRunGeneratedCode && onWords && block.liesIn(inner);
}

int lumaAt(const Picture& picture, Pixel place) { return picture.at(place.x, place.y)[0]; }

std::pair<int, int> chromaAt(const Picture& picture, Pixel place) {
    const auto samples = picture.at(place.x, place.y);
    return {samples[1], samples[2]};
}

// Every pixel of each block given the luma of one of its pixels.
Picture withLumaOf(const Subsampled& layout, const Picture& picture, Pixel (Block::*pixel)() const) {
    Picture result = picture;
    forEachBlock(layout, picture, [&](const Block& block) {
        const int luma = lumaAt(picture, (block.*pixel)());
        for (int i = 0; i < block.width * block.height; ++i) {
            const int x = block.x + i % block.width, y = block.y + i / block.width;
            result.set(x, y, {luma, picture.at(x, y)[1], picture.at(x, y)[2]});
        }
    });
    return result;
}

TEST(AlignedRows, OldPhotoTonesABlockTakenWholeByItsTopLeftPixel) {
    for (const Subsampled& layout : {kI420, kI422, kI440}) {
        SCOPED_TRACE(testing::Message() << std::hex << layout.format);
        Picture source = testPicture(layout.format, 69, 13);
        // Blocks whose top-left pixel and the rest take the tones furthest apart in U, and then in V.
        for (int i = 0; i < 8; ++i) {
            const int x = i % 4, y = i / 4;
            source.set(x, y, {x < 2 ? (i == 0 ? 21 : 254) : (i == 2 ? 0 : 127), 128, 128});
        }
        const EffectInstance instance(ZVE_EFFECT_OldPhoto, {}, source);
        // Where a block's pixels share their luma, which of them tones its chroma makes no difference.
        const Picture byTopLeft = outputOf(instance, withLumaOf(layout, source, &Block::topLeft), 0, source.bounds());
        const Picture byLast = outputOf(instance, withLumaOf(layout, source, &Block::last), 0, source.bounds());
        const Picture whole = outputOf(instance, source, 0, source.bounds());
        int mostU = 0, mostV = 0;
        forEachBlock(layout, source, [&](const Block& block) {
            const auto [firstU, firstV] = chromaAt(byTopLeft, block.topLeft());
            const auto [lastU, lastV] = chromaAt(byLast, block.topLeft());
            mostU = std::max(mostU, std::abs(firstU - lastU));
            mostV = std::max(mostV, std::abs(firstV - lastV));
        });
        EXPECT_EQ(mostU, 12);
        EXPECT_EQ(mostV, 7);

        for (const int padding : kPaddings) {
            for (const MRect& rect : {source.bounds(), MRect{1, 1, 28, 12}, MRect{5, 2, 23, 11}, MRect{1, 1, 68, 13}}) {
                SCOPED_TRACE(testing::Message() << "padding " << padding << ' ' << rect);
                const Picture output = outputOf(instance, source, padding, rect);
                const bool onWords = rowsStartOnWords(output);
                for (int i = 0; i < widthOf(rect) * heightOf(rect); ++i) {
                    const Pixel place{rect.left + i % widthOf(rect), rect.top + i / widthOf(rect)};
                    ASSERT_EQ(lumaAt(output, place), lumaAt(whole, place)) << place.x << ' ' << place.y;
                }
                forEachBlock(layout, source, [&](const Block& block) {
                    if (!block.liesIn(rect)) return;
                    const Picture& expected = isTakenWhole(block, rect, onWords) ? byTopLeft : byLast;
                    EXPECT_EQ(chromaAt(output, block.topLeft()), chromaAt(expected, block.topLeft()))
                        << block.x << ' ' << block.y;
                });
            }
        }
    }
}

// Steps of a picture whose samples tell where they come from, for up to 36 columns and 16 rows.
constexpr int kColumnStep = 7, kRowStep = 15, kChromaStep = 14;

// Its luma tells the column, or the row, and its chroma the chroma sample's column and row.
Picture coordinates(const Subsampled& layout, int width, int height, bool lumaIsRow) {
    Picture picture = blankPicture(layout.format, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.set(x, y,
                        {lumaIsRow ? kRowStep * y : kColumnStep * x, kChromaStep * (x >> layout.shiftX),
                         kChromaStep * (y >> layout.shiftY)});
        }
    }
    return picture;
}

TEST(AlignedRows, StraightenTakesABlockTakenWholeFromUnderItsTopLeftPixel) {
    constexpr int kWidth = 32, kHeight = 16;
    for (const Subsampled& layout : {kI420, kI422}) {
        SCOPED_TRACE(testing::Message() << std::hex << layout.format);
        const Picture columns = coordinates(layout, kWidth, kHeight, false);
        const Picture rows = coordinates(layout, kWidth, kHeight, true);
        const EffectInstance instance(ZVE_EFFECT_Straighten, StraightenParams{30, 0}, columns);
        const Picture sourceColumns = outputOf(instance, columns, 0, columns.bounds());
        const Picture sourceRows = outputOf(instance, rows, 0, rows.bounds());
        // The chroma sample under a pixel of the output.
        const auto chromaUnder = [&](Pixel place) {
            const int x = lumaAt(sourceColumns, place) / kColumnStep, y = lumaAt(sourceRows, place) / kRowStep;
            return std::pair{kChromaStep * (x >> layout.shiftX), kChromaStep * (y >> layout.shiftY)};
        };

        bool movesChroma = false;
        for (const int padding : kPaddings) {
            for (const MRect& rect : {columns.bounds(), MRect{1, 0, kWidth, kHeight}, MRect{0, 1, 31, 15}}) {
                SCOPED_TRACE(testing::Message() << "padding " << padding << ' ' << rect);
                const Picture output = outputOf(instance, columns, padding, rect);
                const bool startsAtColumn0 = rect.left == 0, onWords = rowsStartOnWords(output);
                for (int i = 0; i < widthOf(rect) * heightOf(rect); ++i) {
                    const Pixel place{rect.left + i % widthOf(rect), rect.top + i / widthOf(rect)};
                    ASSERT_EQ(lumaAt(output, place), lumaAt(sourceColumns, place)) << place.x << ' ' << place.y;
                }
                forEachBlock(layout, columns, [&](const Block& block) {
                    if (!block.liesIn(rect)) return;
                    const bool whole = startsAtColumn0 && isTakenWhole(block, rect, onWords);
                    const auto expected = chromaUnder(whole ? block.topLeft() : block.last());
                    EXPECT_EQ(chromaAt(output, block.topLeft()), expected) << block.x << ' ' << block.y;
                    movesChroma |= expected != chromaUnder(block.last());
                });
            }
        }
        EXPECT_EQ(movesChroma, kCanRunGeneratedCode);
    }
}

TEST(AlignedRows, MirrorTakesTheRightHalfsChromaOneOrTwoSamplesOff) {
    for (const Subsampled& layout : {kI420, kNv12, kI422}) {
        for (const int width : {32, 33, 34, 35}) {
            SCOPED_TRACE(testing::Message() << std::hex << layout.format << std::dec << " width " << width);
            const int apart = std::array{1, 0, 2, 1}[width % 4];
            const Picture source = coordinates(layout, width, 6, false);
            const EffectInstance instance(ZVE_EFFECT_Mirror, {}, source);
            const Picture reference = outputOf(instance, source, 0, source.bounds());
            int mostApart = 0;
            for (const int padding : kPaddings) {
                SCOPED_TRACE(testing::Message() << "padding " << padding);
                const Picture output = outputOf(instance, source, padding, source.bounds());
                const bool onWords = rowsStartOnWords(output);
                // The host's look has an axis of its own, but no more depends on the rows there.
                if (!kCanRunGeneratedCode) {
                    EXPECT_TRUE(samePixels(output, reference));
                    continue;
                }
                for (int i = 0; i < width * 6; ++i) {
                    const Pixel place{i % width, i / width};
                    ASSERT_EQ(lumaAt(output, place), lumaAt(reference, place)) << place.x << ' ' << place.y;
                }
                forEachBlock(layout, source, [&](const Block& block) {
                    // The chroma under the reflection of the block's last pixel, and the block's own, as sample
                    // columns.
                    const int reflected = lumaAt(output, block.last()) / kColumnStep;
                    const int under = reflected >> layout.shiftX;
                    const int taken = chromaAt(output, block.topLeft()).first / kChromaStep;
                    const bool isReflected = reflected != block.last().x;
                    const int expected =
                        under + (isTakenWhole(block, source.bounds(), onWords) && isReflected ? apart : 0);
                    EXPECT_EQ(taken, expected) << block.x << ' ' << block.y;
                    mostApart = std::max(mostApart, taken - under);
                });
            }
            EXPECT_EQ(mostApart, kCanRunGeneratedCode ? apart : 0);
        }
    }
}

TEST(AlignedRows, NoiseDrawsTheColumnsBetweenMultiplesOf4First) {
    struct Case {
        MPixelFormat format;
        int width;
        bool differs;  // with the rows off words
    };
    for (const auto& [format, width, differs] :
         {Case{MPF_RGBA32, 33, true}, Case{MPF_RGBA32, 32, false}, Case{MPF_RGB24, 36, false}, Case{MPF_NV12, 32, true},
          Case{MPF_GREY8, 32, true}, Case{MPF_I420, 33, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << format << std::dec << " width " << width);
        const Picture source = testPicture(format, width, 17);
        std::vector<Picture> outputs;
        for (const int padding : kPaddings) {
            // Each instance starts the same sequence.
            const EffectInstance instance(ZVE_EFFECT_Noise, NoiseParams{20}, source);
            outputs.push_back(outputOf(instance, source, padding, source.bounds()));
        }
        int lumaChanged = 0, mostApart = 0;
        for (size_t i = 1; i < outputs.size(); ++i) {
            const bool alike = rowsStartOnWords(outputs[i]) == rowsStartOnWords(outputs[0]);
            const bool mayDiffer = kCanRunGeneratedCode && differs && !alike;
            EXPECT_EQ(!bool(samePixels(outputs[i], outputs[0])), mayDiffer) << "padding " << kPaddings[i];
            for (int p = 0; p < width * 17; ++p) {
                const Pixel place{p % width, p / width};
                lumaChanged += lumaAt(outputs[i], place) != lumaAt(outputs[0], place);
                for (int c = 0; c < 3; ++c) {
                    const int apart = outputs[i].at(place.x, place.y)[c] - outputs[0].at(place.x, place.y)[c];
                    mostApart = std::max(mostApart, std::abs(apart));
                }
            }
        }
        EXPECT_EQ(lumaChanged > 0, kCanRunGeneratedCode && differs);
        EXPECT_LT(mostApart, 8 * 20);
    }
}

// Where the rows are off words, RGB draws row by row, three draws a pixel, as the host does; generated code rounds
// the move down, and the host towards zero. On a channel of fewer than 8 bits that is one step of it, or nothing.
TEST(AlignedRows, NoiseOffWordsTakesTheHostsDrawsOnRgb) {
    constexpr int kWidth = 33, kHeight = 17, kAmount = 20;
    // Of the formats with channels of fewer than 8 bits, how far one step of each channel moves its sample.
    const std::map<MPixelFormat, std::array<int, 3>> kSteps = {
        {MPF_RGB565, {8, 4, 8}}, {MPF_BGR444, {16, 16, 16}}, {MPF_RGB666, {4, 4, 4}}};
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_RGB565, MPF_BGR444, MPF_RGB666}) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        const Picture source = testPicture(format, kWidth, kHeight);
        const int padding = rowsStartOnWords(source) ? 1 : 0;
        const EffectInstance instance(ZVE_EFFECT_Noise, NoiseParams{kAmount}, source);
        const Picture output = outputOf(instance, source, padding, source.bounds());
        ASSERT_FALSE(rowsStartOnWords(output));
        if (kSteps.contains(format)) {
            const EffectInstance generic(ZVE_EFFECT_Noise, NoiseParams{kAmount}, source);
            const OnlyForm form(contextOf(generic), OnlyForm::kGeneric);
            const Picture byHost = outputOf(generic, source, padding, source.bounds());
            int lower = 0;
            for (int i = 0; i < kWidth * kHeight * 3; ++i) {
                const int x = i / 3 % kWidth, y = i / 3 / kWidth, c = i % 3, step = kSteps.at(format)[c];
                const int below = byHost.at(x, y)[c] - output.at(x, y)[c];
                EXPECT_TRUE(below == 0 || below == step) << x << ' ' << y << ' ' << c << ": " << below;
                lower += below != 0;
            }
            EXPECT_EQ(lower > 0, kCanRunGeneratedCode);
            continue;
        }
        Picture expected = source;
        uint32_t state = point::Noise::kFirstSeed;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Picture::Samples samples = source.at(x, y);
                for (int c = 0; c < 3; ++c) {
                    state = state * 1664525 + 1;
                    const int move = (int(state >> 24) - 128) * kAmount;
                    samples[c] = clampByte(samples[c] + (kCanRunGeneratedCode ? move >> 5 : move / 32));
                }
                expected.set(x, y, samples);
            }
        }
        EXPECT_TRUE(samePixels(output, expected));
    }
}

// Mask 0 under one pixel of each block and 255 under the rest: the block's chroma is blended in full when that pixel
// governs it, and kept as it is otherwise.
TEST(AlignedRows, MergesBlendSharedChromaByTheMaskUnderOnePixel) {
    constexpr int kWidth = 32, kHeight = 16;
    const MergeFillColorParams params{100, 250, 10, 120};
    const ZVEEffectEntry entry{ZVE_EFFECT_MergeFillColor_Layer, &params, sizeof params};
    for (const Subsampled& layout : {kI420, kNv12, kI422, kNv21}) {
        for (const bool zeroAtTopLeft : {true, false}) {
            SCOPED_TRACE(testing::Message() << std::hex << layout.format << (zeroAtTopLeft ? " top-left" : " last"));
            const Picture source = testPicture(layout.format, kWidth, kHeight);
            const Picture layer = flatPicture(layout.format, kWidth, kHeight, {200, 30, 220});
            Picture mask = blankPicture(MPF_GREY8, kWidth, kHeight);
            forEachBlock(layout, source, [&](const Block& block) {
                const Pixel open = zeroAtTopLeft ? block.topLeft() : block.last();
                for (int i = 0; i < block.width * block.height; ++i) {
                    const int x = block.x + i % block.width, y = block.y + i / block.width;
                    mask.set(x, y, {x == open.x && y == open.y ? 0 : 255, 0, 0});
                }
            });
            struct Call {
                MRect rect;
                int padding, layerX;
            };
            for (const auto& [rect, padding, layerX] :
                 {Call{source.bounds(), 0, 0}, Call{source.bounds(), 4, 0}, Call{source.bounds(), 3, 0},
                  Call{{1, 0, kWidth, kHeight}, 0, 0}, Call{source.bounds(), 0, 1}, Call{{4, 4, 28, 12}, 0, 0},
                  Call{{4, 4, 28, 11}, 0, 0}}) {
                SCOPED_TRACE(testing::Message() << rect << " padding " << padding << " layer at " << layerX);
                const Picture from = padded(source, padding), layerPadded = padded(layer, padding);
                const Picture maskPadded = padded(mask, padding);
                Picture to = padded(source, padding);
                const ZVEEffectList list{&entry, 1, 0};
                const MBitmap* info = &from.bitmap();
                EffectHandle handle = nullptr;
                ASSERT_EQ(ZVECreateMerge(info, info, &layerPadded.bitmap(), &maskPadded.bitmap(), &list, &handle),
                          ZVE_OK);
                const PlaneSet planes = to.planesFor(rect.left, rect.top), src = from.planesFor(rect.left, rect.top);
                const PlaneSet layerPlanes = layerPadded.planesFor(rect.left - layerX, rect.top);
                const PlaneSet maskPlanes = maskPadded.planesFor(rect.left, rect.top);
                MergeRect call{rect.left, rect.top, rect.right, rect.bottom, layerX, 0, 0, 0};
                EXPECT_EQ(ZVEMerge(handle, &planes, &src, &layerPlanes, &maskPlanes, &call), ZVE_OK);
                EXPECT_EQ(ZVEDestroyMerge(handle), ZVE_OK);

                const MRect clipped{call.left, call.top, call.right, call.bottom};
                const bool inBlocks = kCanRunGeneratedCode && layout.format != MPF_NV21 && rowsStartOnWords(to) &&
                                      (clipped.left | clipped.top | clipped.right | clipped.bottom) % 4 == 0;
                forEachBlock(layout, source, [&](const Block& block) {
                    if (!block.liesIn(clipped)) return;
                    const bool blends = inBlocks == zeroAtTopLeft;
                    const auto [u, v] = chromaAt(source, block.topLeft());
                    const auto [toU, toV] = chromaAt(layer, block.topLeft());
                    const std::pair expected = blends ? std::pair{u + ((toU - u) * 100 * 81 * 255 >> 21),
                                                                  v + ((toV - v) * 100 * 81 * 255 >> 21)}
                                                      : std::pair{u, v};
                    EXPECT_EQ(chromaAt(to, block.topLeft()), expected) << block.x << ' ' << block.y;
                });
            }
        }
    }
}

}  // namespace
}  // namespace ozve::test
