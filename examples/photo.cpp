/*
 * Carries a picture through one effect: load fills tight RGB rows from a PNG or paints the sample
 * scene, applyEffect repacks them in the first format the preset lists, and save writes them out.
 * The effect reads one picture and writes into a copy of it, so both have the same size and
 * format. Setup and rendering each pass through check, so a failure throws before a photo is
 * returned.
 */
#include "examples/photo.h"

#include <png.h>

#include <stdexcept>

#include "presets/effect_instance.h"
#include "resources/painter/png_writer.h"
#include "resources/painter/scene.h"

namespace ozve::demo {

// Through libpng itself: the library's decoder hands a palette image over as indices, which suits masks, not photos.
Photo load(const std::string& path) {
    if (path == "scene") return {960, 640, painter::paintScene(960, 640, 2)};

    png_image png{.version = PNG_IMAGE_VERSION};
    const auto fail = [&](const std::string& why) {
        png_image_free(&png);
        return std::runtime_error("cannot read " + path + ": " + why);
    };
    if (!png_image_begin_read_from_file(&png, path.c_str())) throw fail(png.message);
    if (png.width > ZVE_MAX_IMAGE_SIDE || png.height > ZVE_MAX_IMAGE_SIDE) throw fail("the picture is too large");
    png.format = PNG_FORMAT_RGB;
    Photo photo{int(png.width), int(png.height), std::vector<uint8_t>(size_t{3} * png.width * png.height)};
    // With no background given, libpng composes transparent pixels onto what the buffer holds,
    // here zeros, so they turn black. A stride of 0 asks for tight rows.
    if (!png_image_finish_read(&png, nullptr, photo.rgb.data(), 0, nullptr)) throw fail(png.message);
    return photo;
}

void save(const Photo& photo, const std::string& path) {
    painter::writePng(path, {photo.width, photo.height, painter::ColourType::rgb, photo.rgb});
}

void check(ZVEResult result, const std::string& what) {
    if (result != ZVE_OK) throw std::runtime_error(what + " failed with result " + std::to_string(result));
}

Photo applyEffect(const presets::Preset& preset, const Photo& photo) {
    presets::Picture source(preset.formats.front(), photo.width, photo.height);
    source.paint(photo.rgb);
    presets::Picture result = source;

    const presets::EffectInstance instance(preset, source);
    check(instance.created(), "setting up " + std::string(preset.name));
    check(instance.render(result, source), "running " + std::string(preset.name));
    return {photo.width, photo.height, result.toRgb()};
}

}  // namespace ozve::demo
