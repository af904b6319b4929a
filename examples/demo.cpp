// A small host: it knows the library only through <ozve/...>.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "examples/auto_correct.h"
#include "examples/contact_sheet.h"
#include "examples/engine_mode.h"
#include "usage.h"

namespace ozve::demo {
namespace {

using presets::Preset;
using Arguments = std::span<const std::string>;

std::runtime_error noSuchEffect(const std::string& name) {
    return std::runtime_error("no effect is called \"" + name + "\"; --list shows the names");
}

void list() {
    for (const Preset& preset : presets::allPresets()) {
        // printf needs terminated strings, which a string_view does not promise, hence the copies.
        std::printf("0x%-6X %-14s %s\n", preset.id, std::string(preset.family).c_str(),
                    std::string(preset.name).c_str());
    }
}

bool sameInAnyCase(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// As --list writes it, then in any case. On a sheet a family counts as well, and "softlight" is a family there, where
// "SoftLight" and "SOFTLIGHT" are an effect.
std::vector<const Preset*> named(const std::string& name, bool takesFamilies) {
    const auto asWritten = [](std::string_view a, std::string_view b) { return a == b; };
    using Same = bool (*)(std::string_view, std::string_view);
    using Part = std::string_view Preset::*;
    const std::pair<Part, Same> onSheets[] = {{&Preset::name, asWritten},
                                              {&Preset::family, asWritten},
                                              {&Preset::name, sameInAnyCase},
                                              {&Preset::family, sameInAnyCase}};
    const std::pair<Part, Same> alone[] = {
        {&Preset::name, asWritten}, {&Preset::name, sameInAnyCase}, {&Preset::family, sameInAnyCase}};
    // The rules are tried from strict to loose, and the first that matches anything decides alone;
    // later ones add nothing. So a name as written wins over the same letters in another case.
    for (const auto& [part, same] : takesFamilies ? std::span<const std::pair<Part, Same>>(onSheets) : alone) {
        std::vector<const Preset*> found;
        for (const Preset& preset : presets::allPresets()) {
            if (same(preset.*part, name)) found.push_back(&preset);
        }
        if (found.empty()) continue;
        // Without families this is the last rule, reached only when no effect has the name. The
        // result is therefore never empty, and the caller may take its front.
        if (part == &Preset::family && !takesFamilies)
            throw std::runtime_error(name + " is a family: name one of its effects, or make a --sheet of it");
        return found;
    }
    throw noSuchEffect(name);
}

// Keeps the order of the names, and a name given twice is selected twice. One unknown name throws
// and ends the whole selection. With no names at all, every preset is taken.
std::vector<const Preset*> select(Arguments names) {
    std::vector<const Preset*> selected;
    for (const std::string& name : names) {
        std::ranges::copy(named(name, true), std::back_inserter(selected));
    }
    if (!names.empty()) return selected;
    for (const Preset& preset : presets::allPresets()) {
        selected.push_back(&preset);
    }
    return selected;
}

void write(const Photo& photo, const std::string& path) {
    save(photo, path);
    std::printf("wrote %s\n", path.c_str());
}

// Returns 0 when done and 2 for a wrong command line, with the usage on stderr. Failures in the
// work itself are thrown, and main turns them into 1.
int run(Arguments arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
    } else if (command == "--list" && arguments.size() == 1) {
        list();
    } else if (command == "--sheet" && arguments.size() >= 3) {
        // The arguments are the option, the photo, the output and then the names. With exactly
        // three, subspan(3) is empty and select takes every preset.
        write(contactSheet(load(arguments[1]), select(arguments.subspan(3))), arguments[2]);
    } else if (command == "--auto" && arguments.size() == 3) {
        write(autoCorrect(load(arguments[1])), arguments[2]);
    } else if (command == "--mode" && (arguments.size() == 4 || arguments.size() == 5)) {
        write(applyMode(load(arguments[1]), arguments[3], arguments.size() == 5 ? arguments[4] : ""), arguments[2]);
    } else if (!command.starts_with("-") && arguments.size() == 3) {
        // Without an option the order is photo, output, effect, so command is the photo's path
        // here.
        write(applyEffect(*named(arguments[2], false).front(), load(arguments[0])), arguments[1]);
    } else {
        // Tells a mistyped option from a known one with the wrong count: "--foo" is unknown, while
        // "--auto" with one path gets "wrong number of arguments for --auto". command is a
        // std::string, so the literals are compared by content, not by address.
        const bool known = std::ranges::count(std::array{"--list", "--sheet", "--auto", "--mode"}, command) != 0;
        if (command.starts_with("-") && !known) {
            std::fprintf(stderr, "scripts/demo: unknown option: %s\n", command.c_str());
        } else {
            std::fprintf(stderr, "scripts/demo: wrong number of arguments%s%s\n", known ? " for " : "",
                         known ? command.c_str() : "");
        }
        std::fputs(kUsage, stderr);
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace ozve::demo

int main(int argc, char** argv) {
    try {
        // run only views the arguments; the temporary vector lives until run has returned.
        return ozve::demo::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scripts/demo: %s\n", error.what());
        return 1;
    }
}
