// A small PNG encoder for the tools and the tests. Failures are thrown as std::exception.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace ozve::painter {

// The values are those of the PNG header. A palette image gets the identity grey ramp: index i is (i, i, i).
enum class ColourType : uint8_t { grey = 0, rgb = 2, palette = 3, rgba = 6 };

constexpr int bytesPerPixel(ColourType type) { return type == ColourType::rgba ? 4 : type == ColourType::rgb ? 3 : 1; }

// Tight rows from the top down, in R, G, B, A order.
struct PngImage {
    int width;
    int height;
    ColourType type;
    std::span<const uint8_t> pixels;
};

enum class PngEffort {
    quick,    // one good guess
    smallest  // tries every way to filter and to deflate, which takes some tens of times as long
};

std::vector<uint8_t> encodePng(const PngImage& image, PngEffort effort = PngEffort::quick);

// Replaces a regular file whole, or leaves it as it was; a symbolic link is followed to the file that it names.
// Anything else, such as a device or a pipe, is written to as it is, and never replaced.
void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

inline void writePng(const std::filesystem::path& path, const PngImage& image) { writeFile(path, encodePng(image)); }

}  // namespace ozve::painter
