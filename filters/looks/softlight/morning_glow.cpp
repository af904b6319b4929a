/*
 * Lays a gold gradient over the picture by luma, shifts its hues, darkens and tints it through
 * three masks, and ends with a balance and a partial desaturation. The work on single channels is
 * folded into tables in prepare. The hue shifts and the desaturation need all three channels at
 * once, so they stay separate steps and divide the tables into groups. Each step reads what the
 * one before has written to the run.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A soft golden glow in the middle, falling away to dusky violet corners.
struct RiseInstagram {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr ChannelTables kGold = BuildCurveLUT({{0, 0xD0BCA4}, {255, 0xCDD369}});
    // The overlay's colour is fixed, so each result depends on the pixel's own level and can be
    // tabulated at compile time.
    static constexpr ChannelTables kViolet = tabulateChannels([](Rgb pixel) {
        return perChannel(overlay128, Rgb{105, 73, 153}, pixel);
    });
    // These number both the decoded textures and the masks array, so they must keep the order of
    // the list given to decode.
    enum { kWideMask, kCornerMask, kVioletMask };

    LumaTables goldAndGrade;
    PairTable wideShade, cornerShade;  // by the mask and the level
    ChannelTables balance;
    HueBands hues;
    std::array<Sampler, 3> masks;

    ZVEResult prepare(EffectCtx& ctx) {
        buildTables();
        hues.build({.master = {-13, -30, 15},
                    .bands = {{{15, 20, 2}, {13, 28, 10}, {}, {21, 40, -4}, {10, 20, 0}}},
                    .ranges = kRedFirstHueRanges});

        ZVE_TRY(
            ctx.resources.decode({embedded::RiseInstagramStep5Curve2Mask, embedded::RiseInstagramStep6Curve2BackupMask,
                                  embedded::RiseInstagramStep7LayerMask}));
        // Each mask is placed from the texture with the same number, which is why the decoding
        // comes first.
        for (const int slot : {kWideMask, kCornerMask, kVioletMask}) {
            ZVE_TRY(place(masks[slot], ctx, slot));
        }
        return ZVE_OK;
    }

    void buildTables() {
        const ChannelTables curves{spline({{0, 6}, {60, 68}, {114, 135}, {171, 187}, {255, 255}}),
                                   spline({{0, 0}, {54, 50}, {129, 139}, {255, 255}}),
                                   spline({{0, 36}, {126, 146}, {190, 191}, {247, 255}})};
        const ChannelTables levels{BuildLevelsLUT(0, 255, 8, 252, 1 / 1.09f), BuildLevelsLUT(8, 255, 0, 252, 1 / 1.24f),
                                   BuildLevelsLUT(0, 255, 10, 248, 1 / 1.05f)};
        // Four steps in one table for each channel: the separate curves, a shared curve, the
        // separate levels and shared levels. Each is indexed by the previous one's output, so
        // their order is part of the look.
        const ChannelTables grade = curves.then(spline({{9, 0}, {80, 51}, {180, 182}, {255, 255}}))
                                        .then(levels)
                                        .then(BuildLevelsLUT(12, 255, 5, 247, 1 / 1.03f));
        // The gold is picked by the pixel's luma and laid in soft light at 70 %, and the grade
        // above is looked up with the result.
        fillByLuma(goldAndGrade, kGold, grade,
                   [](int gold, int level) { return percentMixRounded(softLightInteger(gold, level), level, 70); });
        const Lut darker = spline({{0, 0}, {126, 94}, {255, 250}});
        // The level multiplied by its own darkened self, which hits the middle hardest: 126 is
        // first darkened to 94, and 94 * 126 / 255 is about 46, while 255 only drops to 250.
        const Lut burn = tabulate([&](int level) { return multiply255(darker[level], level); });
        wideShade.fill(
            [&](int mask, int level) { return percentMixRounded(alphaLayer255(burn[level], level, mask), level, 90); });
        // The same burn, with the mask as its alpha, but without the further mix at 90 % that the
        // wide shade has.
        cornerShade.fill([&](int mask, int level) { return alphaLayer255(burn[level], level, mask); });
        balance = BuildToneBalanceTable({2, -2, 0}, {11, 3, -5}, {-4, 5, 6}, Balance::Absolute)
                      .then(spline({{0, 0}, {138, 145}, {255, 255}}));
    }

    // Burnt by two masks, the wide one at 90 %.
    void shadeCorners(PixelRun& run) const {
        blendByMask(run, wideShade, masks[kWideMask].under(run));
        // Burns what the wide mask has already darkened, so where the two masks overlap the
        // shading adds up.
        blendByMask(run, cornerShade, masks[kCornerMask].under(run));
        // The violet is computed from the shaded run, not from the pixels before the burning.
        layByMask(run, after(run, kViolet), masks[kVioletMask].under(run));
    }

    void operator()(PixelRun& run) const {
        layByLuma(run, goldAndGrade);
        run.apply(hues);
        shadeCorners(run);
        lookUp(run, balance);
        desaturate(run, 92);
    }
};

}  // namespace

constexpr Effect kRiseInstagram =
    lookRow<RiseInstagram>(ZVE_EFFECT_RiseInstagram, RiseInstagram_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(RiseInstagram_RGB, softlight::RiseInstagram)
