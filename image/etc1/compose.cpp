// Copying and cross-fading rectangles of textures, block by block.

#include <ozve/codecs/etc1.h>

#include <cstdlib>
#include <cstring>

#include "image/etc1/encoder.h"
#include "image/rect.h"
#include "platform/arithmetic.h"

namespace ozve::etc1 {
namespace {

constexpr int kWeightBits = 10;
constexpr int kFullWeight = 1 << kWeightBits;

struct Weights {
    int a, b;

    int mix(int ofA, int ofB) const { return (a * ofA + b * ofB) >> kWeightBits; }

    Colour mix(const Colour& ofA, const Colour& ofB) const {
        return {mix(ofA[0], ofB[0]) & 0xFF, mix(ofA[1], ofB[1]) & 0xFF, mix(ofA[2], ofB[2]) & 0xFF};
    }
};

Colour narrow(const Colour& colour, int bits) {
    const auto convert = bits == 5 ? convert8To5 : convert8To4;
    return {convert(colour[0]), convert(colour[1]), convert(colour[2])};
}

// The later column wins a tie.
int nearestColumn(int codeword, int modifier) {
    const auto distance = [&](int column) { return std::abs(kModifiers[codeword][column] - modifier); };
    int nearest = 0;
    for (int column = 1; column < kColumns; ++column) {
        if (distance(column) <= distance(nearest)) nearest = column;
    }
    return nearest;
}

// For blocks with halves side by side: mixes colours, codewords and modifiers, without decoding.
Block mixFields(const Block& a, const Block& b, Weights weights) {
    const auto mixedColour = [&](int half) { return weights.mix(a.base.colour(half), b.base.colour(half)); };
    Block mixed = {.base = quantisePair(mixedColour(0), mixedColour(1), narrow), .flipped = false};
    for (int half = 0; half < 2; ++half)
        mixed.codeword[half] = std::min(weights.mix(a.codeword[half], b.codeword[half]), kCodewords - 1);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int modifier = weights.mix(a.modifierOf(x, y), b.modifierOf(x, y));
            mixed.indices |= indexBitsFor(nearestColumn(mixed.codeword[mixed.halfOf(x, y)], modifier), x, y);
        }
    }
    return mixed;
}

// For a flipped block, whose halves are stacked and so have no fields in common with a merged block's: the pixels are
// mixed, and encoded as the fast mode encodes them.
Block mixPixels(const Block& a, const Block& b, Weights weights) {
    Tile tile = decode(a);
    const Tile other = decode(b);
    for (size_t i = 0; i < sizeof tile.bytes; ++i)
        tile.bytes[i] = uint8_t(weights.mix(tile.bytes[i], other.bytes[i]));
    return encodeSideBySide(tile.pixels());
}

// A merged block is never flipped. A flipped block without weight plays no part.
Words mix(Words wordsA, Words wordsB, Weights weights) {
    const Block a = unpack(wordsA);
    const Block b = unpack(wordsB);
    if ((a.flipped && weights.a != 0) || (b.flipped && weights.b != 0)) return pack(mixPixels(a, b, weights));
    return pack(mixFields(a, b, weights));
}

bool isTexture(const MBitmap* bitmap) { return hasBlockRows(bitmap) && bitmap->format == MPF_ETC1; }

MRect wholeBlocksOf(const MBitmap& texture) { return {0, 0, texture.width, texture.height - texture.height % kSide}; }

bool isPlacement(const MBitmap& src, const MRect* rect, const MPoint* position) {
    if (!rect || !position) return false;
    const int everyCoordinate = rect->left | rect->top | rect->right | rect->bottom | position->x | position->y;
    return everyCoordinate % kSide == 0 && rect->left <= rect->right && rect->top <= rect->bottom &&
           contains(wholeBlocksOf(src), *rect);
}

// Where `rect` lands in `dst`: inside out if it lies wholly outside, and empty if it touches an edge.
MRect placedArea(const MBitmap& dst, const MRect& rect, MPoint at) {
    const MRect placed = {at.x, at.y, saturateToInt(int64_t{at.x} + widthOf(rect)),
                          saturateToInt(int64_t{at.y} + heightOf(rect))};
    return intersection(placed, wholeBlocksOf(dst));
}

// Calls visit(dst blocks, src blocks, bytes) for each row of blocks of `rect` that lands in `dst`.
template <class Visit>
void forEachPlacedRow(const MBitmap& dst, const MBitmap& src, const MRect& rect, MPoint at, Visit visit) {
    const MRect area = placedArea(dst, rect, at);
    if (isEmpty(area)) return;
    for (int y = area.top; y < area.bottom; y += kSide) {
        visit(blockAt(dst, area.left, y), blockAt(src, area.left - at.x + rect.left, y - at.y + rect.top),
              widthOf(area) / kSide * kBlockBytes);
    }
}

void copyBlocks(const MBitmap& dst, const MBitmap& src, const MRect& rect, MPoint at) {
    forEachPlacedRow(dst, src, rect, at,
                     [](uint8_t* to, const uint8_t* from, int bytes) { std::memmove(to, from, bytes); });
}

}  // namespace
}  // namespace ozve::etc1

using namespace ozve;
using namespace ozve::etc1;

ZVEResult KvoGL_Crop_ETC(const MBitmap* src, const MBitmap* dst, const MRect* rect, const MPoint* position) {
    if (!isTexture(src) || !isTexture(dst) || !isPlacement(*src, rect, position)) return ZVE_ERR_INVALID;
    copyBlocks(*dst, *src, *rect, *position);
    return ZVE_OK;
}

ZVEResult KvoGL_Merge_ETC(const MBitmap* dst, const MBitmap* overlay, const MBitmap* base, const MRect* rect,
                          const MPoint* position, float alpha) {
    if (!isTexture(overlay) || !isTexture(base) || !isTexture(dst)) return ZVE_ERR_INVALID;
    if (dst->width != base->width || dst->height != base->height) return ZVE_ERR_INVALID;
    if (!isPlacement(*overlay, rect, position) || !(alpha >= 0 && alpha <= 1)) return ZVE_ERR_INVALID;

    const auto weightOf = [](double share) { return toInt(0.5 + share * kFullWeight); };
    const Weights weights = {weightOf(alpha), weightOf(1.0f - alpha)};
    // A rectangle wholly outside leaves dst as it was; one that touches an edge still gives the base.
    const MRect area = placedArea(*base, *rect, *position);
    if (area.left > area.right || area.top > area.bottom) return ZVE_OK;
    copyBlocks(*dst, *base, wholeBlocksOf(*base), {0, 0});
    forEachPlacedRow(*dst, *overlay, *rect, *position, [&](uint8_t* under, const uint8_t* over, int bytes) {
        for (int i = 0; i < bytes; i += kBlockBytes)
            storeWords(under + i, mix(loadWords(over + i), loadWords(under + i), weights));
    });
    return ZVE_OK;
}

int32_t KvoGLABlock(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, uint32_t* out0, uint32_t* out1, int32_t weightA,
                    int32_t weightB) {
    const Words words = mix({a0, a1}, {b0, b1}, {clampTo(weightA, 0, kFullWeight), clampTo(weightB, 0, kFullWeight)});
    *out0 = words[0];
    *out1 = words[1];
    return 0;
}

int32_t divideBy255(int32_t value) { return wrapAdd(value, (value >> 8) + 128) >> 8; }
int32_t convert8To5(int32_t value) { return divideBy255(wrapMul(31, value)); }
int32_t convert8To4(int32_t value) { return divideBy255(wrapMul(15, value)); }
