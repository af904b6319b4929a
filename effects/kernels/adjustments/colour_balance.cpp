/*
 * Turns the host's shifts for shadows, midtones and highlights into lookup tables during prepare.
 * The parameters are checked before the tables are built, so a refused block leaves them
 * untouched.
 */
#include "effects/setup/tables/colour_balance.h"

#include "effects/kernels/adjustments/family.h"
#include "filters/toolkit/look.h"

namespace ozve::adjustments {
namespace {

struct ColorBalance : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<ColorBalanceParams>();
        const auto shiftsOf = [](const int32_t* words) { return Rgb{words[0], words[1], words[2]}; };
        const Rgb shadows = shiftsOf(params.shadowShift);
        const Rgb midtones = shiftsOf(params.midtoneShift);
        const Rgb highlights = shiftsOf(params.highlightShift);
        // With three shifts held in one Rgb, smallest and largest test them together. Both limits
        // are included: 100 passes and 101 is refused.
        for (const Rgb shifts : {shadows, midtones, highlights}) {
            if (smallest(shifts) < -100 || largest(shifts) > 100) return ZVE_ERR_INVALID;
        }
        if (params.relativeMode > 1) return ZVE_ERR_INVALID;

        // The mode is 0 or 1 by now, so any nonzero value here is 1 and selects Relative.
        tables = BuildToneBalanceTable(shadows, midtones, highlights,
                                       params.relativeMode ? Balance::Relative : Balance::Absolute);
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kColorBalance =
    lookRow<ColorBalance>(ZVE_EFFECT_ColorBalance, ColorBalance_RGB, kTakes<ColorBalanceParams>);

}  // namespace ozve::adjustments

ZVE_DEFINE_FILTER(ColorBalance_RGB, adjustments::ColorBalance)
