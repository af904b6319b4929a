#include "codegen/effects/loops.h"

using namespace ozve;
using namespace ozve::codegen;

namespace {

enum class Size { Pixel, Block };
enum class Passes { Any, One, ByPlane };

// `passes` is what the caller insists on. Only then is it an error that the effect has no such function.
ZVEResult compile(EffectCtx* ctx, Size size, Passes passes) {
    if (!ctx || ctx->work.empty()) return ZVE_ERR_INVALID;
    State s{};
    MDyn_InitPara(ctx, &s);
    s.takesBlocks = size == Size::Block;
    if (!s.recipe || (s.takesBlocks && !blockBodyOf(&s))) return passes == Passes::Any ? ZVE_OK : ZVE_ERR_UNSUPPORTED;

    const Passes itsOwn = walkOf(&s) == Walk::AllPlanes ? Passes::One : Passes::ByPlane;
    return passes == Passes::Any || passes == itsOwn ? buildFunction(&s) : ZVE_ERR_UNSUPPORTED;
}

}  // namespace

ZVEResult ZVE_Compile_1x(EffectCtx* ctx) { return compile(ctx, Size::Pixel, Passes::Any); }
ZVEResult ZVE_Compile_4x(EffectCtx* ctx) { return compile(ctx, Size::Block, Passes::Any); }
ZVEResult ZVE_Compile_Liner1x1(EffectCtx* ctx) { return compile(ctx, Size::Pixel, Passes::One); }
ZVEResult ZVE_Compile_Merge1x1(EffectCtx* ctx) { return compile(ctx, Size::Pixel, Passes::ByPlane); }
ZVEResult ZVE_Compile_Liner4x(EffectCtx* ctx) { return compile(ctx, Size::Block, Passes::One); }
ZVEResult ZVE_Compile_Merge4x(EffectCtx* ctx) { return compile(ctx, Size::Block, Passes::ByPlane); }

MCodeArea* MCodeAllocIP(size_t size) { return MCodeAlloc(size); }
void* MCodeLockIP(MCodeArea* area, size_t length) { return MCodeLock(area, length); }
int32_t MCodeUnlockIP(MCodeArea* area) { return MCodeUnlock(area); }
void MCodeFreeIP(MCodeArea* area) { MCodeFree(area); }
