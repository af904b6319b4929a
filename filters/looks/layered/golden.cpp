/*
 * Grades each run with one prebuilt set of curves, scales its saturation and lays a texture over
 * the result. prepare has to succeed first, since process reads the tables and the decoded texture
 * that it leaves as resource 0. The tables are the only state kept here, and process does not
 * change them.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/layers.h"
#include "filters/toolkit/stages/saturation.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

// The picture as if beaten in gold, with a sheen across it.
struct Golden {
    ChannelTables gold;

    ZVEResult prepare(EffectCtx& ctx) {
        // The four steps are joined into one table per channel, and each curve takes the output of
        // the one before, so their order matters.
        gold = ChannelTables{spline({{10, 0}, {255, 255}}), spline({{8, 0}, {255, 255}}), kIdentity}
                   .then(spline({{4, 0}, {70, 54}, {134, 125}, {185, 207}, {255, 255}}))
                   .then(ChannelTables{spline({{0, 16}, {94, 115}, {169, 251}}), spline({{28, 0}, {241, 247}}),
                                       spline({{0, 0}, {143, 96}, {213, 135}, {255, 149}})})
                   .then(spline({{6, 64}, {112, 169}, {181, 193}, {255, 221}}));
        return ctx.resources.decode({embedded::golden_data});
    }

    ZVEResult process(const Band& band) const {
        Sampler sheen;
        ZVE_TRY(sheen.stretch(band.ctx.resources[0], band));
        forEachRun(band, [&](PixelRun& run) {
            run.apply(gold);
            run.apply([](Rgb pixel) { return scaleSaturation(pixel, -296); });
            layTexture(run, sheen, [](int top, int base, int alpha) {
                // The texel's alpha weighs the overlay first; then 30 percent of that result is
                // mixed with 70 percent of the base.
                return percentMixRounded(alphaLayer255(overlay128(top, base), base, alpha), base, 30);
            });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGolden = lookRow<Golden>(ZVE_EFFECT_Golden, Golden_RGB);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Golden_RGB, layered::Golden)
