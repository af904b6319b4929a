#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/keep_luma.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// Columns of the image, both ends included, and how far to the side their copy is taken from.
struct Strip {
    int first, last;
    int shift;
};

// Where the strips lie in a rectangle. Only in a narrow one do the first three meet, and the earlier one wins.
struct Strips {
    Strip magnified, narrow, edge, wide, mirrored;

    explicit Strips(const MRect& rect) {
        const auto part = [&](int fiveHundredths) { return fiveHundredths * widthOf(rect) / 500; };
        const auto column = [&](int fiveHundredths) { return rect.left + part(fiveHundredths); };
        magnified = {column(320), column(480), 0};
        narrow = {column(260), std::min(column(310), magnified.first - 1), part(-30)};
        edge = {column(0), std::min(column(60), narrow.first - 1), part(190)};
        wide = {column(37), column(155), part(40)};
        mirrored = {column(465), column(480), part(-265)};
    }
};

// Blends the part of a run that lies in a strip with the pixels that fill(PixelRun&) finds for that place.
template <class Fill>
void blendStrip(PixelRun& run, const Strip& strip, const PairTable& blend, Fill fill) {
    const int first = std::max(strip.first, run.x);
    const int last = std::min(strip.last, run.x + run.count - 1);
    if (first > last) return;
    PixelRun copy(first + strip.shift, run.y, last - first + 1);
    fill(copy);
    for (int i = 0, index = first - run.x; i < copy.count; ++i, ++index) {
        run.set(index, perChannel(blend, copy.at(i), run.at(index)));
    }
}

// The rectangle enlarged by a fifth about a point just right of its middle.
class Magnifier {
public:
    ZVEResult map(const Band& band) {
        const int width = 12 * band.width() / 10, height = 12 * band.height() / 10;
        const AxisStretch across{band.rect.left - (width - band.width()) / 2 - width / 80, width, 0, band.width()};
        const AxisStretch down{band.rect.top - (height - band.height()) / 2, height, 0, band.height()};
        return taps_.map(
            band.width(), band.height(), band.rect, [&](int x) { return across.inDoubles(x); },
            [&](int y) { return down.inDoubles(y); });
    }

    void read(const Band& band, PixelRun& run) const {
        const BilinearSampler::Tap& down = taps_.row(run.y);
        const int left = taps_.column(run.x).first;
        const int count = taps_.column(run.x + run.count - 1).second - left + 1;
        PixelRun upper(band.rect.left + left, band.rect.top + down.first, count);
        PixelRun lower(band.rect.left + left, band.rect.top + down.second, count);
        readRun(band.ctx, band.src, upper);
        readRun(band.ctx, band.src, lower);
        for (int i = 0; i < run.count; ++i) {
            const BilinearSampler::Tap& across = taps_.column(run.x + i);
            const int first = across.first - left, second = across.second - left;
            run.set(i, perChannel(bilinear, upper.at(first), upper.at(second), lower.at(first), lower.at(second),
                                  across.fraction, down.fraction));
        }
    }

private:
    BilinearSampler taps_;
};

// Upright strips in which the picture is doubled, all recoloured in oranges and magentas.
struct GeometricVertical {
    enum { kColours };

    PairTable softLight, dimSoftLight;
    ChannelTables finish;

    ZVEResult prepare(EffectCtx& ctx) {
        softLight.fill(softLightDouble);
        // The weights come to 90, so the strip at the edge is a shade darker.
        dimSoftLight.fill([](int top, int base) { return (27 * base + 63 * 255 * softLightUnit(top, base)) / 100; });
        finish = ChannelTables::all(spline({{0, 0}, {44, 41}, {205, 216}, {255, 255}}))
                     .then({powerCurve(0.997), powerCurve(0.967), powerCurve(1.0341261633919339)});
        return ctx.resources.decode({embedded::GeometricVerticalLayer5Texture});
    }

    ZVEResult process(const Band& band) const {
        Sampler sampler;
        Magnifier magnifier;
        ZVE_TRY(sampler.stretch(band.ctx.resources[kColours], band, {.overRectangle = true}));
        ZVE_TRY(magnifier.map(band));
        const Strips strips(band.rect);
        const auto source = [&](PixelRun& copy) { readRun(band.ctx, band.src, copy); };
        const auto upsideDown = [&](PixelRun& copy) {
            copy.y = band.rect.top + band.rect.bottom - 1 - copy.y;
            source(copy);
        };
        forEachRun(band, [&](PixelRun& run) {
            blendStrip(run, strips.magnified, softLight, [&](PixelRun& copy) { magnifier.read(band, copy); });
            blendStrip(run, strips.narrow, softLight, source);
            blendStrip(run, strips.edge, dimSoftLight, source);
            blendStrip(run, strips.wide, softLight, source);
            const Texels colours = sampler.under(run);
            keepLuma(run, after(run, [&](Rgb, int x) { return colours[x].rgb; }));
            run.apply(ExactHueTurn{180});
            blendStrip(run, strips.mirrored, softLight, upsideDown);
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGeometricVertical = lookRow<GeometricVertical>(ZVE_EFFECT_GeometricVertical, GeometricVertical_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(GeometricVertical_RGB, texture::GeometricVertical)
