/*
 * Runs, for each converter of a handle, the loop generator that its driver selects.
 */
#include "convert/compiler/compiler.h"

#include <ozve/conversion_compiler.h>

#include "platform/result.h"

namespace ozve::convert {
namespace {

ZVEResult compileLoop(MPPBuildCtx* ctx) {
    switch (ctx->driver) {
    case Driver::None: break;
    case Driver::AnyToAny: return Compile_AnyToAny(ctx);
    case Driver::AnyToAnyStretch: return Compile_AnyToAnyStretch(ctx);
    case Driver::AnyToAnyFix: return Compile_AnyToAnyFix(ctx);
    case Driver::AnyToAny2x2: return Compile_AnyToAny_2x2(ctx);
    case Driver::AnyToRgb2x2Stretch: return Compile_AnyToRGB_2x2Stretch(ctx);
    case Driver::AnyToYuv4x4Stretch: return Compile_AnyToYUV_4x4Stretch(ctx);
    }
    // Driver::None ends up here: nothing is generated for such a converter, and that counts as
    // success.
    return ZVE_OK;
}

}  // namespace

ZVEResult compileLoops(MPPInstance& handle) {
    for (const Owned<MPPBuildCtx>& ctx : handle.converter) {
        // Slots of the handle may be empty, and those are passed over.
        if (ctx) ZVE_TRY(compileLoop(ctx.get()));
    }
    return ZVE_OK;
}

}  // namespace ozve::convert
