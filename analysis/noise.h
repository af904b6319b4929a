// What tunes the denoise effect to an image: where to sample it, how noisy the sample is, and the strengths for that.
#pragma once

#include <ozve/analysis.h>

#include <array>
#include <cstdint>

namespace ozve::analysis {

// Finds the flattest mid-tone block of a reduced copy of an image, and gives it in the coordinates of the image, whose
// size is positive. A format that is not common RGB is invalid, like a null pointer or an empty preview.
ZVEResult locateNoiseSample(const MBitmap* preview, int imageWidth, int imageHeight, MRect* sample);

// Of red, green and blue, in 1024ths of a level.
struct NoiseProfile {
    std::array<int, 3> noise;   // where the picture is flat
    std::array<int, 3> spread;  // the standard deviation of all of it
};

// Of the pixels that have eight neighbours; all 0 if there are none. The bitmap is in a common RGB format.
NoiseProfile measureNoise(const MBitmap& bitmap);

// The host's control fields in the effect's parameter block, which can hold the level at 1.
struct DenoiseControl {
    uint32_t first, second;
    uint16_t value;
};

DenoiseStrengths strengthsFor(const NoiseProfile& profile, const DenoiseControl& control);

// Both of the above, with the checks of locateNoiseSample.
ZVEResult analyseNoise(const MBitmap* bitmap, const DenoiseControl& control, DenoiseStrengths* strengths);

// Moves the level, which may be any number, and the strengths with it.
DenoiseStrengths withLevel(DenoiseStrengths strengths, int level);

}  // namespace ozve::analysis
