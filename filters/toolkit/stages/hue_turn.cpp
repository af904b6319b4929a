#include "filters/toolkit/stages/hue_turn.h"

#include "filters/toolkit/stages/reciprocals.h"

namespace ozve {
namespace {

constexpr auto kReciprocal = reciprocals<256>(32768);

// 546 / 32768 falls just short of a sixtieth, so a hue of exactly 60 stays in the sector below.
constexpr int sixtieths(int value) { return value * 546 >> 15; }

int hueOf(Rgb p, int value, int spread) {
    constexpr int kSector = 1024;
    const int scale = kReciprocal[spread];
    const int position = p.r == value   ? scale * (p.g - p.b) >> 5
                         : p.g == value ? (scale * (p.b - p.r) >> 5) + 2 * kSector
                                        : (scale * (p.r - p.g) >> 5) + 4 * kSector;
    const int hue = position * 60 >> 10;
    return hue < 0 ? hue + 360 : hue;
}

}  // namespace

Rgb HueTurn::operator()(Rgb pixel) const {
    const int value = largest(pixel);
    const int spread = value - smallest(pixel);
    const int saturation = std::min(kReciprocal[value] * spread >> 7, 255);

    int hue = hueOf(pixel, value, spread) + degrees;
    if (hue >= 360) hue -= 360;
    const int sector = sixtieths(hue);
    const int part = sixtieths((hue - 60 * sector) * saturation);

    const int low = value * (255 - saturation) >> 8;
    const int falling = value * (255 - part) >> 8;
    const int rising = value * (255 - saturation + part) >> 8;
    const Rgb bySector[] = {{value, rising, low},  {falling, value, low}, {low, value, rising},
                            {low, falling, value}, {rising, low, value},  {value, low, falling}};
    return bySector[sector];
}

void HueTurn::operator()(PixelRun& run) const {
    run.apply([this](Rgb pixel) { return (*this)(pixel); });
}

}  // namespace ozve
