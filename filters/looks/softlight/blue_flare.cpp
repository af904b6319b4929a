/*
 * Pushes the saturation of a run, screens a flare texture over it and grades the result through
 * one set of tables. prepare folds the whole grade into those tables, then decodes the texture,
 * builds the screen blend from it and places its sampler. The caller's opacity goes into the
 * screen blend alone, so the push and the grade keep their full strength.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/texel_layers.h"
#include "resources/embedded/softlight.h"

namespace ozve::softlight {
namespace {

// Strong colours with a blue-violet cast, and the sun in the lens.
struct Flare06 {
    static constexpr ZVEResult kNoMemory = ZVE_ERR_ALLOCATION;
    static constexpr Rgb kBlue{112, 143, 195};

    AlphaBlend screen;
    ChannelTables grade;
    Sampler flare;

    ZVEResult prepare(EffectCtx& ctx) {
        // The blue layer is the same for every pixel, so its soft light needs no second input and
        // folds into the grade.
        grade = tabulateChannels([](Rgb pixel) { return perChannel(softLightFloat, kBlue, pixel); })
                    .then(BuildToneBalanceTable({2, 0, 24}, {0, -31, 7}, {0, -4, 7}, Balance::Relative))
                    .then(spline({{0, 0}, {75, 77}, {171, 179}, {255, 255}}));

        // The sun is on the right, so a narrow picture loses the texture's left.
        ZVE_TRY(ctx.resources.decode({embedded::flare06_land}));
        // The slot can be read only once the decode above has succeeded.
        const Texture texture = ctx.resources[0];
        const float opacity = opacityOf(ctx);
        screen.build([opacity](int top, int base) { return screenLayer(top, base, 255, opacity); }, texture);
        const MRect crop = coverCrop(texture, ctx.srcWidth, ctx.srcHeight);
        // Slides the crop to the right edge and keeps its width: a crop 300 wide in a texture 400
        // wide spans columns 100 to 400.
        const MRect part{texture.width - widthOf(crop), crop.top, texture.width, crop.bottom};
        return place(flare, ctx, 0, {.part = &part, .reversed = {.columns = mirrorOf(ctx).columns}});
    }

    void operator()(PixelRun& run) const {
        // The push comes before the flare, so it leaves the flare's own colours alone. The grade
        // comes last and tints picture and flare together.
        run.apply(SaturationPush{204});
        screen.lay(run, flare.under(run));
        lookUp(run, grade);
    }
};

}  // namespace

constexpr Effect kFlare06 = lookRow<Flare06>(ZVE_EFFECT_Flare06, Flare06_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(Flare06_RGB, softlight::Flare06)
