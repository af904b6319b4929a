// The colour arithmetic of the conversion loops, generated and portable alike.
#pragma once

#include <array>
#include <cstdint>

#include "image/pixel_format.h"

namespace ozve::convert {

inline constexpr uint8_t kNeutralChroma = 128;

constexpr bool isFullRange(ColourSpace space) {
    return space == ColourSpace::Bt601Full || space == ColourSpace::Bt709Full;
}

// Each from -128 to 128.
struct Adjustments {
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;

    bool operator==(const Adjustments&) const = default;
};

// Three channels, which may lie outside 0 to 255.
struct RgbLevels {
    int red, green, blue;
};

// YUV to RGB, with the adjustments folded in.
//
// Generated code looks Y, U and V up in tables of words and adds the words. A Y word is lumaGain * Y in 12.20. A U word
// has its term of blue in the high half and its term of green in the low half, both in 12.4; a V word likewise has red
// and green. Green's halves are left in place under red and blue, where they now and then carry: that is part of the
// result, so it is repeated here.
struct YuvToRgb {
    // In 16.16. The offsets include the half that rounds.
    int lumaGain;
    int vToRed, redOffset;
    int uToGreen, vToGreen, greenOffset;
    int uToBlue, blueOffset;
    int greenBias;  // the whole levels that a V word adds to green, to keep it positive

    // `greenBits` is the size of green in a 16-bit destination, and 0 for any other destination.
    static YuvToRgb make(ColourSpace space, const Adjustments& adjustments, int greenBits);

    // In 12.4 and without any bias.
    int redOfV(int v) const { return (redOffset + vToRed * v) >> 12; }
    int greenOfV(int v) const { return (greenOffset + vToGreen * v) >> 12; }
    int greenOfU(int u) const { return (uToGreen * u) >> 12; }
    int blueOfU(int u) const { return (blueOffset + uToBlue * u) >> 12; }

    RgbLevels operator()(int y, int u, int v) const {
        const auto underneath = [](int green) { return (green >> 4) & 0xFFF; };
        const int luma = lumaGain * y;
        return {(luma + (redOfV(v) << 12) + underneath(greenOfV(v) + (greenBias << 4))) >> 16,
                (luma + ((greenOfU(u) + greenOfV(v)) << 12)) >> 16,
                (luma + (blueOfU(u) << 12) + underneath(greenOfU(u))) >> 16};
    }
};

// One of Y, U and V is (red * R + green * G + blue * B + offset) >> shift. None needs a clamp.
struct ComponentWeights {
    int red, green, blue, offset;
};

struct RgbToYuv {
    static constexpr int kCoarseShift = 8;  // sums fit 16 bits
    static constexpr int kFineShift = 14;

    ComponentWeights y, u, v;
    int shift;

    // The weights that every loop has, which take only shifts and additions.
    static const RgbToYuv& coarse(ColourSpace space);

    // The weights of the body that uses dual multiplies.
    static const RgbToYuv& fine(ColourSpace space);
};

// YUV to YUV: the change of range and the adjustments.
struct YuvLevels {
    std::array<uint8_t, 256> luma, chroma;

    static YuvLevels make(ColourSpace from, ColourSpace to, const Adjustments& adjustments);
};

}  // namespace ozve::convert
