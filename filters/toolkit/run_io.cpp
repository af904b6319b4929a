/*
 * Moves stretches of a row between an image's layout and the three 16-bit channels of a run. RGB
 * goes by whole bytes or, in other sizes, by bit fields. Y, U and V are each described by a
 * Component, so that separate, interleaved and packed samples share the same two loops. Reading
 * repeats a chroma sample for the pixels it covers and the edge pixel for columns outside the
 * image; writing keeps one pixel's chroma per block, as ChromaFrom says. Samples are cut to bytes
 * without clamping, so a stage must leave them within 0 to 255.
 */
#include "filters/toolkit/run_io.h"

#include "image/pixel_format.h"

namespace ozve {
namespace {

// The part of a run that is being read or written.
template <class Sample>
struct Channels {
    // __restrict promises that the three channels do not overlap, which lets the loops be
    // vectorised.
    Sample* __restrict first;
    Sample* __restrict second;
    Sample* __restrict third;

    // Swapping first and third lets one loop serve both red-first and blue-first pixels.
    Channels reversedIf(bool reverse) const { return reverse ? Channels{third, second, first} : *this; }
};

template <int kBytes>
void unpackBytes(const uint8_t* __restrict pixels, int count, Channels<int16_t> out) {
    for (int i = 0; i < count; ++i) {
        out.first[i] = pixels[kBytes * i];
        out.second[i] = pixels[kBytes * i + 1];
        out.third[i] = pixels[kBytes * i + 2];
    }
}

void packThreeBytes(uint8_t* __restrict pixels, int count, Channels<const int16_t> in) {
    for (int i = 0; i < count; ++i) {
        pixels[3 * i] = uint8_t(in.first[i]);
        pixels[3 * i + 1] = uint8_t(in.second[i]);
        pixels[3 * i + 2] = uint8_t(in.third[i]);
    }
}

// The fourth byte comes from `source`, which may be the same memory as `pixels`; that is why
// neither is __restrict and the work is done in a local copy. The count must not exceed
// PixelRun::kCapacity.
void packFourBytes(uint8_t* pixels, const uint8_t* source, int count, Channels<const int16_t> in) {
    uint32_t words[PixelRun::kCapacity];
    std::memcpy(words, source, 4 * count);
    for (int i = 0; i < count; ++i) {
        // The first channel lands in the lowest byte: 1, 2, 3 with a fourth byte of 0xFF make
        // 0xFF030201.
        words[i] =
            (words[i] & 0xFF000000) | uint8_t(in.first[i]) | uint8_t(in.second[i]) << 8 | uint8_t(in.third[i]) << 16;
    }
    std::memcpy(pixels, words, 4 * count);
}

template <int kBytes>
uint32_t loadWord(const uint8_t* pixel) {
    uint32_t word = 0;
    // memcpy because a pixel need not be aligned for a uint32_t. Bytes beyond kBytes stay zero.
    std::memcpy(&word, pixel, kBytes);
    return word;
}

// Any other RGB: channels are bit fields of a little-endian word.
template <int kBytes>
void unpackFields(const MbfPixInfo& info, const uint8_t* __restrict pixels, int count, Channels<int16_t> out) {
    int16_t* const channels[] = {out.first, out.second, out.third};
    for (int c = 0; c < 3; ++c) {
        // Scales a field up to eight bits by shifting, with zeros below: a 5-bit 31 becomes 248,
        // not 255. A field wider than eight bits would make the unsigned `up` wrap.
        const uint32_t mask = info.channelMask[c], down = info.maskShift[c], up = 8 - info.maskBits[c];
        int16_t* __restrict samples = channels[c];
        for (int i = 0; i < count; ++i) {
            samples[i] = int16_t((loadWord<kBytes>(pixels + kBytes * i) & mask) >> down << up);
        }
    }
}

template <int kBytes>
void packFields(const MbfPixInfo& info, uint8_t* pixels, const uint8_t* source, const PixelRun& run) {
    uint32_t words[PixelRun::kCapacity];
    const int count = run.count;
    for (int i = 0; i < count; ++i) {
        // Four-byte pixels keep the source's top byte, so their fields must lie below it. In
        // smaller pixels, bits outside the fields end up zero.
        words[i] = kBytes == 4 ? loadWord<kBytes>(source + kBytes * i) & 0xFF000000 : 0;
    }
    for (int c = 0; c < 3; ++c) {
        const uint32_t down = 8 - info.maskBits[c], up = info.maskShift[c];
        for (int i = 0; i < count; ++i) {
            // The low bits are dropped, not rounded: in a 5-bit field both 248 and 255 are stored
            // as 31.
            words[i] |= uint32_t{uint8_t(run.channel[c][i])} >> down << up;
        }
    }
    // Nothing is written until all the words are built, so the destination may be the source.
    for (int i = 0; i < count; ++i) {
        std::memcpy(pixels + kBytes * i, &words[i], kBytes);
    }
}

// Calls function(std::integral_constant) for a step of 1 to 4 bytes, so that the loop inside knows it.
template <class Function>
void withStep(int step, Function&& function) {
    switch (step) {
    case 1: return function(std::integral_constant<int, 1>{});
    case 2: return function(std::integral_constant<int, 2>{});
    case 3: return function(std::integral_constant<int, 3>{});
    default: return function(std::integral_constant<int, 4>{});
    }
}

// Where Y, U or V lies.
struct Component {
    int plane;
    // In bytes, from the start of the row to the component's first sample.
    int offset;
    // The bytes from one sample to the next, then the horizontal and vertical subsampling as
    // shifts.
    PlaneShape shape;

