/*
 * Wraps the C heap functions so that tests can count allocations, measure them and make a chosen
 * one fail. The linker's --wrap option sends calls to the __wrap_ functions, which go straight to
 * __real_ while no AllocationWatch lives and otherwise keep one shared ledger under a mutex. Each
 * watch starts by resetting that ledger.
 */
#include "tests/support/allocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {

struct Ledger {
    int failing = -1;
    int count = 0;
    size_t bytes = 0;
    size_t peakBytes = 0;
    std::unordered_map<void*, size_t> blocks;
};

std::atomic<bool> watching;
std::mutex mutex;
Ledger ledger;

void forget(void* block) {
    // A block from before the watch, or null, is not in the map: extract then gives an empty node
    // and the byte count stays.
    if (const auto entry = ledger.blocks.extract(block)) ledger.bytes -= entry.mapped();
}

template <class Allocate>
void* record(size_t size, void* replaced, Allocate allocate) {
    if (!watching) return allocate();
    const std::lock_guard lock(mutex);
    if (ledger.count++ == ledger.failing) return nullptr;
    void* block = allocate();
    // A failed realloc leaves the old block allocated, so its entry must stay; with size 0, null
    // can mean that it was freed.
    if (block || size == 0) forget(replaced);
    if (!block) return nullptr;
    ledger.blocks[block] = size;
    ledger.bytes += size;
    ledger.peakBytes = std::max(ledger.peakBytes, ledger.bytes);
    return block;
}

}  // namespace

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size) {
    return record(size, nullptr, [&] { return __real_malloc(size); });
}

void* __wrap_calloc(size_t count, size_t size) {
    return record(count * size, nullptr, [&] { return __real_calloc(count, size); });
}

void* __wrap_realloc(void* block, size_t size) {
    return record(size, block, [&] { return __real_realloc(block, size); });
}

void __wrap_free(void* block) {
    if (watching) {
        const std::lock_guard lock(mutex);
        // Comes before the real free: once freed, the address can go to another thread, whose new
        // entry this would erase.
        forget(block);
    }
    __real_free(block);
}
}

namespace ozve::test {

AllocationWatch::AllocationWatch(int failing) {
    ledger = {.failing = failing};
    watching = true;
}

AllocationWatch::~AllocationWatch() { watching = false; }

int AllocationWatch::count() const { return ledger.count; }
bool AllocationWatch::hasFailedOne() const { return ledger.failing >= 0 && ledger.count > ledger.failing; }
size_t AllocationWatch::liveBlocks() const { return ledger.blocks.size(); }
size_t AllocationWatch::peakBytes() const { return ledger.peakBytes; }

void failEachAllocation(const std::function<void(const AllocationWatch&)>& scenario) {
    // A scenario of three allocations runs four times: runs 0 to 2 each fail one, and run 3 counts
    // 3, which is not above 3, and ends the loop.
    for (int failing = 0;; ++failing) {
        SCOPED_TRACE(testing::Message() << "with allocation " << failing << " failing");
        const AllocationWatch watch(failing);
        scenario(watch);
        EXPECT_EQ(watch.liveBlocks(), 0u) << "memory leaked";
        if (!watch.hasFailedOne() || testing::Test::HasFailure()) return;
    }
}

}  // namespace ozve::test
