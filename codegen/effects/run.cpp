// How a rectangle is shared between the two functions of a step. That decides the order of noise, and which pixel a
// shared chroma sample goes by.
#include "codegen/effects/compiler.h"
#include "filters/toolkit/stages/noise.h"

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

void runPart(const CodeArea& code, const MRect& part, const StepRows& rows) {
    if (!isEmpty(part)) code.entry<Loop>()(&part, &rows.dst, &rows.src, &rows.layer, &rows.mask);
}

// Noise on RGB draws once for each colour channel, row by row over the core and then over the strips beside it. Rows
// of `whole` given a few at a time each draw what they would in one run over all of it. Between the parts the
// generator stands where a run row by row over every column would leave it, and so it ends as one run does.
void drawAsInOneRun(EffectCtx& ctx, const MRect& rect, const MRect& whole, const StepRows& rows) {
    constexpr int64_t kDrawsPerPixel = 3;
    const MRect core = coreOf(ctx, whole, rows);
    if (isEmpty(core)) return runPart(ctx.code1x, rect, rows);

    const int64_t height = heightOf(whole), rowsBefore = rect.top - whole.top;
    const uint32_t first = noiseAfter(ctx.effectSeed, 0u - uint32_t(kDrawsPerPixel * widthOf(whole) * rowsBefore));

    const struct {
        int left, right;
        const CodeArea& code;
    } parts[] = {{core.left, core.right, ctx.code4x.empty() ? ctx.code1x : ctx.code4x},
                 {whole.left, core.left, ctx.code1x},
                 {core.right, whole.right, ctx.code1x}};
    int64_t drawsBefore = 0;
    for (const auto& [left, right, code] : parts) {
        const int64_t drawsPerRow = kDrawsPerPixel * (right - left);
        ctx.effectSeed = noiseAfter(first, uint32_t(drawsBefore + drawsPerRow * rowsBefore));
        runPart(code, {left, rect.top, right, rect.bottom}, rows);
        drawsBefore += drawsPerRow * height;
    }
    ctx.effectSeed = noiseAfter(first, uint32_t(kDrawsPerPixel * widthOf(whole) * (rect.bottom - whole.top)));
}

}  // namespace

void RunCompiledStep(EffectCtx& ctx, const MRect& rect, const MRect& whole, const StepRows& rows) {
    const auto run = [&](const CodeArea& code, const MRect& part) { runPart(code, part, rows); };
    const bool isPartOfRows = rect.left == whole.left && rect.right == whole.right && heightOf(rect) < heightOf(whole);
    if (ctx.effectId() == ZVE_EFFECT_Noise && ctx.is(kAnyRgb) && isPartOfRows) {
        return drawAsInOneRun(ctx, rect, whole, rows);
    }
    const MRect core = coreOf(ctx, rect, rows);
    if (isEmpty(core)) return run(ctx.code1x, rect);

    run(ctx.code4x.empty() ? ctx.code1x : ctx.code4x, core);
    run(ctx.code1x, {rect.left, rect.top, rect.right, core.top});
    run(ctx.code1x, {rect.left, core.bottom, rect.right, rect.bottom});
    run(ctx.code1x, {rect.left, core.top, core.left, core.bottom});
    run(ctx.code1x, {core.right, core.top, rect.right, core.bottom});
}

}  // namespace ozve::codegen
