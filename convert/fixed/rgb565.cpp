// The fixed routines to RGB565.
#include <algorithm>

#include "convert/carried_error.h"
#include "convert/fixed/call.h"

namespace ozve::convert {
namespace {

// The source column and row of a destination column and row.
struct SameSize {
    MPPConverter conv;

    int column(int x) const { return x - conv.dstX0 + conv.srcX0; }
    int row(int y) const { return y - conv.dstY0 + conv.srcY0; }
};

struct Scaled {
    MPPConverter conv;

    int column(int x) const {
        if (x < conv.validRect.left) return conv.srcRect.left;
        if (x >= conv.validRect.right - 1) return conv.srcRect.right - 1;
        return conv.srcX0 + (conv.stepX * (x - conv.dstX0) >> 16);
    }
    int row(int y) const { return std::max(conv.srcRect.top, conv.srcY0 + (conv.stepY * (y - conv.dstY0) >> 16)); }
};

// Rows of a source. Each gives the levels of a column.
struct I420Row {
    const uint8_t *y, *u, *v;
    YuvToRgb colour;

    RgbLevels operator[](int column) const { return colour(y[column], u[column >> 1], v[column >> 1]); }
};

struct Rgb888Row {
    const uint8_t* pixels;

    RgbLevels operator[](int column) const {
        return {pixels[3 * column + 2], pixels[3 * column + 1], pixels[3 * column]};
    }
};

void store(uint8_t* row, int column, const RgbLevels& levels) {
    storeUnaligned(row + 2 * column, rgb565(levels.red, levels.green, levels.blue));
}

// Dithers the columns `begin` to `end` of one row.
template <class Row, class Sampling>
void ditherRun(const RoutineCall& call, int y, int begin, int end, const Row& source, const Sampling& sampling,
               CarriedError& dither) {
    const int left = call.rect.left;
    uint8_t* const out = call.destinationRow(0, y - call.rect.top);
    for (int x = begin; x < end; ++x)
        store(out, x - left, dither(source[sampling.column(x)]));
}

// One chain runs through the even rows of the rectangle, and another through the odd ones.
template <class Sampling>
void ditherI420(const RoutineCall& call) {
    const Sampling sampling = {call.conv};
    const YuvToRgb colour = YuvToRgb::make(ColourSpace::Bt601Studio, {}, kRgb565Layout.field[RgbLayout::kGreen].size);
    for (const int firstRow : {call.rect.top, call.rect.top + 1}) {
        CarriedError dither(kRgb565Layout);
        for (int y = firstRow; y < call.rect.bottom; y += 2) {
            const int row = sampling.row(y);
            const I420Row source = {call.sourceRow(0, row), call.sourceRow(1, row >> 1), call.sourceRow(2, row >> 1),
                                    colour};
            ditherRun(call, y, call.rect.left, call.rect.right, source, sampling, dither);
        }
    }
}

// One chain runs through all the blocks of 2 by 2.
template <class Sampling>
void ditherRgb888(const RoutineCall& call) {
    const Sampling sampling = {call.conv};
    const MRect rect = call.rect;
    CarriedError dither(kRgb565Layout);
    for (int top = rect.top; top < rect.bottom; top += 2) {
        for (int left = rect.left; left < rect.right; left += 2) {
            for (int y = top; y < std::min(top + 2, rect.bottom); ++y) {
                const Rgb888Row source = {call.sourceRow(0, sampling.row(y))};
                ditherRun(call, y, left, std::min(left + 2, rect.right), source, sampling, dither);
            }
        }
    }
}

// Full range, with weights of its own and offsets in whole levels.
RgbLevels yyuvColour(int y, int u, int v) {
    return {clampByte(y + (89849 * v >> 16) - 175), clampByte(y + ((-22020 * u - 45744 * v) >> 16) + 132),
            clampByte(y + (113508 * u >> 16) - 221)};
}

void convertYyuv(const RoutineCall& call) {
    const SameSize sampling = {call.conv};
    const MRect rect = call.rect;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const int64_t rowOffset = int64_t{sampling.row(y)} * call.srcPitch[0];
        const uint8_t* const luma = rebase(call.srcBase[0], rowOffset);
        const uint8_t* const u = rebase(call.srcBase[1], rowOffset);
        const uint8_t* const v = rebase(call.srcBase[2], rowOffset);
        uint8_t* const out = call.destinationRow(0, y - rect.top);
        for (int x = rect.left; x < rect.right; ++x) {
            const int column = sampling.column(x);
            const int group = (column >> 1) * 4;
            store(out, x - rect.left, yyuvColour(luma[group + (column & 1)], u[group], v[group]));
        }
    }
}

}  // namespace
}  // namespace ozve::convert

using namespace ozve::convert;

OZVE_ROUTINE(MC_I420_RGB565, ditherI420<Scaled>(call))
OZVE_ROUTINE(MC_I420_RGB565_NoResample, ditherI420<SameSize>(call))
OZVE_ROUTINE(MC_RGB888_RGB565__Dither4X4, ditherRgb888<Scaled>(call))
OZVE_ROUTINE(MC_RGB888_RGB565__Dither4X4_NoResample, ditherRgb888<SameSize>(call))
OZVE_ROUTINE(MC_YYUV_RGB565_NoResample, convertYyuv(call))
