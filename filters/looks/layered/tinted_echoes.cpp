/*
 * Prints the picture in one colour and multiplies tinted, displaced copies of the source into it.
 * The host's two offsets give the first shift; one look builds three echoes of falling weight from
 * it, the other a single echo in a second colour. Echoes are read from the band's source and not
 * from the printed run, so they carry the ink's tone alone.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/looks/layered/shifted_copy.h"

namespace ozve::layered {
namespace {

// The host's offset, in percent of a side. From 100 on the copy is outside the picture.
int offsetOf(int percent, int side) { return toInt(float(clampTo(percent, -100, 100)) / 100.0f * float(side)); }

// Moves the picture right and up.
Shift firstShift(const EffectCtx& ctx) {
    // A shift points from a pixel to its source, so the sign of x is turned. Offsets of 10 and 5
    // at 1000 by 800 give {-100, 40}: a pixel shows what lies 100 columns to its left and 40 rows
    // below.
    return {-offsetOf(ctx.filterParams.x, ctx.srcWidth), offsetOf(ctx.filterParams.y, ctx.srcHeight)};
}

ChannelTables screenedWith(Rgb colour) {
    return tabulateChannels([=](Rgb level) { return perChannel(screen256, colour, level); });
}

void multiplyEcho(const Band& band, PixelRun& run, Shift shift, const Monochrome& ink, float weight) {
    PixelRun echo = readExposure(band, run, shift, shift.down < 0, band.rect.right);
    echo.apply(ink);
    const auto multiply = [=](int top, int base) { return toByte(opacityMix(multiply256(top, base), base, weight)); };
    // Pixels that the echo does not reach keep the print as it is.
    layCopy(run, echo, [&](Rgb top, Rgb base, int) { return perChannel(multiply, top, base); });
}

// A pink monochrome with three ever fainter echoes.
struct MultilyExposure03 {
    Monochrome print, ink;

    ZVEResult prepare(const EffectCtx&) {
        const ChannelTables curve = ChannelTables::all(spline({{0, 0}, {44, 37}, {190, 225}, {255, 255}}));
        const ChannelTables pink = screenedWith({250, 0, 76});
        ink = {kUsualGrey, curve.then(pink)};
        // Has half the pink of the ink: black becomes about (125, 0, 38) here and (250, 0, 76) in
        // the echoes.
        print = {kUsualGrey, curve.then(tabulateChannels([&](Rgb level) { return (level + pink(level)) / 2; }))};
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        // Each step to the side is a tenth longer than the last.
        const Shift first = firstShift(band.ctx);
        // A first shift of 100 across is followed by steps of 110 and 121, which puts the echoes
        // at 100, 210 and 331 columns. The steps down stay equal.
        const double secondStep = first.across * 1.1;
        const Shift second{toInt(first.across + secondStep), 2 * first.down};
        const Shift third{toInt(second.across + secondStep * 1.1), 3 * first.down};
        const float opacity = opacityOf(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            run.apply(print);
            multiplyEcho(band, run, first, ink, opacity * 0.8f);
            multiplyEcho(band, run, second, ink, opacity * 0.4f);
            multiplyEcho(band, run, third, ink, opacity * 0.2f);
        });
        return ZVE_OK;
    }
};

// A blue print and a red one, out of register.
struct MultilyExposure04 {
    Monochrome print, ink;

    ZVEResult prepare(const EffectCtx&) {
        print = {kUsualGrey, screenedWith({0, 114, 255})};
        ink = {kUsualGrey, screenedWith({255, 0, 0})};
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const Shift shift = firstShift(band.ctx);
        forEachRun(band, [&](PixelRun& run) {
            run.apply(print);
            // The intensity fades only the red echo; the blue print is applied in full.
            multiplyEcho(band, run, shift, ink, opacityOf(band.ctx));
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kMultilyExposure03 =
    lookRow<MultilyExposure03>(ZVE_EFFECT_MultilyExposure03, MultilyExposure03_RGB, kTakes<FilterParamBlock>);
constexpr Effect kMultilyExposure04 =
    lookRow<MultilyExposure04>(ZVE_EFFECT_MultilyExposure04, MultilyExposure04_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(MultilyExposure03_RGB, layered::MultilyExposure03)
ZVE_DEFINE_FILTER(MultilyExposure04_RGB, layered::MultilyExposure04)
