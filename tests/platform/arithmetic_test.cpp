/*
 * Checks number conversions and division by a prepared divisor at the edges of their ranges, where
 * plain C++ casts would be undefined.
 */
#include "platform/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ozve {
namespace {

TEST(Arithmetic, ConversionsTruncateSaturateAndTakeNanToZero) {
    // 3e9 lies above INT32_MAX but below UINT32_MAX, so toInt saturates while toUnsigned keeps it.
    const struct {
        double value;
        int integer;
        uint32_t natural;
        int byte;
    } cases[] = {{1.9, 1, 1, 1},
                 {-1.9, -1, 0, 0},
                 {3e9, INT32_MAX, 3000000000u, 255},
                 {-3e9, INT32_MIN, 0, 0},
                 {INFINITY, INT32_MAX, UINT32_MAX, 255},
                 {NAN, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(toInt(c.value), c.integer) << c.value;
        EXPECT_EQ(toInt(float(c.value)), c.integer) << c.value;
        EXPECT_EQ(toUnsigned(c.value), c.natural) << c.value;
        EXPECT_EQ(toByte(c.value), c.byte) << c.value;
    }
}

TEST(Arithmetic, DivisorIsExactAroundEveryKindOfMultiple) {
    for (int d : {1, 2, 3, 7, 100, 255, 256, 641, 65535, 65537, 1 << 30, (1 << 30) + 1, INT32_MAX}) {
        const Divisor divisor(d);
        // A rounded reciprocal errs first next to large multiples. For 100 this is 2147483600,
        // tried together with the value just below it. No value is negative, so negating it cannot
        // overflow.
        const int lastMultiple = INT32_MAX / d * d;
        for (int value : {0, 1, d - 1, d, lastMultiple - 1, lastMultiple, INT32_MAX}) {
            EXPECT_EQ(divisor.divide(value), value / d) << value << " / " << d;
            EXPECT_EQ(divisor.divideSigned(-value), -value / d) << -value << " / " << d;
        }
    }
}

}  // namespace
}  // namespace ozve
