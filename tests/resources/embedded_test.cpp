// Holds the files in resources/textures, their public declarations and what the shared library exports to each other.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ozve/codecs/png.h>
#include <ozve/image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resources/embedded/basic.h"

namespace ozve {
namespace {

namespace fs = std::filesystem;

const fs::path kTextures = fs::path(OZVE_SOURCE_DIR) / "resources/textures";
const fs::path kHeaders = fs::path(OZVE_SOURCE_DIR) / "include/ozve/resources";

// A file that cannot be opened gives an empty string, like an empty one.
std::string contentsOf(const fs::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<fs::path> textureFiles() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kTextures)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// "family/Name" for each declared object, with the last comment above it up to the first colon: "600 x 600 grey".
std::map<std::string, std::string> declarations() {
    const std::string prefix = "ZVE_API extern const uint8_t ";
    std::map<std::string, std::string> declared;
    for (const fs::directory_entry& header : fs::directory_iterator(kHeaders)) {
        const std::string text = contentsOf(header.path());
        for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
            // Stepping past the prefix keeps the next search from finding the same declaration
            // again.
            at += prefix.size();
            // The search runs back from the name to the nearest line that opens a comment, so
            // declarations in a row share the comment above them. The text then starts behind the
            // slash, stars and blanks.
            const size_t comment = text.find_first_not_of("/* \n", text.rfind("\n/*", at));
            const std::string name = text.substr(at, text.find('[', at) - at);
            declared[header.path().stem() / name] = text.substr(comment, text.find(':', comment) - comment);
        }
    }
    return declared;
}

// What a declaration should say of a PNG, from decoding it.
std::string describePng(const std::string& file) {
    // Behind the 8 bytes of the signature come the length and type of the IHDR chunk, 4 each, then
    // width and height, 4 each, and the bit depth: 8 + 8 + 8 + 1 = 25.
    constexpr size_t kColourTypeOffset = 25;
    constexpr char kPaletteType = 3;
    MBitmap* bitmap = nullptr;
    if (ZVE_DecodePNG(file.data(), int32_t(file.size()), &bitmap) != ZVE_OK) return "a file that does not decode";
    // MPF_GREY8 alone does not tell a palette picture from a grey one, so the file's own colour
    // type decides.
    const std::map<MPixelFormat, std::string> types{
        {MPF_GREY8, file[kColourTypeOffset] == kPaletteType ? "palette" : "grey"},
        {MPF_RGB24, "RGB"},
        {MPF_RGBA32, "RGBA"},
    };
    // The copy keeps size and format readable after the bitmap is freed; its pixels must not be
    // used.
    const MBitmap decoded = *bitmap;
    UTIL_MBitmapFree(bitmap);
    return std::to_string(decoded.width) + " x " + std::to_string(decoded.height) + " " + types.at(decoded.format);
}

TEST(Embedded, FilesAreWhatTheHeadersDeclare) {
    std::map<std::string, std::string> declared = declarations();
    for (const fs::path& path : textureFiles()) {
        const std::string key = path.parent_path().filename() / path.stem();
        const std::string file = contentsOf(path);
        // A file without a declaration gets an empty entry here and so fails the comparison.
        EXPECT_EQ(declared[key],
                  path.extension() == ".png" ? describePng(file) : std::to_string(file.size()) + " bytes")
            << key;
        // What is left after the loop was declared but matched no file.
        declared.erase(key);
    }
    for (const auto& [key, description] : declared) {
        ADD_FAILURE() << key << " is declared but has no file";
    }
}

TEST(Embedded, TheLibraryExportsEachFileAsItIsNow) {
    void* library = dlopen(OZVE_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const fs::path& path : textureFiles()) {
        const std::string name = path.stem();
        const std::string file = contentsOf(path);
        const void* exported = dlsym(library, name.c_str());
        // A missing symbol is null and must not reach memcmp.
        EXPECT_TRUE(exported && std::memcmp(exported, file.data(), file.size()) == 0) << name;
        // A name with _end must not be visible outside the library.
        EXPECT_EQ(dlsym(library, (name + "_end").c_str()), nullptr) << name;
    }
    dlclose(library);
}

TEST(Embedded, AConstantSpansItsWholeFile) {
    // As a constexpr, the constant must be usable without any work at run time.
    constexpr Embedded kMask = embedded::LomoDarkCornerData;
    const std::span<const uint8_t> bytes = kMask.bytes();
    // Compared inside EXPECT_TRUE, so a failure does not print the whole binary.
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == contentsOf(kTextures / "basic/LomoDarkCornerData.png"));
}

TEST(Embedded, ThePngsFitTheirBudget) {
    uintmax_t total = 0;
    for (const fs::path& path : textureFiles()) {
        // Only the PNGs count towards the limit, by their size on disk.
        if (path.extension() == ".png") total += fs::file_size(path);
    }
    EXPECT_LT(total, 12'000'000u) << "docs/textures.md says how to make a texture smaller";
}

}  // namespace
}  // namespace ozve
