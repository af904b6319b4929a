// Reads and stores in whatever layout the plane in progress has. They overwrite no register that they are not given.
#pragma once

#include "codegen/effects/state.h"

namespace ozve::codegen {

// rd = the bytes from the start of a row to the sample of a column.
void offsetOfColumn(Assembler a, Reg rd, Reg column, const PlaneShape& shape);

// rd = the image row of the sample in progress.
void loadY(State* s, Reg rd);

// Turns a row of the image into the address of the source's row.
void toSourceRow(State* s, Reg row, Reg temp);

// The pixel at a running pointer, which moves on.
void readNext(State* s, Regs pixel = kPixel, Reg from = rSrc);

// The pixel `offset` bytes into a row. Either may be one of the pixel's registers.
void readAt(State* s, Regs pixel, Reg row, Reg offset);

// kPixel = the source at a column and a row inside the image, which become its offset and the address of its row.
void readSourceAt(State* s, Reg column, Reg row);

// As readAt, for the pixel in progress, whose chroma a pass over luma keeps: on YUYV kPixel[1] = the chroma sample
// beside its luma, and kPixel[2] = the other one of its pair.
void readWithChroma(State* s, Reg row, Reg offset);

// Stores kPixel at rDst, which moves on; on YUYV with both chroma samples of the pixel's pair, as readWithChroma
// leaves them. Returns 0, as the last thing that a body does.
int writeNext(State* s);

}  // namespace ozve::codegen
