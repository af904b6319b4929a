/*
 * Blurs a picture outside a zone and strengthens its colours. For each run, process reads the
 * source, defocus mixes in the blurred samples by the zone's weights, the boost replaces the
 * chroma, and the result is written out. TiltShift::prepare rejects bad parameters and sets up the
 * zone, the boost and just one of the two blurs. Both blurs carry state from row to row, so
 * process starts the chosen one before its first run.
 */
#include "effects/kernels/retouch/family.h"
#include "effects/kernels/retouch/focus_gaussian.h"
#include "filters/toolkit/box_sums.h"
#include "filters/toolkit/colour_space.h"
#include "filters/toolkit/look.h"

namespace ozve::retouch {
namespace {

static_assert(sizeof(TiltShiftParams) == 40);

// An S-curve and a stretch about the middle, which only the chroma is taken from.
class ChromaBoost {
public:
    void build(int contrast, int curve) {
        constexpr int kMaxContrast = 99, kMaxCurve = 2047;  // beyond these the gain has no bound, and an int no room
        const int gain = (1 << 20) / (1025 - std::min(contrast, kMaxContrast) * 1024 / 100);
        const int bend = toInt(clampTo(curve, -kMaxCurve, kMaxCurve) * 1048576.0 * 0.01 / 100);
        // The bend vanishes at 0, 128 and 255, so these stay in place, and a curve of 100 moves 64
        // to 23 and 192 to 232 before the stretch. A contrast of 50 makes the gain 2044, which
        // alone takes 200 to 271.
        tone_ = tableOf<int>([=](int x) {
            const int bent = x + (bend * (x <= 128 ? x : 255 - x) * (x - 128) >> 20);
            return bent + ((gain - 1024) * (bent - 128) >> 10);
        });
    }

    // The luma comes from the untouched pixel, so the tone changes the colour but is kept out of
    // the brightness.
    void onRgb(PixelRun& run) const {
        const PixelRun chroma = chromaOf(run);
        run.apply([&](Rgb pixel, int x) { return toRgb({lumaQ10(pixel), chroma[x].g, chroma[x].b}); });
    }

    // The samples go through RGB because the tone is defined on its channels. Y never makes that
    // trip and stays as it was.
    void onYuv(PixelRun& run) const {
        PixelRun colours = run;
        colours.apply([](Rgb samples) { return toRgb({samples.r, samples.g, samples.b}); });
        const PixelRun chroma = chromaOf(colours);
        run.apply([&](Yuv samples, int x) { return Yuv{samples.y, chroma[x].g, chroma[x].b}; });
    }

private:
    // U and V, in the second and third channels.
    PixelRun chromaOf(const PixelRun& colours) const {
        // These are ints because the largest contrast and curve take a level past 75000, more than
        // a run's 16-bit samples hold. Only the resulting U and V are clamped.
        int toned[3][PixelRun::kCapacity];
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < colours.count; ++i) {
                toned[c][i] = tone_[colours.channel[c][i]];
            }
        }
        PixelRun chroma(colours.x, colours.y, colours.count);
        for (int i = 0; i < colours.count; ++i) {
            const Yuv samples = toYuv({toned[0][i], toned[1][i], toned[2][i]});
            chroma.set(i, {0, clampByte(samples.u), clampByte(samples.v)});
        }
        return chroma;
    }

    std::array<int, 256> tone_;  // not limited to a byte
};

// A scene as a model of itself: sharp in one zone, blurred around it, and strongly coloured.
struct TiltShift {
    static constexpr int kReciprocalBits = 25;

    FocusZone zone;
    ChromaBoost boost;
    bool isGaussian;
    FocusGaussian gaussian;
    BoxSums boxes;
    uint32_t perBoxPixel;

    static bool isValid(const TiltShiftParams& params) {
        return (params.shape == ZVE_FOCUS_BAND || params.shape == ZVE_FOCUS_CIRCLE) &&
               (params.blurType == ZVE_FOCUS_BOX_BLUR || params.blurType == ZVE_FOCUS_GAUSSIAN_BLUR) &&
               params.focusRadius >= 0 && params.transition >= 0;
    }

    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<TiltShiftParams>();
        // Checked before the zone is built, since FocusZone::build counts on lengths that are not
        // negative.
        if (!isValid(params)) return ZVE_ERR_INVALID;
        if (params.contrast < 0) return ZVE_ERR_UNSUPPORTED;
        zone.build(params, !ctx.is(kAnyRgb));
        boost.build(params.contrast, params.curve);

        // The minimum is taken unsigned, so a value that would be negative as an int counts as
        // huge and ends up at the limit. FocusGaussian's fixed arrays have room for no larger
        // radius.
        const int radius = int(std::min<uint32_t>(params.blurRadius, FocusGaussian::kMaxRadius));
        const int side = 2 * radius + 1;
        ctx.window = Window::radius(side);
        isGaussian = params.blurType == ZVE_FOCUS_GAUSSIAN_BLUR;
        if (isGaussian) return gaussian.prepare(ctx, radius);
        perBoxPixel = toUnsigned(float(1 << kReciprocalBits) / float(side * side) + 0.5);
        return boxes.prepare(ctx, radius);
    }

    void boxBlur(PixelRun& run) {
        const RunSums sums = boxes.under(run);
        // The scale is 64 bits wide because a box of white samples comes to about 255 * 2^25,
        // nearly twice what 32 bits hold.
        const auto mean = [scale = uint64_t{perBoxPixel}](int sum) { return uint32_t(sum) * scale >> kReciprocalBits; };
        run.apply([&](Rgb, int x) { return perChannel(mean, sums[x]); });
    }

    void defocus(const Band& band, PixelRun& run) {
        FocusZone::Weights weights;
        // A run wholly in focus skips the blur altogether. The Gaussian copes with such gaps, as
        // it catches up on the rows it needs at the next run.
        if (!zone.weigh(run, weights)) return;
        // The blur overwrites its run, and the mix below still needs the sharp samples.
        PixelRun blurred = run;
        isGaussian ? gaussian.blur(band, zone, blurred) : boxBlur(blurred);
        run.apply([&, left = run.x](Rgb sharp, int x) {
            // Full weight gives exactly the blurred sample. At 16352, a sharp 200 and a blurred
            // 100 give 200 - 50 = 150.
            return sharp + ((blurred[x] - sharp) * weights[x - left] >> FocusZone::kWeightBits);
        });
    }

    ZVEResult process(const Band& band) {
        isGaussian ? gaussian.start() : boxes.start(band);
        forEachRunOf(band.rect, [&](PixelRun& run) {
            readRun(band.ctx, band.src, run);
            defocus(band, run);
            if (band.ctx.is(kAnyRgb)) {
                boost.onRgb(run);
            } else if (run.y % 2 == 0) {
                // Only U and V change here, and they are written from the first pixel of each
                // block, which lies in an even row. Odd rows can therefore skip the work.
                boost.onYuv(run);
            }
            writeRun(band, run, ChromaFrom::FirstPixel);
        });
        return ZVE_OK;
    }
};

constexpr Layouts kLayouts = kTrueColour | kNv21 | kI420;

}  // namespace

// The route covers every accepted layout, so no generic form is given.
constexpr Effect kTiltShift{.id = ZVE_EFFECT_TiltShift,
                            .params = kTakes<TiltShiftParams>,
                            .accepts = kLayouts,
                            .setUp = prepare<TiltShift>,
                            .routes = {{{kLayouts, runLook<TiltShift, kLayouts>}}}};

}  // namespace ozve::retouch
