// The dither of the two aligned loops from YUV to 16-bit RGB. Each pixel depends on the one before it in source order,
// so this loop alone walks as generated code does: by blocks of 2 by 2, along the rows of the source.
#include "convert/carried_error.h"
#include "convert/portable/loop.h"
#include "convert/portable/rgb_rows.h"

namespace ozve::convert {
namespace {

// One side of a strip, in source order.
struct Walk {
    Axis luma;
    ChromaAxis chroma;
    int begin, end;

    int length() const { return end - begin; }
    int at(int i) const { return luma.isReversed() ? end - 1 - i : begin + i; }
};

class DitherLoop {
public:
    DitherLoop(const Strip& strip, const MPPBuildCtx& ctx)
        : strip_(strip),
          ctx_(ctx),
          repacking_(kRgb24Layout, ctx.dstDesc.rgb, 0),
          magnification_(ctx.driver == Driver::AnyToAny2x2 && ctx.exactDouble ? 2 : 1) {
        const ChromaMapping chroma(strip, ctx.blocksShareChroma());
        x_ = {strip.mapping.across, chroma.across, strip.rect.left, strip.rect.right};
        y_ = {strip.mapping.down, chroma.down, strip.rect.top, strip.rect.bottom};
        if (strip.mapping.transposed) std::swap(x_, y_);
    }

    void run() const {
        const int size = magnification_;
        for (int j = 0; j < y_.length(); j += 2 * size) {
            CarriedError dither(ctx_.dstDesc.rgb);
            for (int i = 0; i < x_.length(); i += 2 * size) {
                for (const int row : {j, j + size}) {
                    for (const int column : {i, i + size})
                        store(column, row, dither(colourAt(x_.at(column), y_.at(row))));
                }
            }
        }
    }

private:
    RgbLevels colourAt(int x, int y) const {
        const auto& [luma, u, v] = strip_.src;
        const int level = *luma.sample(x_.luma.pixel(x), y_.luma.pixel(y));
        if (!u.base) return ctx_.yuvToRgb(level, kNeutralChroma, kNeutralChroma);
        // These drivers are given no subsampling but 1 and 2.
        const int column = x_.chroma.pixel(x) >> (u.subX - 1);
        const int row = y_.chroma.pixel(y) >> (u.subY - 1);
        return ctx_.yuvToRgb(level, *u.sample(column, row), *v.sample(column, row));
    }

    void store(int column, int row, const RgbLevels& levels) const {
        const uint16_t pixel = uint16_t(repacking_(rgbWord(levels.red, levels.green, levels.blue)));
        for (int j = row; j < row + magnification_; ++j) {
            for (int i = column; i < column + magnification_; ++i) {
                const int x = x_.at(i), y = y_.at(j);
                storeUnaligned(strip_.mapping.transposed ? strip_.dst[0].sample(y, x) : strip_.dst[0].sample(x, y),
                               pixel);
            }
        }
    }

    const Strip& strip_;
    const MPPBuildCtx& ctx_;
    Repacking repacking_;
    int magnification_;  // 2 when each converted pixel fills a square
    Walk x_, y_;         // along the axes of the source
};

}  // namespace

void ditherYuvToRgb(const Strip& strip, const MPPBuildCtx& ctx) { DitherLoop(strip, ctx).run(); }

}  // namespace ozve::convert
