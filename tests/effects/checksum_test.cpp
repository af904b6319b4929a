// Compares every preset with checksums.txt. With OZVE_PRINT_CHECKSUMS set, it prints the values for scripts/checksums.
#include <fstream>
#include <iomanip>
#include <map>

#include "platform/processor.h"
#include "tests/effects/each_preset.h"

namespace ozve::test {
namespace {

// A line is a name, a checksum, and perhaps another for ARM.
const std::map<std::string, std::string, std::less<>>& recorded() {
    static const auto values = [] {
        std::map<std::string, std::string, std::less<>> byName;
        std::ifstream file(CHECKSUM_FILE);
        for (std::string line; std::getline(file, line);) {
            std::string name, everywhere, onArm;
            std::istringstream(line) >> name >> everywhere >> onArm;
            byName[name] = kCanRunGeneratedCode && !onArm.empty() ? onArm : everywhere;
        }
        return byName;
    }();
    return values;
}

using Checksum = EachPreset;

TEST_P(Checksum, IsAsRecorded) {
    uint32_t hash = 2166136261;  // FNV-1a
    for (const MPixelFormat format : preset.formats) {
        const Picture source = testPicture(format, 96, 64);
        const Picture result = rendered(fresh(source), source);
        for (const std::span<uint8_t> block : result.blocks()) {
            for (const uint8_t byte : block) {
                hash = (hash ^ byte) * 16777619;
            }
        }
    }
    std::ostringstream text;
    text << std::hex << std::setw(8) << std::setfill('0') << hash;

    if (std::getenv("OZVE_PRINT_CHECKSUMS")) {
        std::cout << "checksum " << preset.family << ' ' << preset.name << ' ' << text.str() << '\n';
        return;
    }
    const auto found = recorded().find(preset.name);
    ASSERT_NE(found, recorded().end()) << "run scripts/checksums " << preset.family;
    EXPECT_EQ(text.str(), found->second);
}

INSTANTIATE_TEST_SUITE_P(, Checksum, EachPreset::all(), EachPreset::nameOf);

}  // namespace
}  // namespace ozve::test
