/*
 * Searches for the ETC1 block that comes closest to 4 by 4 pixels. For a given arrangement of the
 * halves, it averages both, quantises the averages as a pair, and then tries the codewords on each
 * half, with the best modifier for each pixel. The error found on the way decides between the
 * side-by-side and the stacked arrangement. encodeBest goes further and compares the results of
 * two quantisers by decoding them. Nothing is kept between calls.
 */
#include "image/etc1/encoder.h"

#include "platform/arithmetic.h"

namespace ozve::etc1 {
namespace {

constexpr int kHalfPixels = 8;
constexpr int kWeightBits = 6;  // the weights of the channels add up to 64

constexpr int square(int value) { return value * value; }

// Takes ints or bytes, as bytes are promoted before the subtraction. The most a pixel can give is
// 64 * 255 * 255 = 4161600, so the sum over a block of 16 still fits an int.
template <class Channels>
int weightedError(const Channels& colour, const uint8_t* pixel) {
    return 19 * square(colour[0] - pixel[0]) + 38 * square(colour[1] - pixel[1]) + 7 * square(colour[2] - pixel[2]);
}

// Visits two columns of four pixels, or two rows of four if flipped, with coordinates from the
// half's own corner.
template <class Visit>
void forEachInHalf(bool flipped, Visit visit) {
    for (int along = 0; along < kSide; ++along) {
        for (int across = 0; across < 2; ++across)
            flipped ? visit(along, across) : visit(across, along);
    }
}

// Adding 127, about half the divisor, rounds to the nearest level: 103 at 5 bits is (3193 + 127) /
// 255 = 13, where plain division gives 12.
Colour nearestLevels(const Colour& colour, int bits) {
    Colour levels;
    for (int channel = 0; channel < 3; ++channel)
        levels[channel] = (colour[channel] * ((1 << bits) - 1) + 127) / 255;
    return levels;
}

Colour averageLevelsKeepingHue(const Colour& colour, int bits) {
    return levelsKeepingHue({float(colour[0]), float(colour[1]), float(colour[2])}, bits);
}

using Quantiser = Colour (*)(const Colour& colour, int bits);

struct Candidate {
    Block block;
    int error;
};

Candidate encodeArranged(Pixels first, bool flipped, Quantiser quantise) {
    const int secondX = flipped ? 0 : 2;
    const int secondY = flipped ? 2 : 0;
    const Pixels second = first.from(secondX, secondY);
    // The averages have to be quantised together, as the gap between them decides whether the
    // block can use 5 bits or falls back to 4.
    const BaseColours base = quantisePair(averageOf(first, flipped), averageOf(second, flipped), quantise);
    // Fitting against the widened colours, as a decoder will see them, counts the loss from
    // quantising in the error.
    const HalfFit fits[2] = {bestFit(first, flipped, base.colour(0)), bestFit(second, flipped, base.colour(1))};
    // Both fits number their pixels from their own corner. The shift, 8 or 2, moves the second set
    // to bits that the first leaves free.
    const uint32_t indices = fits[0].indices | fits[1].indices << indexBitOf(secondX, secondY);
    return {{base, {fits[0].codeword, fits[1].codeword}, flipped, indices}, fits[0].error + fits[1].error};
}

Block encodeEitherWay(Pixels pixels, Quantiser quantise) {
    const Candidate sideBySide = encodeArranged(pixels, false, quantise);
    const Candidate stacked = encodeArranged(pixels, true, quantise);
    return stacked.error < sideBySide.error ? stacked.block : sideBySide.block;
}

// How far errors in red, green and blue move the hue. The weights are the products of the channels' shares of luma.
float hueError(float red, float green, float blue) {
    const auto squared = [](float value) { return value * value; };
    // Only differences between channels count, so a shift in brightness is free: errors of 5, 5, 5
    // cost 0, while 5, 0, 0 costs about 5.24.
    return 0.175513f * squared(red - green) + 0.034086f * squared(red - blue) + 0.066918f * squared(green - blue);
}

}  // namespace

Colour averageOf(Pixels half, bool flipped) {
    Colour sum{};
    forEachInHalf(flipped, [&](int x, int y) {
        for (int channel = 0; channel < 3; ++channel)
            sum[channel] += half.pixel(x, y)[channel];
    });
    return {sum[0] / kHalfPixels, sum[1] / kHalfPixels, sum[2] / kHalfPixels};
}

HalfFit fitHalf(Pixels half, bool flipped, const Colour& base, int codeword) {
    // Clamped just as decode clamps them, so that the errors are those of the final pixels.
    Colour shades[kColumns];
    for (int column = 0; column < kColumns; ++column) {
        for (int channel = 0; channel < 3; ++channel)
            shades[column][channel] = clampByte(base[channel] + kModifiers[codeword][column]);
    }

    HalfFit fit = {.codeword = codeword};
    forEachInHalf(flipped, [&](int x, int y) {
        // With the column in the low bits, the least value is the least error in the lowest column.
        int best = INT32_MAX;
        // An error of 900 in column 2 becomes 14 * 4 + 2 = 58, from which 58 / 4 and 58 % 4
        // recover both parts. The shift comes first, so errors below 64 count as 0 and the lowest
        // such column wins.
        for (int column = 0; column < kColumns; ++column)
            best = std::min(best, (weightedError(shades[column], half.pixel(x, y)) >> kWeightBits) * kColumns + column);
        fit.error += best / kColumns;
        fit.indices |= indexBitsFor(best % kColumns, x, y);
    });
    return fit;
}

HalfFit bestFit(Pixels half, bool flipped, const Colour& base) {
    HalfFit best = {.error = INT32_MAX};
    for (int codeword = 0; codeword < kCodewords; ++codeword) {
        // On a tie the lower codeword stays.
        if (const HalfFit fit = fitHalf(half, flipped, base, codeword); fit.error < best.error) best = fit;
    }
    return best;
}

Colour levelsKeepingHue(const std::array<float, 3>& colour, int bits) {
    const int topLevel = (1 << bits) - 1;
    int levels[3][2];  // by channel: rounded down and up
    float errors[3][2];
    for (int channel = 0; channel < 3; ++channel) {
        const int low = clampTo(toInt(colour[channel] / (255.0f / float(topLevel))), 0, topLevel);
        // At the top level there is nothing above, so both choices are the same.
        const int high = std::min(low + 1, topLevel);
        levels[channel][0] = low;
        levels[channel][1] = high;
        // Errors are measured on widened levels. For 100 at 5 bits, level 12 widens to 99 and
        // level 13 to 107, giving -1 and 7.
        errors[channel][0] = float(widen(low, bits)) - colour[channel];
        errors[channel][1] = errors[channel][0] + float(widen(high, bits) - widen(low, bits));
    }

    static constexpr Colour kRoundings[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                            {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    // The first of equal minima is taken. A grey costs 0 both with all channels rounded down and
    // with all rounded up, so the order of the table makes it round down.
    const Colour& best = *std::ranges::min_element(kRoundings, {}, [&](const Colour& up) {
        return hueError(errors[0][up[0]], errors[1][up[1]], errors[2][up[2]]);
    });
    return {levels[0][best[0]], levels[1][best[1]], levels[2][best[2]]};
}

int blockError(Pixels original, Pixels decoded) {
    int error = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            error += weightedError(decoded.pixel(x, y), original.pixel(x, y));
    }
    return error;
}

Block encodeSideBySide(Pixels pixels) { return encodeArranged(pixels, false, nearestLevels).block; }
Block encodeWithAverages(Pixels pixels) { return encodeEitherWay(pixels, nearestLevels); }
Block encodeKeepingHue(Pixels pixels) { return encodeEitherWay(pixels, averageLevelsKeepingHue); }

Block encodeBest(Pixels pixels) {
    // Decoding gives the full error, without the remainders that fitHalf drops at each pixel.
    const auto errorOf = [&](const Block& block) { return blockError(pixels, decode(block).pixels()); };
    const Block withAverages = encodeWithAverages(pixels);
    const Block keepingHue = encodeKeepingHue(pixels);
    // On a tie the plain averages win.
    return errorOf(keepingHue) < errorOf(withAverages) ? keepingHue : withAverages;
}

}  // namespace ozve::etc1
