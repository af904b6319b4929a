#include "effects/kernels/point/grid.h"

#include "effects/kernels/point/basic_effect.h"

namespace ozve::point {
namespace {

static_assert(sizeof(Grid3DParams) == 4);

// What a pixel gains, by its place in the image. A tile's first row and column are the joint, which stays as it is.
auto bevelOf(const Grid3D& grid) {
    return [places = grid.placeInCell.data(), last = grid.cell - 1](int x, int y) {
        const int across = places[x], down = places[y];
        const int ofColumn = across == 1 ? 1 : across == last ? -1 : 0;
        const int ofRow = down == 1 ? -1 : down == last ? 1 : ofColumn;
        return std::min(across, down) == 0 ? 0 : ofRow * Grid3D::kBevel;
    };
}

}  // namespace

ZVEResult Grid3D::prepare(EffectCtx& ctx) {
    finishByCopyingChroma(ctx);
    // Of a tile larger than any image only the first edges show, whatever its size.
    cell = clampTo(ctx.params<Grid3DParams>().cell, 2, ZVE_MAX_IMAGE_SIDE + 1);
    const int count = std::max(ctx.srcWidth, ctx.srcHeight);
    ZVE_TRY(placeInCell.allocate(count));
    for (int position = 0; position < count; ++position) {
        placeInCell[position] = uint16_t(position % cell);
    }
    return ZVE_OK;
}

ZVEResult Grid3D::process(const Band& band) const {
    return mapLuma(band, [bevel = bevelOf(*this)](int luma, int x, int y) { return clampByte(luma + bevel(x, y)); });
}

ZVEResult Grid3D::generic(const Band& band) const {
    if (!band.ctx.is(kAnyRgb)) return processKeepingChroma(*this, band);
    return forEachPixel(band,
                        [bevel = bevelOf(*this)](Rgb p, int x, int y) { return clampBytes(p + grey(bevel(x, y))); });
}

constexpr Effect kGrid3D =
    basicRow<Grid3D>(ZVE_EFFECT_3DGrid, kAllButPacked422, kThreePlanes | kGrey, kTakes<Grid3DParams>);

}  // namespace ozve::point
