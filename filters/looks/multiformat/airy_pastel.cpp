/*
 * Recolours pixels by one curve per channel, and offers a second look with fixed curves of its
 * own. Both only fill `tables` in prepare and leave the drawing to TableLook, whatever the pixel
 * format.
 */
#include "filters/looks/multiformat/classic.h"
#include "resources/embedded/classic.h"

namespace ozve::multiformat {
namespace {

// Pale and airy, with a hint of cyan.
struct AiryPastel : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        // The strength is worked into the curves here, so they have to be built anew when it
        // changes.
        tables = atStrength(bgrCurves(rixi_data), extrapolatingStrength(ctx, ctx.params<RIXIParams>().strength));
        return ZVE_OK;
    }
};

// Reads no strength: its curves apply as they are stored.
struct AiryPastelUndone : TableLook {
    ZVEResult prepare(const EffectCtx&) {
        tables = tabulateChannels([](Rgb p) { return Rgb{rixi_r[p.r], rixi_g[p.g], rixi_b[p.b]}; });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kAiryPastel =
    cameraRow<AiryPastel>(ZVE_EFFECT_RIXI, {kTrueColour, RIXI_RGB}, RIXI_NV21, RIXI_YUYV, kTakes<RIXIParams>);

constexpr Effect kAiryPastelUndone = undoingRow<AiryPastelUndone>(ZVE_EFFECT_RE_RIXI, RE_RIXI_RGB24, RE_RIXI_NV21);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(RIXI_RGB, multiformat::AiryPastel)
ZVE_DEFINE_FILTER(RIXI_NV21, multiformat::AiryPastel, kNv21)
ZVE_DEFINE_FILTER(RIXI_YUYV, multiformat::AiryPastel, kYuyv)

ZVE_DEFINE_FILTER(RE_RIXI_RGB24, multiformat::AiryPastelUndone, kAny24Bit)
ZVE_DEFINE_FILTER(RE_RIXI_NV21, multiformat::AiryPastelUndone, kNv21)
