// The rows of rows.h, eight pixels at a time. Each of the three functions at the end does as many whole blocks as it
// can and says how far it came: without NEON, nowhere.
#pragma once

#include "convert/neon/rows.h"

#if defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace ozve::convert::neon {

#if defined(__ARM_NEON)

// A pair is two neighbouring pixels, the left one at an even column, so that subsampled chroma is
// shared within it. Eight lanes hold four pairs.
inline constexpr int kPairsInBlock = kLanes / 2;

// Lane i of the three vectors belongs to pixel i; subsampled chroma has already been repeated to
// one value for each pixel.
struct YuvBlock {
    uint8x8_t y, u, v;
};

struct RgbBlock {
    uint8x8_t red, green, blue;
};

// Clamps to 0..255 without a comparison: the subtraction stops at 0 and the narrowing at 255.
// 20000 - 4000 gives 16000 / 64 = 250, while 20000 - 0 gives 312 and so 255.
inline uint8x8_t difference64ths(uint16x8_t plus, uint16x8_t minus) { return vqshrn_n_u16(vqsubq_u16(plus, minus), 6); }

inline uint16x8_t times(uint8x8_t levels, uint8_t weight) { return vmull_u8(levels, vdup_n_u8(weight)); }
// One product is at most 255 * 255 = 65025 and fits a lane, but the accumulation wraps instead of
// saturating. The weights must therefore keep whole sums below 65536.
inline uint16x8_t plus(uint16x8_t sum, uint8x8_t levels, uint8_t weight) {
    return vmlal_u8(sum, levels, vdup_n_u8(weight));
}
inline uint16x8_t minus(uint16x8_t sum, uint8x8_t levels, uint8_t weight) {
    return vmlsl_u8(sum, levels, vdup_n_u8(weight));
}

// The lanes are unsigned, so the terms to add and the terms to subtract are summed apart, and only
// their difference is clamped. Green is the channel from which both chroma products are taken
// away, so its offset goes on the adding side.
inline RgbBlock toRgb(const YuvBlock& block, const ToRgbWeights& k) {
    const uint16x8_t luma = times(block.y, k.y);
    const uint16x8_t fromGreen = plus(times(block.u, k.uToGreen), block.v, k.vToGreen);
    return {difference64ths(plus(luma, block.v, k.vToRed), vdupq_n_u16(k.redOffset)),
            difference64ths(vaddq_u16(luma, vdupq_n_u16(k.greenOffset)), fromGreen),
            difference64ths(plus(luma, block.u, k.uToBlue), vdupq_n_u16(k.blueOffset))};
}

// Luma is in 256ths and chroma in 64ths, hence the shifts by 8 and 6. vshrn_n_u16 keeps the low
// byte without clamping, so weights and offsets must hold each result within 0..255. kChromaOffset
// lifts the signed chroma differences above zero.
inline YuvBlock toYuv(const RgbBlock& block, const ToYuvWeights& k) {
    const auto [red, green, blue] = block;
    const uint16x8_t grey = vdupq_n_u16(kChromaOffset);
    return {vshrn_n_u16(plus(plus(plus(vdupq_n_u16(k.yOffset), red, k.redToY), green, k.greenToY), blue, k.blueToY), 8),
            vshrn_n_u16(minus(minus(plus(grey, blue, k.blueToU), red, k.redToU), green, k.greenToU), 6),
            vshrn_n_u16(minus(minus(plus(grey, red, k.redToV), green, k.greenToV), blue, k.blueToV), 6)};
}

// Reading YUV.

// Four samples, each twice.
inline uint8x8_t loadDoubled(const uint8_t* samples) {
    // Reads exactly four bytes, so it does not touch memory beyond the samples it needs. From a b
    // c d, the zip makes a a b b c c d d.
    const uint8x8_t four = vreinterpret_u8_u32(vdup_n_u32(loadUnaligned<uint32_t>(samples)));
    return vzip_u8(four, four).val[0];
}

// From four pairs a, b: each a twice, and each b twice.
inline uint8x8x2_t spreadPairs(uint8x8_t pairs) { return vtrn_u8(pairs, pairs); }

// Chroma has full width here, so it is indexed by pixel like luma: pair 3 starts at sample 6.
inline YuvBlock load(const PlanarRow<1>& row, int pair) {
    return {vld1_u8(row.y + 2 * pair), vld1_u8(row.u + 2 * pair), vld1_u8(row.v + 2 * pair)};
}

inline YuvBlock load(const PlanarRow<2>& row, int pair) {
    return {vld1_u8(row.y + 2 * pair), loadDoubled(row.u + pair), loadDoubled(row.v + pair)};
}

template <ChromaOrder kOrder>
YuvBlock load(const SemiPlanarRow<kOrder>& row, int pair) {
    // Eight bytes are four chroma pairs. Each byte at an even place goes twice into val[0], and
    // each at an odd place twice into val[1]; kOrder says which of them is U.
    const uint8x8x2_t chroma = spreadPairs(vld1_u8(row.chroma + 2 * pair));
    return {vld1_u8(row.y + 2 * pair), chroma.val[indexOfU(kOrder)], chroma.val[indexOfV(kOrder)]};
}

