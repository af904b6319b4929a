/*
 * Tints the picture by its luma, adjusts the inks, darkens it with one texture by multiplying,
 * lights it with another in soft light and applies a closing grade. All of this happens inside the
 * function given to paintAtOpacity, so the steps are treated as one look.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// An old colour print whose shadows have gone plum and whose middle tones pink.
struct VintageH {
    static constexpr ChannelTables kPlumToCream =
        BuildCurveLUT({{0, 0x540F63}, {81, 0xB5217F}, {160, 0xDDA5C4}, {216, 0xEAEAD5}, {255, 0xFFFFFF}});
    // The positions of the two textures in the list given to decode.
    enum { kCorners, kGlow };

    SelectiveColour inks;
    LumaTables tinted;
    TexelLayer softLight;
    ChannelTables grade;
    bool clearCornersKeepPixels;
    Sampler corners, glow;

    ZVEResult prepare(EffectCtx& ctx) {
        // The gradient's colour covers the level at 40 %: a colour of 200 over a level of 100
        // comes to about 80 + 60 = 140. No curve follows, hence the identity tables.
        fillByLuma(tinted, kPlumToCream, ChannelTables::all(kIdentity),
                   [](int colour, int level) { return normalLayer(colour, level, 255, 0.4f); });
        inks.build({.whites = {-8, -31, -23, 2}, .blacks = {61, 60, 64, 21}}, SelectiveColour::Form::Adjustment);
        softLight.build(softLightFloat, 0.5f);
        // Asked about the same layer and opacity as process uses for the corners. Changing either
        // there means changing it here too, or pixels could be skipped wrongly.
        clearCornersKeepPixels = keepsBaseWhenClear(multiplyLayer, 1.0f);
        grade = BuildToneBalanceTable({}, {}, {-1, 2, -2}, Balance::Absolute)
                    .then(spline({{0, 0}, {185, 188}, {255, 255}}));

        ZVE_TRY(ctx.resources.decode({embedded::VintageHMask1, embedded::VintageHMask2}));
        ZVE_TRY(place(corners, ctx, kCorners, {.rule = &AxisStretch::inWholeSteps}));
        return place(glow, ctx, kGlow, {.rule = &AxisStretch::inWholeSteps});
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [this](PixelRun& run) {
            layByLuma(run, tinted);
            run.apply(inks);
            const Texels shade = corners.under(run);
            // The multiply is skipped only if the run's texels are all clear and a clear texel is
            // known to leave the base as it was. If either fails, every pixel is computed.
            if (!clearCornersKeepPixels || !alphaRange(shade, run).clear()) {
                run.apply([&](Rgb pixel, int x) {
                    return perChannel(multiplyLayer, shade[x].rgb, pixel, shade[x].alpha, 1.0f);
                });
            }
            softLight.lay(run, glow.under(run));
            lookUp(run, grade);
        });
    }
};

}  // namespace

constexpr Effect kVintageH = lookRow<VintageH>(ZVE_EFFECT_VintageH, VintageH_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(VintageH_RGB, softlight::VintageH)
