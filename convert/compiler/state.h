// What the drivers and the building blocks of one compilation share.
#pragma once

#include <ozve/conversion_compiler.h>

#include <array>

#include "codegen/arm/builder.h"
#include "convert/build_context.h"
#include "convert/compiler/colour_table.h"

namespace ozve::convert {

using namespace arm;

inline constexpr Reg kNoRegister = Reg(MDY_NO_REGISTER);

// A word of the generated function's frame, or the first of several.
struct Slot {
    int offset = 1 << 16;  // out of any instruction's reach, so that using a slot that was not laid out fails the build

    Slot operator[](int index) const { return {offset + 4 * index}; }
    operator Address() const { return at(sp, offset); }
};

struct Frame {
    Slot left, top, right, bottom;    // the whole blocks of the rectangle
    Slot row, column;                 // where the loops are in it
    Slot rowEnd;                      // the source pointer or position that ends the row
    Slot xPosition, yPosition;        // 16.16, in the source: of the left edge, and of the next row
    Slot srcBase, srcPitch, srcNext;  // by component: the start of the row, and bytes to the next row and block row
    Slot dstBase, dstPitch, dstNext;
    Slot srcRows[3];        // scaling: by component, the source row of each row of the block
    Slot below, yFraction;  // interpolation: by row of the block, the bytes to the other source row, and its weight
    Slot chromaPointers;    // dither: U and V, whose registers carry errors
    int size = 0;
};

// One axis of the source, and the axis of the destination that it maps onto.
struct SourceAxis {
    int step;                  // 16.16
    int srcOrigin, dstOrigin;  // pixels
    int srcSub, dstSub;        // pixels to a chroma sample
    bool alongDstRows;         // destination samples follow each other by their step, and not by the pitch
    bool reversed;             // the destination is walked backwards
    int dstExtent;
    int phase = 0;  // without scaling: 1 if blocks start at odd source pixels

    int srcSubOf(int component) const { return component == 0 ? 1 : srcSub; }
    int dstSubOf(int component) const { return component == 0 ? 1 : dstSub; }

    // From a coordinate of the loops to one of the destination planes.
    int dstCoordinate(int coordinate) const {
        return reversed ? 2 * dstOrigin + dstExtent - 1 - coordinate : coordinate;
    }
};

// One pixel of a 2x2 block.
struct BlockPixel {
    int row, column;
    int position;                 // in the destination's block: see MYUVCalPixelShift
    int chromaRow, chromaColumn;  // scaling: the pixel whose chroma it has. Otherwise: its sample, from the first
    bool readsChroma;             // it needs chroma, and that of the pixel before will not do
    bool storesChroma;
};

// How the rows of a 4x4 block lie in one source plane.
struct BlockSteps {
    int loadBytes;                // 2 or 4 at a time
    std::array<int, 4> offsetOf;  // by column: the bytes to its sample, from the first byte of the row
};

// Remembers which registers have been begun, since the first value is moved in and later ones are merged.
class Gathering {
public:
    int opFor(Reg reg) {
        const bool begun = begun_ >> int(reg) & 1;
        begun_ |= 1 << int(reg);
        return begun ? MDYN_ORR : MDYN_MOV;
    }

private:
    int begun_ = 0;
};

}  // namespace ozve::convert

struct MDyConvState {
    MDyConvState(MPPBuildCtx& context, ozve::convert::BlockSize blockSize, int magnify = 1);
    MDyConvState(const MDyConvState&) = delete;

    // Builds the loop that `emit` describes, and gives it to the converter.
    ZVEResult compile(void (*emit)(MDyConvState*));

    ozve::arm::Assembler assembler() { return ozve::arm::Assembler(&buffer); }

    bool is(ozve::convert::ConversionKind kind) const { return ctx.kind == kind; }
    bool hasDspMultiplies() const { return conv.mode >= MPP_MODE_DSP && conv.mode <= MPP_MODE_PRELOAD; }
    bool carriesFourthByte() const;

    // What positions are moved by: interpolation maps the centres of pixels onto each other, and not their corners.
    int centring(int step) const { return interpolates ? step - step / 2 - ozve::convert::kUnitStep / 2 : 0; }

    MPPBuildCtx& ctx;
    const MPPConverter& conv;
    const ozve::convert::RgbLayout &srcRgb, &dstRgb;
    ozve::convert::BlockSize block;  // destination pixels to a turn of the loops, in source orientation
    const int magnification;         // 2 when every source pixel is stored as a square
    const int srcComponents, dstComponents;
    ozve::convert::SourceAxis x, y;

    bool scales = false;        // the loops keep 16.16 positions, and not source pointers
    bool interpolates = false;  // and they sample between pixels
    std::array<ozve::convert::BlockPixel, 4> plan{};
    std::array<ozve::convert::BlockSteps, 3> blockSteps{};
    ozve::convert::Frame frame;

    MDynCodeBuf buffer{};
    ozve::arm::LiteralTable table;  // the colour table, the level tables or the palette
};
