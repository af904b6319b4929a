/*
 * Turns the picture into a toned monochrome after a soft focus. prepare builds the contrast curve,
 * one toning table and two gradients, so that process needs only table lookups and two colour
 * layers. The colour steps behind the toning run once for each level in buildToning and not for
 * each pixel.
 */
#include "filters/looks/neighbourhood/shared_steps.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::neighbourhood {
namespace {

// A warm monochrome that fades into cream at the top left corner, with a touch of teal at both sides.
struct Building {
    SoftFocus softFocus;
    Lut contrast;
    ChannelTables toned;  // by lightness
    Gradient cream, sides;

    ZVEResult prepare(EffectCtx& ctx) {
        softFocus.prepare(ctx);
        contrast = spline({{0, 0}, {48, 76}, {109, 117}, {158, 181}, {255, 255}}).then(sCurve(1.25));
        ZVE_TRY(buildToning());

        const int length = Gradient::kFromTopLeft.length(ctx);
        ZVE_TRY(cream.build(ctx, Gradient::kFromTopLeft, [&](int step) { return stripFade(step, length); }));

        const Gradient::Direction leftwards{-1023, 0, 1023 * ctx.srcWidth};
        const int width = leftwards.length(ctx), half = width / 2;
        return sides.build(ctx, leftwards, [&](int step) {
            // Steps past the end count as the last one. The strength follows the distance from the
            // middle, where 0 is passed on as 1, and is scaled so that 255 becomes 164.
            step = std::min(step, width - 1);
            const int fromMiddle = step == half ? 1 : std::abs(step - half);
            return clampByte(stripRamp(255, fromMiddle, half)) * 165 >> 8;
        });
    }

    ZVEResult buildToning() {
        // Needed only while the table is filled, so it is released on return; `toned` keeps the
        // result.
        const Owned<SelectiveColour> inks = makeOwned<SelectiveColour>();
        if (!inks) return ZVE_ERR_NO_MEMORY;
        inks->build({.whites = {.yellow = 100}, .neutrals = {.cyan = -9}, .blacks = {100, 100, 100}},
                    SelectiveColour::Form::Dividing);
        const ChannelTables warmth{powerCurve(0.889), powerCurve(0.889), powerCurve(1.124859392575928)};
        const ChannelTables tints = tintsBetween({0, 29, 25}, grey(255), sCurve(1.3));
        toned = tabulateChannels([&](Rgb level) {
            const Rgb pixel = (*inks)(warmth(level));
            // The tint is chosen by the luma after the warmth and the inks, so changing either of
            // them also shifts the tints.
            return perChannel(multiply256, tints[luma150(pixel)], pixel) * 255 >> 8;
        });
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return softFocus.then(band, [&](PixelRun& run) {
            run.apply(contrast);
            // The toning table is indexed by lightness, so this has to come between the contrast
            // and colourGreys.
            run.apply(toLightness);
            colourGreys(run, toned);
            // The blend returns the cream itself, so the gradient alone decides how much of the
            // picture it covers.
            layColour(
                run, {243, 230, 203}, [](int top, int) { return top; }, cream);
            layColour(run, {1, 30, 32}, kScreen, sides);
        });
    }
};

}  // namespace

constexpr Effect kBuilding = lookRow<Building>(ZVE_EFFECT_Building, Building_RGB);

}  // namespace ozve::neighbourhood

ZVE_DEFINE_FILTER(Building_RGB, neighbourhood::Building)
