// The passes run in place on a copy in the destination, so a neighbour above or to the left has been pulled already.
#include "effects/kernels/retouch/denoise.h"

#include "effects/kernels/retouch/family.h"
#include "filters/toolkit/look.h"

namespace ozve::retouch {
namespace {

// The larger the image, the coarser its noise.
struct Scale {
    int firstStep, secondStep;  // to the neighbours, in each phase
    int chromaStep;
    int secondPasses;

    explicit Scale(const EffectCtx& ctx) {
        // Taken from the whole source, not the band, so that every band uses the same steps. For
        // 720 by 1280 the side is 720: first step 2, second 1, chroma 5, and two second passes.
        const int side = std::min(ctx.srcWidth, ctx.srcHeight);
        firstStep = side <= 320 ? 1 : side <= 770 ? 2 : 3;
        secondStep = side <= 770 ? 1 : 3;
        chromaStep = side <= 320 ? 3 : 5;
        secondPasses = side < 600 ? 1 : side < 840 ? 2 : side < 1080 ? 3 : 4;
    }
};

// Two pulls in 1024ths, averaged.
constexpr int kMeanShift = 11;

// It stays between the level and its neighbours, and so is a byte.
int pulled(int level, int one, int other, const PullTable& pull, int shift = kMeanShift) {
    // The shift rounds down, so the two directions differ: pulls adding up to 1024 give 0, and to
    // -1024 give -1. A shift one larger halves the pull.
    return level + ((pull[one - level] + pull[other - level]) >> shift);
}

// Outside the rectangle there is only the source.
const uint8_t* neighbourRow(const Band& band, int y, int plane = 0) {
    // For a band that starts at row 100, with step 3, row 100 reads source row 97 and destination
    // row 103.
    return y >= band.rect.top && y < band.rect.bottom ? band.dstRow(y, plane) : band.srcRow(y, plane);
}

// Below the lower limit the unsigned difference wraps to a huge number, so one comparison tests
// both ends: 77 to 127 for u, 133 to 173 for v.
constexpr bool isSkin(int u, int v) { return (unsigned(u - 77) <= 127 - 77) & (unsigned(v - 133) <= 173 - 133); }

// By its studio-range chroma.
constexpr bool isSkin(Rgb p) {
    // Each set of weights adds up to zero, so any grey gives 128 and 128, which is not skin. The
    // argument must have red in r.
    return isSkin(128 + ((450 * p.b - 298 * p.g - 152 * p.r) >> 10), 128 + ((450 * p.r - 377 * p.g - 73 * p.b) >> 10));
}

// The passes read and write single pixels, in the order of their bytes or from the high bits down.

template <int kBytes>
struct BytePixels {
    static Rgb load(const uint8_t* row, int x) { return {row[kBytes * x], row[kBytes * x + 1], row[kBytes * x + 2]}; }

    // Of four bytes the last is left as copyPixels put it.
    static void store(uint8_t* row, int x, Rgb pixel) {
        row[kBytes * x] = uint8_t(pixel.r);
        row[kBytes * x + 1] = uint8_t(pixel.g);
        row[kBytes * x + 2] = uint8_t(pixel.b);
    }
};

struct WordPixels {
    static Rgb load(const uint8_t* row, int x) {
        const int word = loadUnaligned<uint16_t>(row + 2 * x);
        return {word >> 8 & 0xF8, word >> 3 & 0xFC, word << 3 & 0xF8};
    }

