/*
 * Runs a grade on copies of the runs and mixes them back into the source by a clamped strength.
 * The table helpers that such grades call are here too. lookUp joins a pixel with a second run of
 * columns, which columnsFor derives from the pixel's place.
 */
#include "filters/looks/layered/graded.h"

namespace ozve::layered {

ZVEResult gradeByStrength(const Band& band, RunFunction grade) {
    const int strength = strengthOf(band.ctx);
    forEachRun(band, [&](PixelRun& run) {
        PixelRun graded = run;
        grade(graded);
        layRun(run, graded, [=](int top, int base) { return strengthMix(top, base, strength); });
    });
    return ZVE_OK;
}

ChannelTables curvesOf(const uint8_t* red, const uint8_t* green, const uint8_t* blue, int entrySize) {
    const auto curve = [=](const uint8_t* first) { return tabulate([=](int i) { return first[i * entrySize]; }); };
    return {curve(red), curve(green), curve(blue)};
}

void lookUp(PixelRun& run, const Texture& table, const PixelRun& columns) {
    const int pitch = table.pitch, texelSize = table.bytesPerTexel;
    for (int channel = 0; channel < 3; ++channel) {
        const uint8_t* bytes = table.pixels + channel;
        int16_t* levels = run.channel[channel];
        for (int i = 0, count = run.count; i < count; ++i) {
            // The old level picks the row: level 2 and column 5, with a pitch of 768 and 3 bytes
            // per texel, read offset 2 * 768 + 5 * 3 = 1551.
            levels[i] = bytes[levels[i] * pitch + columns.channel[channel][i] * texelSize];
        }
    }
}

PixelRun Distance::columnsFor(const PixelRun& run) const {
    PixelRun columns = run;
    // The distance stops at 1024, and 1024 * 255 >> 10 is 255, so the column fits a table of 256.
    columns.apply([this](Rgb, int x, int y) { return grey(at(x, y) * 255 >> 10); });
    return columns;
}

}  // namespace ozve::layered
