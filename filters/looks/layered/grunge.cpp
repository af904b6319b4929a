/*
 * Drains five of the six hue bands, then replaces each channel by a table entry chosen by the
 * stain texel and the level. Hardening, staining and finishing are worked out in prepare for the
 * pairs of stain and level, which leaves process one lookup per channel. The intensity is baked
 * into that table, so a new value takes effect only after another prepare.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// A hard, stained print in which only the reds keep their colour.
struct Grunge {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;

    HueBands redsOnly;
    PairTable stained;  // by the stain and the pixel

    ZVEResult prepare(EffectCtx& ctx) {
        constexpr HsbShift kDrained{.saturation = -100};
        redsOnly.build({.bands = {HsbShift{}, kDrained, kDrained, kDrained, kDrained, kDrained}});

        const Lut harden = BuildLevelsLUT(29, 195, 0, 255, 1.1494252873563218);
        const Lut finish = powerCurve(0.9615384615384615).then(spline({{0, 0}, {177, 179}, {255, 255}}));
        stained.fill([&](int stain, int level) {
            const int hard = harden[level];
            // At intensity 0 the stain drops out and finish[hard] is left; at 100 the product of
            // stain and hard replaces the hardened level entirely.
            return finish[percentMixDouble(multiply256(stain, hard), hard, ctx.filterParams.intensity)];
        });
        return ctx.resources.decode({embedded::GrungeData});
    }

    ZVEResult process(const Band& band) const {
        Sampler stains;
        ZVE_TRY(stains.stretch(band.ctx.resources[0], band, {.rule = &AxisStretch::inFloats}));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(redsOnly);
            layTexture(run, stains, [this](int stain, int level, int) { return stained(stain, level); });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGrunge = lookRow<Grunge>(ZVE_EFFECT_Grunge, Grunge_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Grunge_RGB, layered::Grunge)
