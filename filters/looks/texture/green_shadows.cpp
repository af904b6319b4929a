/*
 * Lays a stretched mask over the picture as soft light, then grades each channel by table and
 * shifts the inks. prepare fills the tables and decodes the mask before a band can be processed;
 * process then only reads them, run by run. The mask goes first, so the grade and the inks work on
 * pixels it has already lit.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/sampler.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/stages/soft_light.h"
#include "resources/embedded/texture.h"

namespace ozve::texture {
namespace {

// Dark, with green shadows, and lit warmly in the middle.
struct A16 {
    static constexpr bool kEndsWithIntensityMix = true;
    enum { kLight };

    // Of 255: how far each channel moves towards its own square.
    static constexpr Rgb kBurn{175, 73, 75};

    SoftLightLayer softLight;
    ChannelTables grade;
    SelectiveColour inks;

    ZVEResult prepare(EffectCtx& ctx) {
        softLight.build();
        // A level of 128 in red has a square of 64; 175/255 of the way there takes off 43, the
        // fraction being dropped, and gives 85. The 80 % mix with the 128 then leaves about 94.
        const auto burnt = [](int strength, int c) {
            return percentMixRounded(c + (multiply255(c, c) - c) * strength / 255, c, 80);
        };
        const Lut contrast = spline({{0, 0}, {71, 61}, {193, 206}, {255, 255}});
        grade = tabulateChannels([&](Rgb pixel) {
                    return perChannel(burnt, kBurn, pixel);
                }).then(tabulate([&](int c) { return percentMixRounded(contrast[c], c, 60); }));
        inks.build({.whites = {.cyan = -50}, .blacks = {.magenta = -5}}, SelectiveColour::Form::Adjustment);
        return ctx.resources.decode({embedded::A16Mask});
    }

    ZVEResult process(const Band& band) const {
        Sampler light;
        ZVE_TRY(light.stretch(band.ctx.resources[kLight], band));
        forEachRun(band, [&](PixelRun& run) {
            softLight.lay(run, light.under(run));
            run.apply(grade);
            run.apply(inks);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kA16 = lookRow<A16>(ZVE_EFFECT_A16, A16_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(A16_RGB, texture::A16)
