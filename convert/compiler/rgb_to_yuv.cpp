// Weighted sums of red, green and blue, from shifts and additions alone.
#include <bit>

#include "convert/compiler/state.h"

using namespace ozve;
using namespace ozve::convert;

namespace {

using Channels = std::array<Reg, 3>;

// A factor 2^shift + sign, which one instruction multiplies by.
struct Factor {
    int shift, sign;

    int value() const { return (1 << shift) + sign; }
};

// The greatest that divides `weight`, which is odd. Its value is 1 if there is none.
Factor factorOf(int weight) {
    for (int shift = 7; shift > 1; --shift) {
        for (const int sign : {1, -1}) {
            if (const Factor factor{shift, sign}; weight % factor.value() == 0) return factor;
        }
    }
    return {1, -1};
}

int oddPartOf(int weight) { return weight >> std::countr_zero(unsigned(weight)); }

bool needsNoSecondRegister(int weight) {
    if (weight <= 0) return false;
    int rest = oddPartOf(weight);
    while (factorOf(rest).value() > 1)
        rest /= factorOf(rest).value();
    return rest == 1;
}

// sum = channel * weight, for a weight that needs no second register.
void beginSum(Assembler a, Reg sum, Reg channel, int weight) {
    Reg product = channel;
    for (int rest = oddPartOf(weight); rest > 1; product = sum) {
        const Factor factor = factorOf(rest);
        a.process(factor.sign > 0 ? MDYN_ADD : MDYN_RSB, sum, product, lsl(product, factor.shift));
        rest /= factor.value();
    }
    const int shift = std::countr_zero(unsigned(weight));
    if (shift != 0 || product != sum) a.mov(sum, lsl(product, shift));
}

// sum += channel * weight, by the fewest signed powers of two.
void addToSum(Assembler a, Reg sum, Reg channel, int weight) {
    for (int shift = 0; weight != 0; ++shift, weight /= 2) {
        if (weight % 2 == 0) continue;
        const int digit = 2 - (weight & 3);
        a.process(digit > 0 ? MDYN_ADD : MDYN_SUB, sum, sum, lsl(channel, shift));
        weight -= digit;
    }
}

// Sums in `temp`, or without one in a channel's own register: every set of weights has one that allows it.
void weigh(Reg dst, const Channels& channels, Reg temp, const ComponentWeights& component, int pos, int op,
           MDynCodeBuf* buffer) {
    const Assembler a(buffer);
    const int weights[] = {component.red, component.green, component.blue};
    const int first = needsNoSecondRegister(weights[0]) ? 0 : needsNoSecondRegister(weights[1]) ? 1 : 2;
    const Reg sum = temp == kNoRegister ? channels[first] : temp;
    beginSum(a, sum, channels[first], weights[first]);
    for (int i = 0; i < 3; ++i) {
        if (i != first) addToSum(a, sum, channels[i], weights[i]);
    }
    a.addConst(sum, sum, component.offset);
    MDynRGB2YUVMergeData(dst, sum, RgbToYuv::kCoarseShift, pos, op, buffer);
}

int luma(ColourSpace space, Reg dst, const Channels& channels, int pos, int op, MDynCodeBuf* buffer) {
    weigh(dst, channels, kNoRegister, RgbToYuv::coarse(space).y, pos, op, buffer);
    return 0;
}

int chroma(ColourSpace space, Reg u, Reg v, const Channels& channels, Reg temp, int pos, int op, MDynCodeBuf* buffer) {
    const RgbToYuv& matrix = RgbToYuv::coarse(space);
    if (u != kNoRegister) weigh(u, channels, v == kNoRegister ? kNoRegister : temp, matrix.u, pos, op, buffer);
    if (v != kNoRegister) weigh(v, channels, kNoRegister, matrix.v, pos, op, buffer);
    return 0;
}

}  // namespace

int MDySmartShift(Reg rd, Reg rn, Reg rm, int amount, int op, MDynCodeBuf* buffer) {
    const Assembler a(buffer);
    if (op == MDYN_MOV) a.mov(rd, shifted(rm, amount));
    if (op == MDYN_ORR) a.orr(rd, rn, shifted(rm, amount));
    return 0;
}

int MDynRGB2YUVMergeData(Reg dst, Reg source, int shift, int pos, int op, MDynCodeBuf* buffer) {
    if (pos <= 0) return MDySmartShift(dst, dst, source, pos - shift, op, buffer);
    Assembler(buffer).mov(source, lsr(source, shift));
    return MDySmartShift(dst, dst, source, pos, op, buffer);
}

#define DEFINE_COLOUR_SPACE(lumaName, chromaName, space)                                              \
    int lumaName(Reg dst, Reg r, Reg g, Reg b, int pos, int op, MDynCodeBuf* buffer,                  \
                 [[maybe_unused]] const MPPBuildCtx* ctx) {                                           \
        return luma(space, dst, {r, g, b}, pos, op, buffer);                                          \
    }                                                                                                 \
    int chromaName(Reg u, Reg v, Reg r, Reg g, Reg b, Reg temp, int pos, int op, MDynCodeBuf* buffer, \
                   [[maybe_unused]] const MPPBuildCtx* ctx) {                                         \
        return chroma(space, u, v, {r, g, b}, temp, pos, op, buffer);                                 \
    }

DEFINE_COLOUR_SPACE(MDyRGBToY_ITUR601_YUV, MDyRGBToUV_ITUR601_YUV, ColourSpace::Bt601Studio)
DEFINE_COLOUR_SPACE(MDyRGBToY_ITUR601_YCbCr, MDyRGBToCbCr_ITUR601_YCbCr, ColourSpace::Bt601Full)
DEFINE_COLOUR_SPACE(MDyRGBToY_ITUR709_YUV, MDyRGBToUV_ITUR709_YUV, ColourSpace::Bt709Studio)
DEFINE_COLOUR_SPACE(MDyRGBToY_ITUR709_YCbCr, MDyRGBToCbCr_ITUR709_YCbCr, ColourSpace::Bt709Full)
DEFINE_COLOUR_SPACE(MDyRGBToY, MDyRGBToUV, ctx->dstDesc.space)

int MDyRGBToU(Reg dst, Reg r, Reg g, Reg b, int pos, int op, MDynCodeBuf* buffer, const MPPBuildCtx* ctx) {
    return MDyRGBToUV(dst, kNoRegister, r, g, b, kNoRegister, pos, op, buffer, ctx);
}

int MDyRGBToV(Reg dst, Reg r, Reg g, Reg b, int pos, int op, MDynCodeBuf* buffer, const MPPBuildCtx* ctx) {
    return MDyRGBToUV(kNoRegister, dst, r, g, b, kNoRegister, pos, op, buffer, ctx);
}
