/*
 * Gives the picture crossed colour curves, shifts its inks, darkens it by a burn mask and tints it
 * through a second mask. The curves, the grade and the final balance are tabulated once in
 * prepare, which also decodes the three textures. In process the samplers are all set up before
 * the first run is touched, so a failure there leaves before any pixel is changed.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// Slide film in the wrong chemicals: hard, golden, blue in the shadows and burnt in at the corners.
struct XProIIInstagram {
    static constexpr bool kEndsWithIntensityMix = true;
    // These index both the decoded resources and the samplers, so they must keep the order of the
    // list given to decode.
    enum { kBurnMask, kTint, kTintMask };

    ChannelTables crossed, finish;
    SelectiveColour inks;
    ChannelBlend gradedAndBurnt;  // of a weight and a level

    static ChannelTables buildCrossed() {
        // Blue runs from 29 to 233, which turns black bluish and white yellowish. The contrast
        // curve after it is the same for all three channels.
        return ChannelTables{spline({{0, 0}, {46, 35}, {166, 169}, {255, 255}}),
                             spline({{5, 0}, {115, 138}, {255, 255}}), spline({{0, 29}, {255, 233}})}
            .then(spline({{0, 0}, {48, 37}, {201, 211}, {255, 255}}))
            .then(BuildLevelsRangeTables({1, 26, 15}, {1, -7, 6}, {20, -4, 6}, Balance::Absolute).composed());
    }

    static ChannelTables buildGrade() {
        return ChannelTables{BuildLevelsLUT(0, 255, 5, 247, 1.063829779624939), BuildLevelsLUT(16, 251, 0, 255, 1),
                             BuildLevelsLUT(0, 255, 10, 248, 1)}
            .then(BuildLevelsLUT(0, 255, 5, 255, 0.9615384936332703))
            .then({spline({{5, 0}, {72, 71}, {149, 152}, {255, 255}}), spline({{0, 0}, {124, 119}, {255, 255}}),
                   spline({{0, 0}, {251, 255}})})
            .then(spline({{0, 0}, {56, 47}, {175, 168}, {255, 245}}));
    }

    ZVEResult prepare(EffectCtx& ctx) {
        crossed = buildCrossed();
        inks.build({.reds = {.yellow = -10},
                    .yellows = {.yellow = -18},
                    .cyans = {.cyan = -15},
                    .whites = {30, 13, 6},
                    .neutrals = {-3, 5, 0},
                    .blacks = {10, -3, -2}},
                   SelectiveColour::Form::Direct);
        const Lut darker = spline({{0, 0}, {126, 94}, {255, 250}});
        // The level is multiplied by its darkened self, and the weight says how much of that
        // shows. A level of 126 has 94 as its darker value: at weight 255 it falls to about 46, at
        // weight 0 it stays. The grade is part of the same table.
        gradedAndBurnt.fill([&](int weight, int c) { return alphaLayer255(multiply255(darker[c], c), c, weight); },
                            ChannelTables::all(kIdentity), buildGrade());
        const ChannelTables greener =
            BuildLevelsRangeTables({-4, 0, 0}, {35, 3, 0}, {4, 0, -5}, Balance::Absolute).composed();
        finish = tabulateChannels([&](Rgb pixel) { return perChannel(percentMix, greener(pixel), pixel, 20); });
        return ctx.resources.decode({embedded::XProIIInstagramCurveMaskTexture,
                                     embedded::XProIIInstagramLayer2Mask1Texture,
                                     embedded::XProIIInstagramLayer2Mask2Texture});
    }

    // Unlike overlay255, this overlay rounds down in its lighter half too.
    static int tinted(int top, int base, int alpha) {
        // Both branches stay within 0 to 65025, so no clamp is needed. Top 200 on base 100 gives
        // 40000 and so 156.
        const int overlaid = over255(base < 128 ? 2 * top * base : 255 * 255 - 2 * (255 - top) * (255 - base));
        // The mask acts first, then the fixed 70 %. Under a full mask, 156 on 100 ends at 139.
        return percentMix(alphaLayer255(overlaid, base, alpha), base, 70);
    }

    ZVEResult process(const Band& band) const {
        std::array<Sampler, 3> samplers;
        for (const int slot : {kBurnMask, kTint, kTintMask}) {
            ZVE_TRY(samplers[slot].stretch(band.ctx.resources[slot], band, {.overRectangle = true}));
        }
        forEachRun(band, [&](PixelRun& run) {
            const Texels burn = samplers[kBurnMask].under(run);
            const Texels tint = samplers[kTint].under(run), mask = samplers[kTintMask].under(run);
            run.apply(crossed);
            run.apply(inks);
            // The mask's red serves as the weight for all three channels.
            run.apply([&](Rgb pixel, int x) { return gradedAndBurnt(grey(burn[x].rgb.r), pixel); });
            run.apply([&](Rgb pixel, int x) { return perChannel(tinted, tint[x].rgb, pixel, mask[x].rgb.r); });
            run.apply(finish);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kXProIIInstagram =
    lookRow<XProIIInstagram>(ZVE_EFFECT_XProIIInstagram, XProIIInstagram_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(XProIIInstagram_RGB, texture::XProIIInstagram)
