#include "resources/painter/png_writer.h"

#include <gtest/gtest.h>
#include <ozve/codecs/png.h>

#include "image/bitmap.h"
#include "resources/painter/scene.h"

namespace ozve::painter {
namespace {

std::vector<uint8_t> decodedRows(const std::vector<uint8_t>& file, int rowBytes) {
    MBitmap* bitmap = nullptr;
    if (ZVE_DecodePNG(file.data(), int32_t(file.size()), &bitmap) != ZVE_OK) return {};
    std::vector<uint8_t> pixels;
    for (int y = 0; y < bitmap->height; ++y) {
        pixels.insert(pixels.end(), rowOf(*bitmap, y), rowOf(*bitmap, y) + rowBytes);
    }
    UTIL_MBitmapFree(bitmap);
    return pixels;
}

TEST(PngWriter, LosesNothing) {
    constexpr int kRowBytes = 36 * 3;
    constexpr int kHeight = 29;
    const std::vector<uint8_t> pixels = paintScene(kRowBytes / 3, kHeight);
    for (ColourType type : {ColourType::grey, ColourType::rgb, ColourType::palette, ColourType::rgba}) {
        for (PngEffort effort : {PngEffort::quick, PngEffort::smallest}) {
            const PngImage image{kRowBytes / bytesPerPixel(type), kHeight, type, pixels};
            EXPECT_EQ(decodedRows(encodePng(image, effort), kRowBytes), pixels) << int(type) << " " << int(effort);
        }
    }
}

TEST(PngWriter, ReportsFailures) {
    const uint8_t pixels[3] = {};
    EXPECT_THROW(encodePng({2, 1, ColourType::rgb, pixels}), std::invalid_argument);
    EXPECT_THROW(writePng("no such folder/picture.png", {1, 1, ColourType::rgb, pixels}), std::system_error);
}

}  // namespace
}  // namespace ozve::painter