inline YuvBlock load(const YuyvRow& row, int pair) {
    // Sixteen bytes of Y U Y V: the even bytes are eight lumas, the odd ones U and V in turn,
    // which are then spread like semi-planar chroma.
    const uint8x8x2_t bytes = vld2_u8(row.groups + 4 * pair);
    const uint8x8x2_t chroma = spreadPairs(bytes.val[1]);
    return {bytes.val[0], chroma.val[0], chroma.val[1]};
}

// NEON has no load from scattered addresses, so the bytes are collected one by one in an array.
template <class ByteOfLane>
uint8x8_t gather(ByteOfLane byteOf) {
    uint8_t bytes[kLanes];
    for (int lane = 0; lane < kLanes; ++lane)
        bytes[lane] = byteOf(lane);
    return vld1_u8(bytes);
}

// For the rows whose samples are not adjacent.
template <class Row>
YuvBlock load(const Row& row, int pair) {
    // Lane 5 is the right pixel of pair + 2. The cast below needs Yuv to be three adjacent bytes
    // in the order y, u, v, without padding.
    Yuv pixels[kLanes];
    for (int lane = 0; lane < kLanes; ++lane)
        pixels[lane] = row.at(pair + lane / 2, lane % 2);
    const uint8x8x3_t components = vld3_u8(reinterpret_cast<const uint8_t*>(pixels));
    return {components.val[0], components.val[1], components.val[2]};
}

// Computes from + (to - from) * weight / 2^kWeightBits, rounded down. At half weight, 100 and 200
// give 150. The weight must not exceed 2^kWeightBits, or the unsigned sum could drop below zero
// and wrap.
inline uint8x8_t interpolate(uint8x8_t from, uint8x8_t to, uint8x8_t weight) {
    return vshrn_n_u16(vmlsl_u8(vmlal_u8(vshll_n_u8(from, kWeightBits), to, weight), from, weight), kWeightBits);
}

template <int kSubX>
YuvBlock load(const BilinearRow<kSubX>& row, int pair) {
    int positions[kLanes];
    for (int lane = 0; lane < kLanes; ++lane)
        positions[lane] = row.upper.columns[2 * pair + lane];
    const auto at = [&](const uint8_t* luma) { return gather([&](int lane) { return luma[positions[lane] >> 16]; }); };
    const auto after = [&](const uint8_t* luma) {
        return gather([&](int lane) { return luma[nextPixelOf(positions[lane])]; });
    };
    const uint8x8_t weights = gather([&](int lane) { return weightOf(positions[lane]); });

    // Only luma is interpolated. Chroma stays as the nearest sample of the upper row, and block.y
    // already holds the upper left neighbours, so just the ones after them remain to be fetched.
    YuvBlock block = load(row.upper, pair);
    const uint8x8_t upper = interpolate(block.y, after(row.upper.source.y), weights);
    const uint8x8_t lower = interpolate(at(row.lowerLuma), after(row.lowerLuma), weights);
    // The horizontal weights differ by lane, but one vertical weight holds for the whole row.
    block.y = interpolate(upper, lower, vdup_n_u8(row.weightDown));
    return block;
}

// Writing RGB.

inline void store(const BgrRow& row, int i, const RgbBlock& block) {
    vst3_u8(row.bytes + 3 * i, (uint8x8x3_t{{block.blue, block.green, block.red}}));
}

inline void store(const RgbxRow& row, int i, const RgbBlock& block) {
    vst4_u8(row.bytes + 4 * i, (uint8x8x4_t{{block.red, block.green, block.blue, vdup_n_u8(255)}}));
}

// Each vsriq_n_u16 keeps the top bits already in place, 5 and then 11, and fills in the next
// channel below them. Red 200, green 100 and blue 50 become 11001 011001 00110, or 0xCB26. The low
// bits of each level are dropped without rounding.
inline void store(const Rgb565Row& row, int i, const RgbBlock& block) {
    uint16x8_t pixels = vshll_n_u8(block.red, 8);
    pixels = vsriq_n_u16(pixels, vshll_n_u8(block.green, 8), 5);
    pixels = vsriq_n_u16(pixels, vshll_n_u8(block.blue, 8), 11);
    vst1q_u8(row.bytes + 2 * i, vreinterpretq_u8_u16(pixels));
}

// Pixel i lies i places to the left of row.bytes. A block at i = 8 therefore covers places -15 to
// -8, and its lanes are reversed to match.
inline void store(const MirroredRgb565Row& row, int i, const RgbBlock& block) {
    store(Rgb565Row{row.bytes}, -i - (kLanes - 1),
          {vrev64_u8(block.red), vrev64_u8(block.green), vrev64_u8(block.blue)});
}

