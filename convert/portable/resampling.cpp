/*
 * Blends two rows of bytes into a third, with a weight for each byte (along a line) or one for the
 * whole row (between lines); both overloads run the same loop.
 */
#include "convert/portable/resampling.h"

namespace ozve::convert {
namespace {

template <class WeightOf>
void blend(void* outBytes, const void* nearBytes, const void* farBytes, int count, WeightOf weightOf) {
    uint8_t* __restrict out = static_cast<uint8_t*>(outBytes);
    const uint8_t* near = static_cast<const uint8_t*>(nearBytes);
    const uint8_t* far = static_cast<const uint8_t*>(farBytes);
    for (int i = 0; i < count; ++i) {
        // Between's weights run from -32768 to 0: near 10, far 20 and weight -16384 give 163840 >>
        // 16 = 2, so 12.
        const int16_t difference = int16_t(near[i] - far[i]);
        out[i] = uint8_t(near[i] + int16_t((difference * weightOf(i)) >> 16));
    }
}

}  // namespace

void blendBytes(void* out, const void* near, const void* far, const int16_t* weights, int count) {
    blend(out, near, far, count, [weights](int i) { return weights[i]; });
}

void blendBytes(void* out, const void* near, const void* far, int16_t weight, int count) {
    blend(out, near, far, count, [weight](int) { return weight; });
}

}  // namespace ozve::convert
