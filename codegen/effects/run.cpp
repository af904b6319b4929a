// How a rectangle is shared between the two functions of a step. That decides the order of noise, and which pixel a
// shared chroma sample goes by.
#include "codegen/effects/compiler.h"

namespace ozve::codegen {
namespace {

using Loop = void(const MRect* rect, const PlaneRows* dst, const PlaneRows* src, const PlaneRows* layer,
                  const PlaneRows* mask);

bool hasAlignedRows(const PlaneRows& rows, const MRect& rect) {
    return std::all_of(rows.plane[0] + rect.top, rows.plane[0] + rect.bottom,
                       [](const uint8_t* row) { return uintptr_t(row) % 4 == 0; });
}

bool mergesInBlocks(const EffectCtx& ctx, const MRect& rect, const StepRows& rows) {
    return (rect.left | rect.top | rect.right | rect.bottom) % 4 == 0 &&
           (!ctx.hasLayer || hasAlignedRows(rows.layer, rect)) && (!ctx.hasMask || hasAlignedRows(rows.mask, rect));
}

// The part that is taken in blocks; it may be empty.
MRect coreOf(const EffectCtx& ctx, const MRect& rect, const StepRows& rows) {
    if (!hasAlignedRows(rows.dst, rect) || !hasAlignedRows(rows.src, rect)) return {};
    if (ctx.mergeFillActive) return mergesInBlocks(ctx, rect, rows) ? rect : MRect{};

    const int left = (rect.left + 3) & ~3, right = rect.right & ~3;
    if (ctx.is(kAnyRgb)) return {left, rect.top, right, rect.bottom};
    if (ctx.sourceRectOf && rect.left != 0) return {};
    return {left, (rect.top + 1) & ~1, right, rect.bottom & ~1};
}

}  // namespace

void RunCompiledStep(const EffectCtx& ctx, const MRect& rect, const StepRows& rows) {
    const auto run = [&](const CodeArea& code, const MRect& part) {
        if (!isEmpty(part)) code.entry<Loop>()(&part, &rows.dst, &rows.src, &rows.layer, &rows.mask);
    };
    const MRect core = coreOf(ctx, rect, rows);
    if (isEmpty(core)) return run(ctx.code1x, rect);

    run(ctx.code4x.empty() ? ctx.code1x : ctx.code4x, core);
    run(ctx.code1x, {rect.left, rect.top, rect.right, core.top});
    run(ctx.code1x, {rect.left, core.bottom, rect.right, rect.bottom});
    run(ctx.code1x, {rect.left, core.top, core.left, core.bottom});
    run(ctx.code1x, {core.right, core.top, rect.right, core.bottom});
}

}  // namespace ozve::codegen
