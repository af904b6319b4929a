// Sketch and Despeckle, which both go by the steeper diagonal gradient across a pixel's eight neighbours.
#include "codegen/effects/window.h"
#include "effects/kernels/spatial/despeckle.h"
#include "effects/kernels/spatial/sketch.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Despeckle;
using spatial::Sketch;

namespace {

// The starts of the rows y - 1 to y + 1, and the offsets of the columns x - 1 to x + 1.
constexpr Regs kRows{{r1, r0, r2}}, kColumns{{r4, lr, r5}};
constexpr Reg rowAt(int down) { return kRows[1 + down]; }
constexpr Reg columnAt(int across) { return kColumns[1 + across]; }

constexpr Reg rEdge = r6, rSum = r7, rRising = r8, rDifference = r9;

// A neighbour, and what its lead over the opposite one adds to each gradient.
struct Direction {
    int across, down;
    int falling, rising;
};

constexpr int kDirectionCount = 4;
constexpr Direction kDirections[kDirectionCount] = {{1, 1, 1, 0}, {-1, 1, 0, 1}, {1, 0, 1, -1}, {0, 1, 1, 1}};

// Of each channel: the result, the difference in each direction, and the sum of the eight neighbours.
constexpr int kSumWord = 3 + 3 * kDirectionCount;
static_assert(4 * (kSumWord + 3) <= sizeof Frame::scratch);
constexpr Address resultOf(int channel) { return scratchWord(channel); }
constexpr Address differenceOf(int direction, int channel) { return scratchWord(3 + 3 * direction + channel); }
constexpr Address sumOf(int channel) { return scratchWord(kSumWord + channel); }

bool wantsSum(const State* s) { return s->ctx->effectId() == ZVE_EFFECT_Despeckle; }

void startRow(State* s) {
    pointAtRowEntry(s);
    for (const int down : {-1, 1, 0}) {
        s->assembler().ldr(rowAt(down), at(rRows, 4 * down));
    }
}

void findColumns(State* s) {
    const Assembler a = s->assembler();
    const int step = s->shape().step;
    offsetOfColumn(a, columnAt(0), rX, s->shape());
    a.subs(columnAt(-1), columnAt(0), step);
    a.when(mi).mov(columnAt(-1), 0);
    a.add(columnAt(1), columnAt(0), step);
    MDyn_MIN(columnAt(1), r9, (s->ctx->srcWidth - 1) * step, s);
}

// rEdge = the steeper gradient of one channel. fetch(direction) gives rDifference and, if it is wanted, adds to rSum.
template <class Fetch>
void findEdge(Assembler a, Fetch fetch) {
    const auto add = [&](Reg gradient, int sign) {
        if (sign != 0) a.process(sign > 0 ? MDYN_ADD : MDYN_SUB, gradient, gradient, rDifference);
    };
    for (const Reg total : {rEdge, rSum, rRising}) {
        a.mov(total, 0);
    }
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        fetch(direction);
        add(rEdge, kDirections[direction].falling);
        add(rRising, kDirections[direction].rising);
    }
    absolute(a, rEdge);
    absolute(a, rRising);
    a.cmp(rEdge, rRising);
    a.when(lt).mov(rEdge, rRising);
}

void findEdgeOfBytes(State* s) {
    const Assembler a = s->assembler();
    findEdge(a, [&](int direction) {
        const Direction& to = kDirections[direction];
        a.ldrb(r10, at(rowAt(to.down), columnAt(to.across)));
        a.ldrb(r11, at(rowAt(-to.down), columnAt(-to.across)));
        a.sub(rDifference, r10, r11);
        if (!wantsSum(s)) return;
        a.add(rSum, rSum, r10);
        a.add(rSum, rSum, r11);
    });
}

// Reads the neighbours as whole pixels, and runs use(channel) with that channel's rEdge and rSum.
template <class Use>
void forEachEdgeOfRgb(State* s, Use use) {
    const Assembler a = s->assembler();
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        SKETCH_RGB_READ(direction, s);
    }
    for (int c = 0; c < 3; ++c) {
        findEdge(a, [&](int direction) {
            a.ldr(rDifference, differenceOf(direction, c));
            if (wantsSum(s) && direction == 0) a.ldr(rSum, sumOf(c));
        });
        use(c);
    }
}

void loadResults(State* s) {
    for (int c = 0; c < s->channels(); ++c) {
        s->assembler().ldr(kPixel[c], resultOf(c));
    }
}

