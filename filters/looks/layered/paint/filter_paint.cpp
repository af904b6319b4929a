// ZVEFilterPaint: the paint styles on two whole bitmaps, with the painting kept from call to call.
#include <ozve/effects/layered.h>

#include <cstdlib>

#include "filters/looks/layered/paint/brush.h"
#include "filters/looks/layered/paint/painter.h"

namespace ozve::layered {
namespace {

// The host's two bitmaps, as the band that the frames walk.
class Easel {
public:
    // A format that is not true colour returns early, with the size set and both row lists empty.
    // That is enough to follow the brush, and Painter::draw() returns before it walks any rows of
    // such a band.
    ZVEResult hold(const MBitmap* src, const MBitmap* dst) {
        if (!src || !dst || src->width != dst->width || src->height != dst->height) return ZVE_ERR_INVALID;
        if (src->format != dst->format || src->width < 1 || src->height < 1) return ZVE_ERR_INVALID;
        ctx_.srcWidth = src->width;
        ctx_.srcHeight = src->height;
        if (mbf_GetPixInfo(src->format, &ctx_) == ZVE_OK) ctx_.layout = layoutOf(ctx_);
        if (!isDrawn()) return ZVE_OK;
        if (!hasPixels(*src) || !hasPixels(*dst)) return ZVE_ERR_INVALID;
        ZVE_TRY(listRows(*src, srcRows_));
        return listRows(*dst, dstRows_);
    }

    bool isDrawn() const { return ctx_.is(kTrueColour); }
    MRect bounds() const { return ctx_.bounds(); }
    // The band points into the row lists held here, so the easel must outlive every painter that
    // is built on it.
    Band band() { return {ctx_, bounds(), {{dstRows_.data()}}, {{srcRows_.data()}}}; }

private:
    bool hasPixels(const MBitmap& bitmap) const {
        // A pitch can be negative, for rows stored bottom up, so its absolute value is compared.
        // It is widened first because the absolute value of the lowest int does not fit an int.
        return bitmap.plane[0] && std::abs(int64_t{bitmap.pitch[0]}) >= int64_t{bitmap.width} * PixelBytes(ctx_).size;
    }

    static ZVEResult listRows(const MBitmap& bitmap, Buffer<uint8_t*>& rows) {
        ZVE_TRY(rows.allocate(bitmap.height));
        for (int y = 0; y < bitmap.height; ++y) {
            rows[y] = rowOf(bitmap, y);
        }
        return ZVE_OK;
    }

    EffectCtx ctx_{};
    Buffer<uint8_t*> srcRows_, dstRows_;
};

// A byte for each pixel: 1 where paint lies.
class PaintMask {
public:
    // What is painted keeps its relative place. A failure changes nothing.
    ZVEResult resize(int width, int height) {
        // With the size unchanged the marks stay as they are. Otherwise the new mask is built
        // aside and moved in last, and a mask that was empty before simply starts with no paint.
        if (width == width_ && height == height_) return ZVE_OK;
        PaintMask resized;
        resized.width_ = width;
        resized.height_ = height;
        ZVE_TRY(resized.marks_.allocateZeroed(width, height));
        if (!marks_.empty()) ZVE_TRY(resized.stretchFrom(*this));
        *this = std::move(resized);
        return ZVE_OK;
    }

    uint8_t* row(int y) { return &marks_[size_t(y) * width_]; }

private:
    // Each new pixel takes the mark of one old pixel, and nothing is averaged. The marks therefore
    // stay 0 or 1, the two values that Painting::mark() searches for. The column map is the same
    // for all rows, so it is built once.
    ZVEResult stretchFrom(PaintMask& old) {
        const AxisStretch across{0, width_, 0, old.width_}, down{0, height_, 0, old.height_};
        AxisMap columns;
        ZVE_TRY(columns.build(0, width_, old.width_, [&](int x) { return across.exact(x); }));
        for (int y = 0; y < height_; ++y) {
            std::transform(columns.from(0), columns.from(0) + width_, row(y),
                           [from = old.row(down.exact(y))](int x) { return from[x]; });
        }
        return ZVE_OK;
    }

