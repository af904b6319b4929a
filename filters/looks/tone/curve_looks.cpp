/*
 * Five looks that are nothing but a table for each channel. Each prepare() composes its curves
 * into the tables inherited from TableLook, and there is no pixel code here, so a look of this
 * kind cannot let one channel influence another. The order of the composed curves matters, as each
 * one reads the levels that the one before it produced.
 */
#include "effects/setup/tables/colour_balance.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/look.h"

namespace ozve::tone {
namespace {

// Brighter all through, with black and white where they were.
struct White : TableLook {
    ZVEResult prepare(const EffectCtx&) {
        // Both curves brighten: 130 goes to 160 and then to about 178.
        tables = ChannelTables::all(spline({{0, 0}, {130, 160}, {255, 255}}).then(powerCurve(0.7692307692307692)));
        return ZVE_OK;
    }
};

// More contrast, mostly from deeper shadows.
struct Diamond : TableLook {
    ZVEResult prepare(const EffectCtx&) {
        // The level 86 drops by 24, while 191 gains only 6.
        tables = ChannelTables::all(spline({{0, 0}, {86, 62}, {191, 197}, {255, 255}}));
        return ZVE_OK;
    }
};

// Bright, with a yellow-green warmth.
struct NewWarmColor : TableLook {
    ZVEResult prepare(const EffectCtx&) {
        // The first curve is the same for all channels; the warmth comes from the powers after it,
        // which brighten green, darken red slightly and darken blue the most.
        tables = ChannelTables::all(doublePowerCurve(1.5624, 1.0888))
                     .then(powerCurves(1.0569832402234636, 0.895, 1.1173184357541899));
        return ZVE_OK;
    }
};

// Hard contrast and burnt-out highlights, in a warm pink cast.
struct HandWrittenSection02 : TableLook {
    // The only one of these looks to name its own code for a lack of memory; prepare() itself does
    // not return it.
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;

    ZVEResult prepare(const EffectCtx&) {
        // The curve already reaches 255 at 221, so the highlights are burnt out before the colour
        // balance tints them.
        tables = ChannelTables::all(spline({{0, 0}, {69, 50}, {192, 227}, {221, 255}}))
                     .then(BuildToneBalanceTable({63, 0, 0}, {4, 25, -4}, {-23, 3, 35}, Balance::Absolute));
        return ZVE_OK;
    }
};

// A faded, reddish print: brown blacks and dull whites.
struct Camera : TableLook {
    ZVEResult prepare(const EffectCtx&) {
        // The first levels confine everything to 37 to 204. The second therefore never meets its
        // white point of 228, and its results stay below 228 but no lower than 42, which leaves
        // neither true black nor true white.
        const Lut fade = BuildLevelsLUT(55, 255, 37, 204, 1 / 1.05).then(BuildLevelsLUT(0, 228, 42, 228, 1 / 0.8));
        tables = ChannelTables::all(fade).then(BuildToneBalanceTable({26, 18, 23}, {}, {26, 0, -8}, Balance::Relative));
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kWhite = lookRow<White>(ZVE_EFFECT_White, White_RGB);
constexpr Effect kDiamond = lookRow<Diamond>(ZVE_EFFECT_Diamond, Diamond_RGB);
constexpr Effect kNewWarmColor = lookRow<NewWarmColor>(ZVE_EFFECT_NewWarmColor, NewWarmColor_RGB);
constexpr Effect kHandWrittenSection02 =
    lookRow<HandWrittenSection02>(ZVE_EFFECT_HandWritten_Section02, HandWritten_Section02_RGB);
constexpr Effect kCamera = lookRow<Camera>(ZVE_EFFECT_Camera, Camera_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(White_RGB, tone::White)
ZVE_DEFINE_FILTER(Diamond_RGB, tone::Diamond)
ZVE_DEFINE_FILTER(NewWarmColor_RGB, tone::NewWarmColor)
ZVE_DEFINE_FILTER(HandWritten_Section02_RGB, tone::HandWrittenSection02)
ZVE_DEFINE_FILTER(Camera_RGB, tone::Camera)
