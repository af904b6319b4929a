/*
 * Cuts a band's rectangle into short runs and takes them one at a time through read, paint and
 * write, so that a run is finished before the next one is read. An RGB run reaches the effect as
 * it is, while forEachRun wraps the effect's callback in a conversion to RGB and back for the
 * other layouts. Plain lookups on 24- and 32-bit RGB skip the runs and go straight over the bytes.
 * mixByIntensity has to come after the look, since it reads the look out of the destination and
 * the original out of the source.
 */
#include "filters/toolkit/frames.h"

#include "filters/toolkit/blends.h"
#include "filters/toolkit/colour_space.h"

namespace ozve {
namespace {

// The end is counted from x rounded down to even, so runs after the first start on an even column
// and no chroma pair is split. Columns 5 to 599 give runs of 255, 256 and 84 pixels, starting at
// 5, 260 and 516.
void forEachRunOfRow(const MRect& rect, int y, RunFunction visit) {
    for (int x = rect.left; x < rect.right;) {
        const int end = std::min((x & ~1) + PixelRun::kCapacity, rect.right);
        PixelRun run(x, y, end - x);
        visit(run);
        x = end;
    }
}

// The tables come in the order of the bytes in memory, not as R, G, B; the caller does the
// swapping.
template <int kBytes>
void lookUpRows(const Band& band, const Lut& first, const Lut& second, const Lut& third) {
    const MRect rect = band.rect;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const uint8_t* in = band.srcRow(y) + rect.left * kBytes;
        uint8_t* out = band.dstRow(y) + rect.left * kBytes;
        for (const uint8_t* end = in + widthOf(rect) * kBytes; in != end; in += kBytes, out += kBytes) {
            out[0] = uint8_t(first[in[0]]);
            out[1] = uint8_t(second[in[1]]);
            out[2] = uint8_t(third[in[2]]);
            if constexpr (kBytes == 4) out[3] = in[3];
        }
    }
}

template <int kBytes>
void mixRow(uint8_t* look, const uint8_t* source, int pixels, int intensity) {
    // When the effect ran in place, the look has already replaced the source, and there is nothing
    // left to fade towards.
    if (look == source) return;
    for (int i = 0; i < pixels * kBytes; ++i) {
        // In four-byte pixels, bytes 3, 7, 11 and so on keep what the look wrote. With three bytes
        // the test is false throughout.
        const bool isFourthByte = kBytes == 4 && i % 4 == 3;
        look[i] = isFourthByte ? look[i] : uint8_t(percentMixRounded(look[i], source[i], intensity));
    }
}

}  // namespace

void forEachRunOf(const MRect& rect, RunFunction visit) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        forEachRunOfRow(rect, y, visit);
    }
}

void forEachSampleRun(const Band& band, ChromaFrom chroma, RunFunction paint) {
    const auto process = [&](PixelRun& run) {
        readRun(band.ctx, band.src, run);
        paint(run);
        writeRun(band, run, chroma);
    };
    // Only here do two rows read the same chroma samples, one row apart.
    const bool rowsShareChroma = band.ctx.is(kThreePlanes) && band.ctx.subY[1] == 2;
    if (chroma == ChromaFrom::LastPixel || !rowsShareChroma) return forEachRunOf(band.rect, process);

    // With FirstPixel the upper, even row writes the chroma. In place, that would change what the
    // lower row has yet to read, so the lower one goes first. Rows 3 to 5 are visited as 3, 5, 4:
    // the tests leave out row 2, which is above the band.
    for (int upper = band.rect.top & ~1; upper < band.rect.bottom; upper += 2) {
        if (upper + 1 < band.rect.bottom) forEachRunOfRow(band.rect, upper + 1, process);
        if (upper >= band.rect.top) forEachRunOfRow(band.rect, upper, process);
    }
}

// On entry r, g and b hold Y, U and V, because a run has just one set of channels.
void convertToRgb(PixelRun& run) {
    run.apply([](Rgb samples) { return toRgb({samples.r, samples.g, samples.b}); });
}

void convertToYuv(PixelRun& run) {
    run.apply([](Rgb pixel) {
        const Yuv samples = toYuv(pixel);
        return Rgb{samples.y, samples.u, samples.v};
    });
}

void forEachRun(const Band& band, RunFunction paint) {
    if (band.ctx.is(kAnyRgb)) return forEachSampleRun(band, ChromaFrom::FirstPixel, paint);
    forEachSampleRun(band, ChromaFrom::FirstPixel, [&](PixelRun& run) {
        convertToRgb(run);
        paint(run);
        convertToYuv(run);
    });
}

ZVEResult applyTables(const Band& band, const ChannelTables& tables) {
    switch (band.ctx.layout) {
    case kRgb24: lookUpRows<3>(band, tables.r, tables.g, tables.b); break;
    case kBgr24: lookUpRows<3>(band, tables.b, tables.g, tables.r); break;
    case kRgba32: lookUpRows<4>(band, tables.r, tables.g, tables.b); break;
    case kBgra32: lookUpRows<4>(band, tables.b, tables.g, tables.r); break;
    // ChannelTables is itself a stage, which PixelRun::apply turns into three lookups, so other
    // layouts take the general path.
    default: return forEachPixel(band, tables);
    }
    return ZVE_OK;
}

void mixByIntensity(const Band& band) {
    const int intensity = band.ctx.filterParams.intensity;
    if (intensity >= 100) return;
    const int bytes = int(band.ctx.bytesPerSample[0]);
    // A pixel size other than 3 is handled as 4, so the layout must have been checked before.
    const auto mix = bytes == 3 ? mixRow<3> : mixRow<4>;
    for (int y = band.rect.top; y < band.rect.bottom; ++y) {
        mix(band.dstRow(y) + band.rect.left * bytes, band.srcRow(y) + band.rect.left * bytes, band.width(), intensity);
    }
}

}  // namespace ozve
