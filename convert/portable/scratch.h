// The working memory of the portable loops: their rows of samples, taps and terms.
//
// A handle may run on several threads at once, and a thread's stack may be small, so the rows live in a block that
// each call is given: from the heap, sized to the call's widest span, or a small one on the stack of a fixed routine,
// whose spans are then narrower. Rows are taken in turn and given back in the reverse order, by marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ozve::convert {

class Scratch {
public:
    // What a span of the deepest loop takes for each of its pixels, and for all its rows together, at most. A tap is
    // a pixel and an offset; the deepest loop, bilinear YUV to RGB, has four taps and 31 bytes more for each pixel.
    static constexpr size_t kBytesPerPixel = 4 * (sizeof(uint16_t) + sizeof(ptrdiff_t)) + 40;
    static constexpr size_t kBytesPerSpan = 1024;

    static constexpr size_t bytesFor(int longestSpan) { return kBytesPerSpan + size_t(longestSpan) * kBytesPerPixel; }

    Scratch(void* memory, size_t bytes)
        : next_(reinterpret_cast<uintptr_t>(memory)), end_(reinterpret_cast<uintptr_t>(memory) + bytes) {}

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // The widest span whose rows fit in what is left.
    int longestSpan() const {
        const size_t left = end_ - next_;
        return left > kBytesPerSpan ? int((left - kBytesPerSpan) / kBytesPerPixel) : 0;
    }

    // A row of `count` values that are not yet set, aligned for vectors.
    template <class T>
    T* take(int count) {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= kAlignment);
        const uintptr_t at = (next_ + kAlignment - 1) & ~uintptr_t{kAlignment - 1};
        // The sizes above bound every loop: running past them is a fault in this library, never in its input.
        if (at > end_ || size_t(count) * sizeof(T) > end_ - at) __builtin_trap();
        next_ = at + size_t(count) * sizeof(T);
        return reinterpret_cast<T*>(at);
    }

    // Gives back, when it ends, all that was taken while it lived.
    class Mark {
    public:
        explicit Mark(Scratch& scratch) : scratch_(scratch), next_(scratch.next_) {}
        ~Mark() { scratch_.next_ = next_; }
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;

    private:
        Scratch& scratch_;
        uintptr_t next_;
    };

private:
    static constexpr size_t kAlignment = 16;

    uintptr_t next_, end_;
};

}  // namespace ozve::convert