    Buffer<uint8_t> marks_;
    int width_ = 0, height_ = 0;
};

// One call of ZVE_PAINT_STROKE.
struct Stroke {
    BrushPoint point;
    int brushSize, intensity;
    bool fillsGap, onlyRecomposes;
};

// What is kept between strokes. After each, the destination is what compose() would draw.
class Painting {
public:
    const Style* style() const { return style_; }

    // Starts a painting by drawing the whole picture, with the stencil's paint if the style opens
    // with it. The stencil has to be marked before compose(), which reads the mask. No stamp is
    // made here, so lastPoint_ stays unset and the next stroke with a usable brush stamps wherever
    // it lies.
    ZVEResult open(const Style& style, Easel& easel, int intensity) {
        style_ = &style;
        intensity_ = intensity;
        const MRect bounds = easel.bounds();
        ZVE_TRY(style.prepare(palette_, textures_));
        ZVE_TRY(mask_.resize(bounds.right, bounds.bottom));
        Painter painter(easel.band(), style, palette_, intensity);
        ZVE_TRY(painter.mapTextures());
        if (style.opensWithStencil && easel.isDrawn()) markStencil(painter, bounds);
        compose(painter, bounds);
        return ZVE_OK;
    }

    ZVEResult add(const Stroke& stroke, Easel& easel) {
        const MRect bounds = easel.bounds();
        // The palette and its textures are kept from open(), but the painter is made anew for each
        // call, because the bitmaps and the intensity may have changed.
        Painter painter(easel.band(), *style_, palette_, stroke.intensity);
        ZVE_TRY(painter.mapTextures());
        // This is the last step that can fail. It comes before any marking, so a failed stroke
        // leaves the marks, the last point and the intensity as they were.
        ZVE_TRY(mask_.resize(bounds.right, bounds.bottom));

        // A new intensity changes the mix of the pixels already painted too, so stamping the new
        // ones would not be enough.
        const bool composes = stroke.onlyRecomposes || stroke.intensity != intensity_;
        if (stamps(stroke)) {
            // If all is about to be drawn anew, marking is enough.
            if (composes || easel.isDrawn()) brushTo(stroke, bounds, composes ? nullptr : &painter);
            // The point moves on only when a stamp was made, so that small moves add up. With a
            // size of 40 a stamp needs 10 pixels: moves of 4 pixels in a line reach 4, then 8, and
            // stamp at 12.
            lastPoint_ = stroke.point;
        }
        intensity_ = stroke.intensity;
        if (composes) compose(painter, bounds);
        return ZVE_OK;
    }

private:
    static constexpr BrushPoint kNoPoint{-1, -1};

    bool stamps(const Stroke& stroke) const {
        // A size below 1 must stop here, as forEachPointOfGap() divides by it.
        if (stroke.onlyRecomposes || stroke.brushSize < 1) return false;
        return lastPoint_ == kNoPoint || hasMovedEnough(lastPoint_, stroke.point, stroke.brushSize);
    }

    // Marks the gap since the last stamp and then the new point, which the gap leaves out. For a
    // size of 40 and a distance of 100 there are 10 steps: the gap gives the points at 10 to 90,
    // and the final stamp the one at 100. Without a painter the pixels are marked but not drawn.
    void brushTo(const Stroke& stroke, const MRect& bounds, const Painter* painter) {
        const auto stamp = [&](BrushPoint point) {
            forEachSpanOfStamp(palette_.brush, bounds, point, stroke.brushSize,
                               [&](const MRect& span) { mark(span, painter); });
        };
        if (stroke.fillsGap && lastPoint_ != kNoPoint) {
            forEachPointOfGap(lastPoint_, stroke.point, stroke.brushSize, style_->restampsLastPoint, bounds.right,
                              bounds.bottom, stamp);
        }
        stamp(stroke.point);
    }

    // Draws only the pixels that were not yet marked, and those only if there is a painter.
    void mark(const MRect& span, const Painter* painter) {
        uint8_t* const row = mask_.row(span.top);
        uint8_t* const end = row + span.right;
        // Each round takes one unmarked stretch. Marks of 0 0 1 0 give two stretches, columns 0 to
        // 1 and column 3. The span is one row high, so a single mask row serves for all of it.
        for (uint8_t* first = row + span.left; (first = std::find(first, end, 0)) != end;) {
            uint8_t* const last = std::find(first, end, 1);
            std::fill(first, last, 1);
            if (painter) painter->drawPainted({int(first - row), span.top, int(last - row), span.bottom});
            first = last;
        }
    }

