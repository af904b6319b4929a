/*
 * Corrects colour in linear light: each run goes through a table into linear light, through the
 * matrix, and through a second table back. prepare() picks the light from a preset or from the
 * caller's temperature and tint, fills both tables, and has SetWBTemperatureTint make the
 * transform that generic() applies.
 */
#include "effects/kernels/point/white_balance.h"

#include "effects/kernels/point/basic_effect.h"
#include "effects/setup/tables/linear_light.h"

namespace ozve::point {
namespace {

static_assert(sizeof(WhiteBalanceParams) == 12);

struct Light {
    int32_t kelvin, tint;
};

// Inputs are limited to the light's own white, so that burnt-out highlights stay neutral; but blue and red each reach
// their own output whole.
Rgb corrected(const ZVEWhiteBalanceTransform& transform, Rgb light) {
    const int32_t* m = transform.matrix;
    const int blue = std::min(light.b, transform.white[0]);
    const int green = std::min(light.g, transform.white[1]);
    const int red = std::min(light.r, transform.white[2]);
    // The matrix runs blue, green, red in rows and columns, in 1024ths. With a red white of 200, a
    // red of 240 enters the blue and green sums as 200 and the red sum as 240. The clamp keeps
    // each result a valid index for the table that follows.
    return clampBytes(Rgb{m[6] * blue + m[7] * green + m[8] * light.r, m[3] * blue + m[4] * green + m[5] * red,
                          m[0] * light.b + m[1] * green + m[2] * red} >>
                      10);
}

}  // namespace

ZVEResult WhiteBalance::prepare(const EffectCtx& ctx) {
    const auto params = ctx.params<WhiteBalanceParams>();
    const Light given{clampTo(params.temperature, 2000, 12000), clampTo(params.tint, -150, 150)};
    // Presets 1 and 8 are the caller's own light.
    const Light presets[] = {{5000, 10}, given,      {5500, 10}, {6500, 10}, {7500, 10},
                             {2850, 0},  {3800, 21}, {5500, 0},  given};
    // As unsigned, a negative preset is out of range too.
    if (uint32_t(params.preset) >= std::size(presets)) return ZVE_ERR_INVALID;

    toLinear = toLinearTable();
    fromLinear = fromLinearTable();
    const Light& light = presets[params.preset];
    return SetWBTemperatureTint(&light.kelvin, &light.tint, &wbTransform);
}

ZVEResult WhiteBalance::generic(const Band& band) const {
    forEachRun(band, [this](PixelRun& run) {
        run.apply(toLinear);
        run.apply([transform = wbTransform](Rgb light) { return corrected(transform, light); });
        run.apply(fromLinear);
    });
    return ZVE_OK;
}

constexpr Effect kWhiteBalance =
    basicRow<WhiteBalance>(ZVE_EFFECT_WhiteBalance, kAnyRgb, kTrueColour, kTakes<WhiteBalanceParams>);

}  // namespace ozve::point
