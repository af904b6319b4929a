// Running a handle: a rectangle is cut into an interior and borders, and each of those into strips.
#include <algorithm>

#include "convert/handle.h"
#include "convert/orientation.h"
#include "convert/portable/loop.h"

namespace ozve::convert {
namespace {

// The images of one call.
struct Planes {
    uint8_t* const* dst;
    const int32_t* dstPitches;
    uint8_t* const* src;
    const int32_t* srcPitches;
};

bool isComplete(const MPPPlaneInfo& info, uint8_t* const planes[], const int32_t pitches[]) {
    return planes && pitches && std::find(planes, planes + info.planes, nullptr) == planes + info.planes;
}

bool canRun(const MPPInstance* handle, const Planes& planes) {
    return handle && isComplete(handle->mapping().dst, planes.dst, planes.dstPitches) &&
           isComplete(handle->mapping().src, planes.src, planes.srcPitches);
}

// Bytes from pixel (0, 0) of the destination to the sample of a component that belongs to pixel (x, y).
int64_t sampleOffset(const MPPConverter& conv, int component, int x, int y, int pitch) {
    return int64_t{y / conv.dstSubY[component]} * pitch +
           int64_t{x / conv.dstSubX[component]} * conv.dstStep[component];
}

// `conv` is this call's copy of the converter, with the planes filled in.
void MPPRunStrip(const MPPBuildCtx& ctx, const MPPConverter& conv, const MRect& strip, Scratch& scratch) {
    if (!conv.convert) return runPortableLoop(ctx, conv, strip, scratch);

    const int firstX = conv.mirrorX ? strip.right - 1 : strip.left;
    const int firstY = conv.flipY ? strip.bottom - 1 : strip.top;
    uint8_t* dstPtr[3];
    int32_t dstPitch[3];
    for (int i = 0; i < 3; ++i) {
        dstPtr[i] = rebase(conv.dst.base[i], sampleOffset(conv, i, firstX, firstY, conv.dst.pitch[i]));
        dstPitch[i] = conv.flipY ? wrapSub(0, conv.dst.pitch[i]) : conv.dst.pitch[i];
    }
    const MRect asInSource = oriented(strip, destinationImageOf(conv), conv.geometry);
    // Generated code takes five arguments. The calling convention lets it ignore the sixth.
    conv.convert(&asInSource, dstPitch, conv.src.pitch, dstPtr, conv.src.base, &conv);
}

// Short strips keep the source columns that a turn reads in the cache.
int stripHeight(const MPPConverter& conv) {
    if (!conv.swapAxes) return conv.dstHeight;
    return conv.mode == MPP_MODE_PRELOAD ? 64 : 32;
}

// `rect` is inside the destination image.
void MPPRunRect(const MPPBuildCtx& ctx, const Planes& planes, const MRect& rect, Scratch& scratch) {
    if (isEmpty(rect)) return;
    MPPConverter conv = ctx.conv;
    MPPSetupPlanes(conv.src, planes.src, planes.srcPitches);
    MPPSetupPlanes(conv.dst, planes.dst, planes.dstPitches);
    const int height = stripHeight(conv);
    for (int top = rect.top; top < rect.bottom; top += height)
        MPPRunStrip(ctx, conv, {rect.left, top, rect.right, std::min(top + height, rect.bottom)}, scratch);
}

// The whole blocks in `rect`, after it has lost `inset` on each side. An empty result has edges that coincide.
MRect blocksInside(const MRect& rect, BlockSize block, const MRect& inset = {}) {
    const auto down = [](int edge, int grid) { return std::max(edge, 0) / grid * grid; };
    const int right = down(rect.right - inset.right, block.width);
    const int bottom = down(rect.bottom - inset.bottom, block.height);
    return {std::min(down(rect.left + inset.left + block.width - 1, block.width), right),
            std::min(down(rect.top + inset.top + block.height - 1, block.height), bottom), right, bottom};
}

MRect alignedInterior(const MPPBuildCtx& ctx, const MRect& rect) {
    constexpr BlockSize kWordBlock = {4, 4};
    constexpr BlockSize kNeonBlock = {16, 8};
    if (ctx.conv.mode != MPP_MODE_NEON) return blocksInside(rect, kWordBlock, {1, 1, 0, 0});
    if (!ctx.conv.isNeonShell) return blocksInside(rect, kWordBlock);
    if (ctx.noResize) return blocksInside(rect, kNeonBlock);
    return blocksInside(rect, kNeonBlock, {2, 2, kNeonBlock.width - 1, kNeonBlock.height - 1});
}

bool isWordAligned(const MPPConverter& conv, const Planes& planes) {
    uintptr_t bits = reinterpret_cast<uintptr_t>(planes.dst[0]) | reinterpret_cast<uintptr_t>(planes.src[0]) |
                     uintptr_t(planes.dstPitches[0] | planes.srcPitches[0]);
    if (conv.mirrorX || conv.flipY) bits |= uintptr_t(conv.dstWidth | conv.dstHeight);
    return bits % 4 == 0;
}

struct Interior {
    MPPInstance::Role role;
    MRect rect;
};

Interior interiorOf(const MPPInstance& handle, const Planes& planes, const MRect& rect) {
    const MPPBuildCtx& main = *handle.converter[MPPInstance::kMain];
    if (!handle.split) return {MPPInstance::kMain, blocksInside(rect, main.block)};
    if (!isWordAligned(main.conv, planes)) return {MPPInstance::kUnaligned, blocksInside(rect, {2, 2})};
    return {MPPInstance::kMain, alignedInterior(main, rect)};
}

// The portable loops keep their rows in a block of the call's own, so that a thread's stack sets no limit to them and
// several threads may run one handle at once. It is sized to the rectangle's width: 80 bytes a pixel on a 64-bit host,
// up to 2048 pixels (161 KB), and a few KB for a small image. glibc serves a block of over 128 KB by mmap until it has
// seen one freed, and from its heap, touching no new page, after that.
size_t scratchBytes(const MPPInstance& handle, int width) {
    size_t bytes = 0;
    for (const ozve::Owned<MPPBuildCtx>& ctx : handle.converter) {
        if (ctx && !ctx->conv.convert) bytes = std::max(bytes, portableScratchBytes(*ctx, width));
    }
    return bytes;
}

ZVEResult run(const MPPInstance& handle, const Planes& planes, const MRect* requested) {
    const MRect image = destinationImageOf(handle.mapping());
    const MRect rect = requested ? intersection(*requested, image) : image;
    if (isEmpty(rect)) return ZVE_OK;

    Buffer<uint8_t> memory;
    ZVE_TRY(memory.allocate(int64_t(scratchBytes(handle, rect.right - rect.left))));
    Scratch scratch(memory.data(), memory.size());
    const auto [role, inner] = interiorOf(handle, planes, rect);
    MPPRunRect(*handle.converter[role], planes, inner, scratch);
    if (inner == rect) return ZVE_OK;

    const MRect borders[] = {{rect.left, rect.top, rect.right, inner.top},
                             {rect.left, inner.bottom, rect.right, rect.bottom},
                             {rect.left, inner.top, inner.left, inner.bottom},
                             {inner.right, inner.top, rect.right, inner.bottom}};
    for (const MRect& border : borders)
        MPPRunRect(*handle.converter[MPPInstance::kBorder], planes, MPPClipRect(border, rect), scratch);
    return ZVE_OK;
}

}  // namespace
}  // namespace ozve::convert

using namespace ozve;
using namespace ozve::convert;

ZVEResult MPProcess(MPPHandle handle, uint8_t* const dstPlanes[], const MRect* rect, const int32_t dstPitches[],
                    uint8_t* const srcPlanes[], const int32_t srcPitches[]) {
    constexpr MPPPoint kFirstPixel = {0, 0};
    return MPProcessEx(handle, dstPlanes, &kFirstPixel, rect, dstPitches, srcPlanes, srcPitches);
}

ZVEResult MPProcessEx(MPPHandle handle, uint8_t* const dstPlanes[], const MPPPoint* origin, const MRect* rect,
                      const int32_t dstPitches[], uint8_t* const srcPlanes[], const int32_t srcPitches[]) {
    if (!origin || !canRun(handle, {dstPlanes, dstPitches, srcPlanes, srcPitches})) return ZVE_ERR_INVALID;
    const MPPConverter& conv = handle->mapping();
    uint8_t* rebased[3] = {};
    for (int i = 0; i < conv.dst.planes; ++i)
        rebased[i] = rebase(dstPlanes[i], -sampleOffset(conv, i, origin->x, origin->y, dstPitches[i]));
    return run(*handle, {rebased, dstPitches, srcPlanes, srcPitches}, rect);
}