    void markStencil(const Painter& painter, const MRect& bounds) {
        for (int y = 0; y < bounds.bottom; ++y) {
            for (int x = 0; x < bounds.right; ++x) {
                // The bool is stored as 1 or 0, which is what mark() and compose() expect.
                mask_.row(y)[x] = painter.isStencilOpen(x, y);
            }
        }
    }

    // Both pictures are rendered for every pixel, and the mask picks one. This makes the result
    // depend on the marks alone and not on the order of the strokes.
    void compose(const Painter& painter, const MRect& bounds) {
        painter.draw(bounds, [this](const PixelRun& bare, PixelRun& painted) {
            painted.apply([&, marks = mask_.row(bare.y)](Rgb pixel, int x) {
                const Rgb unpainted = bare[x];
                return marks[x] ? pixel : unpainted;
            });
        });
    }

    const Style* style_ = nullptr;
    // Holds views into textures_, so the two have to be kept together.
    Palette palette_;
    ResourceArray textures_;
    PaintMask mask_;
    BrushPoint lastPoint_ = kNoPoint;
    // The intensity of the last stroke; add() redraws everything when a new one differs.
    int intensity_ = 0;
};

// A plain pointer, though it owns: the library runs no destructor when it is unloaded.
constinit Painting* openPainting = nullptr;

// The pointer is cleared before the painting is freed, so it does not point at freed memory at any
// moment.
void closePainting() { Owned<Painting>{std::exchange(openPainting, nullptr)}.reset(); }

ZVEResult paintStroke(const Style& style, Easel& easel, const Stroke& stroke) {
    // Styles are told apart by address. A stroke of another style ends the kept painting and
    // begins a new one.
    if (openPainting && openPainting->style() == &style) return openPainting->add(stroke, easel);
    closePainting();
    Owned<Painting> painting = makeOwned<Painting>();
    if (!painting) return ZVE_ERR_NO_MEMORY;
    ZVE_TRY(painting->open(style, easel, stroke.intensity));
    // The painting is kept only once open() has succeeded. After a failure none is open, and the
    // next stroke begins again.
    openPainting = painting.release();
    return ZVE_OK;
}

// Works with a palette and textures of its own, so a painting in progress is neither used nor
// changed.
ZVEResult renderOnce(const Style& style, Easel& easel, int intensity) {
    Palette palette;
    ResourceArray textures;
    ZVE_TRY(style.prepare(palette, textures));
    Painter painter(easel.band(), style, palette, intensity);
    ZVE_TRY(painter.mapTextures());
    painter.drawStencil();
    return ZVE_OK;
}

const Style* styleOf(EffectId effect) {
    switch (effect) {
    case ZVE_EFFECT_ColorReveal: return &kRevealStyle;
    case ZVE_EFFECT_WaterColorPaint: return &kWaterColourStyle;
    case ZVE_EFFECT_PaintStrokesPaint: return &kStrokesStyle;
    default: return nullptr;
    }
}

}  // namespace
}  // namespace ozve::layered

ZVEResult ZVEFilterPaint(const MBitmap* src, const MBitmap* dst, EffectId effectId, int32_t intensity, uint32_t mode,
                         int32_t x, int32_t y, int32_t noInterpolation, int32_t brushSize, int32_t recompose) {
    using namespace ozve::layered;
    const Style* style = styleOf(effectId);
    if (!style || mode > ZVE_PAINT_RELEASE) return ZVE_ERR_INVALID;
    // Handled before the bitmaps are looked at, so they may be null here. It ends whichever
    // painting is open, even one of another style than `effectId` names.
    if (mode == ZVE_PAINT_RELEASE) {
        closePainting();
        return ZVE_OK;
    }

    Easel easel;
    ZVE_TRY(easel.hold(src, dst));
    const int percent = ozve::clampTo(intensity, 0, 100);
    if (mode == ZVE_PAINT_RENDER) return renderOnce(*style, easel, percent);
    return paintStroke(*style, easel, {{x, y}, brushSize, percent, noInterpolation == 0, recompose != 0});
}
