/*
 * Applies a stored set of colour curves at a chosen strength, and offers a separate effect that
 * undoes the look. The forward filter finishes its tables in prepare and leaves the painting to
 * TableLook, while the undoing one carries no state from one step to the next.
 */
#include "filters/looks/multiformat/classic.h"
#include "filters/looks/multiformat/undoing.h"
#include "resources/embedded/classic.h"

namespace ozve::multiformat {
namespace {

// Slide film in the wrong chemicals: hard reds and greens, blue shadows and yellow highlights.
struct NewReversal : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        const int strength = extrapolatingStrength(ctx, ctx.params<NewReversalParams>().strength);
        // The strength is already limited here: 150 counts as 100 on RGB but stays 150 on YUV,
        // where the mix goes beyond the curves.
        tables = atStrength(bgrCurves(reversal_data), strength);
        return ZVE_OK;
    }
};

struct NewReversalUndone {
    // Computed at compile time and free of any strength, so the same curves are applied whatever
    // strength the picture was made with.
    static constexpr ChannelTables kCurves = tabulateChannels(undoReversal);

    ZVEResult process(const Band& band) const { return applyTables(band, kCurves); }
};

}  // namespace

constexpr Effect kNewReversal = cameraRow<NewReversal>(ZVE_EFFECT_NewReversal, {kTrueColour, NewReversal_RGB},
                                                       NewReversal_NV21, NewReversal_YUYV, kTakes<NewReversalParams>);

constexpr Effect kNewReversalUndone =
    undoingRow<NewReversalUndone>(ZVE_EFFECT_RE_NEWREVERSAL, RE_NEWREVERSAL_RGB24, RE_NEWREVERSAL_NV21);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(NewReversal_RGB, multiformat::NewReversal)
ZVE_DEFINE_FILTER(NewReversal_NV21, multiformat::NewReversal, kNv21)
ZVE_DEFINE_FILTER(NewReversal_YUYV, multiformat::NewReversal, kYuyv)

ZVE_DEFINE_FILTER(RE_NEWREVERSAL_RGB24, multiformat::NewReversalUndone, kAny24Bit)
ZVE_DEFINE_FILTER(RE_NEWREVERSAL_NV21, multiformat::NewReversalUndone, kNv21)
