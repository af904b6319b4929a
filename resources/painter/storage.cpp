#include "resources/painter/storage.h"

#include <stdexcept>

namespace ozve::painter {
namespace {

std::vector<uint8_t> pngOf(const Raster<Colour>& picture, ColourType type) {
    const std::vector<uint8_t> pixels = pixelsOf(picture, type);
    return encodePng({picture.frame.width, picture.frame.height, type, pixels}, PngEffort::smallest);
}

std::vector<uint8_t> bgrPixelsOf(const Raster<Colour>& picture) {
    std::vector<uint8_t> pixels = pixelsOf(picture, ColourType::rgb);
    for (size_t i = 0; i < pixels.size(); i += 3) {
        std::swap(pixels[i], pixels[i + 2]);
    }
    return pixels;
}

}  // namespace

std::vector<uint8_t> pixelsOf(const Raster<Colour>& picture, ColourType type) {
    std::vector<uint8_t> pixels;
    for (Colour pixel : picture.values) {
        if (type != ColourType::rgba) pixel = blend(kBlack, pixel, Blend::normal);
        const double levels[] = {bytesPerPixel(type) == 1 ? pixel.luma() : pixel.r, pixel.g, pixel.b, pixel.a};
        std::transform(levels, levels + bytesPerPixel(type), std::back_inserter(pixels), toByte);
    }
    return pixels;
}

StoredPicture store(const Raster<Colour>& picture, Storage storage) {
    switch (storage) {
    case Storage::grey: return {".png", pngOf(picture, ColourType::grey)};
    case Storage::rgb: return {".png", pngOf(picture, ColourType::rgb)};
    case Storage::rgba: return {".png", pngOf(picture, ColourType::rgba)};
    case Storage::palette: return {".png", pngOf(picture, ColourType::palette)};
    case Storage::rawGrey: return {".bin", pixelsOf(picture, ColourType::grey)};
    case Storage::rawRgb: return {".bin", pixelsOf(picture, ColourType::rgb)};
    case Storage::rawBgr: return {".bin", bgrPixelsOf(picture)};
    case Storage::rawRgba: return {".bin", pixelsOf(picture, ColourType::rgba)};
    }
    throw std::invalid_argument("no such storage");
}

}  // namespace ozve::painter
