#pragma once

#include <ozve/effect.h>
#include <ozve/effects/multiformat.h>
#include <ozve/engine/modes.h>

#include <memory>

#include "engine/blends.h"
#include "engine/images.h"
#include "engine/textures.h"

namespace ozve {

// The parameter block of a mode's effect.
struct ModeParams {
    int32_t words[6];
    uint32_t size;
};

// What a mode does to each band: its effect, then its texture. A texture that is taken out goes first.
struct Mode {
    uint32_t number;
    EffectId effect = 0;
    ModeParams params{};
    bool paramsAreTheHosts = false;
    TextureBlend blend = TextureBlend::None;
    int opacity = 100;
};

// Null for a number that is not a mode.
const Mode* findMode(uint32_t number);

struct EffectDestroy {
    void operator()(EffectHandle handle) const { (void)ZVEDestroy(handle); }
};
using OwnedEffect = std::unique_ptr<EffectCtx*, EffectDestroy>;

ZVEResult createEffect(const MBitmap& dst, const MBitmap& src, const ZVEEffectEntry& entry, OwnedEffect& effect);

}  // namespace ozve

struct ImageEngineCtx {
    ozve::Mode mode;
    int width, height;
    char resourceDir[ozve::kMaxPathBytes];
    uint32_t textureGeometry;

    // The crayon draws YUV images in RGB, at the engine's size, and needs no other.
    ozve::OwnedBitmap workIn, workOut;
    // Where the other modes put their result before it replaces the host's image.
    ozve::SpareBitmap output;
};
