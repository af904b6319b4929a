#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace ozve::test {

// Which end of a buffer touches its guard page.
enum class Guard { After, Before };

// Zeroed bytes between two pages that trap, so that an overrun is caught where no sanitizer looks: on ARM, and in
// generated code. Under AddressSanitizer the slack at the other end traps as well.
class GuardedMemory {
public:
    GuardedMemory() = default;
    explicit GuardedMemory(size_t size, Guard guard = Guard::After);

    uint8_t* data() const { return bytes_.data(); }
    size_t size() const { return bytes_.size(); }
    std::span<uint8_t> bytes() const { return bytes_; }

private:
    struct Unmap {
        size_t length;
        void operator()(uint8_t* mapping) const;
    };
    std::unique_ptr<uint8_t, Unmap> mapping_{nullptr, Unmap{0}};
    std::span<uint8_t> bytes_;
};

}  // namespace ozve::test
