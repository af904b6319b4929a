#pragma once

#include <array>
#include <cstdint>

namespace ozve {

// Entry i is numerator / i; entry 0 repeats entry 1.
template <int kCount>
constexpr std::array<int, kCount> reciprocals(int numerator) {
    std::array<int, kCount> table{};
    for (int i = 0; i < kCount; ++i) {
        table[i] = numerator / (i == 0 ? 1 : i);
    }
    return table;
}

namespace detail {

inline constexpr auto kRoundedUpReciprocals = [] {
    std::array<uint32_t, 1026> table{};
    for (uint32_t i = 1; i < table.size(); ++i) {
        table[i] = ((1u << 31) + i - 1) / i;
    }
    return table;
}();

}  // namespace detail

// value / divisor, exactly and without a division, for a value of 0 to 2^20 and a divisor of 1 to 1025.
constexpr int divideSmall(int value, int divisor) {
    return int(uint64_t{uint32_t(value)} * detail::kRoundedUpReciprocals[divisor] >> 31);
}

// The same toward zero, for a value of either sign.
constexpr int divideSmallSigned(int value, int divisor) {
    const int sign = value >> 31;
    return (divideSmall((value ^ sign) - sign, divisor) ^ sign) - sign;
}

}  // namespace ozve
