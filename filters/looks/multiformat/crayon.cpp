#include "effects/setup/tables/curves.h"
#include "filters/looks/multiformat/classic.h"
#include "filters/toolkit/stages/reciprocals.h"

namespace ozve::multiformat {
namespace {

// The positions along one axis at which a pixel's surroundings are sampled. Near the start of the axis they do not
// include the pixel itself; where fewer than three fit, the first is repeated.
std::array<int, 3> tapsAround(int position, int radius, int size) {
    const int first = std::max(position - radius, 0);
    const int last = std::min(position + radius, size - 1);
    const auto tap = [=](int at) { return at <= last ? at : first; };
    return {first, tap(first + radius), tap(first + 2 * radius)};
}

void readColours(const Band& band, PixelRun& run) {
    readRun(band.ctx, band.src, run);
    if (!band.ctx.is(kAnyRgb)) convertToRgb(run);
}

// The largest value of each channel around the pixels of one row.
class Peaks {
public:
    Peaks(const Band& band, int radius)
        : band_(band),
          radius_(radius),
          left_(std::max(band.rect.left - radius, 0)),
          right_(std::min(band.rect.right + radius, band.ctx.srcWidth)) {}

    ZVEResult allocate() { return columns_.allocate(right_ - left_, 3); }

    void moveTo(int y) {
        std::ranges::fill(columns_, 0);
        for (const int row : tapsAround(y, radius_, band_.ctx.srcHeight)) {
            forEachRunOf({left_, row, right_, row + 1}, [&](PixelRun& run) { include(run); });
        }
    }

    PixelRun around(const PixelRun& run) const {
        PixelRun peaks(run.x, run.y, run.count);
        const int radius = radius_, width = band_.ctx.srcWidth;
        const int innerBegin = clampTo(radius - run.x, 0, run.count);
        const int innerEnd = clampTo(width - radius - run.x, innerBegin, run.count);
        for (int channel = 0; channel < 3; ++channel) {
            const int16_t* columns = &columns_[indexOf(channel, run.x)];
            const auto peakOf = [=](int a, int b, int c) {
                return std::max(std::max(columns[a], columns[b]), columns[c]);
            };
            const auto nearEdge = [&](int begin, int end) {
                for (int i = begin; i < end; ++i) {
                    const auto [a, b, c] = tapsAround(run.x + i, radius, width);
                    peaks.channel[channel][i] = peakOf(a - run.x, b - run.x, c - run.x);
                }
            };
            nearEdge(0, innerBegin);
            for (int i = innerBegin; i < innerEnd; ++i) {
                peaks.channel[channel][i] = peakOf(i - radius, i, i + radius);
            }
            nearEdge(innerEnd, run.count);
        }
        return peaks;
    }

private:
    int indexOf(int channel, int x) const { return channel * (right_ - left_) + x - left_; }

    void include(PixelRun& run) {
        readColours(band_, run);
        for (int channel = 0; channel < 3; ++channel) {
            int16_t* peaks = &columns_[indexOf(channel, run.x)];
            for (int i = 0, count = run.count; i < count; ++i) {
                peaks[i] = int16_t(std::max<int>(peaks[i], run.channel[channel][i]));
            }
        }
    }

    const Band& band_;
    int radius_, left_, right_;
    Buffer<int16_t> columns_;  // the peaks of each column over the sampled rows, a channel after another
};

// A crayon drawing on light paper: each channel is divided by its peak nearby, which leaves only the edges dark.
struct Crayon {
    // Below this luma a pixel keeps some of its own darkness.
    static constexpr int kDark = 57;
    static constexpr uint32_t kPerDarkQ15 = 574;

    Lut pressure;
    int radius;

    ZVEResult prepare(EffectCtx& ctx) {
        pressure = powerCurve(2.7);
        radius = ctx.is(kAnyRgb) ? clampTo(ctx.params<CrayonParams>().radius, 1, ZVE_MAX_IMAGE_SIDE) : 1;
        ctx.window = Window::radius(1);
        return ZVE_OK;
    }

    // A pixel far brighter than its samples has a ratio of up to 65280: the sum then needs all 32 bits.
    static int paperLevel(Rgb pixel, Rgb ratios) {
        const int luma = std::min(luma150(pixel), kDark);
        const Rgb mixed = pixel * (kDark - luma) + ratios * luma;
        const uint32_t level = ((306u * mixed.r + 601u * mixed.g + 117u * mixed.b) >> 10) * kPerDarkQ15 >> 15;
        return int(std::min(level, 255u));
    }

    // Through YIQ and back. That Q weighs so much on green, and nothing on blue, is the look.
    static Rgb withChromaOf(Rgb p, int level) {
        const int i = (610 * p.r - 282 * p.g - 330 * p.b) >> 10;
        const int q = (216 * p.r - 545 * p.g + 319 * p.b) >> 10;
        return clampBytes(grey(level) + (Rgb{979 * i + 636 * q, -279 * i - 1744 * q, -1133 * i} >> 10));
    }

    void draw(PixelRun& run, const PixelRun& peaks) const {
        int ratios[3][PixelRun::kCapacity], levels[PixelRun::kCapacity];
        for (int channel = 0; channel < 3; ++channel) {
            for (int i = 0; i < run.count; ++i) {
                ratios[channel][i] = divideSmall((run.channel[channel][i] + 1) * 255, peaks.channel[channel][i] + 1);
            }
        }
        for (int i = 0; i < run.count; ++i) {
            levels[i] = paperLevel(run.at(i), {ratios[0][i], ratios[1][i], ratios[2][i]});
        }
        std::transform(levels, levels + run.count, levels, [this](int level) { return pressure[level]; });
        run.apply([&, left = run.x](Rgb pixel, int x) { return withChromaOf(pixel, levels[x - left]); });
    }

    ZVEResult process(const Band& band) const {
        Peaks peaks(band, radius);
        ZVE_TRY(peaks.allocate());

        // On NV21 a block's chroma comes from its lower row, even if that belongs to the next band.
        const ChromaFrom chroma = band.ctx.is(kNv21) ? ChromaFrom::LastPixel : ChromaFrom::FirstPixel;
        const Band wholeImage = band.over(band.ctx.bounds());
        forEachRunOf(band.rect, [&](PixelRun& run) {
            if (run.x == band.rect.left) peaks.moveTo(run.y);
            readColours(band, run);
            draw(run, peaks.around(run));
            if (!band.ctx.is(kAnyRgb)) convertToYuv(run);
            writeRun(wholeImage, run, chroma);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kCrayon =
    cameraRow<Crayon>(ZVE_EFFECT_Crayon, {kTrueColour, Crayon_RGB}, Crayon_NV21, Crayon_YUYV, kTakes<CrayonParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(Crayon_RGB, multiformat::Crayon)
ZVE_DEFINE_FILTER(Crayon_NV21, multiformat::Crayon, kNv21)
ZVE_DEFINE_FILTER(Crayon_YUYV, multiformat::Crayon, kYuyv)
