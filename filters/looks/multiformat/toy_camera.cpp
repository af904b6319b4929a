/*
 * Colours each channel through a film curve, shades it by two masks stretched over the picture,
 * and can also undo that. Prepare decodes the masks and builds the tables that process reads, so
 * it has to come first. ToyCamera holds the forward path; the warm and cold looks differ in their
 * curves and in how they limit the strengths. The undoing filter runs the same film and shading
 * steps over the 256 levels and inverts the result for each pair of mask texels.
 */
#include "filters/looks/multiformat/classic.h"
#include "filters/looks/multiformat/undoing.h"
#include "platform/log.h"
#include "resources/embedded/classic.h"

namespace ozve::multiformat {
namespace {

// These number the slots in the order of the list in decodeMasks, so the two have to change
// together.
enum { kGreyMask, kWarmMask };

ZVEResult decodeMasks(EffectCtx& ctx) { return ctx.resources.decode({embedded::lomo_mask0, embedded::lomo_mask1}); }

// Hands `paint` each run with the texels of the two masks.
template <class Paint>
ZVEResult forEachMaskedRun(const Band& band, Paint paint) {
    Sampler greyMask, warmMask;
    // Both samplers are set up before the first run, so a mask that cannot be stretched ends the
    // call with no run painted.
    ZVE_TRY(stretchOverPicture(greyMask, band.ctx.resources[kGreyMask], band));
    ZVE_TRY(stretchOverPicture(warmMask, band.ctx.resources[kWarmMask], band));
    forEachRun(band, [&](PixelRun& run) { paint(run, greyMask.under(run), warmMask.under(run)); });
    return ZVE_OK;
}

// One channel under the grey mask at 30 %, under the warm one at 40 %, and through the contrast curve.
class Shading {
public:
    void build() {
        // Weights are out of 1024. Where the table gives 200 for level 100, a weight of 307 yields
        // (717 * 100 + 307 * 200) >> 10 = 129; the shift drops the fraction.
        const auto under = [](int texel, int level, int weight) {
            return ((1024 - weight) * level + weight * TexelTable{fleet_data3}(texel, level)) >> 10;
        };
        // One curve, the red one, serves all three channels. It is folded into the second table,
        // so a pixel costs two lookups per channel.
        const Lut contrast = rgbaCurves(lomo_mask2).r;
        underGrey_.fill([&](int texel, int level) { return under(texel, level, 307); });
        underWarm_.fill([&](int texel, int level) { return contrast[under(texel, level, 410)]; });
    }

    int operator()(int greyTexel, int warmTexel, int level) const {
        // The grey result is the level that the warm table expects. As the contrast sits only in
        // the warm table, the two steps cannot trade places.
        return underWarm_(warmTexel, underGrey_(greyTexel, level));
    }

private:
    PairTable underGrey_, underWarm_;
};

// A plastic lens: skewed colours, a bright middle and dark, brownish corners.
struct ToyCamera {
    ChannelTables film;
    Shading shading;
    int shadingStrength;

    // The strength of the film is baked into its curves here, while that of the shading is kept
    // for process to mix with.
    ZVEResult build(EffectCtx& ctx, const uint8_t* filmCurves, int curveStrength, int lomoStrength) {
        film = atStrength(bgrCurves(filmCurves), curveStrength);
        shading.build();
        shadingStrength = lomoStrength;
        return decodeMasks(ctx);
    }

