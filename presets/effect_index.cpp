// Prints docs/effects.md.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "presets/preset.h"

namespace ozve::presets {
namespace {

constexpr const char* kIntroduction = R"(# The effects

Made by `scripts/document`. A preset is a typical call of an effect, and its name is the one that `scripts/demo` takes;
[`effect_ids.h`](../include/ozve/effect_ids.h) names the IDs. A family's header gives the units and ranges of the
parameters, and tells of any limits on bands and buffers. The formats are those that the preset is tested on; "RGB"
stands for RGB24, BGR24, RGBA32 and BGRA32.
)";

// The numbered argument lets a single family name fill every place. The blank line at the start
// separates the heading from the table before it, and the rows must follow the last line directly.
constexpr const char* kFamilyHeading = R"(
## %1$s

[`<ozve/effects/%1$s.h>`](../include/ozve/effects/%1$s.h)

![The sample scene through each effect of the family](images/%1$s.jpg)

| Preset | ID | Parameters | Formats |
|---|---|---|---|
)";

#define NAMED(format) \
    { MPF_##format, #format }
// The order here is the order in the Formats column. A format that is not listed does not show up
// there.
constexpr std::pair<MPixelFormat, const char*> kFormatNames[] = {
    NAMED(RGB24),  NAMED(BGR24),  NAMED(RGBA32), NAMED(BGRA32), NAMED(RGBX32), NAMED(RGB565),    NAMED(BGR565),
    NAMED(RGB666), NAMED(BGR444), NAMED(NV21),   NAMED(NV12),   NAMED(I420),   NAMED(I420_FULL), NAMED(I422),
    NAMED(I440),   NAMED(I444),   NAMED(YUYV),   NAMED(UYVY),   NAMED(GREY8)};
#undef NAMED

std::string formatsOf(const Preset& preset) {
    const auto takes = [&](MPixelFormat format) { return std::ranges::count(preset.formats, format) != 0; };
    const bool takesAllRgb = std::ranges::all_of(kTrueColourFormats, takes);
    std::string names = takesAllRgb ? "RGB" : "";
    for (const auto& [format, name] : kFormatNames) {
        // Formats that "RGB" already covers are skipped. A preset with all the true-colour formats
        // and NV21 gives "RGB, NV21", and one with only RGB24 and NV21 gives "RGB24, NV21".
        if (!takes(format) || (takesAllRgb && std::ranges::count(kTrueColourFormats, format))) continue;
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}

std::string parametersOf(const Preset& preset) {
    // Only the type of the block is used, so the picture size does not matter as long as the type
    // does not depend on it.
    const std::type_info* type = preset.params.forSize(64, 48).type;
    if (!type) return "none";

    // The mangled name of a C struct is its name behind its length.
    const std::string mangled = type->name();
    // A struct Foo outside any namespace has the mangled name "3Foo", of which "Foo" is left.
    return '`' + mangled.substr(mangled.find_first_not_of("0123456789")) + '`';
}

void printIndex() {
    std::fputs(kIntroduction, stdout);
    std::string family;
    for (const Preset& preset : allPresets()) {
        // A heading is printed whenever the family changes, so the presets of a family must stand
        // together in allPresets, or its heading appears twice.
        if (preset.family != family) std::printf(kFamilyHeading, (family = preset.family).c_str());
        std::printf("| %s | 0x%X | %s | %s |\n", std::string(preset.name).c_str(), preset.id,
                    parametersOf(preset).c_str(), formatsOf(preset).c_str());
    }
}

}  // namespace
}  // namespace ozve::presets

int main(int argc, char** argv) {
    const std::string_view argument = argc > 1 ? argv[1] : "";
    if (argc == 1) {
        ozve::presets::printIndex();
        return 0;
    }
    // Help counts only as the sole argument. It goes to stdout with exit code 0, whereas a usage
    // error goes to stderr with 2 and so stays out of a redirected document.
    const bool help = argc == 2 && (argument == "--help" || argument == "-h");
    if (!help) std::fprintf(stderr, "ozve_effect_index: it takes no arguments, and was given %s\n", argv[1]);
    std::fputs(
        "usage: ozve_effect_index\nPrints the list of the presets that `scripts/document` saves as docs/effects.md.\n",
        help ? stdout : stderr);
    return help ? 0 : 2;
}
