/*
 * Draws pencil lines where brightness changes steeply, either alone on white or over the picture.
 * Each kernel measures the diagonal contrast around a pixel, caps it at 255 and looks it up in a
 * table of tones built during preparation; the tone then replaces the pixel or darkens it. RGB
 * takes its contrast from the three channels, the other layouts from buffered rows of luma, which
 * have to be started before the runs are processed.
 */
#include "effects/kernels/spatial/sketch.h"

#include "effects/kernels/spatial/family.h"
#include "filters/toolkit/neighbours.h"

namespace ozve::spatial {
namespace {

// Edges weaker than `level` are white, and those stronger than `blackAbove` black.
Lut pencilTones(int level, int blackAbove, bool isRgb) {
    // The closure changes `root` as it goes, so the entries must be computed in ascending order.
    return tabulate([=, root = 0.807](int edge) mutable {
        // A luma plane has less contrast than RGB, so its edges are strengthened, the faint ones most.
        int strength = isRgb ? edge : toInt(edge / (root * root));
        // An edge of 20 is divided by about 0.75 and becomes about 27, one of 100 by 1.21 and
        // becomes about 83. Beyond 100 the divisor stays put.
        if (edge <= 100) root += 0.00293;
        if (strength < level) strength = 0;
        // With a level of 30 and a limit of 158, strength 29 gives 255, 30 gives 225, 158 gives 97
        // and 159 gives 0.
        return strength <= blackAbove ? 255 - strength : 0;
    });
}

// A line can only darken: where the picture is already darker than the tone, its luma stays.
constexpr int drawnOver(int luma, int tone) { return tone > Sketch::kLightestLine ? luma : std::min(luma, tone); }

void lookUp(const Lut& table, int16_t* values, int count) {
    for (int i = 0; i < count; ++i) {
        values[i] = int16_t(table[values[i]]);
    }
}

template <int (*kLuma)(Rgb)>
void sketchRgb(const Sketch& sketch, const Band& band) {
    forEachRun(band, [&](PixelRun& run) {
        const Neighbours around(band, run);
        // Kept apart from the run, whose colours are still needed when the lines go over the
        // picture.
        int16_t tones[PixelRun::kCapacity];
        for (int i = 0; i < run.count; ++i) {
            const auto edge = [&](int c) {
                return 2 * steepestDiagonal([&](int across, int down) { return around.sample(c, i, across, down); });
            };
            // The doubled contrast can exceed the table's last index, hence the cap.
            tones[i] = int16_t(std::min(kLuma({edge(0), edge(1), edge(2)}), 255));
        }
        lookUp(sketch.tones, tones, run.count);
        if (sketch.isGrey) return run.apply([&](Rgb, int x) { return grey(tones[x - run.x]); });
        run.apply([&](Rgb pixel, int x) {
            const int luma = kLuma(pixel);
            // The same difference goes to all three channels: a luma of 124 under a line of 60
            // takes 64 off each, stopping at 0.
            return clampBytes(pixel + grey(drawnOver(luma, tones[x - run.x]) - luma));
        });
    });
}

void sketchLuma(Sketch& sketch, PixelRun& run) {
    const LumaNeighbours lumas(sketch.lumas, run.y);
    int16_t tones[PixelRun::kCapacity];
    for (int i = 0; i < run.count; ++i) {
        tones[i] = int16_t(std::min(2 * steepestDiagonal(lumas.around(run.x + i)), 255));
    }
    lookUp(sketch.tones, tones, run.count);
    const bool isGrey = sketch.isGrey;
    for (int i = 0; i < run.count; ++i) {
        run.channel[0][i] = int16_t(isGrey ? tones[i] : drawnOver(run.channel[0][i], tones[i]));
    }
}

}  // namespace

ZVEResult Sketch::prepare(EffectCtx& ctx) {
    const auto params = ctx.params<SketchParams>();
    const bool isRgb = ctx.is(kAnyRgb);
    const int given = clampByte(params.level);
    const int level = isRgb ? given : toInt(given * 0.8);
    isGrey = params.mode != 0;
    // Grey drawings keep every shade down to black. Over the picture, a level of 127 or more puts
    // the limit at 255 or beyond, so no edge is cut to black there either.
    tones = pencilTones(level, isGrey ? 255 : level + 128, isRgb);
    ctx.window = Window::radius(1);
    isGrey ? finishWithNeutralChroma(ctx) : finishByCopyingChroma(ctx);
    return isRgb ? ZVE_OK : lumas.prepare(ctx, 3, 1);
}

ZVEResult Sketch::on32Bit(const Band& band) const {
    sketchRgb<lumaQ15>(*this, band);
    return ZVE_OK;
}

// Not const, unlike the RGB route, because it refills the shared luma rows.
ZVEResult Sketch::onLuma(const Band& band) {
    lumas.start(band, band.rect, readLumaPlane);
    forEachLumaRun(band, [&](PixelRun& run) { sketchLuma(*this, run); });
    return ZVE_OK;
}

ZVEResult Sketch::generic(const Band& band) {
    if (band.ctx.is(kAnyRgb)) {
        sketchRgb<lumaFloat>(*this, band);
        return ZVE_OK;
    }
    // Started with the bounds of the whole image, where the luma route passes the band's
    // rectangle.
    lumas.start(band, band.ctx.bounds(), readLumaPlane);
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) { sketchLuma(*this, run); });
    return ZVE_OK;
}

static_assert(sizeof(SketchParams) == 8);

constexpr Effect kSketch{
    .id = ZVE_EFFECT_Sketch,
    .params = kTakes<SketchParams>,
    .accepts = kAllButPacked422,
    .setUp = prepare<Sketch>,
    .routes = {kRoute<Sketch, &Sketch::on32Bit, kAny32Bit>, kRoute<Sketch, &Sketch::onLuma, kHalfWidthPlanar | kNv21>},
    .generic = runGeneric<Sketch>};

}  // namespace ozve::spatial