    static void store(uint8_t* row, int x, Rgb pixel) {
        // The low bits are dropped: red 80 raised to 87 is stored as 80 again, but lowered to 79
        // it becomes 72.
        storeUnaligned(row + 2 * x, uint16_t(pixel.r >> 3 << 11 | pixel.g >> 2 << 5 | pixel.b >> 3));
    }
};

// Replaces every pixel by rule(pixel, one neighbour, the other).
template <class Pixels, class Rule>
void diffuse(const Band& band, bool isVertical, int step, Rule rule) {
    const MRect rect = band.rect;
    const int down = isVertical ? step : 0, across = isVertical ? 0 : step;
    for (int y = rect.top; y < rect.bottom; ++y) {
        uint8_t* row = band.dstRow(y);
        // Along a row both are the row itself, so the pixel at x - step has been replaced already
        // and the one at x + step has not.
        const uint8_t *before = neighbourRow(band, y - down), *after = neighbourRow(band, y + down);
        for (int x = rect.left; x < rect.right; ++x) {
            const Rgb one = Pixels::load(before, std::max(x - across, rect.left));
            const Rgb other = Pixels::load(after, std::min(x + across, rect.right - 1));
            Pixels::store(row, x, rule(Pixels::load(row, x), one, other));
        }
    }
}

template <class Pixels>
void denoiseRgb(const Denoise& work, const Band& band) {
    constexpr int kFirstHighlightSum = 663;
    const Scale scale(band.ctx);
    // Pixels are loaded in stored order, so with blue first the r member holds blue and needs
    // blue's table.
    const bool blueFirst = band.ctx.is(kBgr24 | kBgra32 | kBgr565);
    const PullTable &first = work.channelPulls[blueFirst ? 2 : 0], &last = work.channelPulls[blueFirst ? 0 : 2];
    const PullTable &green = work.channelPulls[1], &shadow = work.shadowPull;

    // BGR24 alone goes along the rows twice.
    for (const bool isVertical : {!band.ctx.is(kBgr24), false}) {
        diffuse<Pixels>(band, isVertical, scale.firstStep, [&, blueFirst](Rgb p, Rgb one, Rgb other) {
            // On skin the bool adds one to the shift, which halves the pull.
            const int shift = kMeanShift + isSkin(blueFirst ? Rgb{p.b, p.g, p.r} : p);
            return Rgb{pulled(p.r, one.r, other.r, first, shift), pulled(p.g, one.g, other.g, green, shift),
                       pulled(p.b, one.b, other.b, last, shift)};
        });
    }
    for (int pass = 0; pass < scale.secondPasses; ++pass) {
        diffuse<Pixels>(band, pass % 2 == 0, scale.secondStep, [&](Rgb p, Rgb one, Rgb other) {
            // A sum of 663 is a mean of 221; from there on a pixel is kept. The test is on the
            // value left by the passes before.
            return p.r + p.g + p.b < kFirstHighlightSum ? perChannel(pulled, p, one, other, shadow, kMeanShift) : p;
        });
    }
}

// Chroma is smoothed over a longer step than luma, but on skin only from the next pixel.
class YuvPasses {
public:
    YuvPasses(const Denoise& work, const Band& band) : work_(work), band_(band), rect_(band.rect), scale_(band.ctx) {}

    void run() const {
        // The whole rectangle is pulled from its rows before any row is pulled along. Interleaved,
        // a row would be pulled towards one above that had already gone through both.
        for (int y = rect_.top; y < rect_.bottom; ++y) {
            pullFromRows(y);
        }
        for (int y = rect_.top; y < rect_.bottom; ++y) {
            pullAlongRow(y);
        }
        for (int pass = 0; pass < scale_.secondPasses; ++pass) {
            // The limit rises by 2 a pass, from 219 to at most 225. The first of these passes goes
            // along the rows, where on RGB it goes down the columns.
            pullShadows(pass % 2 == 1, 219 + 2 * pass);
        }
    }

private:
    static constexpr int kWhite = 255;

    void pullFromRows(int y) const {
        const auto row = [&](int down, int plane) { return neighbourRow(band_, y + down, plane); };
        const auto pull = [&](int plane, int x, int step, const PullTable& table) {
            uint8_t& sample = band_.dstRow(y, plane)[x];
            sample = uint8_t(pulled(sample, row(-step, plane)[x], row(step, plane)[x], table));
        };
        const uint8_t *luma = row(0, 0), *u = row(0, 1), *v = row(0, 2);
        for (int x = rect_.left; x < rect_.right; ++x) {
            // Pure white keeps its chroma as well as its luma.
            if (luma[x] == kWhite) continue;
            // Decided before the pulls below change u and v, which point into the destination.
            const int chromaStep = isSkin(u[x], v[x]) ? 1 : scale_.chromaStep;
            pull(0, x, scale_.firstStep, work_.channelPulls[0]);
            pull(1, x, chromaStep, work_.channelPulls[1]);
            pull(2, x, chromaStep, work_.channelPulls[1]);
        }
    }

