/*
 * Follows a block of generated code from allocation through sealing to a run, and forces each step
 * to fail. The wrappers stand in for mlock and mprotect when the program is linked with the
 * linker's wrap option.
 */
#include "platform/code_area.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

#include "platform/processor.h"
#include "tests/support/allocations.h"

namespace {
// Each flag fails one call: the wrapper clears it as it reads it, and later calls reach the system
// again.
bool failNextLock = false;
bool failNextProtect = false;
}  // namespace

extern "C" {
int __real_mlock(const void* address, size_t length);
int __real_mprotect(void* address, size_t length, int protection);

int __wrap_mlock(const void* address, size_t length) {
    return std::exchange(failNextLock, false) ? -1 : __real_mlock(address, length);
}

int __wrap_mprotect(void* address, size_t length, int protection) {
    return std::exchange(failNextProtect, false) ? -1 : __real_mprotect(address, length, protection);
}
}

namespace ozve::test {
namespace {

// The system reports a write that it cannot make, where one of our own would crash.
bool isWritable(void* address) {
    const int zeros = open("/dev/zero", O_RDONLY);
    // A success stores a zero byte at the address, so the test asks this before it writes its
    // instructions.
    const bool written = read(zeros, address, 1) == 1;
    close(zeros);
    return written;
}

TEST(CodeArea, IsWritableUntilSealedAndThenRuns) {
    CodeArea area;
    ASSERT_EQ(area.allocate(8), ZVE_OK);
    ASSERT_TRUE(isWritable(area.words()));
    area.words()[0] = 0xE2800001;  // add r0, r0, #1
    area.words()[1] = 0xE12FFF1E;  // bx lr
    ASSERT_EQ(area.seal(), ZVE_OK);
    EXPECT_FALSE(isWritable(area.words()));
    if constexpr (kCanRunGeneratedCode) {
        EXPECT_EQ(area.entry<int(int)>()(41), 42);
    }
}

TEST(CodeArea, ReportsEachFailureAndKeepsNothing) {
    // Makes the first allocation fail; later ones go through.
    const AllocationWatch watch(0);
    CodeArea area;
    EXPECT_EQ(area.allocate(8), ZVE_ERR_ALLOCATION);
    EXPECT_EQ(area.allocate(0), ZVE_ERR_ALLOCATION);
    EXPECT_EQ(area.allocate(SIZE_MAX - 0xFFFF), ZVE_ERR_ALLOCATION);
    failNextLock = true;
    EXPECT_EQ(area.allocate(8), ZVE_ERR_SYSTEM);
    EXPECT_TRUE(area.empty());

    ASSERT_EQ(area.allocate(8), ZVE_OK);
    failNextProtect = true;
    EXPECT_EQ(area.seal(), ZVE_ERR_SYSTEM);
    EXPECT_EQ(area.entry<void()>(), nullptr);
    // The area is still in scope, so the failed seal itself must have released the block.
    EXPECT_EQ(watch.liveBlocks(), 0u);
}

}  // namespace
}  // namespace ozve::test
