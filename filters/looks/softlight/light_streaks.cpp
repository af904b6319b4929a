#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// Black and white, printed out of register in red and cyan, under trails of coloured light.
struct ColorFullLightSteaks84 {
    static constexpr Rgb kRed{255, 0, 54}, kCyan{0, 255, 222};
    enum { kTrails, kHaze };

    int cyanShift, uninkedMargin, lightShift;  // in columns
    PairTable softLightAndCurve;
    SelectiveColour shadows;
    float opacity;
    Sampler trails, haze;

    ZVEResult prepare(EffectCtx& ctx) {
        cyanShift = toInt(ctx.srcWidth * 0.01);
        uninkedMargin = toInt(0.5 + ctx.srcWidth * 0.0083);
        lightShift = toInt(0.5 + ctx.srcWidth * 0.0033);
        const Lut curve = spline({{0, 31}, {72, 61}, {204, 220}, {255, 255}});
        softLightAndCurve.fill([&](int top, int base) { return curve[softLightFloat(top, base)]; });
        shadows.build({.blacks = {-6, -11, 4, -6}}, SelectiveColour::Form::Adjustment);
        opacity = std::min(opacityOf(ctx), 1.0f);

        ZVE_TRY(ctx.resources.decode({embedded::ColorFullLightStreaks84Data1, embedded::ColorFullLightStreaks84Data2}));
        ZVE_TRY(place(trails, ctx, kTrails));
        return place(haze, ctx, kHaze);
    }

    // The grey in red ink, times the grey from further left in cyan. Most of those greys are the run's own; only the
    // source's columns before the run go through the mixer again. Column 0 and those left of it are never shown.
    void overprint(const Band& band, PixelRun& greys) const {
        const PixelRun own = greys;
        const int from = std::max(greys.x - cyanShift, 1), to = std::min(greys.x - cyanShift + greys.count, greys.x);
        PixelRun before(from, greys.y, std::max(to - from, 0));
        if (before.count > 0) {
            readRun(band.ctx, band.src, before);
            before.apply(kUsualGrey);
        }
        greys.apply([&](Rgb grey, int x) {
            const int source = x - cyanShift;
            const auto shifted = [&] { return source >= own.x ? own[source].r : before[source].r; };
            const Rgb cyan = perChannel(screen256, kCyan, x > cyanShift ? shifted() : grey.r);
            const bool isInked = x > std::min(cyanShift, uninkedMargin);
            return perChannel(multiply256, perChannel(screen256, kRed, grey), isInked ? cyan : grey);
        });
    }

    // The greys from further right, up to the rectangle's edge; beyond it, the run's own. As in overprint, only the
    // source's columns after the run go through the mixer again.
    PixelRun lightFor(const Band& band, const PixelRun& greys) const {
        PixelRun light = greys;
        const int available = clampTo(band.rect.right - greys.x - lightShift, 0, greys.count);
        const int moved = std::clamp(greys.count - lightShift, 0, available);
        for (int i = 0; i < moved; ++i) {
            light.set(i, greys.at(i + lightShift));
        }
        PixelRun beyond(greys.x + lightShift + moved, greys.y, available - moved);
        if (beyond.count > 0) {
            readRun(band.ctx, band.src, beyond);
            beyond.apply(kUsualGrey);
            for (int i = 0; i < beyond.count; ++i) {
                light.set(moved + i, beyond.at(i));
            }
        }
        return light;
    }

    void addLights(PixelRun& run) const {
        const auto alphaOf = [this](Texel texel) { return toByte(opacity * float(texel.alpha)); };
        const Texels mist = haze.under(run), light = trails.under(run);
        run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer256, mist[x].rgb, pixel, alphaOf(mist[x])); });
        run.apply([&](Rgb pixel, int x) {
            return perChannel(alphaLayer256, clampBytes(pixel + light[x].rgb), pixel, alphaOf(light[x]));
        });
    }

    ZVEResult process(const Band& band) const {
        forEachRun(band, [&](PixelRun& run) {
            run.apply(kUsualGrey);
            const PixelRun light = lightFor(band, run);
            overprint(band, run);
            blendChannels(run, softLightAndCurve, light);
            run.apply(shadows);
            addLights(run);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kColorFullLightSteaks84 = lookRow<ColorFullLightSteaks84>(
    ZVE_EFFECT_ColorFullLightSteaks84, ColorFullLightSteaks84_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(ColorFullLightSteaks84_RGB, softlight::ColorFullLightSteaks84)
