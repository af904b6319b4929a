/*
 * Formats a checksum as text and either prints it or compares it with the value recorded under its
 * name. The file is read once, on the first comparison, into a map that later comparisons share.
 */
#include "tests/support/checksums.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "platform/processor.h"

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
            // A line without a third word leaves onArm empty, and the second word then serves
            // everywhere.
            byName[name] = kCanRunGeneratedCode && !onArm.empty() ? onArm : everywhere;
        }
        return byName;
    }();
    return values;
}

}  // namespace

void expectAsRecorded(std::string_view family, std::string_view name, const Fnv1a& checksum) {
    std::ostringstream text;
    // Padded to eight digits because the comparison is of text: 0x1a2b becomes 00001a2b.
    text << std::hex << std::setw(8) << std::setfill('0') << checksum.value();

    if (std::getenv("OZVE_PRINT_CHECKSUMS")) {
        std::cout << "checksum " << family << ' ' << name << ' ' << text.str() << '\n';
        return;
    }
    const auto found = recorded().find(name);
    // Must stop here when the name is absent, as found is dereferenced next.
    ASSERT_NE(found, recorded().end()) << "run scripts/checksums " << family;
    EXPECT_EQ(text.str(), found->second);
}

}  // namespace ozve::test
