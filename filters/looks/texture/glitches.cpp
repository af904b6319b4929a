/*
 * Lays sideways-stretched copies of the picture over it as ghosts. StretchedRows first works out
 * which source column belongs under each column of the band, and then yields a stretched run for
 * each run of the picture. It reads from the band's source, not from the run in progress, so a
 * ghost does not take on the steps already applied to that run. One look tints its ghosts and
 * shows them through a texture of bars, the other drains them of colour and shows them everywhere.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// The rows of the rectangle, stretched a little from side to side.
class StretchedRows {
public:
    // The part of the picture that stays in place; the growth goes to both sides or all to the
    // left.
    enum class About { Middle, RightEdge };

    ZVEResult map(const Band& band, int thousandths, About fixed) {
        // For a band of 1000 columns, 1020 gives a growth of 20, ten on either side about the
        // middle. Below 50 columns the growth rounds down to 0 and the copy is not stretched at
        // all.
        const int width = thousandths * band.width() / 1000;
        const int growth = width - band.width();
        const int overhang = fixed == About::Middle ? growth / 2 : growth;
        const AxisStretch across{band.rect.left - overhang, width, band.rect.left, band.width()};
        return columns_.build(band.rect.left, band.rect.right, band.rect.right, [&](int x) { return across.exact(x); });
    }

    // Being stretched, a run never needs more source pixels than it has itself.
    PixelRun under(const Band& band, const PixelRun& run) const {
        const int* columns = columns_.from(run.x);
        // The first and last columns bound the read, which relies on the map never running
        // backwards.
        PixelRun source(columns[0], run.y, columns[run.count - 1] - columns[0] + 1);
        readRun(band.ctx, band.src, source);
        PixelRun stretched(run.x, run.y, run.count);
        for (int i = 0; i < run.count; ++i) {
            // A run is written by the offset from its start but read by the column in the picture.
            stretched.set(i, source[columns[i]]);
        }
        return stretched;
    }

private:
    AxisMap columns_;
};

// Bars across the picture in which it slips sideways, with a blue and a pink ghost.
struct Glitch01 {
    enum { kBars };

    static constexpr Rgb kBlue{0, 109, 202};
    static constexpr Rgb kPink{82, 0, 48};

    static constexpr AmountByHue kSofterReds{[](int hue) {
        // Hue is a circle, so 350 lies 10 from red and loses 20, while 40 is too far away and
        // keeps its saturation.
        const int fromRed = std::min(hue, 360 - hue);
        return fromRed <= 15 ? -20 : fromRed <= 30 ? -10 : 0;
    }};

    ChannelTables blue, pink, finish;

    ZVEResult prepare(EffectCtx& ctx) {
        blue = tintByLuma(kBlue);
        pink = tintByLuma(kPink);
        finish = {powerCurve(1.04), BuildLevelsLUT(0, 252, 0, 255, 0.991).then(powerCurve(0.985)),
                  BuildLevelsLUT(2, 255, 0, 255, 1.01).then(powerCurve(0.995))};
        return ctx.resources.decode({embedded::Glitch01Texture});
    }

    // Eight pixels at a time: every sum fits 16 bits unsigned.
    static void layGhost(PixelRun& run, PixelRun ghost, const ChannelTables& tint, const Texels& bars, int percent) {
        // The tint tables take each channel's level for the brightness, so the ghost must be grey
        // before they are applied.
        PixelRun tinted = after(ghost, [](Rgb pixel) { return grey(luma151(pixel)); });
        tinted.apply(tint);
        const LaneRun pixels(run), plains(ghost), colours(tinted);
        LaneRow alphas;
        for (int i = 0; i < pixels.count(); ++i) {
            // The lanes can reach past the end of the run, where there is no texel; an alpha of 0
            // fills them.
            alphas.values[i] = int16_t(i < run.count ? bars[run.x + i].rgb.r : 0);
        }
        pixels.forEach([&](int i) {
            const Lanes alpha = alphas.at(i);
            const auto layer = [&](Lanes coloured, Lanes plain, Lanes base) {
                const Lanes top = over100(coloured * 75 + plain * 25);
                // Each product can reach 65025, too much for a signed lane, so it may wrap and is
                // then divided as unsigned. An alpha of 0 leaves the base as it is.
                const Lanes covered =
                    over255(wrappingProduct(alpha, top)) + over255(wrappingProduct(255 - alpha, base));
                return over100(covered * splat(percent) + base * splat(100 - percent));
            };
            const LanePixels p = pixels.at(i), c = colours.at(i), g = plains.at(i);
            pixels.set(i, {layer(c.r, g.r, p.r), layer(c.g, g.g, p.g), layer(c.b, g.b, p.b)});
        });
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler;
        StretchedRows first, second;
        ZVE_TRY(sampler.stretch(band.ctx.resources[kBars], band, {.overRectangle = true}));
        ZVE_TRY(first.map(band, 1020, StretchedRows::About::Middle));
        ZVE_TRY(second.map(band, 1030, StretchedRows::About::RightEdge));
        forEachRun(band, [&](PixelRun& run) {
            const Texels bars = sampler.under(run);
            // The pink ghost is laid over the result of the blue one, so swapping the two changes
            // the picture.
            layGhost(run, first.under(band, run), blue, bars, 47);
            layGhost(run, second.under(band, run), pink, bars, 49);
            kSofterReds.saturate(run);
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

// The picture in its fullest colours, with two greyish echoes that drift apart towards the left.
struct Glitch02 {
    // Full saturation for all that have a tenth of it.
    static constexpr int kFullPush = 921;

    static ZVEResult process(const Band& band) {
        StretchedRows first, second;
        ZVE_TRY(first.map(band, 1019, StretchedRows::About::RightEdge));
        ZVE_TRY(second.map(band, 1043, StretchedRows::About::RightEdge));
        forEachRun(band, [&](PixelRun& run) {
            const PixelRun near = first.under(band, run), far = second.under(band, run);
            run.apply(SaturationPush{kFullPush});
            run.apply([&](Rgb pixel, int x) {
                // Halving before adding keeps the sum within a byte: 200 and an echo of 100 give
                // 150. A far echo of 50 at 16 % then brings that to 134.
                const Rgb doubled = (pixel >> 1) + (scaleSaturation(near[x], -727) >> 1);
                return perChannel(percentMix, scaleSaturation(far[x], -716), doubled, 16);
            });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGlitch01 = lookRow<Glitch01>(ZVE_EFFECT_Glitch01, Glitch01_RGB);
constexpr Effect kGlitch02 = lookRow<Glitch02>(ZVE_EFFECT_Glitch02, Glitch02_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Glitch01_RGB, texture::Glitch01)
ZVE_DEFINE_FILTER(Glitch02_RGB, texture::Glitch02)
