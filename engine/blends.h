#pragma once

#include <ozve/engine/blends.h>

namespace ozve {

enum class TextureBlend { None, Alpha, Screen, RemoveScreen, SoftLight };

constexpr MPixelFormat textureFormatOf(TextureBlend blend) {
    return blend == TextureBlend::Alpha || blend == TextureBlend::SoftLight ? MPF_BGRA32 : MPF_BGR24;
}

struct BlendCall {
    const MBitmap* dst;
    const MBitmap* src;
    const MBitmap* texture;
    const MRect* rect;
    int opacity = 100;
    bool clampsRows = false;  // rows of the rectangle beyond the texture's height repeat its first or last
};

// Whether the blend can be laid over an image of this format.
bool canBlend(TextureBlend blend, MPixelFormat format);

ZVEResult blendTexture(TextureBlend blend, const BlendCall& call);

}  // namespace ozve
