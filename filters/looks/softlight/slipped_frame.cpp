/*
 * Rolls the picture down by about an eighth of its height, fills the gap along the bottom from a
 * texture, ages every row and pastes a film edge on one side. prepare measures the parts, fills
 * the tables and places the textures that don't depend on the band. process then paints each band
 * in two passes, the rows above the roll and those from it down, each with its own source offset.
 * Within a run the gap goes in first, so that it ages with the picture, and the edge goes on last,
 * unaged.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// clang-format off
constexpr Lut kFadedTone{{
     31,  31,  31,  32,  32,  32,  32,  32,  32,  32,  33,  33,  33,  33,  33,  33,
     33,  33,  34,  34,  34,  34,  34,  34,  34,  35,  37,  37,  39,  42,  42,  43,
     45,  45,  47,  51,  51,  53,  55,  55,  57,  58,  61,  61,  62,  64,  64,  66,
     67,  67,  69,  71,  72,  72,  73,  76,  76,  77,  78,  79,  79,  80,  82,  82,
     82,  84,  85,  85,  86,  87,  88,  88,  89,  91,  93,  93,  94,  95,  96,  96,
     97,  98,  99, 100, 100, 101, 102, 103, 103, 104, 105, 106, 108, 108, 109, 109,
    110, 112, 113, 113, 114, 115, 115, 116, 117, 117, 118, 119, 120, 121, 122, 122,
    123, 124, 125, 126, 126, 127, 128, 128, 129, 130, 131, 131, 132, 134, 135, 136,
    137, 137, 138, 138, 139, 140, 141, 142, 143, 143, 144, 145, 146, 147, 148, 149,
    150, 151, 152, 152, 153, 154, 155, 155, 156, 157, 158, 159, 160, 160, 161, 162,
    163, 164, 165, 166, 167, 167, 168, 170, 171, 172, 172, 173, 174, 175, 175, 176,
    177, 178, 179, 180, 181, 182, 183, 184, 185, 185, 186, 187, 189, 189, 190, 191,
    192, 193, 194, 195, 196, 197, 197, 198, 200, 200, 202, 202, 203, 204, 206, 207,
    208, 208, 209, 210, 212, 212, 214, 214, 215, 217, 217, 218, 220, 220, 221, 222,
    223, 224, 225, 227, 227, 228, 229, 230, 232, 233, 233, 234, 236, 236, 238, 238,
    239, 239, 241, 242, 244, 245, 246, 246, 247, 248, 249, 250, 252, 252, 254, 254,
}};
// clang-format on

// A film that has slipped in the gate: the picture rolls down, the gap between frames shows along the bottom, and the
// perforated edge along one side.
struct A14 {
    static constexpr BlackAndWhiteMixer kGrey{0.3f, 0.5f, 0.3f, 0.5f, 0.1f, 0.7f};
    static constexpr Rgb kPink{207, 132, 150};
    enum { kGap, kCast, kStains, kEdge };

    int roll, gapTop;        // in rows
    int glowFull, glowFall;  // the pink glow in the gap, in columns
    int edgeWidth;           // 0 if the picture is too tall for the edge's texture
    bool mirrored;
    float opacity, glowOpacity;
    // Lets age skip the stains on a run whose texels are all clear.
    bool clearStainsKeepPixels;
    std::array<PairTable, 3> toning;  // the sepia of a grey laid over a level, by the grey and the level
    PairTable softLight;
    Sampler gap, cast, stains;

    ZVEResult prepare(EffectCtx& ctx) {
        ZVE_TRY(ctx.resources.decode({embedded::A14Mask1, embedded::A14Mask2, embedded::A14Mask3, embedded::A14Mask4}));
        // Has to follow the decoding, as it reads the edge texture's size, and precede placeGap,
        // which needs gapTop.
        measure(ctx);
        mirrored = mirrorOf(ctx).columns;
        opacity = opacityOf(ctx);
        clearStainsKeepPixels = keepsBaseWhenClear(multiplyLayer, opacity);
        // An intensity of 100 gives 0.69.
        glowOpacity = float(ctx.filterParams.intensity) * 0.0069f;
        const ChannelTables sepia = tintByLuma({130, 90, 0});
        const Lut* tints[] = {&sepia.r, &sepia.g, &sepia.b};
        for (int c = 0; c < 3; ++c) {
            // A sepia of 200 over a level of 100 comes to about 130.
            toning[c].fill([&](int grey, int level) { return normalLayer((*tints[c])[grey], level, 255, 0.3f); });
        }
        fillOpaque(softLight, softLightLayer, 0.5f);

        ZVE_TRY(placeGap(ctx));
        ZVE_TRY(place(cast, ctx, kCast, {.rule = &AxisStretch::inWholeSteps}));
        return place(stains, ctx, kStains, {.rule = &AxisStretch::inWholeSteps, .reversed = {.columns = mirrored}});
    }

    // In 1024ths of the picture.
    void measure(const EffectCtx& ctx) {
        // The product is taken before the shift and the fraction is dropped: 1000 rows give a roll
        // of 124 and a gapTop of 940.
        roll = 127 * ctx.srcHeight >> 10;
        gapTop = ctx.srcHeight - (62 * ctx.srcHeight >> 10);
        glowFull = 170 * ctx.srcWidth >> 10;
        glowFall = 90 * ctx.srcWidth >> 10;
        edgeWidth = 164 * ctx.srcWidth >> 10;
        const Texture edge = ctx.resources[kEdge];
        // The edge is kept only if its texture, scaled to edgeWidth, is taller than the picture.
        // One of 100 by 1000 texels at 80 columns covers 800 rows, so a picture of 800 rows or
        // more gets none. The products are compared crosswise to avoid a division.
        if (edge.height * edgeWidth <= ctx.srcHeight * edge.width) edgeWidth = 0;
    }

    ZVEResult placeGap(const EffectCtx& ctx) {
        // Under 17 rows the gap rounds to nothing. The sampler then stays unmapped, and paintRows
        // never reads it, since no row reaches gapTop.
        if (gapTop == ctx.srcHeight) return ZVE_OK;
        const Texture texture = ctx.resources[kGap];
        const AxisStretch across{0, ctx.srcWidth, 0, texture.width};
        // Measured from the row above the gap, so the gap's first row is at distance 1, not 0.
        const AxisStretch down{gapTop - 1, ctx.srcHeight - gapTop, 0, texture.height};
        return gap.map(
            texture, {0, gapTop, ctx.srcWidth, ctx.srcHeight}, [&](int x) { return across.inWholeSteps(x); },
            [&](int y) { return down.inWholeSteps(y); });
    }

    // The offset that would centre the texture is in texels, and is scaled again with the row.
    ZVEResult placeEdge(Sampler& edge, const Band& band) const {
        const Texture texture = band.ctx.resources[kEdge];
        const AxisStretch scale{0, edgeWidth, 0, texture.width};
        // For 1000 texels at 1.25 a row under 600 rows, the offset is (1000 - 750) / 2 = 125, and
        // row 0 then reads about texel 156.
        const int offset = (texture.height - scale.inWholeSteps(band.ctx.srcHeight)) >> 1;
        // The picture's outermost column counts as edgeWidth on either side, and the count falls
        // going inwards, so a mirrored edge keeps the same side of the texture outside.
        const auto columnOf = [&](int x) {
            return scale.inWholeSteps(mirrored ? edgeWidth - x : x + 1 - band.rect.right + edgeWidth);
        };
        return edge.map(texture, band.rect, columnOf, [&](int y) { return scale.inWholeSteps(offset + y); });
    }

    // Each direction rounds its own way.
    int glowAlpha(int x, int right) const {
        // The glow starts at the side opposite the film edge. With 1000 columns it is full for 166
        // and fades over 87: 34 columns into the fade the alpha is 156, or 155 when mirrored.
        const int into = (mirrored ? right - 1 - x : x) - glowFull;
        if (into < 0) return 255;
        // This also catches a glowFall of 0 before the divisions below.
        if (into >= glowFall) return 0;
        return mirrored ? 255 * (glowFall - into) / glowFall : 255 - 255 * into / glowFall;
    }

    void age(PixelRun& run, int right) const {
        lookUp(run, kFadedTone);
        // The grey is taken from the faded run, and picks the sepia that is laid over each
        // channel's own level.
        blendChannels(run, toning[0], toning[1], toning[2], after(run, kGrey));
        blendChannels(run, softLight, cast.under(run));
        if (run.y > gapTop) {
            run.apply([&](Rgb pixel, int x) {
                return perChannel(screenLayer, kPink, pixel, glowAlpha(x, right), glowOpacity);
            });
        }
        const Texels dirt = stains.under(run);
        if (clearStainsKeepPixels && alphaRange(dirt, run).clear()) return;
        run.apply(
            [&](Rgb pixel, int x) { return perChannel(multiplyLayer, dirt[x].rgb, pixel, dirt[x].alpha, opacity); });
    }

    void pasteEdge(PixelRun& run, const Sampler& edge, int right) const {
        // `right` is the band's right side, so a band has to reach the picture's edge for the film
        // to sit there. With 1000 columns and an edge of 80, this covers columns 921 to 999, or 0
        // to 79 when mirrored. An edgeWidth of 0 leaves an empty range on either side, so the
        // unmapped sampler is never read.
        const int begin = std::max(run.x, mirrored ? 0 : right - edgeWidth + 1);
        const int end = std::min(run.x + run.count, mirrored ? edgeWidth : right);
        if (begin >= end) return;
        const Texels film = edge.under(run);
        for (int x = begin; x < end; ++x) {
            // Samplers and run[x] go by the picture's column, but set counts from the start of the
            // run.
            run.set(x - run.x, perChannel(normalLayer, film[x].rgb, run[x], 255, opacity));
        }
    }

    // The band's rows from `top` to `bottom`, each made from the source row `distance` below it, fourth byte and all.
    void paintRows(Band band, int top, int bottom, int distance, const Sampler& edge) const {
        band.rect.top = std::max(band.rect.top, top);
        band.rect.bottom = std::min(band.rect.bottom, bottom);
        // The plane is a list of row pointers, so moving it by whole pointers shifts which source
        // row is read while run.y stays the painted row. The size is made signed because
        // `distance` is negative in the second pass.
        band.src.plane[0] = rebase(band.src.plane[0], distance * int64_t{sizeof(uint8_t*)});
        forEachRun(band, [&](PixelRun& run) {
            if (run.y >= gapTop) {
                const Texels film = gap.under(run);
                run.apply([&](Rgb, int x) { return film[x].rgb; });
            }
            age(run, band.rect.right);
            pasteEdge(run, edge, band.rect.right);
        });
    }

    ZVEResult process(const Band& band) const {
        // Local to the call, because its mapping depends on the band's rectangle.
        Sampler edge;
        if (edgeWidth > 0) ZVE_TRY(placeEdge(edge, band));
        const int height = band.ctx.srcHeight;
        // With 1000 rows and a roll of 124, rows 0 to 123 read source rows 875 to 998, and rows
        // 124 to 999 read rows 0 to 875.
        paintRows(band, 0, roll, height - 1 - roll, edge);
        paintRows(band, roll, height, -roll, edge);
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kA14 = lookRow<A14>(ZVE_EFFECT_A14, A14_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(A14_RGB, softlight::A14)
