// The one file of recorded output, tests/effects/checksums.txt.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ozve::test {

// FNV-1a of bytes that may come in several pieces.
class Fnv1a {
public:
    void add(std::span<const uint8_t> bytes) {
        for (const uint8_t byte : bytes) {
            hash_ = (hash_ ^ byte) * 16777619;
        }
    }
    uint32_t value() const { return hash_; }

private:
    uint32_t hash_ = 2166136261;
};

// Fails the test unless the file gives `name` this checksum: a line's second value on ARM, where it has one, and its
// first elsewhere. With OZVE_PRINT_CHECKSUMS set, it prints "checksum FAMILY NAME VALUE" for scripts/checksums instead.
void expectAsRecorded(std::string_view family, std::string_view name, const Fnv1a& checksum);

}  // namespace ozve::test
