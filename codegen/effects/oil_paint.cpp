// Each channel becomes the commonest of its 32 levels in the window. The level in the lead is never recounted: only a
// pixel that enters can take the lead from it, which draws the dabs out into strokes.
#include "effects/kernels/spatial/oil_paint.h"

#include "codegen/effects/window.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::OilPaint;

namespace {

constexpr int kLevelShift = 3, kLevelCount = OilPaint::kLevelCount;
static_assert(256 >> kLevelShift == kLevelCount);
constexpr Regs kLeaders{{r1, r2, r4}};

// The counts are the work area's, and their address is kept in the frame: the loops leave no register for it.
constexpr int kCountsBytes = kLevelCount * sizeof(uint16_t);
constexpr Address kCounts = scratchWord(0);
static_assert((2 * OilPaint::kMaxSize + 1) * (2 * OilPaint::kMaxSize + 1) <= UINT16_MAX);

// Takes lr.
Address countOf(Assembler a, int channel, Reg level) {
    a.ldr(lr, kCounts);
    a.add(lr, lr, lsl(level, 1));
    return at(lr, channel * kCountsBytes);
}

// Turns a channel of kPixel into its level, and counts that up or down. The new count is left in `count`.
void tally(Assembler a, int channel, int op, Reg count) {
    a.mov(kPixel[channel], lsr(kPixel[channel], kLevelShift));
    const Address counter = countOf(a, channel, kPixel[channel]);
    a.ldrh(count, counter);
    a.process(op, count, count, 1);
    a.strh(count, counter);
}

void tallyColumn(State* s, int op, Reg temp) {
    forEachInColumn(s, s->work<OilPaint>().size, [&] {
        for (int c = 0; c < s->channels(); ++c) {
            tally(s->assembler(), c, op, temp);
        }
    });
}

// A tie stays with the leader.
void challenge(Assembler a, int channel, Reg level, Reg count) {
    a.ldrh(lr, countOf(a, channel, kLeaders[channel]));
    a.cmp(lr, count);
    a.when(lt).mov(kLeaders[channel], level);
}

void startRow(State* s) {
    const Assembler a = s->assembler();
    const int radius = s->work<OilPaint>().size;
    a.movConst(lr, uint32_t(uintptr_t(s->work<OilPaint>().channelCounts.data())));
    a.str(lr, kCounts);
    a.mov(r9, 0);
    for (int word = 0; word < s->channels() * kCountsBytes / 4; ++word) {
        a.str(r9, at(lr, 4 * word));
    }
    forEachFirstColumn(s, radius, radius, [&] { tallyColumn(s, MDYN_ADD, r1); });

    for (int c = 0; c < s->channels(); ++c) {
        Label level;
        a.mov(kLeaders[c], 0);
        a.mov(r9, 1);
        a.bind(level);
        a.ldrh(r10, countOf(a, c, r9));
        challenge(a, c, r9, r10);
        a.add(r9, r9, 1);
        a.cmp(r9, kLevelCount);
        a.b(lt, level);
    }
}

int paint(State* s, int channels) {
    constexpr Reg rCount = r5;
    const Assembler a = s->assembler();
    const int radius = s->work<OilPaint>().size;
    a.add(rColumn, rX, radius);
    forEachInColumn(s, radius, [&] {
        for (int c = 0; c < channels; ++c) {
            tally(a, c, MDYN_ADD, rCount);
            challenge(a, c, kPixel[c], rCount);
        }
    });
    for (int c = 0; c < channels; ++c) {
        a.mov(kPixel[c], lsl(kLeaders[c], kLevelShift));
    }
    writeNext(s);
    a.sub(rColumn, rX, radius);
    tallyColumn(s, MDYN_SUB, rCount);
    return 0;
}

}  // namespace

int MDyn_OilPaintRGB(State* s) { return paint(s, 3); }
int MDyn_OilPaintGray(State* s) { return paint(s, 1); }
int MDyn_OilPaint(State* s) { return s->isRgb() ? MDyn_OilPaintRGB(s) : MDyn_OilPaintGray(s); }

constexpr Recipe codegen::kOilPaint{.layouts = kAnyRgb | kGrey, .startRow = startRow, .pixel = MDyn_OilPaint};
