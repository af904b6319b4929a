// Colour reveal as an effect: each instance is one step of a sequence that the process keeps.
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/paint/brush.h"
#include "filters/looks/layered/paint/painter.h"

namespace ozve::layered {
namespace {

// What the first step painted, at full intensity: R, G, B for each pixel of its rectangle.
struct Sequence {
    uint8_t* colours;  // a plain pointer, though it owns: the library runs no destructor when it is unloaded
    int width, height;
    int intensity;  // at which the destination was last drawn

    // Rows are packed without padding, and positions count from the corner of `rect`. With a width
    // of 100, a run 2 rows down and 5 pixels in starts at byte 3 * (200 + 5) = 615.
    uint8_t* coloursOf(const PixelRun& run, const MRect& rect) const {
        return colours + 3 * ((run.y - rect.top) * width + run.x - rect.left);
    }
};

constinit Sequence sequence{};

// The whole record is zeroed, not just the pointer, so that a later brush() finds no colours and
// reports ZVE_ERR_NO_SEQUENCE.
void endSequence() { MMemFree(nullptr, std::exchange(sequence, {}).colours); }

struct ColorReveal {
    Palette palette;

    ZVEResult prepare(EffectCtx& ctx) { return kRevealStyle.prepare(palette, ctx.resources); }
};

// Ends any earlier sequence before it allocates, so a failure leaves none. The sequence takes over
// the buffer before drawing, because the callback writes through it.
ZVEResult start(const Band& band, const Painter& painter, const Palette&) {
    endSequence();
    Buffer<uint8_t> colours;
    ZVE_TRY(colours.allocate(3 * band.width(), band.height()));
    sequence = {colours.release(), band.width(), band.height(), intensityOf(band.ctx)};
    painter.draw(band.rect, [&](const PixelRun& bare, PixelRun& painted) {
        // The callback runs before draw() mixes by the intensity. What is kept is therefore free
        // of that mix, and brush() can lay it again at another intensity.
        painter.limitToStencil(bare, painted);
        uint8_t* kept = sequence.coloursOf(painted, band.rect);
        for (int i = 0; i < 3 * painted.count; ++i) {
            // Planar channels become R, G, B triples: i = 7 is the G of pixel 2.
            kept[i] = uint8_t(painted.channel[i % 3][i / 3]);
        }
    });
    return ZVE_OK;
}

// Does one of two things. At the intensity last drawn it paints one stamp; at a new one it redraws
// the whole rectangle from the kept colours and makes no stamp in that call.
ZVEResult brush(const Band& band, const Painter& painter, const Palette& palette) {
    if (!sequence.colours) return ZVE_ERR_NO_SEQUENCE;
    // coloursOf() counts with the kept width, so a band of another size would read the wrong
    // pixels or pass the end of the buffer.
    if (band.width() != sequence.width || band.height() != sequence.height) return ZVE_ERR_INVALID;

    const FilterParamBlock& params = band.ctx.filterParams;
    if (intensityOf(band.ctx) == sequence.intensity) {
        forEachSpanOfStamp(palette.brush, band.rect, {params.x, params.y}, params.size,
                           [&](const MRect& span) { painter.drawPainted(span); });
        return ZVE_OK;
    }
    sequence.intensity = intensityOf(band.ctx);
    painter.draw(band.rect, [&](const PixelRun&, PixelRun& painted) {
        const uint8_t* kept = sequence.coloursOf(painted, band.rect);
        for (int i = 0; i < painted.count; ++i, kept += 3) {
            // The style's own painted pixels are replaced by the kept ones, while the bare picture
            // beneath is still rendered from the source.
            painted.set(i, {kept[0], kept[1], kept[2]});
        }
    });
    return ZVE_OK;
}

// Draws the picture with the stencil's paint in one go, and neither reads nor changes the
// sequence.
ZVEResult renderOnce(const Band&, const Painter& painter, const Palette&) {
    painter.drawStencil();
    return ZVE_OK;
}

using Step = ZVEResult(const Band&, const Painter&, const Palette&);

// The frame that the drawing steps share. The textures are mapped before the step runs, as the
// painter needs for every kind of drawing.
ZVEResult runStep(Step* step, EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return withBand<ColorReveal>(kTrueColour, ctx, rect, dst, src, [step](const ColorReveal& work, const Band& band) {
        Painter painter(band, kRevealStyle, work.palette, intensityOf(band.ctx));
        ZVE_TRY(painter.mapTextures());
        return step(band, painter, work.palette);
    });
}

}  // namespace

constexpr Effect kColorReveal = lookRow<ColorReveal>(ZVE_EFFECT_ColorReveal, ColorReveal_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

using namespace ozve::layered;

ZVEResult ColorReveal_Step1_RGB(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return runStep(start, ctx, rect, dst, src);
}

ZVEResult ColorReveal_Step2_RGB(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return runStep(brush, ctx, rect, dst, src);
}

ZVEResult ColorReveal_Step3_RGB(void) {
    endSequence();
    return ZVE_OK;
}

ZVEResult ColorReveal_Step4_RGB(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    return runStep(renderOnce, ctx, rect, dst, src);
}

ZVEResult ColorReveal_RGB(EffectCtx* ctx, const MRect* rect, const PlaneRows* dst, const PlaneRows* src) {
    // The prepared work is required for every variant, even for the one that ends the sequence and
    // uses none of it.
    if (!ctx || !ctx->work.get<ColorReveal>()) return ZVE_ERR_INVALID;
    switch (ctx->filterParams.variant) {
    case ZVE_REVEAL_START: return ColorReveal_Step1_RGB(ctx, rect, dst, src);
    case ZVE_REVEAL_BRUSH: return ColorReveal_Step2_RGB(ctx, rect, dst, src);
    case ZVE_REVEAL_END: return ColorReveal_Step3_RGB();
    case ZVE_REVEAL_RENDER: return ColorReveal_Step4_RGB(ctx, rect, dst, src);
    default: return ZVE_ERR_INVALID;
    }
}
