// Compares every preset with checksums.txt. With OZVE_PRINT_CHECKSUMS set, it prints the values for scripts/checksums.
#include "tests/effects/each_preset.h"
#include "tests/support/checksums.h"

namespace ozve::test {
namespace {

using Checksum = EachPreset;

TEST_P(Checksum, IsAsRecorded) {
    Fnv1a hash;
    for (const MPixelFormat format : preset.formats) {
        const Picture source = testPicture(format, 96, 64);
        const Picture result = rendered(fresh(source), source);
        for (const std::span<uint8_t> block : result.blocks()) {
            hash.add(block);
        }
    }
    expectAsRecorded(preset.family, preset.name, hash);
}

INSTANTIATE_TEST_SUITE_P(, Checksum, EachPreset::all(), EachPreset::nameOf);

}  // namespace
}  // namespace ozve::test