    ZVEResult process(const Band& band) const {
        return forEachMaskedRun(band, [&](PixelRun& run, const Texels& greyMask, const Texels& warmMask) {
            run.apply(film);
            // Split off after the film curves, so the mix below lies between the filmed pixel and
            // its shaded form, and the source plays no further part.
            PixelRun shaded = run;
            shaded.apply(
                [&](Rgb pixel, int x) { return perChannel(shading, greyMask[x].rgb, warmMask[x].rgb, pixel); });
            run.apply([&](Rgb pixel, int x) { return perChannel(strengthMix, shaded[x], pixel, shadingStrength); });
        });
    }
};

// Reports how an NV21 band lies in memory. A row that the image does not have gives 0.
void logGeometry(const Band& band) {
    constexpr int kNominalPitch = 1952;
    const int top = band.rect.top, rows = band.ctx.srcHeight, chromaRows = (rows + 1) / 2;
    // Addresses are subtracted as integers because C++ defines pointer differences only within one
    // array, and the planes may be separate ones.
    const auto address = [&](int row, int plane) { return reinterpret_cast<uintptr_t>(band.srcRow(row, plane)); };
    const int lumaPitch = top + 1 < rows ? int(address(top + 1, 0) - address(top, 0)) : 0;
    // `top` counts as a row number in the chroma plane too. An image of 5 rows has 3 chroma rows,
    // so a band that starts at row 3 logs 0 for the chroma pitch and the plane distance.
    const int chromaPitch = top + 1 < chromaRows ? int(address(top + 1, 2) - address(top, 2)) : 0;
    const int planeDistance = top < chromaRows ? int(address(top, 2) - address(top, 0)) : 0;
    logDebug("[vqrLog] %s() inresolution (%d x %d), pitch(%d, %d), heightPitch0:%d", "WarmLomo_NV21", band.width(),
             band.height(), lumaPitch, chromaPitch, planeDistance / kNominalPitch);
}

struct WarmLomo : ToyCamera {
    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<WarmLomoParams>();
        return build(ctx, reversal_data, extrapolatingStrength(ctx, params.curveStrength),
                     extrapolatingStrength(ctx, params.lomoStrength));
    }

    ZVEResult process(const Band& band) const {
        if (band.ctx.is(kNv21)) logGeometry(band);
        // This process hides the one in the base, so the base has to be named; a bare call would
        // recurse.
        return ToyCamera::process(band);
    }
};

struct ColdLomo : ToyCamera {
    ZVEResult prepare(EffectCtx& ctx) {
        const auto params = ctx.params<ColdLomoParams>();
        // Both strengths are pinned to the range: 150 counts as 100, and -5 as 0.
        return build(ctx, village_data, clampTo(params.curveStrength, 0, 100), clampTo(params.lomoStrength, 0, 100));
    }
};

// One channel of the warm look, backwards. Both masks are radial, so only a few hundred pairs of texels occur, and
// each gets a table.
class ChannelUndoer {
public:
    ZVEResult build(const EffectCtx& ctx, int Rgb::*channel, const Lut& film, const Shading& shading) {
        // Marks come first, as their count sizes the buffer. markPairs writes nothing but ones, so
        // slots_ has to be all 0 beforehand, and build can run only once on an object.
        ZVE_TRY(inverses_.allocate(markPairs(ctx.resources[kGreyMask], ctx.resources[kWarmMask], channel)));
        int count = 0;
        for (int pair = 0; pair < kPairs; ++pair) {
            if (!slots_[pair]) continue;
            // The mark gives way to the number of the pair's table. There are at most 65536 pairs,
            // so the highest number, 65535, still fits.
            slots_[pair] = uint16_t(count);
            // The steps follow ToyCamera::process, film first and then the shading mix, so that
            // one inverse undoes both. The shading strength is fixed, whatever the picture was
            // painted with.
            inverses_[count++] = nearestInverse(film.then(tabulate([&](int level) {
                return strengthMix(shading(pair >> 8, pair & 255, level), level, kShadingStrength);
            })));
        }
        return ZVE_OK;
    }

    int operator()(int greyTexel, int warmTexel, int level) const {
        // The grey texel is the high byte of the key, as in markPairs and build: texels 3 and 5
        // give pair 773.
        return inverses_[slots_[greyTexel << 8 | warmTexel]][level];
    }

private:
    static constexpr int kPairs = 256 * 256;
    static constexpr int kShadingStrength = 68;

