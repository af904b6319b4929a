// The reliefs that repeat: the host's surface, and the grid of bevelled tiles.
#include "codegen/effects/loops.h"
#include "effects/kernels/point/grid.h"
#include "effects/kernels/point/surface.h"

using namespace ozve;
using namespace ozve::codegen;
using point::Grid3D;
using point::Surface;

namespace {

constexpr Reg rTextureRow = r1, rTextureColumn = r2;

// The texture stays the host's, and is read where it lies.
void startSurface(State* s) {
    const Assembler a = s->assembler();
    const Texture& texture = s->work<Surface>().texture;
    a.ldr(r10, kY);
    remainderOf(a, rTextureRow, r10, r9, texture.height);
    a.mulConst(rTextureRow, rTextureRow, r9, texture.pitch);
    a.movConst(r9, uint32_t(uintptr_t(texture.pixels)));
    a.add(rTextureRow, rTextureRow, r9);
    remainderOf(a, rTextureColumn, rX, r9, texture.width);
}

constexpr Reg rDown = r4, rRowBevel = r5;

// The place of a column or a row in its tile, and what it gains there: `first` just after the joint, the opposite just
// before the next.
void findBevel(State* s, Reg place, Reg bevel, Reg position, int first) {
    const Assembler a = s->assembler();
    a.add(place, rTable, lsl(position, 1));
    a.ldrh(place, at(place));
    a.cmpConst(place, bevel, s->work<Grid3D>().cell - 1);
    a.mov(bevel, 0);
    a.when(eq).movConst(bevel, -first);
    a.cmp(place, 1);
    a.when(eq).movConst(bevel, first);
}

void startGrid(State* s) {
    s->loadTable(rTable, s->work<Grid3D>().placeInCell);
    s->assembler().ldr(r9, kY);
    findBevel(s, rDown, rRowBevel, r9, -Grid3D::kBevel);
}

}  // namespace

int MDyn_Surface(State* s) {
    constexpr Reg rChange = r11;
    const Assembler a = s->assembler();
    const auto& surface = s->work<Surface>();
    a.ldrb(rChange, at(rTextureRow, rTextureColumn));
    a.add(rTextureColumn, rTextureColumn, 1);
    a.cmpConst(rTextureColumn, r9, surface.texture.width);
    a.when(eq).mov(rTextureColumn, 0);

    readNext(s);
    a.sub(rChange, rChange, 128);
    a.mov(rChange, asr(rChange, surface.shift));
    brightenWithinLuma(s, rChange, r10, r9);
    return writeNext(s);
}

int MDyn_3DGrid(State* s) {
    constexpr Reg rAcross = r9, rBevel = r10;
    const Assembler a = s->assembler();
    findBevel(s, rAcross, rBevel, rX, Grid3D::kBevel);
    a.cmp(rRowBevel, 0);
    a.when(ne).mov(rBevel, rRowBevel);
    a.cmp(rAcross, 0);
    a.when(ne).cmp(rDown, 0);
    a.when(eq).mov(rBevel, 0);

    readNext(s);
    brighten(s, rBevel);
    return writeNext(s);
}

constexpr Recipe codegen::kSurface{.startRow = startSurface, .pixel = MDyn_Surface};
constexpr Recipe codegen::kGrid3D{.startRow = startGrid, .pixel = MDyn_3DGrid};