// Adds the error left by the previous block in the same lane, then keeps the bits that storing
// will drop as the next error. With a mask of 7, level 100 plus error 6 is 106: 13 is stored and 2
// is carried on. The errors outlive the call, so the order of calls affects the picture.
inline void store(const DitheredRgb565Group& group, int i, const RgbBlock& block) {
    const auto carry = [&](int channel, uint8x8_t levels) {
        const uint8x8_t sums = vqadd_u8(levels, vld1_u8(group.errors.channel[channel]));
        vst1_u8(group.errors.channel[channel], vand_u8(sums, vdup_n_u8(LaneErrors::kDropped[channel])));
        return sums;
    };
    store(group.row, i, {carry(0, block.red), carry(1, block.green), carry(2, block.blue)});
}

// Reading RGB and writing YUV, sixteen pixels at a time: the left pixels of eight pairs, and the right ones.

struct RgbPairs {
    RgbBlock left, right;
};

// Takes sixteen consecutive pixels and separates the even ones from the odd ones, so lane i of
// both halves belongs to pair i.
inline RgbPairs toPairs(const RgbBlock& first, const RgbBlock& second) {
    const uint8x8x2_t red = vuzp_u8(first.red, second.red);
    const uint8x8x2_t green = vuzp_u8(first.green, second.green);
    const uint8x8x2_t blue = vuzp_u8(first.blue, second.blue);
    return {{red.val[0], green.val[0], blue.val[0]}, {red.val[1], green.val[1], blue.val[1]}};
}

inline RgbBlock loadRgb(const BgrRow& row, int i) {
    const uint8x8x3_t bytes = vld3_u8(row.bytes + 3 * i);
    return {bytes.val[2], bytes.val[1], bytes.val[0]};
}

inline RgbBlock loadRgb(const RgbxRow& row, int i) {
    const uint8x8x4_t bytes = vld4_u8(row.bytes + 4 * i);
    return {bytes.val[0], bytes.val[1], bytes.val[2]};
}

inline void store(const LumaOutput& row, int pair, const YuvBlock& left, const YuvBlock& right) {
    vst2_u8(row.y + 2 * pair, (uint8x8x2_t{{left.y, right.y}}));
}

template <ChromaOrder kOrder>
void store(const SemiPlanarOutput<kOrder>& row, int pair, const YuvBlock& left, const YuvBlock& right) {
    // A pair gets the chroma of its right pixel; the left pixel's is not averaged in.
    uint8x8x2_t chroma;
    chroma.val[indexOfU(kOrder)] = right.u;
    chroma.val[indexOfV(kOrder)] = right.v;
    store(row.luma, pair, left, right);
    vst2_u8(row.chroma + 2 * pair, chroma);
}

inline void store(const YuyvOutput& row, int pair, const YuvBlock& left, const YuvBlock& right) {
    vst4_u8(row.groups + 4 * pair, (uint8x8x4_t{{left.y, right.u, right.y, right.v}}));
}

// Converts source pairs from `firstPair` into pixels from `firstPixel`. Returns how many pairs.
template <class Source, class Output>
int convertBlocksToRgb(const Source& source, int firstPair, const Output& output, int firstPixel, int pairs,
                       const ToRgbWeights& weights) {
    // Stops before a partial block: of 11 pairs it does 8 and leaves 3 to the caller. The output
    // has its own first pixel because one pixel may have been written ahead of the pairs.
    int done = 0;
    for (; done + kPairsInBlock <= pairs; done += kPairsInBlock)
        store(output, firstPixel + 2 * done, toRgb(load(source, firstPair + done), weights));
    return done;
}

// Returns how many pairs.
template <class Source, class Output>
int convertBlocksToYuv(const Source& source, const Output& output, int pairs, const ToYuvWeights& weights) {
    int done = 0;
    for (; done + kLanes <= pairs; done += kLanes) {
        const RgbPairs block = toPairs(loadRgb(source, 2 * done), loadRgb(source, 2 * done + kLanes));
        store(output, done, toYuv(block.left, weights), toYuv(block.right, weights));
    }
    return done;
}

// Copies samples of one or two bytes leftwards from `last`. Returns how many.
template <int kBytes>
int mirrorBlocks(uint8_t* last, const uint8_t* first, int count) {
    constexpr int kSamples = kLanes / kBytes;
    int done = 0;
    for (; done + kSamples <= count; done += kSamples) {
        const uint8x8_t bytes = vld1_u8(first + kBytes * done);
        // The block's lowest address is that of its last sample. For two-byte samples the first
        // store begins at last - 6 and ends with the sample at `last`. Reversing 16-bit lanes
        // keeps the two bytes of each sample in order.
        vst1_u8(last - kBytes * (done + kSamples - 1),
                kBytes == 1 ? vrev64_u8(bytes) : vreinterpret_u8_u16(vrev64_u16(vreinterpret_u16_u8(bytes))));
    }
    return done;
}

#else

// Returning 0 makes the scalar loops in kernels.cpp, which start from this count, do all the work.
constexpr int convertBlocksToRgb(const auto&...) { return 0; }
constexpr int convertBlocksToYuv(const auto&...) { return 0; }

template <int kBytes>
constexpr int mirrorBlocks(const auto&...) {
    return 0;
}

#endif

}  // namespace ozve::convert::neon
