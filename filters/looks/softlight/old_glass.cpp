/*
 * Shows the picture through a pane of glass by screening two versions of it together, both
 * multiplied by the glass, one of them first lit by a gradient. The balance goes on last. Both
 * textures are placed with columns and rows worked out in different ways.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// The picture behind a stained and scratched pane.
struct OldGlass {
    // The positions of the textures in the list given to decode.
    enum { kGradient, kGlass };

    float opacity;
    PairTable softLight;
    ChannelTables balance;
    Sampler gradient, glass;

    ZVEResult prepare(EffectCtx& ctx) {
        opacity = opacityOf(ctx);
        softLight.fill(softLightFloat);
        balance = BuildToneBalanceTable({0, 2, 0}, {-4, 0, 3}, {}, Balance::Absolute);

        ZVE_TRY(ctx.resources.decode({embedded::Gradient_SquareData, embedded::Glass_SquareData}));
        const Texture square = ctx.resources[kGradient];
        ZVE_TRY(placeWithFloatRows(gradient, ctx, square, {0, 0, square.width, square.height}));

        // The same number of columns is cut from each side.
        const Texture pane = ctx.resources[kGlass];
        MRect part = coverCrop(pane, ctx.srcWidth, ctx.srcHeight);
        // Replaces the crop's own right edge: a pane 1000 wide with 100 cut on the left ends at
        // 900.
        part.right = pane.width - part.left;
        return placeWithFloatRows(glass, ctx, pane, part);
    }

    // Columns are exact. A row is found in single precision, its offset included.
    static ZVEResult placeWithFloatRows(Sampler& sampler, const EffectCtx& ctx, const Texture& texture, MRect part) {
        const AxisStretch across{0, ctx.srcWidth, part.left, widthOf(part)};
        const auto rowOf = [&](int y) {
            // Row 300 of 1000, over a part 500 high from row 50, reads 150 + 50 = 200. The top is
            // added before the conversion because the float sum is itself rounded; adding it
            // afterwards could pick another row.
            return toInt(float(y) * float(heightOf(part)) / float(ctx.srcHeight) + float(part.top));
        };
        return sampler.map(
            texture, ctx.bounds(), [&](int x) { return across.exact(x); }, rowOf);
    }

    void operator()(PixelRun& run) const {
        const Texels pane = glass.under(run);
        const auto throughGlass = [&](Rgb pixel, int x) { return perChannel(multiply256, pixel, pane[x].rgb); };

        // A separate run, because the screen below still needs the unlit pixels.
        PixelRun lit = blended(run, softLight, gradient.under(run));
        // The opacity governs only the glass over the lit version. At 0 that version stays without
        // glass, but the screen and the balance still apply in full.
        mixAtOpacity(lit, after(lit, throughGlass), opacity);
        run.apply([&](Rgb pixel, int x) { return perChannel(screen256, lit[x], throughGlass(pixel, x)); });
        lookUp(run, balance);
    }
};

}  // namespace

constexpr Effect kOldGlass = lookRow<OldGlass>(ZVE_EFFECT_OldGlass, OldGlass_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(OldGlass_RGB, softlight::OldGlass)
