// Eight pixels at a time, in the vector types of GCC and clang: for the few stages that most of the looks' time goes
// to. They take turns between loops of lookups and loops of this arithmetic.
#pragma once

#include <array>

#include "filters/toolkit/pixel_run.h"

namespace ozve {

inline constexpr int kLanes = 8;

// A comparison gives -1 in each lane where it holds, and `?:` chooses lane by lane.
using Lanes [[gnu::vector_size(2 * kLanes)]] = int16_t;
using UnsignedLanes [[gnu::vector_size(2 * kLanes)]] = uint16_t;

inline Lanes splat(int value) { return Lanes{} + int16_t(value); }
inline Lanes lesser(Lanes a, Lanes b) { return a < b ? a : b; }
inline Lanes greater(Lanes a, Lanes b) { return a > b ? a : b; }
inline Lanes clampLanes(Lanes value) { return lesser(greater(value, splat(0)), splat(255)); }

// For values that need all 16 bits.
inline Lanes wrappingProduct(Lanes a, Lanes b) { return Lanes(UnsignedLanes(a) * UnsignedLanes(b)); }
inline Lanes wrappingSum(Lanes a, Lanes b) { return Lanes(UnsignedLanes(a) + UnsignedLanes(b)); }
inline Lanes unsignedShift(Lanes value, int bits) { return Lanes(UnsignedLanes(value) >> bits); }

// The upper half of the product of two Samples, which are int16_t or uint16_t.
template <class Sample = uint16_t>
inline Lanes multiplyHigh(Lanes a, Lanes b) {
    using Wide = std::conditional_t<std::is_signed_v<Sample>, int32_t, uint32_t>;
    Lanes high{};
#pragma GCC unroll 1
    for (int i = 0; i < kLanes; ++i) {
        high[i] = int16_t(Wide{Sample(a[i])} * Wide{Sample(b[i])} >> 16);
    }
    return high;
}

// value * scale >> bits, where the product's magnitude fits 16 bits with room to round.
inline Lanes scaleLanes(Lanes value, Lanes scale, int bits) {
    const Lanes product = wrappingProduct(greater(value, -value), scale);
    return value < 0 ? -unsignedShift(wrappingSum(product, splat((1 << bits) - 1)), bits)
                     : unsignedShift(product, bits);
}

// over255 and over100 for sums that fit 16 bits unsigned: value * k >> n is the upper half of the product, shifted by
// n - 16.
inline Lanes over255(Lanes value) { return unsignedShift(multiplyHigh(value, splat(0x8081)), 7); }
inline Lanes over100(Lanes value) { return unsignedShift(multiplyHigh(value, splat(5243)), 3); }

struct LanePixels {
    Lanes r, g, b;

    Lanes high() const { return greater(greater(r, g), b); }
    Lanes low() const { return lesser(lesser(r, g), b); }
};

// The pixels of a sector of the hue circle (0 is red to yellow) that have these three levels.
inline LanePixels inSector(Lanes sector, Lanes high, Lanes mid, Lanes low) {
    const auto is = [&](int first, int second) { return (sector == splat(first)) | (sector == splat(second)); };
    return {is(0, 5)   ? high
            : is(1, 4) ? mid
                       : low,
            is(1, 2)   ? high
            : is(0, 3) ? mid
                       : low,
            is(3, 4)   ? high
            : is(2, 5) ? mid
                       : low};
}

// A value for each pixel of a run.
struct LaneRow {
    int16_t values[PixelRun::kCapacity];

    Lanes at(int index) const { return loadUnaligned<Lanes>(values + index); }
    void set(int index, Lanes lanes) { storeUnaligned(values + index, lanes); }

    // Sets each value to the entry of a table at an index. `count` is a whole number of vectors.
    template <class Table>
    void lookUp(int count, const Table& table, const int16_t* indices) {
        for (int i = 0; i < count; i += kLanes) {
            const auto entry = [&](int lane) { return int16_t(table[uint16_t(indices[i + lane])]); };
            set(i, Lanes{entry(0), entry(1), entry(2), entry(3), entry(4), entry(5), entry(6), entry(7)});
        }
    }

    // The same, with each value as its own index.
    template <class Table>
    void lookUp(int count, const Table& table) {
        lookUp(count, table, values);
    }
};

// A run, filled up with black to a whole number of vectors.
class LaneRun {
public:
    explicit LaneRun(PixelRun& run) : run_(run), count_((run.count + kLanes - 1) / kLanes * kLanes) {
        for (int i = run.count; i < count_; ++i) {
            run.set(i, {});
        }
    }

    int count() const { return count_; }

    Lanes channel(int channel, int index) const { return loadUnaligned<Lanes>(run_.channel[channel] + index); }
    LanePixels at(int index) const { return {channel(0, index), channel(1, index), channel(2, index)}; }

    void set(int index, const LanePixels& pixels) const {
        storeUnaligned(run_.channel[0] + index, pixels.r);
        storeUnaligned(run_.channel[1] + index, pixels.g);
        storeUnaligned(run_.channel[2] + index, pixels.b);
    }

    // Calls visit(index) for the first pixel of each vector.
    template <class Visit>
    [[gnu::always_inline]] void forEach(Visit&& visit) const {
        for (int index = 0, end = count_; index < end; index += kLanes) {
            visit(index);
        }
    }

private:
    PixelRun& run_;
    int count_;
};

// One pixel through a stage that works on runs. For building tables: a run is many times quicker by the pixel.
template <class Stage>
Rgb asRunOfOne(Rgb pixel, Stage&& stage) {
    PixelRun run(0, 0, 1);
    run.set(0, pixel);
    stage(run);
    return run.at(0);
}

}  // namespace ozve
