// What the fixed routines share.
#pragma once

#include <ozve/converters.h>

#include "platform/arithmetic.h"

namespace ozve::convert {

// The arguments of an MPPRoutine.
struct RoutineCall {
    const MRect& rect;
    const int32_t* dstPitch;
    const int32_t* srcPitch;
    uint8_t* const* dstPtr;
    uint8_t* const* srcBase;
    const MPPConverter& conv;

    const uint8_t* sourceRow(int component, int row) const {
        return rebase(srcBase[component], int64_t{row} * srcPitch[component]);
    }

    // `row` counts from the first that is written.
    uint8_t* destinationRow(int component, int row) const {
        return rebase(dstPtr[component], int64_t{row} * dstPitch[component]);
    }
};

constexpr uint16_t rgb565(int red, int green, int blue) {
    return uint16_t(red >> 3 << 11 | green >> 2 << 5 | blue >> 3);
}

}  // namespace ozve::convert

// Defines an exported MPPRoutine as a statement about `call`.
#define OZVE_ROUTINE(name, ...)                                                                               \
    void name(const MRect* rect, const int32_t dstPitch[], const int32_t srcPitch[], uint8_t* const dstPtr[], \
              uint8_t* const srcBase[], const MPPConverter* converter) {                                      \
        const ozve::convert::RoutineCall call = {*rect, dstPitch, srcPitch, dstPtr, srcBase, *converter};     \
        __VA_ARGS__;                                                                                          \
    }
