// The effects that are little more than a lookup.
#include "codegen/effects/loops.h"
#include "effects/kernels/point/dither.h"
#include "effects/kernels/point/dynamic_lighting.h"
#include "effects/kernels/point/fire_light.h"

using namespace ozve;
using namespace ozve::codegen;

namespace {

constexpr Regs kTables{{rTable, r10, r11}};
constexpr int kLutBytes = sizeof(Lut);

void holdTables(State* s, const ChannelTables& tables) {
    s->loadTable(rTable, tables, s->plane * kLutBytes);
    for (int c = 1; c < 3; ++c) {
        s->assembler().add(kTables[c], rTable, c * kLutBytes);
    }
}

int lookUp(State* s) { return MDyn_LookUpTable(kPixel, kTables, s); }

void readAndLookUp(State* s) {
    readNext(s);
    lookUp(s);
}

constexpr Recipe tablesOn(Layouts layouts, bool inBlocks = true) {
    return {.layouts = layouts,
            .startRow = [](State* s) { holdTables(s, s->work<LookupTables>().tables); },
            .walk = Walk::AllPlanes,
            .pixel = lookUp,
            .rgbBlock = inBlocks ? MDyn_ProcessRGB4x1 : nullptr,
            .yuvBlock = inBlocks ? MDyn_YUVLookUpTable4x2 : nullptr};
}

void startDither(State* s) {
    const Assembler a = s->assembler();
    s->loadTable(rTable, s->work<point::Dither>().byPlace);
    a.ldr(r9, kY);
    a.and_(r9, r9, 3);
    a.add(rTable, rTable, lsl(r9, 10));
}

constexpr Reg rFlames = r1;
constexpr ChannelTables kFlames = tabulateChannels([](Rgb heat) { return point::FireLight::flameAt(heat.r); });

void startFireLight(State* s) {
    holdTables(s, point::FireLight::kShares);
    s->loadTable(rFlames, kFlames);
}

// Looks every channel up in one of the tables that follow each other from rTable, and stores the pixel.
int writeThroughTable(State* s, Reg number) {
    s->assembler().add(number, rTable, lsl(number, 8));
    MDyn_LookUpTable(kPixel, {{number, number, number}}, s);
    return writeNext(s);
}

}  // namespace

int MDyn_LookUpTable(Regs pixel, Regs tables, State* s) {
    for (int c = 0; c < (s->hasChromaInPass() ? 3 : s->channels()); ++c) {
        s->assembler().ldrb(pixel[c], at(tables[c], pixel[c]));
    }
    return 0;
}

int MDyn_LookUpTableRGB4x1(State* s) {
    readAndLookUp(s);
    return 0;
}

int MDyn_YUVLookUpTable4x2(State* s) { return forEachSampleOfBlock(s, readAndLookUp); }

int MDyn_DitherRGB(State* s) {
    readNext(s);
    s->assembler().and_(r9, rX, 3);
    return writeThroughTable(s, r9);
}

int MDyn_DynamicLighting(State* s) {
    readNext(s);
    largestOf(s->assembler(), r9, kPixel);
    return writeThroughTable(s, r9);
}

int MDyn_FireLightRGB(State* s) {
    const Assembler a = s->assembler();
    readAndLookUp(s);
    a.add(r9, kPixel[0], kPixel[1]);
    a.add(r9, r9, kPixel[2]);
    colourAtLevel(a, rFlames, r9);
    return writeNext(s);
}

constexpr Recipe codegen::kCopy{.walk = Walk::AllPlanes};

// A curve for colours would ruin chroma: the built-in filter takes such an image to RGB and back.
constexpr Recipe codegen::kColourTables = tablesOn(kAnyRgb | kGrey);
// The tints have no four-pixel function.
constexpr Recipe codegen::kColourTablesByPixel = tablesOn(kAnyRgb | kGrey, false);
// The generic form: each sample through its table, chroma too.
constexpr Recipe codegen::kSampleTables = tablesOn(kAllButPacked422);

constexpr Recipe codegen::kDither{.layouts = kAnyRgb | kGrey, .startRow = startDither, .pixel = MDyn_DitherRGB};
constexpr Recipe codegen::kFireLight{.layouts = kAnyRgb, .startRow = startFireLight, .pixel = MDyn_FireLightRGB};
constexpr Recipe codegen::kDynamicLighting{
    .layouts = kAnyRgb,
    .startRow = [](State* s) { s->loadTable(rTable, s->work<point::DynamicLighting>().scaled); },
    .pixel = MDyn_DynamicLighting};
