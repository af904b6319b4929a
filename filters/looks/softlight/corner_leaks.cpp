/*
 * Screens two light leaks over a run, then lays a haze, a cast and a shade, with a brightening
 * before the shade and a grade at the end. prepare fills the tables first, then decodes five
 * textures and gives each a sampler. The leaks keep their shape and hold to their own corners,
 * while the other three textures are stretched over the whole picture. The caller's opacity
 * affects the leaks alone.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// A pale, hazy picture with light leaking in at two opposite corners.
struct A11 {
    static constexpr Rgb kCream{255, 240, 179};
    // Decode order, resource slots and samplers all follow these values.
    enum { kTopLeftLeak, kBottomRightLeak, kHaze, kCast, kShade };

    ChannelTables grade;
    Lut brighten;
    PairTable screen;
    std::array<PairTable, 3> screenAndWarmth;  // the second leak and the warmth after it
    TexelLayer haze, cast, shade;
    std::array<Sampler, 5> layers;

    ZVEResult prepare(EffectCtx& ctx) {
        fillOpaque(screen, screenLayer, opacityOf(ctx));
        // Cream's red is 255, which a multiply leaves as it is, so the warmth comes from lowering
        // blue, and green a little.
        const ChannelTables warmth =
            tabulateChannels([](Rgb pixel) { return perChannel(multiplyLayer, kCream, pixel, 255, 0.3f); });
        const Lut* warmer[] = {&warmth.r, &warmth.g, &warmth.b};
        for (int c = 0; c < 3; ++c) {
            // Reads screen, which must already be filled. The warmth is applied to the screened
            // level, so the second leak is warmed along with the picture.
            screenAndWarmth[c].fill([&](int top, int base) { return (*warmer[c])[screen(top, base)]; });
        }
        const Lut levels = powerCurve(1 / 1.47);
        // Half of the brightened level over half of the original, held in one table.
        brighten = tabulate([&](int level) { return normalLayer(levels[level], level, 255, 0.5f); });
        haze.build(screen256, 0.8f);
        cast.build(softLightFloat, 0.8f);
        shade.build(softLightFloat, 0.3f);
        grade = ChannelTables::all(spline({{0, 0}, {93, 81}, {181, 185}, {255, 255}}))
                    .then(BuildToneBalanceTable({-5, 9, 10}, {-10, 10, 25}, {5, -10, 30}, Balance::Relative));

        ZVE_TRY(ctx.resources.decode(
            {embedded::A11Mask0, embedded::A11Mask1, embedded::A11Mask2, embedded::A11Mask3, embedded::A11Mask4}));
        ZVE_TRY(placeLeak(ctx, kTopLeftLeak));
        ZVE_TRY(placeLeak(ctx, kBottomRightLeak));
        for (const int slot : {kHaze, kCast, kShade}) {
            ZVE_TRY(place(layers[slot], ctx, slot,
                          {.rule = &AxisStretch::inWholeSteps, .reversed = {.columns = mirrorOf(ctx).columns}}));
        }
        return ZVE_OK;
    }

    // Covers the picture from the leak's own corner. One step, of 20 fractional bits, serves both axes.
    ZVEResult placeLeak(const EffectCtx& ctx, int slot) {
        const Texture texture = ctx.resources[slot];
        const MRect crop = coverCrop(texture, ctx.srcWidth, ctx.srcHeight);
        // A crop narrower than the texture uses its full height, so the height sets the step;
        // otherwise the width does. A 300 by 400 picture on an 800 by 600 texture has a crop of
        // 450 by 600 and a step of 600 / 400 = 1.5, so column 299 reads texel 448.
        const AxisStretch scale = widthOf(crop) < texture.width ? AxisStretch{0, ctx.srcHeight, 0, texture.height}
                                                                : AxisStretch{0, ctx.srcWidth, 0, texture.width};
        // The second leak is pushed to the far edges. In that example left is 800 - 450 = 350, and
        // top is 0 as the full height is used.
        const int left = slot == kBottomRightLeak ? texture.width - widthOf(crop) : 0;
        const int top = slot == kBottomRightLeak ? texture.height - heightOf(crop) : 0;
        const auto columnOf = [&](int x) {
            // Mirroring counts back from the crop's last column, so it stays inside the crop: with
            // left at 350, column 0 reads 350 + 449 = 799.
            return left + (mirrorOf(ctx).columns ? widthOf(crop) - 1 - scale.inWholeSteps(x) : scale.inWholeSteps(x));
        };
        return layers[slot].map(texture, ctx.bounds(), columnOf, [&](int y) { return top + scale.inWholeSteps(y); });
    }

    void operator()(PixelRun& run) const {
        blendChannels(run, screen, layers[kTopLeftLeak].under(run));
        blendChannels(run, screenAndWarmth[0], screenAndWarmth[1], screenAndWarmth[2],
                      layers[kBottomRightLeak].under(run));
        haze.lay(run, layers[kHaze].under(run));
        cast.lay(run, layers[kCast].under(run));
        // Comes before the shade, so the shade isn't lightened by it.
        lookUp(run, brighten);
        shade.lay(run, layers[kShade].under(run));
        lookUp(run, grade);
    }
};

}  // namespace

constexpr Effect kA11 = lookRow<A11>(ZVE_EFFECT_A11, A11_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(A11_RGB, softlight::A11)
