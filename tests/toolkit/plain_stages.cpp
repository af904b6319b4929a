/*
 * Computes reference results in integer arithmetic, so each truncation and shift is part of the
 * expected answer. Selective colour handles one channel at a time and uses the whole pixel to tell
 * which ranges it falls in. The two hue stages split a pixel into its highest level, lowest level
 * and hue, turn the hue, and lay the levels out again through one shared table of six sectors.
 */
#include "tests/toolkit/plain_stages.h"

namespace ozve::test::plain {
namespace {

// Each range works from the incoming level x and adds to one change, clamped once at the end.
// {200, 100, 50} with 100 in range 0, not dividing: ratio 363, used 100 * 55 * 100 >> 8 = 2148,
// reciprocal 10, change -20, so red becomes 180.
int selectiveChannel(Rgb p, int Rgb::*channel, const std::array<Rgb, 9>& amounts, bool dividing) {
    const int x = p.*channel, high = largest(p), low = smallest(p), mid = middle(p);
    const auto edge = [](int level) { return std::min(level, 255 - level); };
    const auto percent = [](int amount) { return 1024 * -amount / 100; };
    // 255 takes the ratio 254 has, which avoids dividing by zero.
    const int ratio = x == 255 ? 25400 : 100 * x / (255 - x);
    const int divisor = std::min(ratio, 100) + 1;
    const int reciprocal = 1024 / std::clamp(ratio, 1, 100);
    const auto share = [&](int full, int amount) {
        return dividing ? full * std::min(amount, ratio) / divisor
                        : full * (reciprocal * std::min(amount, ratio)) >> 10;
    };

    int change = 0;
    const bool member[] = {p.r == high, p.b == low, p.g == high, p.r == low, p.b == high, p.g == low};
    for (int range = 0; range < 6; ++range) {
        // Even ranges go with a highest channel, odd ones with a lowest. A grey pixel is a member
        // of all six, but with weight 0.
        const int amount = amounts[range].*channel, weight = range % 2 ? mid - low : high - mid;
        if (!member[range]) continue;
        const int used = weight * edge(x) * std::min(amount, ratio) >> 8;
        if (amount > 0) change -= dividing ? used / divisor : reciprocal * used >> 10;
        if (amount < 0) change += weight * percent(amount) * (255 - x) >> 18;
    }
    if (const int amount = amounts[6].*channel; low >= 128) {
        const int square = 128 + (low - 128) * (low - 128) / 128, lift = int(255 - (255 - low) * (255 - low) / 128.0);
        if (amount > 0) change += share(255 - x - (255 - square) * (255 - x) / (256 - low), amount);
        if (amount < 0) change += percent(amount) * (lift - x + ((255 - low) * (x - low) >> 7)) >> 10;
    }
    if (const int amount = amounts[7].*channel, weight = edge(high) + edge(low); amount > 0) {
        const int used = weight * edge(x) * std::min(amount, ratio);
        // The forms round apart: shifting a negated quotient rounds down, while negating a shifted
        // product rounds towards zero.
        change += dividing ? -(used / divisor) >> 8 : -(reciprocal * (used >> 8) >> 10);
    } else {
        change += percent(amount) * ((255 - x) * weight >> 8) >> 10;
    }
    if (const int amount = amounts[8].*channel; high < 128) {
        const int lift = std::min(255, 128 + (128 - high) * (128 - high) / 128);
        if (amount > 0) change += share(high * high / 128 * x / (high + 1) - x, amount);
        if (amount < 0) change += percent(amount) * (lift - (high * (high - x) >> 7) - x) >> 10;
    }
    return clampByte(x + change);
}

Rgb bySector(int sector, int high, int rising, int falling, int low) {
    const Rgb pixels[] = {{high, rising, low},  {falling, high, low}, {low, high, rising},
                          {low, falling, high}, {rising, low, high},  {high, low, falling}};
    return pixels[sector];
}

}  // namespace

Rgb selectiveColour(Rgb pixel, const std::array<Rgb, 9>& amounts, bool dividing) {
    return {selectiveChannel(pixel, &Rgb::r, amounts, dividing), selectiveChannel(pixel, &Rgb::g, amounts, dividing),
            selectiveChannel(pixel, &Rgb::b, amounts, dividing)};
}

Rgb hsb(Rgb p, int turn, int saturation, int darkening) {
    p = p * 255 >> 8;
    const Rgb pull = darkening > 0 ? grey(smallest(p)) - p : p - grey(largest(p));
    p = clampBytes((p * 1024 + grey(512) + pull * darkening) >> 10);

    const int sum = largest(p) + smallest(p), spread = largest(p) - smallest(p);
    const int present = spread == 0 ? 0 : clampByte((spread << 18) / (sum / 2 < 128 ? sum : 511 - sum) >> 10);
    int k = 255 * saturation >> 10;
    // {200, 152, 100} with saturation 204 has present 120 and k 50, which becomes 65025 / 206 -
    // 255 = 60, a gain of 60/256.
    if (k > 0) k = 65025 / (present + k <= 254 ? 256 - k : present + 1) - 255;
    // A k of -1 comes from saturations of -1 to -4, as the shift rounds down, or from raising a
    // pixel whose present is 255. Both leave the pixel alone.
    if (k != -1) p = clampBytes(((p - grey(sum / 2)) * k + p * 256 + grey(128)) >> 8);

    const int high = largest(p), low = smallest(p), scale = high == low ? 0 : 61440 / (high - low);
    int hue = (p.r == high   ? (p.g - p.b) * scale
               : p.g == high ? (p.b - p.r) * scale + 122880
                             : (p.r - p.g) * scale + 245760) >>
              10;
    hue += (hue < 0 ? 360 : 0) + (turn < 0 ? turn + 360 : turn);
    // A hue of exactly 360 stays: 360 * 273 >> 14 is 5, so it ends sector 5 and never indexes a
    // seventh.
    if (hue > 360) hue -= 360;
    const int sector = hue * 273 >> 14, into = hue - 60 * sector;
    const auto level = [&](int degrees) { return ((low << 14) + degrees * (high - low) * 273) >> 14; };
    return bySector(sector, high, level(into), level(60 - into), low);
}

Rgb hueTurn(Rgb p, int degrees) {
    const int value = largest(p), spread = value - smallest(p), scale = 32768 / std::max(spread, 1);
    const int saturation = std::min(32768 / std::max(value, 1) * spread >> 7, 255);
    const int position = p.r == value   ? scale * (p.g - p.b) >> 5
                         : p.g == value ? (scale * (p.b - p.r) >> 5) + 2048
                                        : (scale * (p.r - p.g) >> 5) + 4096;
    // The red case can reach -60, so degrees below -300 would give a negative remainder and a
    // sector before the table.
    const int hue = ((position * 60 >> 10) + 360 + degrees) % 360;
    const int sector = hue * 546 >> 15, part = (hue - 60 * sector) * saturation * 546 >> 15;
    return bySector(sector, value, value * (255 - saturation + part) >> 8, value * (255 - part) >> 8,
                    value * (255 - saturation) >> 8);
}

}  // namespace ozve::test::plain
