/*
 * Turns a colour space and the adjustments into fixed-point constants, so that pixel loops only
 * look up, multiply, add and shift. A row of a constant table, or a change of range, gives plain
 * gains and offsets. MPPAdjustCoef then scales the gains and MPPAdjustOffset moves the offsets to
 * match, so both need the same Adjustments. The tables from RGB to YUV are handed out as they
 * stand, without adjustments.
 */
#include "convert/colour.h"

#include <cstdlib>

#include "platform/arithmetic.h"

namespace ozve::convert {
namespace {

constexpr int kOne = 65536;
constexpr int kHalf = kOne / 2;

// R = yGain Y + crToR V - rOffset, G = yGain Y - crToG V - cbToG U + gOffset, B = yGain Y + cbToB U - bOffset.
struct MPPYuvToRgbCoef {
    // In 16.16. The offsets take in the 128 that chroma is centred on, and luma's 16 where yGain
    // is above one. With the first row, Y 16 and V 128 give red 1225680 + 13446144 - 14671780 =
    // 44, far below a level of 65536, hence 0.
    int yGain, crToR, crToG, cbToB, cbToG, rOffset, gOffset, bOffset;
};

// All three in the order of ColourSpace.
constexpr MPPYuvToRgbCoef kYuvToRgb[] = {
    {76605, 105048, 53510, 132796, 25788, 14671780, 8924535, 18223517},
    {65536, 91881, 46802, 116130, 22554, 11760828, 8877496, 14864613},
    {76605, 117952, 35062, 138982, 14031, 16323497, 5058226, 19015401},
    {65536, 103206, 30677, 121609, 12275, 13210380, 5497894, 15565901},
};

// The weights of each chroma triple sum to zero, so grey gives exactly 128. Sums just fit 16 bits:
// V of the second row reaches 128 * 255 + 32895 = 65535.
constexpr RgbToYuv kCoarseRgbToYuv[] = {
    {{65, 129, 25, 4096}, {-38, -74, 112, 32768}, {112, -94, -18, 32768}, RgbToYuv::kCoarseShift},
    {{77, 150, 29, 128}, {-43, -85, 128, 32768}, {128, -107, -21, 32895}, RgbToYuv::kCoarseShift},
    {{47, 157, 16, 4096}, {-26, -86, 112, 32768}, {112, -102, -10, 32768}, RgbToYuv::kCoarseShift},
    {{54, 183, 18, 128}, {-29, -99, 128, 32768}, {128, -116, -12, 32768}, RgbToYuv::kCoarseShift},
};

constexpr int kBlack = 16 << RgbToYuv::kFineShift;
constexpr int kGrey = kNeutralChroma << RgbToYuv::kFineShift;
constexpr RgbToYuv kFineRgbToYuv[] = {
    {{4191, 8228, 1598, kBlack}, {-2419, -4750, 7168, kGrey}, {7168, -6003, -1166, kGrey}, RgbToYuv::kFineShift},
    {{4899, 9617, 1868, 0}, {-2765, -5427, 8192, kGrey}, {8192, -6860, -1332, kGrey}, RgbToYuv::kFineShift},
    {{2980, 10024, 1013, kBlack}, {-1643, -5525, 7168, kGrey}, {7168, -6511, -657, kGrey}, RgbToYuv::kFineShift},
    {{3483, 11718, 1183, 0}, {-1878, -6314, 8192, kGrey}, {8192, -7442, -751, kGrey}, RgbToYuv::kFineShift},
};

// a * b / 256, with halves rounded away from zero.
int MPPFixMul8(int a, int b) {
    const int64_t product = int64_t{a} * b;
    const int magnitude = int((std::abs(product) + 128) >> 8);
    return product < 0 ? -magnitude : magnitude;
}

// What contrast or saturation adds to a factor of 1, in 256ths: from -1 at -128 to 2 at 128.
int extraFactor(int amount) { return 4 * (amount < 0 ? amount >> 1 : amount); }

enum class Term { Luma, Chroma };

int MPPAdjustCoef(const Adjustments& adjustments, int coefficient, Term term) {
    if (term == Term::Chroma) coefficient = MPPFixMul8(256 + extraFactor(adjustments.saturation), coefficient);
    return MPPFixMul8(256 + extraFactor(adjustments.contrast), coefficient);
}

// Makes saturation pivot about neutral chroma, and contrast about level 128. `chromaCoefficient` is the sum of those
// that go with the offset.
int MPPAdjustOffset(const Adjustments& adjustments, int offset, int chromaCoefficient) {
    // The gain grows by coefficient * extra / 256, which at chroma 128 adds coefficient * extra /
    // 2. Taking that off leaves neutral chroma in place.
    offset -= chromaCoefficient * extraFactor(adjustments.saturation) / 2;
    // Contrast 128 triples the gain. With offset 0 this gives -256 levels, so level 128 stays at 3
    // * 128 - 256 = 128.
    return offset + MPPFixMul8(-extraFactor(adjustments.contrast), 128 * kOne - offset);
}

std::array<uint8_t, 256> ramp(int gain, int offset) {
    std::array<uint8_t, 256> table;
    for (int level = 0; level < 256; ++level)
        table[level] = uint8_t(clampByte((offset + kHalf + gain * level) >> 16));
    return table;
}

struct RangeChange {
    int lumaGain, lumaOffset, chromaGain, chromaOffset;
};

RangeChange rangeChange(ColourSpace from, ColourSpace to) {
    if (isFullRange(from) == isFullRange(to)) return {kOne, 0, kOne, 0};
    if (isFullRange(from)) return {56066, 16 * kOne, 57344, 16 * kOne};
    // Luma 235 gives 219 * 76608, which rounds to level 256, so it relies on the clamp in ramp.
    return {76608, -16 * 76608, 74901, -1198372};
}

}  // namespace

YuvToRgb YuvToRgb::make(ColourSpace space, const Adjustments& adjustments, int greenBits) {
    const MPPYuvToRgbCoef& k = kYuvToRgb[int(space)];
    // Brightness counts in steps of Y, hence the gain. Contrast is applied afterwards and scales
    // it too.
    const int lift = adjustments.brightness * k.yGain;
    return {
        .lumaGain = MPPAdjustCoef(adjustments, k.yGain, Term::Luma),
        .vToRed = MPPAdjustCoef(adjustments, k.crToR, Term::Chroma),
        .redOffset = MPPAdjustOffset(adjustments, lift - k.rOffset, k.crToR) + kHalf,
        .uToGreen = MPPAdjustCoef(adjustments, -k.cbToG, Term::Chroma),
        .vToGreen = MPPAdjustCoef(adjustments, -k.crToG, Term::Chroma),
        .greenOffset = MPPAdjustOffset(adjustments, lift + k.gOffset + kHalf, -k.cbToG - k.crToG),
        .uToBlue = MPPAdjustCoef(adjustments, k.cbToB, Term::Chroma),
        .blueOffset = MPPAdjustOffset(adjustments, lift - k.bOffset, k.cbToB) + kHalf,
        .greenBias = greenBits == 0 || greenBits == 5 ? 512 : 1152,
    };
}

const RgbToYuv& RgbToYuv::coarse(ColourSpace space) { return kCoarseRgbToYuv[int(space)]; }
const RgbToYuv& RgbToYuv::fine(ColourSpace space) { return kFineRgbToYuv[int(space)]; }

// The rounding half is left to ramp. At saturation -128 with no change of range, the chroma gain
// is 0 and the offset 65536 * 256 / 2, so every chroma entry is 128.
YuvLevels YuvLevels::make(ColourSpace from, ColourSpace to, const Adjustments& adjustments) {
    const RangeChange change = rangeChange(from, to);
    return {ramp(MPPAdjustCoef(adjustments, change.lumaGain, Term::Luma),
                 MPPAdjustOffset(adjustments, adjustments.brightness * kOne + change.lumaOffset, 0)),
            ramp(MPPAdjustCoef(adjustments, change.chromaGain, Term::Chroma),
                 MPPAdjustOffset(adjustments, change.chromaOffset, change.chromaGain))};
}

}  // namespace ozve::convert
