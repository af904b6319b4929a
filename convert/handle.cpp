/*
 * Creates and destroys conversion handles. MPPCreate checks its pointers, lets
 * createPortableHandle build between one and three converters from the same request under
 * different strategies, and then passes the result to compileLoops where generated code can run.
 * The instance stays in an Owned until the last step, so a failure on the way releases it and the
 * caller's handle remains null.
 */
#include "convert/handle.h"

#include <algorithm>
#include <cstring>

#include "convert/compiler/compiler.h"
#include "platform/processor.h"

static_assert(sizeof(MPPParams) == 72);
// These two sizes depend on the width of a pointer, so they are checked only where it is 4 bytes.
static_assert(sizeof(void*) != 4 || (sizeof(MPPImageFormat) == 16 && sizeof(MPPConverter) == 316));
#include "platform/version.h"

namespace ozve::convert {
namespace {

// The rest of the library has alpha in the fourth byte of these two.
MPixelFormat withAlphaLast(MPixelFormat format) {
    // decodeRgb puts alpha in the lowest bits, so these codes must be replaced before the request
    // is decoded.
    if (format == MPF_RGBA32) return MPF_RGBX32;
    if (format == MPF_BGRA32) return MPF_BGRX32;
    return format;
}

bool canBeDithered(MPixelFormat format) { return familyOf(format) == FormatFamily::Rgb && storageBitsOf(format) == 16; }

// The request is a copy, so the strategy set here does not reach the converters added later.
ZVEResult addConverter(MPPInstance& handle, MPPInstance::Role role, ConversionRequest request, uint32_t strategy) {
    Owned<MPPBuildCtx> ctx = makeOwned<MPPBuildCtx>();
    if (!ctx) return ZVE_ERR_NO_MEMORY;
    request.params.strategy = strategy;
    // The last argument is null while the main converter itself is being built, and points to it
    // for the others. This is why kMain has to be added first.
    ZVE_TRY(MPPCreateConverter(*ctx, request, handle.converter[MPPInstance::kMain].get()));
    handle.converter[role] = std::move(ctx);
    return ZVE_OK;
}

}  // namespace

ZVEResult createPortableHandle(Owned<MPPInstance>& handle, ConversionRequest request) {
    request.dst.format = withAlphaLast(request.dst.format);
    request.src.format = withAlphaLast(request.src.format);
    // Dithering is kept only for 16-bit RGB destinations; for others the request is quietly
    // changed rather than refused.
    if (!canBeDithered(request.dst.format)) request.params.dither = 0;

    Owned<MPPInstance> made = makeOwned<MPPInstance>();
    if (!made) return ZVE_ERR_NO_MEMORY;
    made->split = request.params.strategy == MPP_STRATEGY_SPLIT;

    // The main converter is built first, since it has most of the pixels and so decides the aspect fit.
    const uint32_t mainStrategy = made->split ? uint32_t{MPP_STRATEGY_ALIGNED} : request.params.strategy;
    ZVE_TRY(addConverter(*made, MPPInstance::kMain, request, mainStrategy));
    if (made->split) ZVE_TRY(addConverter(*made, MPPInstance::kUnaligned, request, MPP_STRATEGY_BLOCKS));
    // A main block one pixel wide leaves no remainder, so kBorder stays null and users of the
    // handle must allow for that.
    if (made->split || made->converter[MPPInstance::kMain]->block.width > 1)
        ZVE_TRY(addConverter(*made, MPPInstance::kBorder, request, MPP_STRATEGY_PIXELS));
    handle = std::move(made);
    return ZVE_OK;
}

}  // namespace ozve::convert

using namespace ozve;
using namespace ozve::convert;

// Frees the code while the contexts still exist: the Owned members are destroyed only after this
// body has run.
MPPInstance::~MPPInstance() {
    for (const Owned<MPPBuildCtx>& ctx : converter) {
        if (ctx) MCodeFree(ctx->conv.code);
    }
}

ZVEResult MPPCreate(const MPPImageFormat* dstFormat, const MPPImageFormat* srcFormat, const MPPParams* params,
                    MPPHandle* handle) {
    // Cleared before the other arguments are checked, so a caller who ignores the result finds
    // null and not an old value.
    if (handle) *handle = nullptr;
    if (!dstFormat || !srcFormat || !params || !handle) return ZVE_ERR_INVALID;
    Owned<MPPInstance> made;
    ZVE_TRY(createPortableHandle(made, {*dstFormat, *srcFormat, *params}));
    if constexpr (kCanRunGeneratedCode) ZVE_TRY(compileLoops(*made));
    *handle = made.release();
    return ZVE_OK;
}

void MPPDestroy(MPPHandle handle) { const Owned<MPPInstance> destroyed(handle); }

ZVEResult PostProcessGetVersionInfo(int32_t* major, int32_t* minor, int32_t* build, char* buffer, int32_t length) {
    ozve::reportVersion(major, minor, build, "SVN:02247", buffer, length);
    return ZVE_OK;
}
