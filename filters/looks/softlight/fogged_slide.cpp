/*
 * Greys and lifts a run, lays a cast over it, deepens it through a mask, fogs it with two leaks
 * and ends with saturation, hue and balance. prepare fills the tables, then decodes five textures
 * and places a sampler for each. The steps work in place and in a fixed order, each reading the
 * last one's result. The caller's strength reaches only the two leaks, through weight; the other
 * steps use fixed shares.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/stages/selective_colour.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A rich, warm slide, fogged by light from two corners.
struct A10 {
    // As shares of 255 these are 20, about 70 and 40 percent.
    static constexpr int kGreyShare = 51, kCastAlpha = 179, kFarLeakAlpha = 102;  // of 255
    enum { kLiftMask, kCast, kLevelsMask, kNearLeak, kFarLeak };

    int weight;
    SelectiveColour lift;
    Lut contrast;
    PairTable softLight, opaqueCast;
    PairTable deepened;  // the levels, through their mask: by the mask and the level
    ChannelTables balance;
    Sampler liftMask, cast, levelsMask, nearLeak, farLeak;

    ZVEResult prepare(EffectCtx& ctx) {
        weight = byteWeightOf(ctx);
        lift.build({.whites = {0, -15, -15, -20}, .neutrals = {-15, -15, -15, -20}, .blacks = {-10, 10, 0, -10}},
                   SelectiveColour::Form::Adjustment);
        contrast = spline({{0, 0}, {54, 38}, {211, 219}, {255, 255}});
        const Lut levels = BuildLevelsLUT(11, 255, 0, 255, 1 / 1.01f);
        softLight.fill(softLightFloat);
        deepened.fill([&](int mask, int level) { return alphaLayer256(levels[level], level, mask); });
        // castOver reads softLight, so that table must be filled before this one. The contrast is
        // applied to the level first, as on the slower path in contrastAndCast.
        opaqueCast.fill([&](int colour, int level) { return castOver(colour, contrast[level], 255); });
        balance = BuildToneBalanceTable({}, {6, 5, -4}, {}, Balance::Absolute);

        ZVE_TRY(ctx.resources.decode(
            {embedded::A10Data1, embedded::A10Data2, embedded::A10Data3, embedded::A10Data4, embedded::A10Data5}));
        ZVE_TRY(placeInCorner(liftMask, ctx, kLiftMask));
        ZVE_TRY(place(cast, ctx, kCast));
        ZVE_TRY(place(levelsMask, ctx, kLevelsMask));
        ZVE_TRY(placeInCorner(nearLeak, ctx, kNearLeak));
        return placeInCorner(farLeak, ctx, kFarLeak);
    }

    // Crops a texture to the picture's shape, taking it to be 4:3. The far leak keeps its bottom rows and, unless it is
    // mirrored, its right-hand columns; the others keep their top left corner.
    static ZVEResult placeInCorner(Sampler& sampler, EffectCtx& ctx, int slot) {
        const Texture texture = ctx.resources[slot];
        // Compares width / height with 4 / 3 by cross-multiplying, which avoids fractions.
        const bool isNarrow = ctx.srcWidth * 3 < ctx.srcHeight * 4;
        // A 1000 by 1000 picture on an 800 by 600 texture is narrow: 600 columns and all 600 rows,
        // so an unmirrored far leak starts at column 200. A 1600 by 900 picture keeps 800 columns
        // and 450 rows, and the far leak starts at row 150. A texture of another shape could give
        // a part larger than itself.
        const int columns = isNarrow ? ctx.srcWidth * texture.height / ctx.srcHeight : texture.width;
        const int rows = isNarrow ? texture.height : ctx.srcHeight * texture.width / ctx.srcWidth;
        const bool mirrored = mirrorOf(ctx).columns;
        const int left = slot == kFarLeak && !mirrored ? texture.width - columns : 0;
        const int top = slot == kFarLeak ? texture.height - rows : 0;
        const MRect part{left, top, left + columns, top + rows};
        return place(sampler, ctx, slot, {.part = &part, .reversed = {.columns = mirrored}});
    }

    void liftTones(PixelRun& run) const {
        // after leaves the run alone, so the grey can be laid over the pixels it came from.
        const PixelRun greys = after(run, kUsualGrey);
        run.apply([&](Rgb pixel, int x) { return perChannel(alphaLayer256, greys[x], pixel, kGreyShare); });
        // Taken after the greying, so the ink adjustment starts from the greyed pixels.
        const PixelRun lifted = after(run, lift);
        const Texels mask = liftMask.under(run);
        run.apply([&](Rgb pixel, int x) {
            // Half the lift at most: the adjusted and plain pixels are averaged, and the mask's
            // red is the alpha of that average.
            return perChannel(alphaLayer256, (lifted[x] + pixel) >> 1, pixel, mask[x].rgb.r);
        });
    }

    int castOver(int colour, int level, int alpha) const {
        // Both blends go over the same level, so the shares multiply. With a soft light of 200
        // over level 100 and full alpha, the inner blend gives 200 and the outer one about 170.
        return alphaLayer256(alphaLayer256(softLight(colour, level), level, alpha), level, kCastAlpha);
    }

    // Where the cast is opaque, the contrast and the cast come down to one lookup.
    void contrastAndCast(PixelRun& run, const Texels& colours) const {
        // This table already contains the contrast, so the branch must return before the lookup
        // below, or the contrast would be applied twice. It was filled for alpha 255 and is valid
        // only when the whole run is opaque.
        if (alphaRange(colours, run).opaque()) return blendChannels(run, opaqueCast, colours);
        lookUp(run, contrast);
        run.apply([&](Rgb pixel, int x) {
            const auto over = [&](int colour, int level) { return castOver(colour, level, colours[x].alpha); };
            return perChannel(over, colours[x].rgb, pixel);
        });
    }

    void deepen(PixelRun& run) const { blendByMask(run, deepened, levelsMask.under(run)); }

    void fog(PixelRun& run) const {
        const Texels near = nearLeak.under(run), far = farLeak.under(run);
        // The far leak is screened over the result of the near one. It is first thinned to its
        // fixed share and then by weight, while the near leak is thinned by weight alone.
        const auto fogged = [this](int nearLevel, int farLevel, int level) {
            level = alphaLayer256(screen256(nearLevel, level), level, weight);
            const int layer = alphaLayer256(screen256(farLevel, level), level, kFarLeakAlpha);
            return multiply256(255, alphaLayer256(layer, level, weight));
        };
        run.apply([&](Rgb pixel, int x) { return perChannel(fogged, near[x].rgb, far[x].rgb, pixel); });
    }

    void operator()(PixelRun& run) const {
        liftTones(run);
        contrastAndCast(run, cast.under(run));
        deepen(run);
        fog(run);
        // Saturation and hue combine the channels, so the balance after them needs a lookup of its
        // own.
        run.apply(SaturationPush{194});
        run.apply(ExactHueTurn{-7});
        lookUp(run, balance);
    }
};

}  // namespace

constexpr Effect kA10 = lookRow<A10>(ZVE_EFFECT_A10, A10_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(A10_RGB, softlight::A10)
