/*
 * Converts a strip to YUV, from YUV or from RGB, one span at a time and each span row by row. Luma
 * is written for each row, but chroma only for the rows that the YuvWriter picks, so its work is
 * skipped on the others. The YUV path can pass samples through level tables; the RGB path splits
 * pixels into channels and weighs these with a matrix. Working rows come from the strip's scratch.
 */
#include "convert/portable/loop.h"
#include "convert/portable/resampling.h"
#include "convert/portable/rgb_rows.h"

namespace ozve::convert {
namespace {

struct YuvRows {
    uint8_t *y, *u, *v;

    YuvRows(Scratch& scratch, int count)
        : y(scratch.take<uint8_t>(count)), u(scratch.take<uint8_t>(count)), v(scratch.take<uint8_t>(count)) {}
};

const uint8_t* lookUp(uint8_t* __restrict out, const uint8_t* samples, int count,
                      const std::array<uint8_t, 256>& table) {
    for (int i = 0; i < count; ++i)
        out[i] = table[samples[i]];
    return out;
}

// Red, green and blue.
using ChannelPointers = std::array<const uint8_t*, 3>;

// `Sum` is unsigned and just wide enough for the whole sum, so that a vector holds as many as it can. The terms may
// wrap.
template <class Sum, int kShift>
void weighAs(uint8_t* __restrict out, const ChannelPointers channels, int count, const ComponentWeights weights) {
    const auto [red, green, blue] = channels;
    for (int i = 0; i < count; ++i) {
        // With uint16_t the products are summed as int, where three of at most 65535 * 255 fit
        // easily, and the cast then drops the high bits. A weight of -2, held as 65534, times 3
        // ends as 65530, which is -6 modulo 65536, so the total is right if the true sum fits Sum.
        const Sum sum = Sum(Sum(weights.red) * red[i] + Sum(weights.green) * green[i] + Sum(weights.blue) * blue[i] +
                            Sum(weights.offset));
        // Nothing clamps here, so the weights must keep the shifted sum within 0 to 255.
        out[i] = uint8_t(sum >> kShift);
    }
}

const uint8_t* weigh(uint8_t* out, const ChannelPointers& channels, int count, const ComponentWeights& weights,
                     int shift) {
    if (shift == RgbToYuv::kCoarseShift)
        weighAs<uint16_t, RgbToYuv::kCoarseShift>(out, channels, count, weights);
    else
        weighAs<uint32_t, RgbToYuv::kFineShift>(out, channels, count, weights);
    return out;
}

void writeAsYuv(const YuvWriter& writer, Scratch& scratch, int y, const ChannelRows& pixels, int count,
                const RgbToYuv& matrix) {
    // This runs for each row of a span, so what it takes must go back each time, or the rows would
    // pile up until take() traps.
    const Scratch::Mark mark(scratch);
    const YuvRows out(scratch, count);
    ChannelPointers channels = {pixels.channel[0], pixels.channel[1], pixels.channel[2]};
    const uint8_t* luma = weigh(out.y, channels, count, matrix.y, matrix.shift);
    if (!writer.takesChromaFrom(y)) return writer.write(y, luma, {});

    const ChannelRows picked(scratch, writer.chromaCount());
    // Narrows the channels to one pixel for each chroma sample. Luma must be weighed before this,
    // since it needs all the pixels.
    for (int i = 0; i < 3; ++i)
        channels[i] = writer.pickChroma(channels[i], picked.channel[i]);
    writer.write(y, luma,
                 {weigh(out.u, channels, writer.chromaCount(), matrix.u, matrix.shift),
                  weigh(out.v, channels, writer.chromaCount(), matrix.v, matrix.shift)});
}

}  // namespace

void convertYuvToYuv(const Strip& strip, const YuvToYuvOptions& options) {
    const ChromaMapping chromaMapping(strip, options.blocksShareChroma);
    const YuvLevels* const levels = options.levels;
    const bool levelsChroma = levels && strip.src[1].base;  // grey stays grey
    strip.forEachSpan([&](Span span) {
        const YuvWriter writer(strip, span, options.site);
        const int chromaCount = writer.chromaCount();
        ChromaReader chromaReader(strip, chromaMapping, chromaCount, [&](int i) { return writer.chromaColumn(i); });
        withRows(strip, span, ByteReader{}, options.bilinear, [&](auto& lumaRows) {
            const YuvRows out(strip.scratch, span.width());
            for (int y = strip.rect.top; y < strip.rect.bottom; ++y) {
                const uint8_t* luma = lumaRows.row(y);
                if (levels) luma = lookUp(out.y, luma, span.width(), levels->luma);
                // An empty ChromaRow has a null u, which tells the writer to leave chroma alone.
                ChromaRow chroma = writer.takesChromaFrom(y) ? chromaReader.row(y) : ChromaRow{};
                if (chroma.u && levelsChroma) {
                    chroma = {lookUp(out.u, chroma.u, chromaCount, levels->chroma),
                              lookUp(out.v, chroma.v, chromaCount, levels->chroma)};
                }
                writer.write(y, luma, chroma);
            }
        });
    });
}

void convertRgbToYuv(const Strip& strip, const MPPBuildCtx& ctx, ChromaSite site) {
    const RgbToYuv& matrix = ctx.dualMultiply ? RgbToYuv::fine(ctx.dstDesc.space) : RgbToYuv::coarse(ctx.dstDesc.space);
    const RgbReader reader(ctx, strip.scratch);
    strip.forEachSpan([&](Span span) {
        const YuvWriter writer(strip, span, site);
        withRows(strip, span, reader, ctx.bilinear, [&](auto& rows) {
            const ChannelRows pixels(strip.scratch, span.width());
            for (int y = strip.rect.top; y < strip.rect.bottom; ++y) {
                // Rows that expose their taps let the reader go from the source line straight to
                // channels, with no call to rows.row(), so the line is looked up here.
                if constexpr (requires { rows.taps(); })
                    reader.readChannels(pixels, rows.taps(), strip.mapping.down.pixel(y));
                else
                    reader.split(pixels, rows.row(y), span.width());
                writeAsYuv(writer, strip.scratch, y, pixels, span.width(), matrix);
            }
        });
    });
}

}  // namespace ozve::convert
