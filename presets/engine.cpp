/*
 * Describes a picture's memory to the image engine and runs one effect mode on it. The constructor
 * creates an engine for one format and size and keeps the result code; run then describes its
 * picture afresh, or returns that code if creation failed. No pixels are copied: the plane
 * pointers refer to the picture's blocks, which must stay alive while the ZVEImage is in use.
 */
#include "presets/engine.h"

#include <map>

namespace ozve::presets {

ZVEImage imageOf(const Picture& picture) {
    static const std::map<MPixelFormat, ZVEImageFormat> kFormats = {
        {MPF_RGB565, ZVE_IMAGE_RGB565}, {MPF_RGB24, ZVE_IMAGE_RGB24},   {MPF_BGR24, ZVE_IMAGE_BGR24},
        {MPF_RGBA32, ZVE_IMAGE_RGBA32}, {MPF_BGRA32, ZVE_IMAGE_BGRA32}, {MPF_YUYV, ZVE_IMAGE_YUYV},
        {MPF_I420, ZVE_IMAGE_I420},     {MPF_NV12, ZVE_IMAGE_NV12},     {MPF_NV21, ZVE_IMAGE_NV21}};
    // A format outside the table makes at() throw std::out_of_range.
    ZVEImage image{kFormats.at(picture.format()), picture.width(), picture.height()};
    for (size_t plane = 0; plane < picture.blocks().size(); ++plane) {
        image.plane[plane] = picture.blocks()[plane].data();
        image.pitch[plane] = picture.bitmap().pitch[plane];
    }
    return image;
}

Engine::Engine(uint32_t mode, const Picture& like, const std::string& resourceDir, uint32_t textureFlags) {
    const void* block = mode == ZVE_MODE_CRAYON ? static_cast<const void*>(&kCrayon) : &kComplexion;
    const ZVEEngineParams params{mode, textureFlags, block};
    const ZVEImageInfo info{imageOf(like).format, like.width(), like.height()};
    ImageEngineCtx* engine = nullptr;
    created_ = ZVECreateImageEngine(resourceDir.c_str(), &params, &info, &engine);
    handle_.reset(engine);
}

ZVEResult Engine::run(Picture& picture) const {
    ZVEImage image = imageOf(picture);
    return created_ == ZVE_OK ? ZVEDoEffect(handle(), &image) : created_;
}

}  // namespace ozve::presets
