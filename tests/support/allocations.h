// Watches the library's use of the heap, and makes it fail.
#pragma once

#include <cstddef>
#include <functional>

namespace ozve::test {

// Counts the library's allocations, on every thread, for as long as it lives. Only one may live at a time.
class AllocationWatch {
public:
    // The allocation numbered `failing` (from 0) returns null. A negative number fails none.
    explicit AllocationWatch(int failing = -1);
    ~AllocationWatch();

    int count() const;
    bool hasFailedOne() const;
    size_t liveBlocks() const;
    size_t peakBytes() const;
};

// Runs `scenario` with its first allocation failing, then its second, and so on until a run meets no failure.
// No run may leak. The scenario is given the watch, to tell which result it should expect.
void failEachAllocation(const std::function<void(const AllocationWatch&)>& scenario);

}  // namespace ozve::test
