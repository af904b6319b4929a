#include "effects/kernels/spatial/oil_paint.h"

#include "effects/kernels/spatial/family.h"

namespace ozve::spatial {
namespace {

static_assert(OilPaint::kMaxSize <= LumaRows::kMaxRows);

constexpr int levelOf(Rgb pixel) { return lumaQ15(pixel) >> 3; }

// One row of the window. Beyond the image the levels repeat the edge row, while the colours are mirrored about it.
struct WindowRow {
    const uint8_t* levels;
    const uint8_t* colours;
};

int mirrored(int y, int height) { return clampTo(y < 0 ? -y : y >= height ? 2 * height - 2 - y : y, 0, height - 1); }

// The level in the lead is never recounted: only a pixel that enters the window can take the lead from it, which is
// what draws the dabs out into strokes.
struct Leader {
    int count = 0;
    uint32_t pixel = 0;  // the one that took the lead; packed, so that it changes hands without a branch

    int level() const { return pixel & 255; }
    int row() const { return pixel >> 8 & 255; }  // of the window
    int column() const { return int(pixel >> 16) - OilPaint::kMaxSize; }

    void challenge(int itsLevel, int itsCount, int itsRow, int itsColumn) {
        const uint32_t challenger = uint32_t(itsColumn + OilPaint::kMaxSize) << 16 | itsRow << 8 | itsLevel;
        const auto stays = uint32_t((itsCount - count) >> 31);
        pixel = challenger ^ ((challenger ^ pixel) & stays);
        count = std::max(count, itsCount);
    }
};

void paintRow(const Band& band, int y, std::span<const WindowRow> window) {
    const int size = int(window.size()), before = size >> 1, lastColumn = band.ctx.srcWidth - 1;
    const int left = band.rect.left, right = band.rect.right;
    uint8_t* out = band.dstRow(y);
    int counts[OilPaint::kLevelCount] = {};
    Leader leader;
    const auto paint = [&](int x) {
        std::memcpy(out + 3 * x, window[leader.row()].colours + 3 * clampTo(leader.column(), 0, lastColumn), 3);
    };

    for (int row = 0; row < size; ++row) {
        for (int column = left - before; column < left - before + size; ++column) {
            const int level = window[row].levels[column];
            leader.challenge(level, ++counts[level], row, column);
        }
    }
    paint(left);

    for (int x = left + 1; x < right; ++x) {
        const int leaving = x - before - 1, entering = leaving + size;
        for (int row = 0; row < size; ++row) {
            const int lost = window[row].levels[leaving], gained = window[row].levels[entering];
            --counts[lost];
            leader.count -= lost == leader.level();
            leader.challenge(gained, ++counts[gained], row, entering);
        }
        paint(x);
    }
}

}  // namespace

ZVEResult OilPaint::prepare(EffectCtx& ctx) {
    size = clampTo(ctx.params<OilPaintParams>().size, 1, kMaxSize);
    ctx.window = Window::radius(size);
    return ctx.is(kAny24Bit) ? levels.prepare(ctx, size, size >> 1) : ZVE_OK;
}

ZVEResult OilPaint::process(const Band& band) {
    levels.start(band, band.ctx.bounds(), readLumaAsBgr<levelOf>);
    for (int y = band.rect.top; y < band.rect.bottom; ++y) {
        WindowRow window[kMaxSize];
        for (int row = 0; row < size; ++row) {
            const int sourceRow = y - (size >> 1) + row;
            window[row] = {levels.row(sourceRow), band.srcRow(mirrored(sourceRow, band.ctx.srcHeight))};
        }
        paintRow(band, y, {window, size_t(size)});
    }
    return ZVE_OK;
}

static_assert(sizeof(OilPaintParams) == 4);

constexpr Effect kOilPaint{.id = ZVE_EFFECT_OilPaint,
                           .params = kTakes<OilPaintParams>,
                           .accepts = kAllButPacked422,
                           .setUp = prepare<OilPaint>,
                           .routes = {kRoute<OilPaint, &OilPaint::process, kAny24Bit>},
                           .generic = runGeneric<OilPaint>};

}  // namespace ozve::spatial
