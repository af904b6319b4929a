/*
 * Cuts the picture into strips that have slipped down, tones it as a warm monochrome and lays
 * three textures over it. process uses a list of row pointers to move whole rows without copying
 * pixels, then Strips patches the right edge and the overlap from the unmoved source. Toning and
 * textures follow, because the patches bring in untoned pixels.
 */
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/looks/layered/shifted_copy.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// Where the picture is cut, and how far each strip has slipped down.
class Strips {
public:
    explicit Strips(const EffectCtx& ctx)
        : height_(float(ctx.srcHeight)), edge_(toInt(float(ctx.srcWidth) * 0.9111111f)) {}

    // The row of the source that a row shows.
    int sourceRow(int y) const {
        // A slip is subtracted only from rows at or below it, so the result is never negative. At
        // height 1000 the slips are 94 and 114 rows: row 94 shows row 0, row 113 shows 19, and row
        // 114, in the deeper strip, starts again at 0.
        if (y < rows(kSlip)) return y;
        return y - rows(y >= rows(kDeepSlip) && y < deepStripEnd() ? kDeepSlip : kSlip);
    }

    // The column at the right edge slips on its own, further at each of two cuts.
    void slipEdge(const Band& band, PixelRun& run) const {
        if (run.y <= rows(kEdgeSlip)) return;
        // Counts the cuts above this row: 0, 1 or 2. Each adds about 5 % of the height to the
        // slip.
        const int cuts = (run.y >= rows(0.4568f)) + (run.y >= rows(0.65541f));
        const Shift shift{0, -rows(kEdgeSlip) - cuts * rows(0.049652f)};
        layCopy(run, readShifted(band, run, shift, edge_, band.rect.right), [](Rgb top, Rgb, int) { return top; });
    }

    // One strip has slipped over another, which shows through it.
    void overlap(const Band& band, PixelRun& run) const {
        if (run.y < deepStripEnd() || run.y >= rows(0.4448858f) + rows(kOverlapSlip)) return;
        const auto blend = [](int top, int base) { return toByte(0.2 * base + 0.8 * top); };
        layCopy(run, readShifted(band, run, {0, -rows(kOverlapSlip)}, 0, edge_),
                [&](Rgb top, Rgb base, int) { return perChannel(blend, top, base); });
    }

private:
    static constexpr float kSlip = 0.0943395f, kDeepSlip = 0.1142f, kEdgeSlip = 0.1489573f, kOverlapSlip = 0.153922f;

    int rows(float share) const { return toInt(height_ * share); }
    int deepStripEnd() const { return rows(0.3108242f) + rows(kDeepSlip); }

    float height_;
    int edge_;
};

// A warm monochrome, cut into strips that have slipped, under panes of coloured light.
struct Geometric75 {
    enum { kGlow, kPanes, kLines };

    Monochrome print;
    float opacity;

    ZVEResult prepare(EffectCtx& ctx) {
        // Must be set before the tones, whose tables have it mixed in.
        opacity = float(intensityOf(ctx)) / 100.0f;
        print.film = {0.5, 0.7, 0.5, 0.7, 0.3, 0.9};
        print.tones = tabulateChannels([&](Rgb level) {
            return perChannel(alphaLayer256, perChannel(multiply256, Rgb{214, 187, 189}, level), level,
                              toByte(255 * opacity));
        });
        return ctx.resources.decode(
            {embedded::Geometric75Data1, embedded::Geometric75Data2, embedded::Geometric75Data3});
    }

    template <class Blend>
    void lay(PixelRun& run, const Sampler& layer, Blend blend) const {
        layTexture(run, layer, [=, opacity = opacity](int top, int base, int alpha) {
            return alphaLayer256(blend(top, base), base, toByte(float(alpha) * opacity));
        });
    }

    ZVEResult process(const Band& band) const {
        const EffectCtx& ctx = band.ctx;
        const MRect crop = coverCrop(ctx.resources[kLines], ctx.srcWidth, ctx.srcHeight);
        // Takes only the size of the crop, so the lines keep to the texture's top left corner
        // wherever the crop lies.
        const MRect topLeft{0, 0, widthOf(crop), heightOf(crop)};
        Sampler glow, panes, lines;
        ZVE_TRY(glow.stretch(ctx.resources[kGlow], band));
        ZVE_TRY(panes.stretch(ctx.resources[kPanes], band));
        ZVE_TRY(lines.stretch(ctx.resources[kLines], band, {.part = &topLeft}));

        const Strips strips(ctx);
        // Indexed by picture row, so the entries above the band's top stay unset and must not be
        // read. The pointers may lead to source rows above the band.
        Buffer<uint8_t*> slippedRows;
        ZVE_TRY(slippedRows.allocate(band.rect.bottom));
        for (int y = band.rect.top; y < band.rect.bottom; ++y) {
            slippedRows[y] = band.src.plane[0][strips.sourceRow(y)];
        }

        const auto screen = [](int top, int base) { return screen256(top, base); };
        // The runs start from the slipped rows, while the captured `band` still has the source as
        // it was. The strips need that one, as their shifts count from unslipped rows.
        forEachRun({band.ctx, band.rect, band.dst, {{slippedRows.data()}}}, [&](PixelRun& run) {
            strips.slipEdge(band, run);
            strips.overlap(band, run);
            run.apply(print);
            lay(run, glow, screen);
            lay(run, panes, [](int top, int base) { return std::max(top, base); });
            lay(run, lines, screen);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGeometric75 = lookRow<Geometric75>(ZVE_EFFECT_Geometric75, Geometric75_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Geometric75_RGB, layered::Geometric75)