    uint8_t* row(const PlaneRows& rows, int y) const { return rows.plane[plane][shape.rowOf(y)] + offset; }
};

Component componentOf(const EffectCtx& ctx, int index) {
    // The offset is 0 here, so the rows of planes 1 and 2 must begin at the first U and the first
    // V, even where the two are interleaved.
    if (!ctx.is(kPacked422)) return {index, 0, planeShape(ctx, index)};
    const int lumaOffset = ctx.is(kYuyv) ? 0 : 1;
    if (index == 0) return {0, lumaOffset, {2, 0, 0}};
    // One U and one V per four bytes. With luma at offset 0 they lie at 1 and 3; with luma at 1,
    // at 0 and 2.
    return {0, 2 * index - 1 - lumaOffset, {4, 1, 0}};
}

// The count must be at least 1, as the subsampled path sets the first and last pixels
// unconditionally. For columns 5 to 8, column 5 takes sample 2, the pair 6 and 7 takes sample 3,
// and column 8 takes sample 4.
template <int kStep>
void readSamples(const uint8_t* __restrict row, int shiftX, int x, int count, int16_t* __restrict out) {
    if (shiftX == 0) {
        for (int i = 0; i < count; ++i) {
            out[i] = row[(x + i) * kStep];
        }
        return;
    }
    const int odd = x & 1;
    out[0] = row[(x >> 1) * kStep];
    const uint8_t* samples = row + ((x + 1) >> 1) * kStep;
    for (int pair = 0; pair < (count - odd) / 2; ++pair) {
        out[odd + 2 * pair] = out[odd + 2 * pair + 1] = samples[pair * kStep];
    }
    // Needed when the run ends on the first half of a pair; otherwise it stores the same value
    // again.
    out[count - 1] = row[((x + count - 1) >> 1) * kStep];
}

template <int kStep>
void writeSamples(uint8_t* __restrict row, int shiftX, ChromaFrom from, const PixelRun& run, int index) {
    const int16_t* __restrict in = run.channel[index];
    const int x = run.x, count = run.count;
    if (shiftX == 0) {
        for (int i = 0; i < count; ++i) {
            row[(x + i) * kStep] = uint8_t(in[i]);
        }
        return;
    }
    // The index of the first pixel that gives chroma: the first even column for FirstPixel, the
    // first odd one for LastPixel. With FirstPixel, a run from column 5 starts at column 6 and
    // leaves the chroma of columns 4 and 5 alone.
    const int first = (x & 1) ^ (from == ChromaFrom::LastPixel);
    uint8_t* samples = row + ((x + first) >> 1) * kStep;
    for (int pair = 0; pair < (count - first + 1) / 2; ++pair) {
        samples[pair * kStep] = uint8_t(in[first + 2 * pair]);
    }
    // If the run ends on an even column, the pair's odd pixel is missing and the last pixel stands
    // in. Columns 4 to 8 write samples 2 and 3 from columns 5 and 7, and sample 4 from column 8.
    if (from == ChromaFrom::LastPixel) row[((x + count - 1) >> 1) * kStep] = uint8_t(in[count - 1]);
}

// `count` pixels from (x, y), all inside the image.
void readInside(const EffectCtx& ctx, const PlaneRows& rows, int x, int y, int count, Channels<int16_t> out) {
    if (ctx.is(kAnyRgb)) {
        const int bytes = int(ctx.bytesPerSample[0]);
        const uint8_t* pixels = rows.plane[0][y] + x * bytes;
        if (ctx.is(kAny24Bit)) return unpackBytes<3>(pixels, count, out.reversedIf(ctx.is(kBgr24)));
        if (ctx.is(kAny32Bit)) return unpackBytes<4>(pixels, count, out.reversedIf(ctx.is(kBgra32)));
        return withStep(bytes, [&](auto step) { unpackFields<step>(ctx, pixels, count, out); });
    }
    int16_t* const channels[] = {out.first, out.second, out.third};
    for (int c = 0; c < 3; ++c) {
        if (c != 0 && ctx.is(kGrey)) {
            // A grey image has no U or V, but PixelRun::at reads all three channels, so they must
            // be set.
            std::fill_n(channels[c], count, 0);
            continue;
        }
        const Component component = componentOf(ctx, c);
        withStep(component.shape.step, [&](auto step) {
            readSamples<step>(component.row(rows, y), component.shape.shiftX, x, count, channels[c]);
        });
    }
}

void writeRgb(const Band& band, const PixelRun& run) {
    const EffectCtx& ctx = band.ctx;
    const int bytes = int(ctx.bytesPerSample[0]);
    uint8_t* pixels = band.dstRow(run.y) + run.x * bytes;
    // The source is needed for the fourth byte, which a run does not carry.
    const uint8_t* source = band.srcRow(run.y) + run.x * bytes;
    const Channels<const int16_t> in{run.channel[0], run.channel[1], run.channel[2]};
    if (ctx.is(kAny24Bit)) return packThreeBytes(pixels, run.count, in.reversedIf(ctx.is(kBgr24)));
    if (ctx.is(kAny32Bit)) return packFourBytes(pixels, source, run.count, in.reversedIf(ctx.is(kBgra32)));
    withStep(bytes, [&](auto step) { packFields<step>(ctx, pixels, source, run); });
}

bool rowGivesChroma(const Band& band, int y, ChromaFrom from) {
    if (from == ChromaFrom::FirstPixel) return y % 2 == 0;
    // The band's last row gives chroma even when it is the upper row of its block, whose lower row
    // is outside. In rows 0 to 4, these are 1, 3 and 4.
    return y % 2 == 1 || y == band.rect.bottom - 1;
}

}  // namespace

void unpackPixels(const uint8_t* pixels, MPixelFormat format, PixelRun& run) {
    const auto out = Channels<int16_t>{run.channel[0], run.channel[1], run.channel[2]}.reversedIf(!isRedFirst(format));
    (storageBitsOf(format) == 24 ? unpackBytes<3> : unpackBytes<4>)(pixels, run.count, out);
}

void packPixels(uint8_t* pixels, MPixelFormat format, const PixelRun& run) {
    const auto in =
        Channels<const int16_t>{run.channel[0], run.channel[1], run.channel[2]}.reversedIf(!isRedFirst(format));
    if (storageBitsOf(format) == 24) return packThreeBytes(pixels, run.count, in);
    // With the destination as its own source, the fourth bytes already there are kept.
    packFourBytes(pixels, pixels, run.count, in);
}

Rgb readPixel(const EffectCtx& ctx, const PlaneRows& rows, int x, int y) {
    int16_t samples[3];
    // Clamping makes a position outside the image yield the nearest edge pixel.
    readInside(ctx, rows, clampTo(x, 0, ctx.srcWidth - 1), clampTo(y, 0, ctx.srcHeight - 1), 1,
               {&samples[0], &samples[1], &samples[2]});
    return {samples[0], samples[1], samples[2]};
}

void readRun(const EffectCtx& ctx, const PlaneRows& rows, PixelRun& run) {
    // Indices begin to end - 1 are the part of the run inside the image. In a 100-pixel row, a run
    // of 130 from column -1 has begin 1 and end 101. A run wholly outside has begin equal to end
    // and is filled from the edge alone.
    const int begin = clampTo(-run.x, 0, run.count);
    const int end = clampTo(ctx.srcWidth - run.x, begin, run.count);
    if (begin < end) {
        readInside(ctx, rows, run.x + begin, run.y, end - begin,
                   {run.channel[0] + begin, run.channel[1] + begin, run.channel[2] + begin});
    }
    const auto repeatEdge = [&](int from, int to) {
        if (from == to) return;
        // Column run.x + from is outside the image, and readPixel moves it to the edge on that
        // side.
        const Rgb edge = readPixel(ctx, rows, run.x + from, run.y);
        for (int i = from; i < to; ++i) {
            run.set(i, edge);
        }
    };
    repeatEdge(0, begin);
    repeatEdge(end, run.count);
}

void writeRun(const Band& band, const PixelRun& run, ChromaFrom chroma) {
    if (band.ctx.is(kAnyRgb)) return writeRgb(band, run);
    for (int c = 0; c < (band.ctx.is(kGrey) ? 1 : 3); ++c) {
        const Component component = componentOf(band.ctx, c);
        // With vertical subsampling, just one row of a block writes chroma; the others would
        // overwrite its choice.
        if (component.shape.shiftY != 0 && !rowGivesChroma(band, run.y, chroma)) continue;
        withStep(component.shape.step, [&](auto step) {
            writeSamples<step>(component.row(band.dst, run.y), component.shape.shiftX, chroma, run, c);
        });
    }
}

}  // namespace ozve
