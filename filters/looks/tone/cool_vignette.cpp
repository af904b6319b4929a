/*
 * Cools the picture with separate curves for each channel, corrects its inks, lightens it with
 * tinted soft light and darkens its corners. prepare() folds neighbouring per-channel steps into
 * cast and light, with the ink correction between them because it looks at whole pixels. The
 * vignette depends on the size of the picture and is built last, so its result is also that of
 * prepare(). The call operator must keep the order in which these were designed to follow each
 * other.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "effects/setup/tables/vignette.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/corner_shade.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// A power curve, mixed in by a percentage in double precision.
Lut partialPower(double exponent, int percent) {
    // Black and white stay put at any percent. With an exponent of 0.7089 and 50 percent, 128 goes
    // half way to about 156 and so ends near 142.
    return tabulate([=](int x) { return x + (255 * std::pow(x / 255.0, exponent) - x) * percent / 100; });
}

// A level in soft light with itself, but with the darker half turned round so that it lightens too.
constexpr int kSelfLightAlpha = 76;
// For a level of 100 the lower branch adds (100 - 39) * 57 >> 8 = 13, which gives 113. The layer
// then moves the level only about 30 percent of the way there.
int selfLit(int level) {
    const int top = multiply256(255, level);
    const int lit =
        top > 128 ? softLight256(top, level) : level + ((level - (level * level >> 8)) * (255 - 2 * top) >> 8);
    return alphaLayer256(clampByte(lit), level, kSelfLightAlpha);
}

// Cool and clear, in a round vignette.
struct CoolChildren {
    static constexpr CubicSegment kLift[] = {{0, -922, 0, 59875885, 0}, {64, 308, -177050, 48544676, 107}};
    static constexpr double kDarker = 1.4106361969248131, kLighter = 0.7089;
    static constexpr Rgb kPaleYellow{255, 243, 173};
    static constexpr Rgb kPink{231, 188, 191};

    ChannelTables cast;
    SelectiveColour inks;
    ChannelTables light;
    Vignette vignette;
    Lut blackPoint;

    ZVEResult prepare(const EffectCtx& ctx) {
        // Red is darkened twice, green is lightened by half and then darkened in full, and blue is
        // lightened twice, which is what makes the cast cool.
        cast = ChannelTables::all(fineCubicCurve(kLift))
                   .then(ChannelTables{partialPower(kDarker, 50).then(partialPower(kDarker, 100)),
                                       partialPower(kLighter, 50).then(partialPower(kDarker, 100)),
                                       partialPower(kLighter, 50).then(partialPower(kLighter, 100))});
        inks.build({.greens = {300, 300, -100},
                    .cyans = {50, 0, 0},
                    .blues = {80, 50, 0},
                    .whites = {0, 20, 0},
                    .blacks = {100, 100, 100}},
                   SelectiveColour::Form::Dividing);
        light = solidLayer256(softLight256, kPaleYellow, 127)
                    .then(tabulate(selfLit))
                    .then(solidLayer256(softLight256, kPink, 51))
                    .then(masterCurve(0.7851758793969849, 0.9585889570552146, 1258));
        blackPoint = BuildLevelsLUT(53, 255, 0, 255, 0.78125);
        // Tied to the sides so that the vignette scales with the picture: 1920 by 1080 gives 3000
        // / 4.71, about 637 pixels.
        const int wholeRadius = toInt((ctx.srcWidth + ctx.srcHeight) / 4.71);
        return vignette.buildCircle(ctx.srcWidth, ctx.srcHeight, wholeRadius);
    }

    void operator()(PixelRun& run) const {
        run.apply(cast);
        run.apply(inks);
        run.apply(light);
        shadeCorners(run, vignette);
        // This follows the vignette, so corners shaded to 53 or below turn fully black.
        run.apply(blackPoint);
    }
};

}  // namespace

constexpr Effect kCoolChildren = lookRow<CoolChildren>(ZVE_EFFECT_CoolChildren, CoolChildren_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(CoolChildren_RGB, tone::CoolChildren)
