#include "effects/setup/tables/curves.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::texture {
namespace {

// Strong colour and glowing reds over indigo shadows, with the whites held back.
struct Colors {
    static constexpr Rgb kIndigo{16, 0, 173};

    ChannelTables veil;
    SelectiveColour inks;
    Lut dimmer;

    ZVEResult prepare(const EffectCtx&) {
        // Orange in hard light: red is screened, and green and blue are multiplied.
        const ChannelTables warmth = tabulateChannels([](Rgb pixel) {
            return perChannel(percentMix, Rgb{screen255(229, pixel.r), multiply255(228, pixel.g), 0}, pixel, 5);
        });
        veil = warmth.then(solidLayer([](int top, int base) { return std::max(top, base); }, kIndigo, 40));
        inks.build({.reds = {-76, -9, -19}}, SelectiveColour::Form::Direct);
        dimmer = BuildLevelsLUT(0, 255, 0, 233, 1);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(veil);
        run.apply(inks);
        run.apply(SaturationPush{276});
        run.apply(dimmer);
    }
};

}  // namespace

constexpr Effect kColors = lookRow<Colors>(ZVE_EFFECT_Colors, Colors_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(Colors_RGB, texture::Colors)
