/*
 * Finds the texture files of a mode, works out how a scaled texture lies over an image, and
 * decodes a file into a bitmap. One table per texture serves both ways of reading: a whole file
 * picked by width, or a numbered band whose name is built from the stem. Both end in loadTexture,
 * which turns stream and decoder failures into the library's results. placeTexture is plain
 * arithmetic without range checks, so the exported GetMergeRectAndWH limits the sides before
 * calling it.
 */
#include "engine/textures.h"

#include <cstdio>

#include "image/png.h"
#include "platform/result.h"
#include "platform/stream.h"

namespace ozve {
namespace {

struct TextureFiles {
    const char* bandStem;
    const char *large, *medium, *small;
};

constexpr TextureFiles kSnow{"snow_1960", "snow_1960.data", "snow_1024.data", "snow_150.data"};
constexpr TextureFiles kLight{"light_1960", "light_1960.data", "light_1024.data", "light_150.data"};
constexpr TextureFiles kReflection{"reflection_1960", "reflection_1960.data", "reflection_1024.data",
                                   "reflection_150.data"};
constexpr TextureFiles kSunset{"sunset_1960", "sunset_1960.data", "sunset_1024.data", "sunset_150.data"};
constexpr TextureFiles kBacklight{"backlight_1960", "backlight_1960.data", "backlight_1024.data", "backlight_150.data"};

const TextureFiles* filesOf(uint32_t mode) {
    switch (mode) {
    case ZVE_MODE_SNOW: return &kSnow;
    case ZVE_MODE_LIGHT: return &kLight;
    case ZVE_MODE_REFLECTION: return &kReflection;
    case ZVE_MODE_SUNSET: return &kSunset;
    case ZVE_MODE_BACKLIGHT:
    case ZVE_MODE_COMPLEXION:  // it is named one, but blends none
    case ZVE_MODE_UNDO_BACKLIGHT: return &kBacklight;
    default: return nullptr;
    }
}

// Rounds down to an even number by clearing the lowest bit: 7 gives 6.
constexpr int even(int value) { return value & ~1; }

// Up to here four times a side fits an int with room to spare.
constexpr int kMaxPlacedSide = 1 << 24;

}  // namespace

// The texture covers the image's longer side and is centred across the shorter one. It is square,
// or 4:3 for reflection. An image of 600 x 800 gets a square of 800 with left at 100; for
// reflection it gets 1066 x 800 with left at 533 - 300 = 233. Equal sides take the second branch.
TexturePlacement placeTexture(uint32_t mode, int width, int height) {
    const bool isSquare = mode != ZVE_MODE_REFLECTION;
    if (width < height) {
        const int left = isSquare ? (height - width) / 2 : 4 * height / 6 - width / 2;
        return {{left, 0, left + width, even(height)}, even(isSquare ? height : 4 * height / 3), even(height)};
    }
    const int top = isSquare ? (width - height) / 2 : 3 * width / 8 - height / 2;
    return {{0, top, even(width), top + height}, even(width), even(isSquare ? width : 3 * width / 4)};
}

ZVEResult loadTexture(const char* directory, const char* name, OwnedBitmap& texture) {
    char path[kMaxPathBytes];
    // Nothing is put between directory and name, so a directory must bring its own final
    // separator. snprintf returns the full length without the terminator: 255 still fits, 256
    // means the path was cut.
    if (std::snprintf(path, sizeof path, "%s%s", directory, name) >= kMaxPathBytes) return ZVE_ERR_INVALID;
    const OwnedStream file(MStreamOpenFromFileS(path, MSTREAM_READ));
    if (!file) return ZVE_ERR_FILE_OPEN;
    switch (decodePng(file.get(), texture)) {
    case ZVE_OK: return ZVE_OK;
    case ZVE_ERR_NO_MEMORY: return ZVE_ERR_SYSTEM;
    default: return ZVE_ERR_DECODE;
    }
}

ZVEResult loadBandTexture(const char* directory, uint32_t mode, int band, OwnedBitmap& texture) {
    char name[48];
    // Files count from 1, so band 0 of snow is snow_1960_1.data. The table entry is read without a
    // test, so mode must be one that has files.
    std::snprintf(name, sizeof name, "%s_%d.data", filesOf(mode)->bandStem, band + 1);
    return loadTexture(directory, name, texture);
}

}  // namespace ozve

using namespace ozve;

ZVEResult LoadTextureBand(const char* fileName, MBitmap** texture) {
    if (!fileName || !texture) return ZVE_ERR_INVALID;
    OwnedBitmap decoded;
    ZVE_TRY(loadTexture("", fileName, decoded));
    // The caller owns the bitmap from here on. *texture is written only on success.
    MBitmap* handed = decoded.releaseToHeap();
    if (!handed) return ZVE_ERR_SYSTEM;
    *texture = handed;
    return ZVE_OK;
}

ZVEResult GetMergeRectAndWH(MRect* rect, int32_t width, int32_t height, int32_t* textureWidth, int32_t* textureHeight,
                            uint32_t mode) {
    if (!rect || !textureWidth || !textureHeight) return ZVE_ERR_INVALID;
    if (width < 0 || height < 0 || width > kMaxPlacedSide || height > kMaxPlacedSide) return ZVE_ERR_INVALID;
    const TexturePlacement placement = placeTexture(mode, width, height);
    *rect = placement.mergeRect;
    *textureWidth = placement.width;
    *textureHeight = placement.height;
    return ZVE_OK;
}

const char* GetResourceNameByID(uint32_t mode) {
    const TextureFiles* files = filesOf(mode);
    return files ? files->bandStem : nullptr;
}

const char* GetStringByID(uint32_t mode, int32_t width, int32_t) {
    const TextureFiles* files = filesOf(mode);
    if (!files) return nullptr;
    // Only the width counts. 1492 lies halfway between 1024 and 1960 and still takes the medium
    // file; 511 takes the small one.
    return width >= 1493 ? files->large : width >= 512 ? files->medium : files->small;
}
