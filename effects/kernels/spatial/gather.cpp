/*
 * Fetches pixels from arbitrary positions into a run, for effects that move or resample the
 * picture. Positions are first shifted and clamped into the image, then read as packed RGB words
 * or as separate luma and chroma samples. The same path serves single pixels and the four
 * neighbours needed for blending.
 */
#include "effects/kernels/spatial/gather.h"

namespace ozve::spatial {
namespace {

Positions inside(const EffectCtx& ctx, const Positions& from, int count, int right, int down) {
    Positions clamped;
    const int lastColumn = ctx.srcWidth - 1, lastRow = ctx.srcHeight - 1;
    for (int i = 0; i < count; ++i) {
        // Clamping comes after the shift, so a right or lower neighbour beyond the edge repeats
        // the edge pixel: at width 100, column 99 plus 1 stays 99.
        clamped.x[i] = std::min(std::max(from.x[i] + right, 0), lastColumn);
        clamped.y[i] = std::min(std::max(from.y[i] + down, 0), lastRow);
    }
    return clamped;
}

template <int kBytes>
uint32_t wordAt(const uint8_t* pixel) {
    if constexpr (kBytes == 4) return loadUnaligned<uint32_t>(pixel);
    // Three-byte pixels are read as two bytes and one, as a four-byte load would run past the
    // image's final pixel.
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
            // Isolates a channel and widens it to 8 bits by a shift alone, so a full five-bit 31
            // becomes 248, not 255.
            run.channel[c][i] = int16_t((words[i] & mask) >> down << up);
        }
    }
}

void gatherYuv(const Band& band, const Positions& at, PixelRun& run, Planes planes) {
    const int count = run.count;
    for (int i = 0; i < count; ++i) {
        run.channel[0][i] = band.srcRow(at.y[i])[at.x[i]];
    }
    if (planes == Planes::Luma || band.ctx.is(kGrey)) {
        // Zeros give the chroma channels defined values when they are not fetched.
        std::fill_n(run.channel[1], count, 0);
        std::fill_n(run.channel[2], count, 0);
        return;
    }
    const PlaneShape shape = planeShape(band.ctx, 1);
    for (int i = 0; i < count; ++i) {
        // Chroma positions derive from the clamped luma position, and one offset serves both
        // chroma planes.
        const int row = shape.rowOf(at.y[i]), offset = shape.offsetOf(at.x[i]);
        run.channel[1][i] = band.srcRow(row, 1)[offset];
        run.channel[2][i] = band.srcRow(row, 2)[offset];
    }
}

// From `right` and `down` of the positions.
void gatherBeside(const Band& band, const Positions& from, int right, int down, PixelRun& run, Planes planes) {
    const Positions at = inside(band.ctx, from, run.count, right, down);
    // `planes` matters only for YUV; RGB always fills three channels.
    if (!band.ctx.is(kAnyRgb)) return gatherYuv(band, at, run, planes);
    switch (band.ctx.bytesPerSample[0]) {
    case 2: return gatherRgb<2>(band, at, run);
    case 3: return gatherRgb<3>(band, at, run);
    default: return gatherRgb<4>(band, at, run);
    }
}

PixelRun corner(const Band& band, const Positions& from, int right, int down, const PixelRun& like, Planes planes) {
    PixelRun run(like.x, like.y, like.count);
    gatherBeside(band, from, right, down, run, planes);
    return run;
}

}  // namespace

void gather(const Band& band, const Positions& from, PixelRun& run, Planes planes) {
    gatherBeside(band, from, 0, 0, run, planes);
}

// Requires four-byte pixels in both source and destination. The gathered run carries three
// channels, so the fourth byte is copied straight to the destination from the same clamped
// position.
void gatherFourthBytes(const Band& band, const Positions& from, const PixelRun& run) {
    const Positions at = inside(band.ctx, from, run.count, 0, 0);
    uint8_t* pixels = band.dstRow(run.y) + 4 * run.x;
    for (int i = 0; i < run.count; ++i) {
        pixels[4 * i + 3] = band.srcRow(at.y[i])[4 * at.x[i] + 3];
    }
}

Corners::Corners(const Band& band, const Positions& from, const PixelRun& run, Planes planes)
    : topLeft(corner(band, from, 0, 0, run, Planes::All)),
      topRight(corner(band, from, 1, 0, run, planes)),
      bottomLeft(corner(band, from, 0, 1, run, planes)),
      bottomRight(corner(band, from, 1, 1, run, planes)) {}

}  // namespace ozve::spatial