    // Within the longest step of an end of the row, the neighbour on that side is the end itself.
    void pullAlongRow(int y) const {
        constexpr int kEdge = 5;
        uint8_t *luma = band_.dstRow(y, 0), *u = band_.dstRow(y, 1), *v = band_.dstRow(y, 2);
        const int first = rect_.left, last = rect_.right - 1;
        for (int x = first; x <= last; ++x) {
            if (luma[x] == kWhite) continue;
            // In a rectangle too narrow for both, the left end wins, and the right neighbour then
            // needs the min() to stay inside.
            const bool atLeft = x - first < kEdge, atRight = !atLeft && last - x < kEdge;
            const auto pull = [&](uint8_t* row, int step, const PullTable& table) {
                const int before = atLeft ? first : x - step, after = atRight ? last : std::min(x + step, last);
                row[x] = uint8_t(pulled(row[x], row[before], row[after], table));
            };
            const int chromaStep = !atLeft && !atRight && isSkin(u[x], v[x]) ? 1 : scale_.chromaStep;
            pull(luma, scale_.firstStep, work_.channelPulls[0]);
            pull(u, chromaStep, work_.channelPulls[1]);
            pull(v, chromaStep, work_.channelPulls[1]);
        }
    }

    void pullShadows(bool isVertical, int brightest) const {
        const int down = isVertical ? scale_.secondStep : 0, across = isVertical ? 0 : scale_.secondStep;
        // The longest second step is 3. Along a row, pixels nearer than that to an end use the end
        // itself, even at step 1. At 0 the test never holds, and a vertical pass stays in its
        // column.
        const int edge = isVertical ? 0 : 3;
        const int first = rect_.left, last = rect_.right - 1;
        for (int y = rect_.top; y < rect_.bottom; ++y) {
            uint8_t* luma = band_.dstRow(y);
            const uint8_t *before = neighbourRow(band_, y - down), *after = neighbourRow(band_, y + down);
            for (int x = first; x <= last; ++x) {
                if (luma[x] > brightest) continue;
                const int one = before[x - first < edge ? first : x - across];
                const int other = after[last - x < edge ? last : x + across];
                luma[x] = uint8_t(pulled(luma[x], one, other, work_.shadowPull));
            }
        }
    }

    const Denoise& work_;
    const Band& band_;
    const MRect rect_;
    const Scale scale_;
};

}  // namespace

ZVEResult Denoise::process(const Band& band) const {
    // The passes read and write the destination, so it needs the picture first; level 0 ends with
    // that plain copy.
    copyPixels(band);
    if (params.level == 0) return ZVE_OK;
    if (band.ctx.is(kPlanar444)) {
        YuvPasses(*this, band).run();
    } else if (band.ctx.is(kAny24Bit)) {
        denoiseRgb<BytePixels<3>>(*this, band);
    } else if (band.ctx.is(kAny32Bit)) {
        denoiseRgb<BytePixels<4>>(*this, band);
    } else {
        // What is left is 16-bit RGB, as kDenoised routes nothing else here.
        denoiseRgb<WordPixels>(*this, band);
    }
    return ZVE_OK;
}

constexpr Layouts kDenoised = Denoise::kRgbLayouts | kPlanar444;

constexpr Effect kDenoise{.id = ZVE_EFFECT_Denoise,
                          .params = kTakes<DenoiseParams>,
                          .accepts = kAllButPacked422,
                          .setUp = prepare<Denoise>,
                          .routes = {{{kDenoised, runLook<Denoise, kDenoised>}}}};

}  // namespace ozve::retouch
