// Owners of heap memory. Everything the library allocates is held by one, so an early return cannot leak.
#pragma once

#include <ozve/platform/memory.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "platform/result.h"

namespace ozve {

struct HeapDelete {
    template <class T>
    void operator()(T* object) const {
        object->~T();
        MMemFree(nullptr, object);
    }
};

// One object on the process heap.
template <class T>
using Owned = std::unique_ptr<T, HeapDelete>;

// A value-initialised T, or null when there is no memory.
template <class T>
[[nodiscard]] Owned<T> makeOwned() {
    static_assert(alignof(T) <= 8, "the heap of a 32-bit process promises no more");
    void* memory = MMemAlloc(nullptr, sizeof(T));
    return Owned<T>(memory ? new (memory) T() : nullptr);
}

// No block is larger, on any target: offsets into a block fit an int, and both targets refuse the same sizes.
inline constexpr int64_t kMaxBlockBytes = INT32_MAX;

// An array of plain values on the process heap.
template <class T>
class Buffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    // Replaces the contents with `count` times `rows` values that are not yet set. A size that is negative or
    // overflows counts as no memory.
    ZVEResult allocate(int64_t count, int64_t rows = 1) {
        reset();
        int64_t total = 0;
        if (count < 0 || rows < 0 || __builtin_mul_overflow(count, rows, &total)) return ZVE_ERR_NO_MEMORY;
        if (total > kMaxBlockBytes / int64_t{sizeof(T)}) return ZVE_ERR_NO_MEMORY;
        if (total == 0) return ZVE_OK;
        values_.reset(static_cast<T*>(MMemAlloc(nullptr, size_t(total) * sizeof(T))));
        if (!values_) return ZVE_ERR_NO_MEMORY;
        size_ = size_t(total);
        return ZVE_OK;
    }

    ZVEResult allocateZeroed(int64_t count, int64_t rows = 1) {
        ZVE_TRY(allocate(count, rows));
        if (values_) std::memset(static_cast<void*>(data()), 0, size_ * sizeof(T));
        return ZVE_OK;
    }

    void reset() { values_.reset(); }

    // Hands the block to a caller who will MMemFree it.
    [[nodiscard]] T* release() { return values_.release(); }

    size_t size() const { return values_ ? size_ : 0; }
    bool empty() const { return !values_; }

    T* data() { return values_.get(); }
    const T* data() const { return values_.get(); }
    T* begin() { return data(); }
    const T* begin() const { return data(); }
    T* end() { return data() + size(); }
    const T* end() const { return data() + size(); }
    T& operator[](size_t index) { return data()[index]; }
    const T& operator[](size_t index) const { return data()[index]; }

private:
    Owned<T> values_;
    size_t size_ = 0;
};

}  // namespace ozve