void smoothUnlessEdge(Assembler a, Reg centre, int channel) {
    a.cmp(rEdge, Despeckle::kMaxGradient);
    a.when(le).mov(centre, lsr(rSum, 3));
    a.str(centre, resultOf(channel));
}

// Stores the pencil's tone for the strength of an edge: on white, or wherever it is darker than the picture.
int drawLine(State* s, Reg strength) {
    constexpr Reg rTone = r9;
    const Assembler a = s->assembler();
    const auto& sketch = s->work<Sketch>();
    MDyn_MIN(strength, r10, 255, s);
    s->loadTable(r10, sketch.tones);
    a.ldrb(rTone, at(r10, strength));
    if (sketch.isGrey) {
        setGrey(s, rTone);
        return writeNext(s);
    }
    readAt(s, kPixel, rowAt(0), columnAt(0));
    lumaOf(s, r10, kPixel, r11);
    a.subs(r10, rTone, r10);
    a.when(gt).mov(r10, 0);
    brighten(s, r10);
    return writeNext(s);
}

}  // namespace

int SKETCH_RGB_READ(int direction, State* s) {
    const Assembler a = s->assembler();
    const Direction& to = kDirections[direction];
    readAt(s, kPixel, rowAt(to.down), columnAt(to.across));
    readAt(s, kOther, rowAt(-to.down), columnAt(-to.across));
    for (int c = 0; c < 3; ++c) {
        a.sub(kPixel[c], kPixel[c], kOther[c]);
        a.str(kPixel[c], differenceOf(direction, c));
        if (!wantsSum(s)) continue;
        a.add(kPixel[c], kPixel[c], lsl(kOther[c], 1));
        if (direction != 0) {
            a.ldr(kOther[c], sumOf(c));
            a.add(kPixel[c], kPixel[c], kOther[c]);
        }
        a.str(kPixel[c], sumOf(c));
    }
    return 0;
}

int MDyn_SketchRGB(State* s) {
    const Assembler a = s->assembler();
    findColumns(s);
    forEachEdgeOfRgb(s, [&](int channel) { a.str(rEdge, resultOf(channel)); });
    loadResults(s);
    weigh(a, rEdge, kPixel, kLumaWeights, r9);
    a.add(rEdge, rEdge, 128);
    a.mov(rEdge, lsr(rEdge, 7));
    return drawLine(s, rEdge);
}

int MDyn_SketchYUV(State* s) {
    findColumns(s);
    findEdgeOfBytes(s);
    s->assembler().mov(rEdge, lsl(rEdge, 1));
    return drawLine(s, rEdge);
}

int MDyn_Sketch(State* s) { return s->isRgb() ? MDyn_SketchRGB(s) : MDyn_SketchYUV(s); }

int MDyn_DespeckleRGBEx(State* s) {
    const Assembler a = s->assembler();
    findColumns(s);
    int byte = 0;
    for (int c = 0; c < s->channels(); ++c) {
        const int itsByte = s->isRgb() ? int(s->ctx->maskShift[c] / 8) : 0;
        for (const Reg column : kColumns.reg) {
            a.addConst(column, column, itsByte - byte);
        }
        byte = itsByte;
        findEdgeOfBytes(s);
        a.ldrb(r9, at(rowAt(0), columnAt(0)));
        smoothUnlessEdge(a, r9, c);
    }
    loadResults(s);
    return writeNext(s);
}

int MDyn_DespeckleRGB16(State* s) {
    const Assembler a = s->assembler();
    findColumns(s);
    readAt(s, kPixel, rowAt(0), columnAt(0));
    for (int c = 0; c < 3; ++c) {
        a.str(kPixel[c], resultOf(c));
    }
    forEachEdgeOfRgb(s, [&](int channel) {
        a.ldr(r9, resultOf(channel));
        smoothUnlessEdge(a, r9, channel);
    });
    loadResults(s);
    return writeNext(s);
}

int MDyn_Despeckle(State* s) { return s->hasPackedChannels() ? MDyn_DespeckleRGB16(s) : MDyn_DespeckleRGBEx(s); }

constexpr Recipe codegen::kSketch{.startRow = startRow, .pixel = MDyn_Sketch};
constexpr Recipe codegen::kDespeckle{.startRow = startRow, .pixel = MDyn_Despeckle};