    // Sets the slots of the pairs that occur, and counts them.
    int markPairs(const Texture& greyMask, const Texture& warmMask, int Rgb::*channel) {
        // Both masks are read at the same coordinates within the grey one's size, so the warm mask
        // must be at least as large.
        for (int y = 0; y < greyMask.height; ++y) {
            for (int x = 0; x < greyMask.width; ++x) {
                slots_[greyMask.at(x, y).rgb.*channel << 8 | warmMask.at(x, y).rgb.*channel] = 1;
            }
        }
        return int(std::ranges::count(slots_, 1));
    }

    std::array<uint16_t, kPairs> slots_;
    Buffer<Lut> inverses_;
};

struct WarmLomoUndone {
    ChannelUndoer red, green, blue;

    ZVEResult prepare(EffectCtx& ctx) {
        // The masks have to be decoded before the builds below, which scan them for pairs.
        ZVE_TRY(decodeMasks(ctx));
        // Only the builds need the shading, since its effect ends up in the inverse tables.
        const Owned<Shading> shading = makeOwned<Shading>();
        if (!shading) return ZVE_ERR_NO_MEMORY;
        shading->build();
        const ChannelTables film = bgrCurves(reversal_data);
        ZVE_TRY(red.build(ctx, &Rgb::r, film.r, *shading));
        ZVE_TRY(green.build(ctx, &Rgb::g, film.g, *shading));
        return blue.build(ctx, &Rgb::b, film.b, *shading);
    }

    ZVEResult process(const Band& band) const {
        return forEachMaskedRun(band, [&](PixelRun& run, const Texels& greyMask, const Texels& warmMask) {
            run.apply([&](Rgb pixel, int x) {
                const Rgb first = greyMask[x].rgb, second = warmMask[x].rgb;
                return Rgb{red(first.r, second.r, pixel.r), green(first.g, second.g, pixel.g),
                           blue(first.b, second.b, pixel.b)};
            });
        });
    }
};

}  // namespace

constexpr Effect kWarmLomo = cameraRow<WarmLomo>(ZVE_EFFECT_WarmLomo, {kTrueColour, WarmLomo_RGB}, WarmLomo_NV21,
                                                 WarmLomo_YUYV, kTakes<WarmLomoParams>);

constexpr Effect kColdLomo = cameraRow<ColdLomo>(ZVE_EFFECT_ColdLomo, {kTrueColour, ColdLomo_RGB}, ColdLomo_NV21,
                                                 ColdLomo_YUYV, kTakes<ColdLomoParams>);

// Names no parameter block, in keeping with the fixed strength in ChannelUndoer.
constexpr Effect kWarmLomoUndone =
    undoingRow<WarmLomoUndone>(ZVE_EFFECT_RE_WarmLomo, RE_WarmLomo_RGB24, RE_WarmLomo_NV21);

}  // namespace ozve::multiformat

// logGeometry spells out the name WarmLomo_NV21 in a string, so a renaming has to reach it too.
ZVE_DEFINE_FILTER(WarmLomo_RGB, multiformat::WarmLomo)
ZVE_DEFINE_FILTER(WarmLomo_NV21, multiformat::WarmLomo, kNv21)
ZVE_DEFINE_FILTER(WarmLomo_YUYV, multiformat::WarmLomo, kYuyv)

ZVE_DEFINE_FILTER(ColdLomo_RGB, multiformat::ColdLomo)
ZVE_DEFINE_FILTER(ColdLomo_NV21, multiformat::ColdLomo, kNv21)
ZVE_DEFINE_FILTER(ColdLomo_YUYV, multiformat::ColdLomo, kYuyv)

ZVE_DEFINE_FILTER(RE_WarmLomo_RGB24, multiformat::WarmLomoUndone, kAny24Bit)
ZVE_DEFINE_FILTER(RE_WarmLomo_NV21, multiformat::WarmLomoUndone, kNv21)
