/*
 * Bakes a glow, a texture blend and a pink curve into one table per channel, or loads ready-made
 * tables that undo them. Both filters decode the same mask, and the inherited process looks up
 * each level by the mask's byte. Prepare therefore has to succeed before process runs.
 */
#include "filters/looks/multiformat/textured_tables.h"
#include "filters/looks/multiformat/undoing.h"
#include "resources/embedded/classic.h"

namespace ozve::multiformat {
namespace {

// A soft, rosy glow that is brightest in the middle.
struct SoftPink : TexturedTables {
    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<SoftPinkParams>();
        const ChannelTables glow = bgrCurves(softlight_data);
        const ChannelTables pink = rgbaCurves(pink_mask3);
        // SoftPinkChannel keeps references to the two curves, so `glow` and `pink` have to outlive
        // the fills below. The strengths are baked in here, and a new value takes effect only
        // through another prepare.
        const auto channel = [&](const Lut& glowCurve, const Lut& pinkCurve) {
            return SoftPinkChannel{glowCurve,
                                   {pink_mask2},
                                   pinkCurve,
                                   clampTo(params.softLightStrength, 0, 100),
                                   clampTo(params.pinkStrength, 0, 100)};
        };
        red.fill(channel(glow.r, pink.r));
        green.fill(channel(glow.g, pink.g));
        blue.fill(channel(glow.b, pink.b));
        // The mask must come first in the list, since TexturedTables reads slot 0.
        return ctx.resources.decode({embedded::lomo_mask0});
    }
};

struct SoftPinkUndone : TexturedTables {
    ZVEResult prepare(EffectCtx& ctx) {
        // TexelTable takes the texel first, as fill passes it, though its bytes lie by level:
        // texel 3 at level 2 reads entry 515.
        red.fill(TexelTable{softpink_r});
        green.fill(TexelTable{softpink_g});
        blue.fill(TexelTable{softpink_b});
        return ctx.resources.decode({embedded::lomo_mask0});
    }
};

}  // namespace

constexpr Effect kSoftPink = cameraRow<SoftPink>(ZVE_EFFECT_SoftPink, {kTrueColour, SoftPink_RGB}, SoftPink_NV21,
                                                 SoftPink_YUYV, kTakes<SoftPinkParams>);

constexpr Effect kSoftPinkUndone =
    undoingRow<SoftPinkUndone>(ZVE_EFFECT_RE_SoftPink, RE_SoftPink_RGB24, RE_SoftPink_NV21);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(SoftPink_RGB, multiformat::SoftPink)
ZVE_DEFINE_FILTER(SoftPink_NV21, multiformat::SoftPink, kNv21)
ZVE_DEFINE_FILTER(SoftPink_YUYV, multiformat::SoftPink, kYuyv)

ZVE_DEFINE_FILTER(RE_SoftPink_RGB24, multiformat::SoftPinkUndone, kAny24Bit)
ZVE_DEFINE_FILTER(RE_SoftPink_NV21, multiformat::SoftPinkUndone, kNv21)
