/*
 * Turns a finished picture into the bytes of a file, together with the extension that suits them.
 * `store` chooses the route, and every route goes through pixelsOf, which flattens colours to
 * bytes. The other helpers then wrap those bytes as PNG, swap their channels or compress them to
 * ETC1 behind a PKM header. Nothing is kept between calls, and what cannot be stored ends in
 * std::invalid_argument.
 */
#include "resources/painter/storage.h"

#include <ozve/codecs/etc1.h>

#include <stdexcept>

namespace ozve::painter {
namespace {

// The same type goes to pixelsOf and to the encoder, so that the bytes per pixel agree.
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

std::vector<uint8_t> pkmOf(const Raster<Colour>& picture) {
    const auto [width, height] = picture.frame;
    std::vector<uint8_t> file{'P', 'K', 'M', ' ', '1', '0'};
    // Big-endian: the type (RGB without mipmaps), the size in whole blocks, and the picture's own size.
    for (int word : {0, width, height, width, height}) {
        // Each word keeps its low 16 bits, high byte first: a width of 300 becomes 1 and 44.
        file.push_back(uint8_t(word >> 8));
        file.push_back(uint8_t(word));
    }
    const size_t headerSize = file.size();
    // ETC1 packs 4 by 4 pixels into 8 bytes, half a byte each, so 64 by 64 takes 2048. The file
    // must have its full size before the compressor gets a pointer into it, as growing could move
    // the bytes.
    file.resize(headerSize + size_t(width) * height / 2);

    std::vector<uint8_t> pixels = pixelsOf(picture, ColourType::rgb);
    const MBitmap source{.format = MPF_RGB24, .width = width, .height = height, .plane = {pixels.data()}};
    MBitmap blocks{.plane = {file.data() + headerSize}};
    if (KvoGL_Compress_ETC(&source, &blocks, KVOGL_ETC_SLOW) != ZVE_OK) {
        throw std::invalid_argument("the sides of an ETC1 texture must be multiples of 4");
    }
    return file;
}

}  // namespace

std::vector<uint8_t> pixelsOf(const Raster<Colour>& picture, ColourType type) {
    std::vector<uint8_t> pixels;
    for (Colour pixel : picture.values) {
        // Without an alpha channel, transparency has to be worked into the colour before the
        // levels are taken.
        if (type != ColourType::rgba) pixel = blend(kBlack, pixel, Blend::normal);
        const double levels[] = {bytesPerPixel(type) == 1 ? pixel.luma() : pixel.r, pixel.g, pixel.b, pixel.a};
        // Only the first bytesPerPixel(type) levels are used: the luma alone, three colours, or
        // all four.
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
    case Storage::etc1: return {".pkm", pkmOf(picture)};
    }
    // Reached only by a value that is none of the enumerators.
    throw std::invalid_argument("no such storage");
}

}  // namespace ozve::painter
