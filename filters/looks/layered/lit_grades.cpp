/*
 * Builds three grades from lookup tables and hands each to gradeByStrength, which mixes it with
 * the source. prepare loads the curves and decodes the textures, and process finds the textures by
 * their position in the resources. What varies over the picture enters through lookUp: the pixel's
 * level picks the row, and a light map or the distance from the centre picks the column. Each step
 * reads the levels left by the one before, so the order of the steps is part of the look.
 */
#include <ozve/codecs/etc1.h>

#include "filters/looks/layered/family.h"
#include "filters/looks/layered/graded.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// For lookUp: the colours of a map under a run.
PixelRun columnsFrom(const Sampler& map, const PixelRun& run) {
    PixelRun columns = run;
    // Base and alpha are ignored, so the texel's colour stands unmixed as three column numbers.
    layTexture(columns, map, [](int top, int, int) { return top; });
    return columns;
}

// A grey table of 256 by 256, from a PKM file. Only the first byte of a texel counts, so the others are set to it.
ZVEResult decodeGreyTable(Embedded file, ResourceArray& resources) {
    constexpr int kHeaderBytes = 16, kSide = 256;
    OwnedBitmap table;
    ZVE_TRY(table.allocatePacked(MPF_BGR24, kSide, kSide));
    const MBitmap blocks{.format = MPF_ETC1,
                         .width = kSide,
                         .height = kSide,
                         .plane = {const_cast<uint8_t*>(file.begin) + kHeaderBytes}};
    MBitmap texels = *table;
    ZVE_TRY(KvoGL_Uncompress_ETC(&blocks, &texels));
    // Walks the table as one strip of 256 * 256 texels, which depends on rows of 768 bytes that
    // follow each other without padding.
    for (uint8_t* texel = table.row(0); texel != table.row(kSide); texel += 3) {
        // lookUp reads a different byte of the texel for each channel, so a grey table needs the
        // same value in all three.
        texel[1] = texel[2] = texel[0];
    }
    resources.add(std::move(table));
    return ZVE_OK;
}

// Icy light in the middle, and blue shadows towards the corners.
struct Hudson {
    // These are positions in the resources, so prepare has to add the textures in this order.
    enum { kLight, kBlend };

    ChannelTables curves;

    ZVEResult prepare(EffectCtx& ctx) {
        curves = curvesOfThreeStrips(textureData3);
        ZVE_TRY(ctx.resources.decode({embedded::textureData1}));
        // Added after the light map has been decoded, which puts the table at kBlend.
        return decodeGreyTable(embedded::textureData2, ctx.resources);
    }

    ZVEResult process(const Band& band) const {
        const Texture map = band.ctx.resources[kLight], blend = band.ctx.resources[kBlend];
        const Axes axes(band.ctx, {0, 0, map.width, map.height});
        Sampler light;
        // The map is laid upside down: step 0 reads its last row.
        ZVE_TRY(light.map(
            map, band.rect, [&](int x) { return axes.across.inSteps(x); },
            [&](int y) { return map.height - 1 - axes.down.inSteps(y); }));
        return gradeByStrength(band, [&](PixelRun& run) {
            lookUp(run, blend, columnsFrom(light, run));
            run.apply(curves);
        });
    }
};

// A burnt print: an orange heart, and faded purple edges.
struct Toaster {
    enum { kLight, kBlend, kBurn };

    ChannelTables fade, finish;

    ZVEResult prepare(EffectCtx& ctx) {
        fade = curvesOfOneStrip(textureData9);
        finish = curvesOfOneStrip(textureData8);
        return ctx.resources.decode({embedded::textureData5, embedded::textureData6, embedded::textureData7});
    }

    ZVEResult process(const Band& band) const {
        const EffectCtx& ctx = band.ctx;
        const Texture map = ctx.resources[kLight], blend = ctx.resources[kBlend], burn = ctx.resources[kBurn];
        Sampler light;
        // stepOver gives a pixel's share of the side in 20 bits. For a side of 101 and a map 256
        // wide, x = 50 gives 50 * 10485 * 255 >> 20 = 127. The product fits an int for maps up to
        // 2048 texels wide.
        ZVE_TRY(light.map(
            map, band.rect, [&](int x) { return x * Distance::stepOver(ctx.srcWidth) * (map.width - 1) >> 20; },
            [&](int y) { return y * Distance::stepOver(ctx.srcHeight) * (map.height - 1) >> 20; }));
        const Distance distance(ctx);
        return gradeByStrength(band, [&](PixelRun& run) {
            lookUp(run, blend, columnsFrom(light, run));
            run.apply(fade);
            // The columns run from 0 at the centre to 255 at the edges, while the rows are the
            // levels that fade has just made.
            lookUp(run, burn, distance.columnsFor(run));
            run.apply(finish);
        });
    }
};

// Hard contrast, rich colour and dark edges.
struct Lofi {
    ChannelTables curves;

    ZVEResult prepare(EffectCtx& ctx) {
        curves = curvesOfThreeStrips(textureData10);
        return ctx.resources.decode({embedded::textureData11});
    }

    ZVEResult process(const Band& band) const {
        const Texture vignette = band.ctx.resources[0];
        const Distance distance(band.ctx);
        return gradeByStrength(band, [&](PixelRun& run) {
            run.apply(curves);
            // The curves come first, so the vignette is looked up by the contrasted level and not
            // by the source's.
            lookUp(run, vignette, distance.columnsFor(run));
        });
    }
};

}  // namespace

constexpr Effect kHudson = gradedRow<Hudson>(ZVE_EFFECT_Hudson, Hudson_RGB);
constexpr Effect kToaster = gradedRow<Toaster>(ZVE_EFFECT_Toaster, Toaster_RGB);
constexpr Effect kLofi = gradedRow<Lofi>(ZVE_EFFECT_Lofi, Lofi_RGB);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Hudson_RGB, layered::Hudson)
ZVE_DEFINE_FILTER(Toaster_RGB, layered::Toaster)
ZVE_DEFINE_FILTER(Lofi_RGB, layered::Lofi)
