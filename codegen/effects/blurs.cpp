// Blur and Focus, which are both means along the row.
#include "codegen/effects/window.h"
#include "effects/kernels/spatial/blur.h"
#include "effects/kernels/spatial/focus.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Blur;
using spatial::Focus;

namespace {

void startBlur(State* s) {
    const int side = s->work<Blur>().side;
    startSums(s, side / 2, (side - 1) / 2, 0);
}

constexpr int kReach = Focus::kWidestReach;
constexpr Reg rDistance = r5, rReciprocal = lr;

void startFocus(State* s) {
    startDistances(s, s->work<Focus>().centreY);
    startSums(s, kReach, kReach, 0);
}

void loadReciprocal(State* s, int reach) { s->assembler().movConst(rReciprocal, 65536 / (2 * reach + 1)); }

void takeMean(State* s) {
    for (int c = 0; c < s->channels(); ++c) {
        scale(s, kPixel[c], rReciprocal, kSums[c]);
    }
}

void narrowTo(State* s, int reach) {
    removeColumn(s, -(reach + 1), 0);
    removeColumn(s, reach + 1, 0);
    loadReciprocal(s, reach);
}

// The window stays at its widest, and the two inner rings narrow it for the moment.
void takeNarrowerMean(State* s) {
    const Assembler a = s->assembler();
    Label narrowed;
    for (int c = 0; c < s->channels(); ++c) {
        a.str(kSums[c], scratchWord(1 + c));
    }
    narrowTo(s, kReach - 1);
    a.cmpConst(rDistance, r9, s->work<Focus>().innerRadiusSquared);
    a.b(gt, narrowed);
    narrowTo(s, kReach - 2);
    a.bind(narrowed);
    takeMean(s);
    for (int c = 0; c < s->channels(); ++c) {
        a.ldr(kSums[c], scratchWord(1 + c));
    }
}

}  // namespace

int MDyn_Blur(State* s) {
    const int side = s->work<Blur>().side;
    addColumn(s, (side - 1) / 2, 0);
    for (int c = 0; c < s->channels(); ++c) {
        divide(s->assembler(), kPixel[c], kSums[c], r9, side);
    }
    writeNext(s);
    removeColumn(s, -(side / 2), 0);
    return 0;
}

int MDyn_Focus(State* s) {
    const Assembler a = s->assembler();
    const auto& focus = s->work<Focus>();
    Label sharp, widest, done;
    addColumn(s, kReach, 0);
    squaredDistance(s, rDistance, r9, focus.centreX);
    a.cmpConst(rDistance, r9, focus.outerRadiusSquared);
    a.b(gt, widest);
    a.cmpConst(rDistance, r9, focus.sharpRadiusSquared);
    a.b(le, sharp);
    takeNarrowerMean(s);
    a.b(done);

    a.bind(sharp);
    readCentre(s);
    a.b(done);

    a.bind(widest);
    loadReciprocal(s, kReach);
    takeMean(s);

    a.bind(done);
    writeNext(s);
    removeColumn(s, -kReach, 0);
    return 0;
}

// Blur is compiled only in chains, which have no chroma.
constexpr Recipe codegen::kBlur{.layouts = kAnyRgb | kGrey, .startRow = startBlur, .pixel = MDyn_Blur};
constexpr Recipe codegen::kFocus{.startRow = startFocus, .pixel = MDyn_Focus};
