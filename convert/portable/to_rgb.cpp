#include "convert/portable/loop.h"
#include "convert/portable/resampling.h"
#include "convert/portable/rgb_rows.h"

namespace ozve::convert {
namespace {

// YuvToRgb, rearranged for speed. Its 16.16 numbers are kept as two halves, since a vector holds twice as many of
// those, and chroma is dealt with once for all the pixels that share it.
struct Halves {
    uint16_t whole, fraction;

    static Halves of(int value) { return {uint16_t(value >> 16), uint16_t(value)}; }

    Halves operator*(uint16_t level) const {
        return {uint16_t(whole * level + uint16_t(uint32_t{fraction} * level >> 16)), uint16_t(fraction * level)};
    }

    Halves operator+(Halves other) const {
        const uint16_t carry = ordered(fraction) > ordered(uint16_t(~other.fraction));
        return {uint16_t(whole + other.whole + carry), uint16_t(fraction + other.fraction)};
    }

    // Cut to 12.4, with the low 12 bits of `below` underneath.
    Halves over(uint16_t below) const { return {whole, uint16_t((fraction & 0xF000) | (below & 0x0FFF))}; }

    // Unsigned numbers as signed ones in the same order, which every vector unit can compare.
    static int16_t ordered(uint16_t value) { return int16_t(value ^ 0x8000); }
};

// What each chroma sample of a row adds to one channel.
struct TermRow {
    uint16_t* whole;
    int16_t* headroom;  // the greatest fraction that can be added without a carry

    TermRow(Scratch& scratch, int count)
        : whole(scratch.take<uint16_t>(count)), headroom(scratch.take<int16_t>(count)) {}

    static int16_t headroomOf(Halves term) { return Halves::ordered(uint16_t(~term.fraction)); }

    uint16_t levelWith(int i, Halves luma) const {
        const int16_t carry = Halves::ordered(luma.fraction) > headroom[i];
        const int16_t sum = int16_t(luma.whole + whole[i] + carry);
        const int16_t positive = sum > 0 ? sum : int16_t{0};
        return uint16_t(positive < 255 ? positive : int16_t{255});
    }
};

// Red, green and blue.
struct TermRows {
    TermRow channel[3];

    TermRows(Scratch& scratch, int count) : channel{{scratch, count}, {scratch, count}, {scratch, count}} {}
};

struct Coefficients {
    Halves lumaGain, vToRed, redOffset, uToGreen, vToGreen, greenOffset, uToBlue, blueOffset;
    uint16_t greenBias;

