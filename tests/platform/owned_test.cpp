/*
 * Checks that a buffer refuses impossible sizes and reports an allocation that fails.
 */
#include "platform/owned.h"

#include <gtest/gtest.h>

#include "tests/support/allocations.h"

namespace ozve {
namespace {

TEST(Buffer, RefusesSizesThatAreNegativeOrOverflow) {
    Buffer<int32_t> buffer;
    EXPECT_EQ(buffer.allocate(-1), ZVE_ERR_NO_MEMORY);
    // 2^30 elements of four bytes make 2^32 bytes.
    EXPECT_EQ(buffer.allocate(1 << 15, 1 << 15), ZVE_ERR_NO_MEMORY);
    EXPECT_EQ(buffer.allocate(INT64_MAX, 2), ZVE_ERR_NO_MEMORY);
    EXPECT_TRUE(buffer.empty());
}

TEST(Buffer, ReportsAFailedAllocationAndFreesTheRest) {
    int runs = 0;
    test::failEachAllocation([&](const test::AllocationWatch& watch) {
        Buffer<int> first, second;
        const bool allocated = first.allocate(3) == ZVE_OK && second.allocateZeroed(4, 5) == ZVE_OK;
        EXPECT_NE(allocated, watch.hasFailedOne());
        ++runs;
    });
    // Two runs in which one of the two allocations fails, and one in which neither does.
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace ozve
