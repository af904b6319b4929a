// Arithmetic that gives the same bits on every processor.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>

namespace ozve {

constexpr int clampTo(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

template <std::signed_integral T>
constexpr int clampByte(T value) {
    return value < 0 ? 0 : value > 255 ? 255 : int(value);
}

constexpr int saturateToInt(int64_t value) { return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// The one way from floating point to an integer: toward zero, saturating, with NaN taken to 0, as ARM does it.
template <std::floating_point T>
constexpr int toInt(T value) {
    if (value > T(-2147483648.0) && value < T(2147483648.0)) [[likely]]
        return int(value);
    return value > 0 ? INT32_MAX : value < 0 ? INT32_MIN : 0;
}

// The same into 0 to 2^32 - 1: anything negative gives 0.
template <std::floating_point T>
constexpr uint32_t toUnsigned(T value) {
    return value >= T(4294967296.0) ? UINT32_MAX : value > 0 ? uint32_t(value) : 0;
}

// clampByte(toInt(value)), in a form that vectorises.
template <std::floating_point T>
constexpr int toByte(T value) {
    const T positive = value > 0 ? value : T(0);
    return int(positive < 255 ? positive : T(255));
}

// 32-bit arithmetic that wraps on purpose.
constexpr int wrapAdd(int a, int b) { return int(uint32_t(a) + uint32_t(b)); }
constexpr int wrapSub(int a, int b) { return int(uint32_t(a) - uint32_t(b)); }
constexpr int wrapMul(int a, int b) { return int(uint32_t(a) * uint32_t(b)); }

// For a value that is not negative.
constexpr int divideRoundingUp(int value, int divisor) { return value / divisor + (value % divisor != 0); }

// Exact division by a number that is fixed for a loop but not when compiling. ARMv7-A has no divide instruction.
class Divisor {
public:
    // `divisor` is at least 1.
    constexpr explicit Divisor(int divisor = 1)
        : shift_(31 + int(std::bit_width(uint32_t(divisor - 1)))),
          multiplier_(uint32_t(((uint64_t{1} << shift_) + uint32_t(divisor - 1)) / uint32_t(divisor))) {}

    // value / divisor, for a value that is not negative.
    constexpr int divide(int value) const { return int((uint64_t(uint32_t(value)) * multiplier_) >> shift_); }

    // value / divisor toward zero, for any value but INT32_MIN.
    constexpr int divideSigned(int value) const { return value < 0 ? -divide(-value) : divide(value); }

private:
    int shift_;
    uint32_t multiplier_;
};

template <class T>
T loadUnaligned(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
void storeUnaligned(void* address, T value) {
    std::memcpy(address, &value, sizeof value);
}

// Moves a pointer to where its buffer need not reach: to pixel (0, 0) of an image of which only a band exists.
template <class T>
T* rebase(T* pointer, int64_t bytes) {
    return reinterpret_cast<T*>(reinterpret_cast<uintptr_t>(pointer) + uintptr_t(bytes));
}

}  // namespace ozve