    explicit Coefficients(const YuvToRgb& k)
        : lumaGain(Halves::of(k.lumaGain)),
          vToRed(Halves::of(k.vToRed)),
          redOffset(Halves::of(k.redOffset)),
          uToGreen(Halves::of(k.uToGreen)),
          vToGreen(Halves::of(k.vToGreen)),
          greenOffset(Halves::of(k.greenOffset)),
          uToBlue(Halves::of(k.uToBlue)),
          blueOffset(Halves::of(k.blueOffset)),
          greenBias(uint16_t(k.greenBias)) {}
};

// Each row of terms is a parameter of its own, so that the compiler knows that they do not overlap. Inlined, the
// function lost what __restrict says, and took half as many instructions again.
[[gnu::noinline]] void computeTerms(uint16_t* __restrict redWhole, int16_t* __restrict redHeadroom,
                                    uint16_t* __restrict greenWhole, int16_t* __restrict greenHeadroom,
                                    uint16_t* __restrict blueWhole, int16_t* __restrict blueHeadroom,
                                    const ChromaRow chroma, int samples, const Coefficients k) {
    for (int i = 0; i < samples; ++i) {
        const Halves greenOfU = k.uToGreen * chroma.u[i];
        const Halves greenOfV = k.vToGreen * chroma.v[i] + k.greenOffset;
        const Halves red = (k.vToRed * chroma.v[i] + k.redOffset).over(uint16_t(greenOfV.whole + k.greenBias));
        const Halves green = greenOfU.over(0) + greenOfV.over(0);
        const Halves blue = (k.uToBlue * chroma.u[i] + k.blueOffset).over(greenOfU.whole);
        redWhole[i] = red.whole;
        redHeadroom[i] = TermRow::headroomOf(red);
        greenWhole[i] = green.whole;
        greenHeadroom[i] = TermRow::headroomOf(green);
        blueWhole[i] = blue.whole;
        blueHeadroom[i] = TermRow::headroomOf(blue);
    }
}

void computeTerms(const TermRows& out, const ChromaRow chroma, int samples, const Coefficients& k) {
    const auto& [red, green, blue] = out.channel;
    computeTerms(red.whole, red.headroom, green.whole, green.headroom, blue.whole, blue.headroom, chroma, samples, k);
}

void addLumaToPixels(uint8_t* __restrict red, uint8_t* __restrict green, uint8_t* __restrict blue, const uint8_t* luma,
                     const TermRows& terms, int count, Halves gain) {
    const auto& [redTerms, greenTerms, blueTerms] = terms.channel;
    for (int i = 0; i < count; ++i) {
        const Halves pixel = gain * luma[i];
        red[i] = uint8_t(redTerms.levelWith(i, pixel));
        green[i] = uint8_t(greenTerms.levelWith(i, pixel));
        blue[i] = uint8_t(blueTerms.levelWith(i, pixel));
    }
}

// The same where two pixels share each chroma sample.
void addLumaToPairs(uint8_t* __restrict red, uint8_t* __restrict green, uint8_t* __restrict blue, const uint8_t* luma,
                    const TermRows& terms, int count, Halves gain) {
    uint8_t* const levels[3] = {red, green, blue};
    for (int i = 0; i < count / 2; ++i) {
        const uint16_t pair = loadUnaligned<uint16_t>(luma + 2 * i);
        const Halves left = gain * (pair & 0xFF);
        const Halves right = gain * (pair >> 8);
        for (int channel = 0; channel < 3; ++channel) {
            const TermRow& term = terms.channel[channel];
            storeUnaligned(&levels[channel][2 * i], uint16_t(term.levelWith(i, left) | term.levelWith(i, right) << 8));
        }
    }
}

// Whether each two pixels of a span, from its left, have the same chroma sample.
bool pairsShareChroma(const Strip& strip, const ChromaMapping& mapping, Span span) {
    const int subsampling = strip.mapping.transposed ? strip.src[1].subY : strip.src[1].subX;
    if (subsampling != 2 || span.width() % 2 != 0) return false;
    for (int x = span.left; x < span.right; x += 2) {
        if (mapping.across.pixel(x) / 2 != mapping.across.pixel(x + 1) / 2) return false;
    }
    return true;
}

}  // namespace

void convertYuvToRgb(const Strip& strip, const MPPBuildCtx& ctx) {
    const ChromaMapping chromaMapping(strip, ctx.blocksShareChroma());
    const RgbWriter writer(ctx, strip.scratch, strip.dst[0], kRgb24Layout);
    const Coefficients coefficients(ctx.yuvToRgb);
    strip.forEachSpan([&](Span span) {
        const int pixelsToASample = pairsShareChroma(strip, chromaMapping, span) ? 2 : 1;
        const int samples = span.width() / pixelsToASample;
        const auto addLuma = pixelsToASample == 2 ? addLumaToPairs : addLumaToPixels;
        ChromaReader chroma(strip, chromaMapping, samples, [&](int i) { return span.left + i * pixelsToASample; });
        withRows(strip, span, ByteReader{}, ctx.bilinear, [&](auto& lumaRows) {
            const TermRows terms(strip.scratch, samples);
            const ChannelRows pixels(strip.scratch, span.width());
            for (int y = strip.rect.top; y < strip.rect.bottom; ++y) {
                if (y == strip.rect.top || !chroma.isSame(y, y - 1))
                    computeTerms(terms, chroma.row(y), samples, coefficients);
                addLuma(pixels.channel[0], pixels.channel[1], pixels.channel[2], lumaRows.row(y), terms, span.width(),
                        coefficients.lumaGain);
                writer.write(span, y, pixels);
            }
        });
    });
}

void convertRgbToRgb(const Strip& strip, const MPPBuildCtx& ctx) {
    const RgbReader reader(ctx, strip.scratch);
    const RgbWriter writer(ctx, strip.scratch, strip.dst[0], reader.layout());
    strip.forEachSpan([&](Span span) {
        withRows(strip, span, reader, ctx.bilinear, [&](auto& rows) {
            for (int y = strip.rect.top; y < strip.rect.bottom; ++y)
                writer.write(span, y, rows.row(y));
        });
    });
}

}  // namespace ozve::convert
