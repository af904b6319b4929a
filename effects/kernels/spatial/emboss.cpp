#include "effects/kernels/spatial/emboss.h"

#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/luma_rows.h"

namespace ozve::spatial {
namespace {

// The lumas that those of a run are compared with. Past the image's right edge they are taken from `lastColumn`.
PixelRun comparedWith(const Band& band, const PixelRun& run, int depth, int lastColumn, LumaReader read) {
    // For width 100, depth 10 and a run of 32 from column 64, the compared run starts at 74 and
    // holds 26 lumas; the other 6 repeat the one in `lastColumn`. A run wholly past the edge
    // clamps to 0 and skips the first read.
    PixelRun compared(run.x + depth, run.y + depth, clampTo(band.ctx.srcWidth - (run.x + depth), 0, run.count));
    if (compared.count > 0) read(band, compared);
    if (compared.count < run.count) {
        PixelRun last(lastColumn, compared.y, 1);
        read(band, last);
        std::fill(compared.channel[0] + compared.count, compared.channel[0] + run.count, last.channel[0][0]);
    }
    return compared;
}

// Equal lumas give 128; 100 against 60 gives 168, and 200 against 20 is cut to 255.
constexpr int relief(int luma, int compared) { return clampByte(luma + 128 - compared); }

template <int (*kLuma)(Rgb)>
void embossRgb(const Emboss& emboss, const Band& band, int lastColumn) {
    forEachRun(band, [&](PixelRun& run) {
        const PixelRun compared = comparedWith(band, run, emboss.depth, lastColumn, readLuma<kLuma>);
        // The callback gets the image column, while the compared lumas count from the start of the
        // run.
        const auto reliefAt = [&](int luma, int x) { return relief(luma, compared.channel[0][x - run.x]); };
        if (emboss.isGrey) return run.apply([&](Rgb pixel, int x) { return grey(reliefAt(kLuma(pixel), x)); });
        run.apply([&](Rgb pixel, int x) {
            const int luma = kLuma(pixel);
            // Adding relief minus luma moves the pixel to the relief's brightness and keeps its
            // colour differences, save where a channel is clamped.
            return clampBytes(pixel + grey(reliefAt(luma, x) - luma));
        });
    });
}

void embossLuma(const Band& band, PixelRun& run, int depth, int lastColumn) {
    const PixelRun compared = comparedWith(band, run, depth, lastColumn, readLumaPlane);
    for (int i = 0; i < run.count; ++i) {
        run.channel[0][i] = int16_t(relief(run.channel[0][i], compared.channel[0][i]));
    }
}

}  // namespace

ZVEResult Emboss::prepare(EffectCtx& ctx) {
    const auto params = ctx.params<EmbossParams>();
    depth = clampTo(params.depth, 1, 255);
    isGrey = params.mode != 0;
    ctx.window = Window::radius(depth);
    isGrey ? finishWithNeutralChroma(ctx) : finishByCopyingChroma(ctx);
    return ZVE_OK;
}

ZVEResult Emboss::on32Bit(const Band& band) const {
    embossRgb<lumaQ15>(*this, band, band.rect.right - 1);
    return ZVE_OK;
}

ZVEResult Emboss::onLuma(const Band& band) const {
    forEachLumaRun(band, [&](PixelRun& run) { embossLuma(band, run, depth, band.rect.right - 1); });
    return ZVE_OK;
}

ZVEResult Emboss::generic(const Band& band) const {
    const int lastColumn = band.ctx.srcWidth - 1;
    if (band.ctx.is(kAnyRgb)) {
        embossRgb<lumaDouble>(*this, band, lastColumn);
        return ZVE_OK;
    }
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
        embossLuma(band, run, depth, lastColumn);
        // The luma step leaves chroma alone, so grey mode has to neutralise it here.
        if (isGrey) run.apply([](Yuv pixel) { return Yuv{pixel.y, 128, 128}; });
    });
    return ZVE_OK;
}

static_assert(sizeof(EmbossParams) == 8);

constexpr Effect kEmboss{
    .id = ZVE_EFFECT_Emboss,
    .params = kTakes<EmbossParams>,
    .accepts = kAllButPacked422,
    .setUp = prepare<Emboss>,
    .routes = {kRoute<Emboss, &Emboss::on32Bit, kAny32Bit>, kRoute<Emboss, &Emboss::onLuma, kHalfWidthPlanar | kNv21>},
    .generic = runGeneric<Emboss>};

}  // namespace ozve::spatial
