/*
 * Finds the texels that lie under each pixel of a rectangle and fetches them. The mapping calls
 * ask a rule once for each column and once for each row and keep the answers in tables, so they
 * must succeed before a pixel is looked up, and lookups must stay inside the mapped rectangle.
 * Sampler keeps its texture beside the tables, while BilinearSampler keeps positions alone and is
 * handed a texture at each read. SecondPicture has no tables: it checks the overlay against a
 * band, then reads it through readRun.
 */
#include "filters/toolkit/sampler.h"

#include <cstdlib>

#include "filters/toolkit/run_io.h"

namespace ozve {
namespace {

using Tap = BilinearSampler::Tap;

Tap tapAt(double position, int size) {
    const double exact = std::max(0.0, position);
    const int whole = toInt(exact);
    const int first = std::min(whole, size - 1);
    return {first, std::min(first + 1, size - 1), first == whole ? exact - whole : 0.0};
}

ZVEResult mapTaps(Buffer<Tap>& taps, int begin, int end, FunctionRef<Tap(int)> tapOf) {
    ZVE_TRY(taps.allocate(end - begin));
    for (int position = begin; position < end; ++position) {
        taps[position - begin] = tapOf(position);
    }
    return ZVE_OK;
}

bool holdsPixels(const MBitmap* bitmap, int bytesPerPixel) {
    // The pitch may be negative, so its magnitude must cover a row. 64 bits keep both the absolute
    // value and the product from overflowing.
    return bitmap && bitmap->plane[0] && bitmap->width > 0 && bitmap->height > 0 &&
           std::abs(int64_t{bitmap->pitch[0]}) >= int64_t{bytesPerPixel} * bitmap->width;
}

}  // namespace

MRect coverCrop(const Texture& texture, int width, int height, Anchor anchor) {
    // Cross products compare the shapes without dividing. For a 100 x 200 picture and a 300 x 300
    // texture, 30000 < 60000, so the full height stays and 100 * 300 / 200 = 150 columns are kept,
    // from 75 to 225.
    if (width * texture.height < height * texture.width) {
        const int columns = width * texture.height / height;
        const int left = (texture.width - columns) / 2;
        return {left, 0, left + columns, texture.height};
    }
    const int rows = height * texture.width / width;
    const int top = anchor == Anchor::Top ? 0 : (texture.height - rows) / 2;
    return {0, top, texture.width, top + rows};
}

ZVEResult AxisMap::build(int begin, int end, int size, FunctionRef<int(int)> texelOf) {
    ZVE_TRY(texels_.allocate(end - begin));
    begin_ = begin;
    for (int position = begin; position < end; ++position) {
        // Limiting the answer here lets Sampler index the texture with no check of its own,
        // whatever the rule returns.
        texels_[position - begin] = clampTo(texelOf(position), 0, size - 1);
    }
    return ZVE_OK;
}

ZVEResult Sampler::map(const Texture& texture, const MRect& rect, FunctionRef<int(int)> columnOf,
                       FunctionRef<int(int)> rowOf) {
    texture_ = texture;
    ZVE_TRY(columns_.build(rect.left, rect.right, texture.width, columnOf));
    return rows_.build(rect.top, rect.bottom, texture.height, rowOf);
}

ZVEResult Sampler::stretch(const Texture& texture, const Band& band, const Stretch& how) {
    const MRect& rect = band.rect;
    const MRect over = how.overRectangle ? rect : band.ctx.bounds();
    const MRect part = how.part ? *how.part : MRect{0, 0, texture.width, texture.height};
    const AxisStretch across{over.left, widthOf(over), part.left, widthOf(part)};
    const AxisStretch down{over.top, heightOf(over), part.top, heightOf(part)};
    // Reflects inside a half-open span: from 10 to 20, position 12 becomes 17.
    const auto flipped = [](bool flip, int position, int begin, int end) {
        return flip ? begin + end - 1 - position : position;
    };
    const auto columnOf = [&](int x) {
        // The mirror turns the position before the rule, about the call's rectangle even when the
        // stretch spans the whole picture. The reversal turns the resulting texel, about the part.
        const int column = (across.*how.rule)(flipped(how.mirror.columns, x, rect.left, rect.right));
        return flipped(how.reversed.columns, column, part.left, part.right);
    };
    const auto rowOf = [&](int y) {
        const int row = (down.*how.rule)(flipped(how.mirror.rows, y, rect.top, rect.bottom));
        return flipped(how.reversed.rows, row, part.top, part.bottom);
    };
    return map(texture, rect, columnOf, rowOf);
}

Texels::Texels(const PixelRun& run, const Texture& texture, int row, const int* columns) : left_(run.x) {
    constexpr uint32_t kOpaque = 0xFF000000;
    const uint8_t* bytes = texture.row(row);
    const auto gather = [&](auto wordAt) { std::transform(columns, columns + run.count, words_, wordAt); };
    // Red goes in the low byte and alpha in the high one, as operator[] unpacks them. A single
    // byte is repeated for the three colours: 0x80 becomes 0xFF808080.
    switch (texture.bytesPerTexel) {
    case 1: gather([bytes](int x) { return bytes[x] * 0x010101u | kOpaque; }); break;
    case 3:
        // Loaded as two bytes and one, because a four-byte load at the last texel could run past
        // the row.
        gather([bytes](int x) { return loadUnaligned<uint16_t>(bytes + 3 * x) | bytes[3 * x + 2] << 16 | kOpaque; });
        break;
    default: gather([bytes](int x) { return loadUnaligned<uint32_t>(bytes + 4 * x); }); break;
    }
}

Texels Sampler::under(const PixelRun& run) const { return {run, texture_, rows_[run.y], columns_.from(run.x)}; }

ZVEResult BilinearSampler::map(int textureWidth, int textureHeight, const MRect& rect,
                               FunctionRef<double(int)> columnOf, FunctionRef<double(int)> rowOf) {
    return map(
        rect, [&](int x) { return tapAt(columnOf(x), textureWidth); },
        [&](int y) { return tapAt(rowOf(y), textureHeight); });
}

ZVEResult BilinearSampler::map(const MRect& rect, FunctionRef<Tap(int)> columnOf, FunctionRef<Tap(int)> rowOf) {
    left_ = rect.left;
    top_ = rect.top;
    ZVE_TRY(mapTaps(columns_, rect.left, rect.right, columnOf));
    return mapTaps(rows_, rect.top, rect.bottom, rowOf);
}

ZVEResult overlayOf(const EffectCtx& ctx, Texture& overlay) {
    const MBitmap* bitmap = ctx.filterParams.overlay;
    if (!holdsPixels(bitmap, 4)) return ZVE_ERR_INVALID;
    overlay = {bitmap->plane[0], bitmap->width, bitmap->height, bitmap->pitch[0], 4};
    return ZVE_OK;
}

ZVEResult SecondPicture::open(const Band& band) {
    const MBitmap* bitmap = band.ctx.filterParams.overlay;
    if (!holdsPixels(bitmap, int(band.ctx.bytesPerSample[0]))) return ZVE_ERR_INVALID;
    if (bitmap->width != band.width() || bitmap->height != band.height()) return ZVE_ERR_INVALID;
    // Only the address is kept, so the band must outlive the calls to under(), which rely on a
    // successful open().
    band_ = &band;
    return ZVE_OK;
}

PixelRun SecondPicture::under(const PixelRun& run) const {
    const MBitmap& bitmap = *band_->ctx.filterParams.overlay;
    uint8_t* row = bitmap.plane[0] + ptrdiff_t{run.y - band_->rect.top} * bitmap.pitch[0];
    // Just one row is handed to readRun, hence y = 0, and columns count from the rectangle's left.
    // With the rectangle's top at 40, a run at y = 42 reads overlay row 2.
    PixelRun pixels(run.x - band_->rect.left, 0, run.count);
    readRun(band_->ctx, {{&row}}, pixels);
    pixels.x = run.x;
    pixels.y = run.y;
    return pixels;
}

}  // namespace ozve
