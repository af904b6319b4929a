/*
 * Paints the photo into a picture, runs one numbered engine mode on it and returns the pixels as a
 * new photo. Failures that a user can mend get messages of their own; the rest go through check.
 */
#include "examples/engine_mode.h"

#include <charconv>
#include <stdexcept>

#include "presets/engine.h"

namespace ozve::demo {

Photo applyMode(const Photo& photo, const std::string& mode, const std::string& textures) {
    // Stays as it is when the digits exceed 32 bits: from_chars then still reaches the end of the
    // text but stores nothing. Text such as "12x" stops early and is no number.
    uint32_t number = UINT32_MAX;
    const bool isNumber =
        std::from_chars(mode.data(), mode.data() + mode.size(), number).ptr == mode.data() + mode.size();

    presets::Picture picture(MPF_RGB24, photo.width, photo.height);
    picture.paint(photo.rgb);
    const std::string folder = textures.empty() ? "." : textures;
    const ZVEResult result =
        isNumber ? presets::Engine(number, picture, folder + "/").run(picture) : ZVE_ERR_UNSUPPORTED;
    if (result == ZVE_ERR_UNSUPPORTED)
        throw std::runtime_error("there is no mode " + mode + ": they are 0 to 14 and 16 to 19");
    if (result == ZVE_ERR_FILE_OPEN) {
        const std::string where = textures.empty() ? "the current folder (name their folder after MODE)" : textures;
        throw std::runtime_error("mode " + mode + " reads texture files, which are not in " + where +
                                 "; `scripts/paint --engine FOLDER` makes them");
    }
    check(result, "running mode " + mode);
    return {photo.width, photo.height, picture.toRgb()};
}

}  // namespace ozve::demo
