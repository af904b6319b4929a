// The work area of ZVE_EFFECT_SelectiveColor. SelectiveColorFilter1995_RGB, which serves that effect as well as its
// own, reads it too.
#pragma once

#include <ozve/effects/adjustments.h>

#include "effects/core/vocabulary/context.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve {

struct SelectiveColor {
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<SelectiveColorParams>();
        const auto range = [&](int i) {
            return Inks{params.cyan[i], params.magenta[i], params.yellow[i], params.black[i]};
        };
        inks.build({range(0), range(1), range(2), range(3), range(4), range(5), range(6), range(7), range(8)},
                   SelectiveColour::Form::Adjustment);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const { run.apply(inks); }
};

}  // namespace ozve
