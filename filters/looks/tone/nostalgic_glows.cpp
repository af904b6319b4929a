/*
 * Fades and warms a run and then blends it with a high-pass layer of the source. HighPass::paint
 * makes that layer before the look touches the run, so its detail is that of the unfaded picture.
 * Each prepare must pass on the result of detail.prepare, which can fail and must succeed before
 * process. process isn't const, because the box sums change while painting.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/high_pass.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/reciprocals.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

constexpr int kFade = 409;
// Multiplies by a cream colour. Blue has the lowest factor, 185, and so loses the most, which
// warms the picture.
constexpr ChannelTables kCream = tabulateChannels([](Rgb base) {
    return perChannel(multiply256, Rgb{250, 237, 185}, base);
});

// A light layer dodges and a dark one burns.
constexpr int vividLight(int top, int base) {
    // The added 1 keeps the divisor above zero at a top of 255. A top of 128 divides by 255 and
    // leaves the base as it is, while 192 raises a base of 100 to about 200.
    if (top >= 128) return std::min(divideSmall(base * 255, 2 * (255 - top) + 1), 255);
    // The mirror image: a top of 127 also divides by 255 and changes nothing, so the high-pass
    // layer's neutral level is neutral here. A top of 64 lowers a base of 200 to about 146.
    return std::max(255 - divideSmall((255 - base) * 255, 2 * top + 1), 0);
}

// Faded and warm, with a wide, soft glow.
struct ClassicalNostalgia {
    HighPass detail;
    SelectiveColour inks;
    PairTable glow;  // by the detail, and the level before its tone curve

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build(
            {.reds = {0, 20, -30}, .whites = {0, -100, 0}, .neutrals = {-55, -35, -35}, .blacks = {100, 300, -20}},
            SelectiveColour::Form::Dividing);
        const Lut tone = masterCurve(0.929368029739777, 0.9881422924901185, 943);
        // Bakes the tone curve and the blend into one lookup, with the vivid light at 51/256,
        // about a fifth. Where the detail is neutral, both sides of the mix are tone[level], so
        // just the curve remains.
        glow.fill([&](int top, int level) { return mix256(vividLight(top, tone[level]), tone[level], 51); });
        // The wide box makes the glow broad, and the window's margin of 121 is well over its half
        // width of 60.
        return detail.prepare(ctx, {.side = 121, .pixelWeight = 128, .margin = 121});
    }

    ZVEResult process(const Band& band) {
        return detail.paint(band, [&](PixelRun& run, const PixelRun& layer) {
            desaturate(run, kFade);
            run.apply(kCream);
            run.apply(inks);
            // `glow` includes the tone curve, so the run must come here without it.
            blend(run, glow, layer);
        });
    }
};

// Faded, warm and bright, with crisp detail.
struct NostalgicFresh {
    static constexpr CubicSegment kRedLift[] = {{0, -10, 0, 1412968, 0}, {77, 4, -2524, 1218569, 99}};
    static constexpr CubicSegment kLift[] = {
        {0, -45, 0, 1840732, 0}, {64, 38, -8716, 1282887, 101}, {165, -11, 3071, 712801, 178}};
    // All three steps work per channel on constants, so the whole grade is computed at compile
    // time and prepare has only the inks and the box sums to set up.
    static constexpr ChannelTables kGrade =
        kCream.then(ChannelTables{cubicCurve(kRedLift), kIdentity, kIdentity}).then(cubicCurve(kLift));

    HighPass detail;
    SelectiveColour inks;

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.neutrals = {0, 5, 0}, .blacks = {294, 98, 98}}, SelectiveColour::Form::Dividing);
        return detail.prepare(ctx, {.side = 15, .pixelWeight = 128, .margin = 29});
    }

    ZVEResult process(const Band& band) {
        return detail.paint(band, [&](PixelRun& run, const PixelRun& layer) {
            desaturate(run, kFade);
            run.apply(kGrade);
            run.apply(inks);
            // Hard light: an overlay in which the layer decides.
            run.apply([&](Rgb pixel, int x) {
                // Overlay is decided by its second argument, so the layer is passed there and the
                // pixel first. The result counts for 192/256, or three quarters, and the pixel for
                // the rest.
                return perChannel(mix256, perChannel(overlay256, pixel, layer[x]), pixel, 192);
            });
        });
    }
};

}  // namespace

constexpr Effect kClassicalNostalgia =
    lookRow<ClassicalNostalgia>(ZVE_EFFECT_ClassicalNostalgia, ClassicalNostalgia_RGB);
constexpr Effect kNostalgicFresh = lookRow<NostalgicFresh>(ZVE_EFFECT_NostalgicFresh, NostalgicFresh_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(ClassicalNostalgia_RGB, tone::ClassicalNostalgia)
ZVE_DEFINE_FILTER(NostalgicFresh_RGB, tone::NostalgicFresh)
