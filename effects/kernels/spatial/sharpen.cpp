/*
 * Sharpens by moving a value away from the mean of its three by three neighbourhood, by a gain
 * that grows with the strength. Layouts of whole bytes run directly over the rows, with the same
 * code for interleaved and planar pixels, since only the distance to the neighbours differs. The
 * others go through runs of samples, where 5-6-5 has its own rule: only clear edges change, by an
 * amount that depends on the row. Preparing computes both the gain and the row weights.
 */
#include "effects/kernels/spatial/sharpen.h"

#include "effects/kernels/spatial/family.h"
#include "filters/toolkit/neighbours.h"

namespace ozve::spatial {
namespace {

constexpr Layouts kAny565 = kRgb565 | kBgr565;

// At a gain of 65536 the centre comes back unchanged, whatever the mean. With a centre of 100, a
// sum of 810 and a gain of 2 * 65536, the mean is 89 and the result 89 + 22 = 111.
constexpr int sharpened(int centre, int sumOfNine, int gain) {
    constexpr int kNinth = 3640;  // of 2^15
    const int mean = kNinth * sumOfNine >> 15;
    return clampByte(mean + ((gain * (centre - mean) + 32768) >> 16));
}

// Stronger away from the row that lies half the image's width down.
int rowWeight(const EffectCtx& ctx, int strength, int y) {
    const int64_t width = ctx.srcWidth, height = ctx.srcHeight;
    const int64_t distance = y - (width >> 1);
    // At least 1, since a single pixel would give 2 >> 2 = 0 and a division by zero.
    const int64_t cornerSquared = std::max<int64_t>((width * width + height * height) >> 2, 1);
    const int extra = int(strength * (distance * distance + (height * height >> 2)) / cornerSquared);
    // For a square image of 100 and a strength of 40, `extra` is 20 at row 50 and 40 at row 0, so
    // the weights are 90 and 120.
    return (extra + strength) * 3 >> 1;
}

// The bytes from `begin` to `end` of row y. Their neighbours lie `left` bytes before and `right` bytes after them.
void sharpenBytes(const Band& band, int y, int begin, int end, int left, int right, int gain) {
    const uint8_t *above = band.srcRow(y - 1), *row = band.srcRow(y), *below = band.srcRow(y + 1);
    uint8_t* out = band.dstRow(y);
    const auto column = [&](int i) { return above[i] + row[i] + below[i]; };
    constexpr int kPiece = 1024;
    for (int first = begin; first < end; first += kPiece) {
        // Through a local array, which the compiler knows to overlap no row.
        uint8_t piece[kPiece];
        const int count = std::min(end - first, kPiece);
        for (int i = first; i < first + count; ++i) {
            // Nine bytes add up to at most 2295, so 16 bits hold the sum.
            const auto sum = int16_t(column(i - left) + column(i) + column(i + right));
            piece[i - first] = uint8_t(sharpened(row[i], sum, gain));
        }
        std::memcpy(out + first, piece, count);
    }
}

void sharpenEdgesOf565(const Neighbours& around, PixelRun& run, int weight) {
    run.apply([&](Rgb pixel, int x) {
        const auto detail = [&](int channel) {
            const auto at = [&](int across, int down) { return around.sample(channel, x - run.x, across, down); };
            // Zero on a flat area, positive where the pixel is brighter than its eight neighbours.
            return 8 * at(0, 0) - sumOfNeighbours(at);
        };
        const int edge = lumaFloat({detail(0), detail(1), detail(2)});
        const int luma = lumaFloat(pixel);
        // Clamped as a luma first, then added equally to the three channels. With a weight of 120
        // and an edge of 100 the step is 46, but a luma of 230 can rise by only 25.
        const int change = clampByte(luma + (weight * edge >> 8)) - luma;
        return clampBytes(pixel + grey(std::abs(edge) > Sharpen::kMaxFlatDetail ? change : 0));
    });
}

}  // namespace

ZVEResult Sharpen::prepare(EffectCtx& ctx) {
    const int strength = clampTo(ctx.params<SharpenParams>().strength, 0, 100);
    // From 1 at strength 0, which changes nothing, to 6 at strength 100.
    gain = toInt((strength / 20.0 + 1.0) * 65536);
    ctx.window = Window::radius(1);
    finishByCopyingChroma(ctx);

    ZVE_TRY(rowWeights.allocate(ctx.srcHeight));
    for (int y = 0; y < ctx.srcHeight; ++y) {
        rowWeights[y] = rowWeight(ctx, strength, y);
    }
    return ZVE_OK;
}

// The rectangle's first and last columns stand in for the neighbours outside it.
ZVEResult Sharpen::onBytes(const Band& band) const {
    const int step = int(band.ctx.bytesPerSample[0]);
    const int first = band.rect.left * step, last = (band.rect.right - 1) * step;
    // In a rectangle one column wide, that column is its own neighbour on both sides. The middle
    // call below is then empty, and the last repeats the first.
    const int inward = first == last ? 0 : step;
    for (int y = band.rect.top; y < band.rect.bottom; ++y) {
        sharpenBytes(band, y, first, first + step, 0, inward, gain);
        sharpenBytes(band, y, first + step, last, step, step, gain);
        sharpenBytes(band, y, last, last + step, inward, 0, gain);
        // The calls above treat the fourth byte like a colour, so it is put back from the source.
        if (step != 4) continue;
        const uint8_t* in = band.srcRow(y);
        uint8_t* out = band.dstRow(y);
        for (int i = first; i <= last; i += 4) {
            out[i + 3] = in[i + 3];
        }
    }
    return ZVE_OK;
}

ZVEResult Sharpen::generic(const Band& band) const {
    const int channels = toneChannels(band.ctx);
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
        const Neighbours around(band, run);
        // The weights are indexed by the row in the image, not in the band.
        if (band.ctx.is(kAny565)) return sharpenEdgesOf565(around, run, rowWeights[run.y]);
        for (int c = 0; c < channels; ++c) {
            for (int i = 0; i < run.count; ++i) {
                const auto at = [&](int across, int down) { return around.sample(c, i, across, down); };
                // `sumOfNeighbours` leaves out the centre, which is added here to make nine.
                run.channel[c][i] = int16_t(sharpened(at(0, 0), at(0, 0) + sumOfNeighbours(at), gain));
            }
        }
    });
    return ZVE_OK;
}

static_assert(sizeof(SharpenParams) == 4);

constexpr Effect kSharpen{.id = ZVE_EFFECT_Sharpen,
                          .params = kTakes<SharpenParams>,
                          .accepts = kAllButPacked422,
                          .setUp = prepare<Sharpen>,
                          .routes = {kRoute<Sharpen, &Sharpen::onBytes, kTrueColour | kThreePlanes | kGrey>},
                          .generic = runGeneric<Sharpen>};

}  // namespace ozve::spatial
