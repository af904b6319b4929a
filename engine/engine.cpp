// The modes, and the life of an engine.
#include "engine/engine.h"

#include <ozve/postprocess.h>

#include "engine/images.h"
#include "platform/owned.h"
#include "platform/version.h"

namespace ozve {
namespace {

// The size counts bytes of the block in use, so one word is 4 and two are 8; the remaining words
// stay zero.
constexpr ModeParams words(int first) { return {{first}, 4}; }
constexpr ModeParams words(int first, int second) { return {{first, second}, 8}; }

// findMode() searches this by number, so the order of rows is free. Rows without braces for names
// follow the field order of Mode: number, effect, params, paramsAreTheHosts, blend, opacity. A row
// that sets paramsAreTheHosts gives just the size of its block, and prepareMode() fills in the
// words from the host. A row without an effect keeps effect 0 and does its work through the
// texture alone.
constexpr Mode kModes[] = {
    {ZVE_MODE_FLEETING_TIME, ZVE_EFFECT_FleetingTime},
    {ZVE_MODE_CRAYON, ZVE_EFFECT_Crayon, {.size = sizeof(CrayonParams)}, true},
    {.number = ZVE_MODE_SNOW, .effect = ZVE_EFFECT_SnowFlakes, .blend = TextureBlend::Alpha},
    {.number = ZVE_MODE_LIGHT, .blend = TextureBlend::Screen},
    {.number = ZVE_MODE_REFLECTION, .blend = TextureBlend::Alpha},
    {.number = ZVE_MODE_SUNSET, .blend = TextureBlend::Screen, .opacity = 68},
    {ZVE_MODE_REVERSAL, ZVE_EFFECT_NewReversal, words(100)},
    {ZVE_MODE_WARM_LOMO, ZVE_EFFECT_WarmLomo, words(100, 68)},
    {ZVE_MODE_COLD_LOMO, ZVE_EFFECT_ColdLomo, words(60, 50)},
    {ZVE_MODE_SOFT_PINK, ZVE_EFFECT_SoftPink, words(50, 48)},
    {.number = ZVE_MODE_BACKLIGHT, .effect = ZVE_EFFECT_RIXI, .params = words(100), .blend = TextureBlend::Screen},
    {ZVE_MODE_COMPLEXION, ZVE_EFFECT_ComplexionOptimizing, {.size = sizeof(ComplexionOptimizingParams)}, true},
    {.number = ZVE_MODE_UNDO_BACKLIGHT, .effect = ZVE_EFFECT_RE_RIXI, .blend = TextureBlend::RemoveScreen},
    {ZVE_MODE_UNDO_REVERSAL, ZVE_EFFECT_RE_NEWREVERSAL},
    {ZVE_MODE_UNDO_FLEETING_TIME, ZVE_EFFECT_RE_FleetingTime},
    {ZVE_MODE_UNDO_WARM_LOMO, ZVE_EFFECT_RE_WarmLomo},
    {ZVE_MODE_UNDO_SOFT_PINK, ZVE_EFFECT_RE_SoftPink},
    {ZVE_MODE_FINE_FOOD, ZVE_EFFECT_FINEFOOD},
    {ZVE_MODE_BLACK_WHITE, ZVE_EFFECT_BLACKWHITE2},
};

// prepareMode() copies params.size bytes into words, which holds 6 * 4 = 24. A larger block would
// run on into the size field behind it.
static_assert(sizeof(ComplexionOptimizingParams) <= sizeof ModeParams::words);

// A null directory is given the length kMaxPathBytes, so it fails the same test as a path that is
// too long. The copy leaves out the terminator, so the bytes after the text keep what the engine
// was created with.
ZVEResult setDirectory(ImageEngineCtx& engine, const char* directory) {
    const size_t length = directory ? strnlen(directory, kMaxPathBytes) : kMaxPathBytes;
    if (length == kMaxPathBytes) return ZVE_ERR_INVALID;
    std::memcpy(engine.resourceDir, directory, length);
    return ZVE_OK;
}

// Needs the engine's mode, width and height to be set already. On an error the engine is half
// prepared, and the caller has to drop it.
ZVEResult prepareMode(ImageEngineCtx& engine, const char* directory, const void* params, MPixelFormat format) {
    Mode& mode = engine.mode;
    // This writes to the engine's own copy of the mode, so the shared table stays as it is.
    if (mode.paramsAreTheHosts) {
        if (!params) return ZVE_ERR_INVALID;
        std::memcpy(mode.params.words, params, mode.params.size);
    }
    // A mode with a texture cannot do without a directory, so null is an error here, while for the
    // complexion mode below it is allowed.
    if (mode.blend != TextureBlend::None) return setDirectory(engine, directory);
    // The complexion mode reads no texture itself, but keeps a directory for the single-thread texture runs.
    if (mode.number == ZVE_MODE_COMPLEXION && directory) return setDirectory(engine, directory);
    if (mode.number == ZVE_MODE_CRAYON && (format == MPF_YUYV || format == MPF_I420 || format == MPF_NV21)) {
        ZVE_TRY(engine.workIn.allocateUnset(MPF_BGR24, engine.width, engine.height));
        ZVE_TRY(engine.workOut.allocateUnset(MPF_BGR24, engine.width, engine.height));
    }
    return ZVE_OK;
}

}  // namespace

// The result points into the constant table: it stays valid for the life of the program and is not
// to be freed.
const Mode* findMode(uint32_t number) {
    const Mode* mode = std::ranges::find(kModes, number, &Mode::number);
    return mode == std::end(kModes) ? nullptr : mode;
}

// The effect is replaced after ZVECreate has succeeded, so on failure the caller still holds the
// one it had.
ZVEResult createEffect(const MBitmap& dst, const MBitmap& src, const ZVEEffectEntry& entry, OwnedEffect& effect) {
    const ZVEEffectList list{&entry, 1, 0};
    EffectHandle handle = nullptr;
    ZVE_TRY(ZVECreate(&dst, &src, &list, &handle));
    effect.reset(handle);
    return ZVE_OK;
}

}  // namespace ozve

