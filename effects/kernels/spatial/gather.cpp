#include "effects/kernels/spatial/gather.h"

namespace ozve::spatial {
namespace {

Positions inside(const EffectCtx& ctx, const Positions& from, int count, int right, int down) {
    Positions clamped;
    const int lastColumn = ctx.srcWidth - 1, lastRow = ctx.srcHeight - 1;
    for (int i = 0; i < count; ++i) {
        clamped.x[i] = std::min(std::max(from.x[i] + right, 0), lastColumn);
        clamped.y[i] = std::min(std::max(from.y[i] + down, 0), lastRow);
    }
    return clamped;
}

template <int kBytes>
uint32_t wordAt(const uint8_t* pixel) {
    if constexpr (kBytes == 4) return loadUnaligned<uint32_t>(pixel);
    const uint32_t low = loadUnaligned<uint16_t>(pixel);
    return kBytes == 3 ? low | uint32_t{pixel[2]} << 16 : low;
}

template <int kBytes>
void gatherRgb(const Band& band, const Positions& at, PixelRun& run) {
    uint32_t words[PixelRun::kCapacity];
    const int count = run.count;
    for (int i = 0; i < count; ++i) {
        words[i] = wordAt<kBytes>(band.srcRow(at.y[i]) + at.x[i] * kBytes);
    }
    for (int c = 0; c < 3; ++c) {
        const uint32_t mask = band.ctx.channelMask[c], down = band.ctx.maskShift[c], up = 8 - band.ctx.maskBits[c];
        for (int i = 0; i < count; ++i) {
            run.channel[c][i] = int16_t((words[i] & mask) >> down << up);
        }
    }
}

void gatherPlane(const Band& band, int plane, const Positions& at, PixelRun& run) {
    const PlaneShape shape = planeShape(band.ctx, plane);
    for (int i = 0, count = run.count; i < count; ++i) {
        run.channel[plane][i] = band.srcRow(shape.rowOf(at.y[i]), plane)[shape.offsetOf(at.x[i])];
    }
}

PixelRun gathered(const Band& band, const Positions& from, const PixelRun& like, int right, int down) {
    PixelRun run(like.x, like.y, like.count);
    gather(band, from, run, right, down);
    return run;
}

}  // namespace

void gather(const Band& band, const Positions& from, PixelRun& run, int right, int down) {
    const EffectCtx& ctx = band.ctx;
    const Positions at = inside(ctx, from, run.count, right, down);
    if (ctx.is(kAnyRgb)) {
        switch (ctx.bytesPerSample[0]) {
        case 2: return gatherRgb<2>(band, at, run);
        case 3: return gatherRgb<3>(band, at, run);
        default: return gatherRgb<4>(band, at, run);
        }
    }
    for (int plane = 0; plane < 3; ++plane) {
        if (plane < int(ctx.planeCount)) {
            gatherPlane(band, plane, at, run);
        } else {
            std::fill_n(run.channel[plane], run.count, 0);
        }
    }
}

void gatherFourthBytes(const Band& band, const Positions& from, const PixelRun& run) {
    const Positions at = inside(band.ctx, from, run.count, 0, 0);
    uint8_t* pixels = band.dstRow(run.y) + 4 * run.x;
    for (int i = 0; i < run.count; ++i) {
        pixels[4 * i + 3] = band.srcRow(at.y[i])[4 * at.x[i] + 3];
    }
}

Corners::Corners(const Band& band, const Positions& from, const PixelRun& run)
    : topLeft(gathered(band, from, run, 0, 0)),
      topRight(gathered(band, from, run, 1, 0)),
      bottomLeft(gathered(band, from, run, 0, 1)),
      bottomRight(gathered(band, from, run, 1, 1)) {}

}  // namespace ozve::spatial
