/*
 * Fills each pixel of the rectangle from another place in the same rectangle. For the eightfold
 * and fourfold variants, prepare decodes two masks and charts a move for each cell of a 256 by 256
 * grid, which process stretches over the rectangle. A RowMoves, made anew for each row, turns a
 * column and its move into the source place to copy from. The mirror variant needs no mask, as its
 * right half is chosen by column.
 */
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// Where a pixel comes from. The last five swap the axes, and each rounds in its own way.
enum class Move : uint8_t {
    // Also the mark of an unclaimed cell: chart writes only where it finds Stay, so the cells must
    // hold it before the first sector is charted.
    Stay,
    FlipRows,
    FlipColumns,
    HalfTurn,
    Diagonal,
    TurnLeft,
    TurnRight,
    OtherDiagonal,
    OtherDiagonalRoundedUp,
};

// The pixels under a mask, or under its mirror image, and their move.
struct Sector {
    int mask;
    Mirror mirror;
    Move move;
};

constexpr Mirror kAcross{.columns = true}, kDown{.rows = true}, kBoth{true, true};

// The first sector that holds a pixel decides. What none holds stays.
constexpr Sector kEightSectors[] = {
    {0, {}, Move::FlipRows},
    {1, {}, Move::TurnRight},
    {1, kAcross, Move::Diagonal},
    {0, kAcross, Move::HalfTurn},
    {0, kBoth, Move::FlipColumns},
    {1, kBoth, Move::TurnLeft},
    {1, kDown, Move::OtherDiagonalRoundedUp},
};
constexpr Sector kFourSectors[] = {{0, {}, Move::Diagonal}, {1, {}, Move::HalfTurn}, {0, kDown, Move::OtherDiagonal}};

struct Place {
    int column, row;
};

// The moves of one row. Places count from the corner of the rectangle.
class RowMoves {
public:
    RowMoves(const Band& band, const AxisMap& rowOfColumn, int row)
        : rowOfColumn_(rowOfColumn),
          lastColumn_(band.width() - 1),
          lastRow_(band.height() - 1),
          row_(row),
          columnOfRow_(row * band.width() / band.height()),
          columnOfFlippedRow_((lastRow_ - row) * band.width() / band.height()) {}

    Place sourceOf(int column, Move move) const {
        switch (move) {
        case Move::Stay: break;
        case Move::FlipRows: return {column, lastRow_ - row_};
        case Move::FlipColumns: return {lastColumn_ - column, row_};
        case Move::HalfTurn: return {lastColumn_ - column, lastRow_ - row_};
        case Move::Diagonal: return {columnOfRow_, rowOfColumn_[column]};
        case Move::TurnLeft: return {columnOfFlippedRow_, rowOfColumn_[column]};
        case Move::TurnRight: return {columnOfRow_, rowOfColumn_[lastColumn_ - column]};
        case Move::OtherDiagonal: return {lastColumn_ - columnOfRow_, rowOfColumn_[lastColumn_ - column]};
        // The row is scaled first and flipped afterwards, which can land one row lower than
        // OtherDiagonal. At 100 by 200, column 10 gives 199 - 20 = 179 here, but 89 * 200 / 100 =
        // 178 there.
        case Move::OtherDiagonalRoundedUp: return {lastColumn_ - columnOfRow_, lastRow_ - rowOfColumn_[column]};
        }
        return {column, row_};
    }

private:
    const AxisMap& rowOfColumn_;
    int lastColumn_, lastRow_, row_, columnOfRow_, columnOfFlippedRow_;
};

// One wedge of the rectangle, mirrored and turned into the others.
struct KaleiDoScope_Zolbay {
    static constexpr int kMaskSide = 256;

    Move moves[kMaskSide][kMaskSide];

    ZVEResult prepare(EffectCtx& ctx) {
        // Any other variant passes through with nothing decoded and no cell charted.
        switch (ctx.filterParams.variant) {
        case ZVE_KALEIDOSCOPE_EIGHTFOLD:
            ZVE_TRY(ctx.resources.decode({embedded::Kaleidoscope3ATexture, embedded::Kaleidoscope3BTexture}));
            chart(ctx.resources, kEightSectors);
            break;
        case ZVE_KALEIDOSCOPE_FOURFOLD:
            ZVE_TRY(ctx.resources.decode({embedded::Kaleidoscope2ATexture, embedded::Kaleidoscope2BTexture}));
            chart(ctx.resources, kFourSectors);
            break;
        }
        return ZVE_OK;
    }

    void chart(const ResourceArray& masks, std::span<const Sector> sectors) {
        for (const Sector& sector : sectors) {
            const Texture mask = masks[sector.mask];
            for (int y = 0; y < kMaskSide; ++y) {
                for (int x = 0; x < kMaskSide; ++x) {
                    // The mask is read backwards for a mirrored sector: x = 10 takes mask column
                    // 245. One wedge can thus serve several sectors.
                    const Texel texel = mask.at(sector.mirror.columns ? kMaskSide - 1 - x : x,
                                                sector.mirror.rows ? kMaskSide - 1 - y : y);
                    // Any red value but 0 counts as inside, so where two sectors overlap at a soft
                    // edge, the earlier one in the list keeps the cell.
                    if (moves[y][x] == Move::Stay && texel.rgb.r != 0) moves[y][x] = sector.move;
                }
            }
        }
    }

    ZVEResult process(const Band& band) const {
        const int variant = band.ctx.filterParams.variant;
        if (variant > ZVE_KALEIDOSCOPE_MIRROR) return ZVE_ERR_INVALID;
        const int width = band.width(), height = band.height();
        AxisMap maskColumns, rowOfColumn;
        // Both maps depend on the column alone, so they are built once for all rows. In a width of
        // 1000, column 500 falls in grid column 128 and column 999 in 255.
        ZVE_TRY(maskColumns.build(0, width, kMaskSide, [=](int column) { return column * kMaskSide / width; }));
        ZVE_TRY(rowOfColumn.build(0, width, height, [=](int column) { return column * height / width; }));

        const PixelBytes bytes(band.ctx);
        const int left = band.rect.left * bytes.size, top = band.rect.top;
        for (int row = 0; row < height; ++row) {
            const RowMoves rowMoves(band, rowOfColumn, row);
            const Move* charted = moves[row * kMaskSide / height];
            const uint8_t* own = band.srcRow(top + row) + left;
            uint8_t* out = band.dstRow(top + row) + left;
            for (int column = 0; column < width; ++column, own += bytes.size, out += bytes.size) {
                // In a width of 5, columns 3 and 4 are taken from 1 and 0, and the middle column 2
                // is not flipped.
                const bool isMirrored = variant == ZVE_KALEIDOSCOPE_MIRROR && column > width / 2;
                const Place from =
                    rowMoves.sourceOf(column, isMirrored ? Move::FlipColumns : charted[maskColumns[column]]);
                // The source can lie in a row that has already been written, so source and
                // destination must be separate pictures.
                bytes.copy(out, band.srcRow(top + from.row) + left + from.column * bytes.size);
                // The fourth byte is taken from the pixel's own place, though its colour comes
                // from elsewhere.
                if (variant == ZVE_KALEIDOSCOPE_EIGHTFOLD) bytes.copyFourthByte(out, own);
            }
        }
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kKaleiDoScope_Zolbay =
    lookRow<KaleiDoScope_Zolbay>(ZVE_EFFECT_KaleiDoScope_Zolbay, KaleiDoScope_Zolbay_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(KaleiDoScope_Zolbay_RGB, layered::KaleiDoScope_Zolbay)
