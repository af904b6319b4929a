/*
 * Copies the columns left of the middle and fills the others by reading the opposite stretch of
 * the source and reversing it. Both loops share reflect and differ in where the reflection starts
 * and which axis the chroma turns about.
 */
#include "effects/kernels/spatial/family.h"
#include "effects/kernels/spatial/loops.h"

namespace ozve::spatial {
namespace {

// The left half of the picture, and its reflection in place of the right.
struct MirroredHalf {
    ZVEResult prepare(EffectCtx& ctx) {
        ctx.window.reachesAnywhere = true;
        return ZVE_OK;
    }

    // From `firstReflected` on, column x shows column axes[channel] - x.
    static ZVEResult reflect(const Band& band, int firstReflected, std::array<int, 3> axes) {
        // The halves are parted between two chroma pairs.
        const MRect& rect = band.rect;
        const int parting = clampTo(firstReflected & ~1, rect.left, rect.right);
        if (parting > rect.left) copyPixels(band.over({rect.left, rect.top, parting, rect.bottom}));

        const Band rightHalf = band.over({parting, rect.top, rect.right, rect.bottom});
        forEachSampleRun(rightHalf, ChromaFrom::LastPixel, [&](PixelRun& run) {
            // At most one pixel is kept, when firstReflected is odd and the parting was rounded
            // down to the column before it.
            const int kept = clampTo(firstReflected - run.x, 0, run.count), last = run.x + run.count - 1;
            PixelRun opposite(0, run.y, run.count - kept);
            for (int c = 0; c < 3; ++c) {
                // Each read fills all three channels, so another is needed only where the axis
                // changes.
                if (c == 0 || axes[c] != axes[c - 1]) {
                    opposite.x = axes[c] - last;
                    readRun(band.ctx, band.src, opposite);
                }
                std::reverse_copy(opposite.channel[c], opposite.channel[c] + opposite.count, run.channel[c] + kept);
            }
        });
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        const int width = band.ctx.srcWidth;
        // In a YUV image 8 wide, column 5 takes its luma from column 2 and its chroma from column
        // 3.
        const int chromaAxis = band.ctx.is(kAnyRgb) ? width - 1 : width;
        return reflect(band, width / 2, {width - 1, chromaAxis, chromaAxis});
    }

    ZVEResult generic(const Band& band) const {
        const int width = band.ctx.srcWidth;
        // The reflection starts one column later than in process: at width 8, column 4 keeps its
        // own pixel and column 5 shows column 2.
        return reflect(band, width / 2 + 1, {width - 1, width - 1, width - 1});
    }
};

}  // namespace

constexpr Effect kMirror{.id = ZVE_EFFECT_Mirror,
                         .accepts = kAllButPacked422,
                         .setUp = prepare<MirroredHalf>,
                         .routes = {kRoute<MirroredHalf, &MirroredHalf::process, kAny24Bit | kAnyI420 | kNv21>},
                         .generic = runGeneric<MirroredHalf>};

}  // namespace ozve::spatial
