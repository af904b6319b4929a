// Pictures for the measurements to measure.
#pragma once

#include <ozve/analysis.h>

#include <array>
#include <bit>
#include <functional>
#include <vector>

#include "analysis/auto_fix/yuv_view.h"
#include "analysis/pixels.h"
#include "tests/support/guarded_memory.h"

namespace ozve::analysis {

using Painter = std::function<Rgb(int x, int y)>;
using Triple = std::array<int, 3>;

// A tone curve, as a host receives it.
using Curve = std::array<uint8_t, 256>;

inline constexpr MPixelFormat kCommonRgbFormats[] = {MPF_RGB24,  MPF_BGR24,  MPF_RGBA32,
                                                     MPF_BGRA32, MPF_RGB565, MPF_BGR565};

// A bitmap whose rows are padded, but for the last of each plane, which ends at a guard page. The painter's three
// values are red, green and blue, or Y, U and V; one plane takes the first. NV21 has plane 1 at its U and plane 2 at
// its V.
class Picture {
public:
    Picture(MPixelFormat format, int width, int height, const Painter& paint);

    const MBitmap& operator*() const { return bitmap_; }
    const MBitmap* get() const { return &bitmap_; }

    Triple at(int x, int y) const;
    std::vector<uint8_t> bytes() const;

private:
    void allocate(int plane, int rowBytes, int rows);
    void set(int x, int y, Rgb colour);
    uint8_t& chroma(int plane, int x, int y) const;

    MBitmap bitmap_;
    std::array<test::GuardedMemory, 3> planes_;
};

inline Rgb grey(int level) { return {level, level, level}; }

inline Painter flat(Rgb colour) {
    return [=](int, int) { return colour; };
}

// A fixed random number from -amplitude to amplitude for each place and salt.
int jitter(int x, int y, int salt, int amplitude);

// A dim, warm, slightly grainy scene of 128 by 96: a shaded wall, a lamp and a small vivid patch.
Rgb dimRoom(int x, int y);
inline constexpr int kRoomWidth = 128;
inline constexpr int kRoomHeight = 96;

// The same as Y, U and V.
Rgb dimRoomYuv(int x, int y);

inline constexpr ZVEAutoFixParam kAllStages = {.levelOn = 1,
                                               .colorBalanceOn = 1,
                                               .saturationOn = 1,
                                               .brightnessOn = 1,
                                               .contrastOn = 1,
                                               .sharpnessOn = 1,
                                               .shadowOn = 1,
                                               .highlightOn = 1};

// A record as its words, to compare and to print.
template <class Record>
auto wordsOf(const Record& record) {
    return std::bit_cast<std::array<int32_t, sizeof(Record) / 4>>(record);
}

}  // namespace ozve::analysis
