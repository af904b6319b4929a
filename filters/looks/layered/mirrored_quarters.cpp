/*
 * Applies a contrast curve to the top left quarter and builds the rest of the picture from that
 * result. Each row is first completed from left to right and then copied to its mirror row below.
 * The mirroring reads only the destination, so the quarter must be finished before it starts.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"

namespace ozve::layered {
namespace {

// The top left quarter, with more contrast, mirrored into the other three.
struct KaleidaHorizontal {
    ChannelTables contrast;

    ZVEResult prepare(const EffectCtx&) {
        contrast = ChannelTables::all(spline({{0, 0}, {74, 40}, {193, 205}, {255, 255}}));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        // The rows and columns below count from the picture's corner, so a part of the picture
        // cannot be done alone.
        if (band.rect != band.ctx.bounds()) return ZVE_ERR_UNSUPPORTED;
        const int width = band.width(), height = band.height();

        // An odd middle row or column is its own mirror image.
        const MRect quarter{0, 0, (width + 1) / 2, (height + 1) / 2};
        ZVE_TRY(applyTables(band.over(quarter), contrast));

        const PixelBytes bytes(band.ctx);
        for (int y = 0; y < quarter.bottom; ++y) {
            uint8_t* row = band.dstRow(y);
            // In a width of 5 the quarter has 3 columns, and columns 3 and 4 copy 1 and 0.
            for (int x = quarter.right; x < width; ++x) {
                bytes.copy(row + x * bytes.size, row + (width - 1 - x) * bytes.size);
            }
            // In an odd height the middle row is copied onto itself, which memmove allows and
            // memcpy does not.
            std::memmove(band.dstRow(height - 1 - y), row, width * bytes.size);
        }
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kKaleidaHorizontal = lookRow<KaleidaHorizontal>(ZVE_EFFECT_KaleidaHorizontal, KaleidaHorizontal_RGB);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(KaleidaHorizontal_RGB, layered::KaleidaHorizontal)
