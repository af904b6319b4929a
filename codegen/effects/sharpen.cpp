// Sharpens only the edges whose luma stands out, by a weight for each row.
#include "effects/kernels/spatial/sharpen.h"

#include "codegen/effects/window.h"

using namespace ozve;
using namespace ozve::codegen;
using spatial::Sharpen;

namespace {

constexpr Reg rWeight = lr, rDetail = r9;

// Leaves in kSums the columns x - 1 and x of a 3x3 window, which addColumn completes for the first
// pixel, and in rWeight the row's weight in place of the table's address.
void startRow(State* s) {
    const Assembler a = s->assembler();
    startSums(s, 1, 1, 1);
    s->loadTable(rWeight, s->work<Sharpen>().rowWeights);
    a.ldr(r9, kY);
    a.ldr(rWeight, at(rWeight, lsl(r9, 2)));
}

// apply() gives kPixel the change of luma in rDetail.
template <class Apply>
int sharpen(State* s, Apply apply) {
    const Assembler a = s->assembler();
    Label flat;
    addColumn(s, 1, 1);
    readCentre(s);
    for (int c = 0; c < s->channels(); ++c) {
        // Nine times the centre less the sum of the window: a centre of 110 among eight pixels of
        // 100 gives 990 - 910 = 80.
        a.add(kOther[c], kPixel[c], lsl(kPixel[c], 3));
        a.sub(kOther[c], kOther[c], kSums[c]);
    }
    lumaOf(s, rDetail, kOther, r5);
    // One unsigned compare covers both signs: details from -kMaxFlatDetail up to kMaxFlatDetail
    // land in 0 to 2 * kMaxFlatDetail, and lower ones wrap to large values.
    a.add(r10, rDetail, Sharpen::kMaxFlatDetail);
    a.cmp(r10, 2 * Sharpen::kMaxFlatDetail);
    a.b(ls, flat);
    a.mul(rDetail, rWeight, rDetail);
    a.mov(rDetail, asr(rDetail, 8));
    apply();
    a.bind(flat);
    writeNext(s);
    // Reading the column overwrites kPixel, so this has to follow writeNext.
    removeColumn(s, -1, 1);
    return 0;
}

}  // namespace

int MDyn_SharpenRGB(State* s) {
    return sharpen(s, [s] { brightenWithinLuma(s, rDetail, r10, r11); });
}

int MDyn_SharpenYUV(State* s) {
    return sharpen(s, [s] { brighten(s, rDetail); });
}

int MDyn_Sharpen(State* s) { return s->isRgb() ? MDyn_SharpenRGB(s) : MDyn_SharpenYUV(s); }

constexpr Recipe codegen::kSharpen{.startRow = startRow, .pixel = MDyn_Sharpen};