using namespace ozve;

// The host's pointer is written last, so on any error it keeps its old value and the engine made
// so far is freed on return.
ZVEResult ZVECreateImageEngine(const char* resourceDir, const ZVEEngineParams* params, const ZVEImageInfo* info,
                               ImageEngineCtx** engine) {
    if (!params || !info || !engine) return ZVE_ERR_INVALID;
    const MPixelFormat format = pixelFormatOf(info->format);
    const Mode* mode = findMode(params->mode);
    if (!format || !mode) return ZVE_ERR_UNSUPPORTED;

    Owned<ImageEngineCtx> made = makeOwned<ImageEngineCtx>();
    if (!made) return ZVE_ERR_NO_MEMORY;
    made->mode = *mode;
    made->width = info->width;
    made->height = info->height;
    // This is a comparison and not a test of bits: a value other than exactly ZVE_TEXTURE_MIRRORED
    // leaves the texture unturned.
    made->textureGeometry = params->textureFlags == ZVE_TEXTURE_MIRRORED ? MPP_MIRROR_X : 0;
    // Comes after the fields above because the crayon's work bitmaps are allocated from the
    // engine's width and height.
    ZVE_TRY(prepareMode(*made, resourceDir, params->params, format));
    *engine = made.release();
    return ZVE_OK;
}

// Takes neither a mode nor a size. Here the directory is required, although the mode it starts
// with has no texture.
ZVEResult ZVECreateImageEngineEX(const char* resourceDir, ImageEngineCtx** engine) {
    if (!engine) return ZVE_ERR_INVALID;
    Owned<ImageEngineCtx> made = makeOwned<ImageEngineCtx>();
    if (!made) return ZVE_ERR_NO_MEMORY;
    // The result is not tested for null, so the table must go on listing this mode.
    made->mode = *findMode(ZVE_MODE_FLEETING_TIME);
    ZVE_TRY(setDirectory(*made, resourceDir));
    *engine = made.release();
    return ZVE_OK;
}

// Takes the engine over from the host. The result is worked out first, and the engine is destroyed
// as the function returns.
ZVEResult ZVEDestroyImageEngine(ImageEngineCtx* engine) {
    const Owned<ImageEngineCtx> released(engine);
    return released ? ZVE_OK : ZVE_ERR_INVALID;
}

ZVEResult ZVEDestroyImageEngineEX(ImageEngineCtx* engine) { return ZVEDestroyImageEngine(engine); }

uint32_t ISSupportSameArea(uint32_t) { return 0; }

MBitmap* GetMaskBitmapFromID(ImageEngineCtx*, uint32_t) { return nullptr; }

ZVEResult ImageProcessGetVersionInfo(uint32_t* major, uint32_t* minor, uint32_t* build, char* text, uint32_t length) {
    reportVersion(major, minor, build, "SVN:00000", text, length);
    return ZVE_OK;
}
