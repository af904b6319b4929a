// A small host: it knows the library only through <ozve/...>.
#include <cstdio>
#include <stdexcept>

#include "examples/auto_correct.h"
#include "examples/contact_sheet.h"
#include "examples/engine_mode.h"

namespace ozve::demo {
namespace {

using presets::Preset;
using Arguments = std::span<const std::string>;

constexpr const char* kUsage = R"(usage:
  scripts/demo                                            a contact sheet of every effect: build/demo.png
  scripts/demo IN.png OUT.png EFFECT                      apply an effect, with typical parameters
  scripts/demo --sheet IN.png OUT.png [EFFECT|FAMILY]...  a labelled contact sheet of some effects, or of all
  scripts/demo --mode IN.png OUT.png MODE [TEXTURES]      run a mode of the image engine, 0 to 19
  scripts/demo --auto IN.png OUT.png                      measure a picture, and correct its white balance and levels
  scripts/demo --list                                     list the effects
"scene" in place of IN.png is the sample scene. `scripts/paint --engine TEXTURES` makes the folder that some modes need.
)";

std::runtime_error noSuchEffect(const std::string& name) {
    return std::runtime_error("no effect is called \"" + name + "\"; --list shows the names");
}

void list() {
    for (const Preset& preset : presets::allPresets()) {
        std::printf("0x%-6X %-14s %s\n", preset.id, std::string(preset.family).c_str(),
                    std::string(preset.name).c_str());
    }
}

std::vector<const Preset*> select(Arguments names) {
    std::vector<const Preset*> selected;
    for (const std::string& name : names) {
        const size_t before = selected.size();
        for (const Preset& preset : presets::allPresets()) {
            if (preset.name == name || preset.family == name) selected.push_back(&preset);
        }
        if (selected.size() == before) throw noSuchEffect(name);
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

int run(Arguments arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "--list" && arguments.size() == 1) {
        list();
    } else if (command == "--sheet" && arguments.size() >= 3) {
        write(contactSheet(load(arguments[1]), select(arguments.subspan(3))), arguments[2]);
    } else if (command == "--auto" && arguments.size() == 3) {
        write(autoCorrect(load(arguments[1])), arguments[2]);
    } else if (command == "--mode" && (arguments.size() == 4 || arguments.size() == 5)) {
        write(applyMode(load(arguments[1]), arguments[3], arguments.size() == 5 ? arguments[4] : "."), arguments[2]);
    } else if (!command.starts_with("--") && arguments.size() == 3) {
        const Preset* preset = presets::findPreset(arguments[2]);
        if (!preset) throw noSuchEffect(arguments[2]);
        write(applyEffect(*preset, load(arguments[0])), arguments[1]);
    } else {
        std::fputs(kUsage, command == "--help" ? stdout : stderr);
        return command == "--help" ? 0 : 2;
    }
    return 0;
}

}  // namespace
}  // namespace ozve::demo

int main(int argc, char** argv) {
    try {
        return ozve::demo::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scripts/demo: %s\n", error.what());
        return 1;
    }
}
