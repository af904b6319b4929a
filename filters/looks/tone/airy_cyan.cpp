/*
 * Lays a cyan haze over the picture, turns its hue a little, grades it and adds grain. The haze
 * and the grade work channel by channel and are tabulated in prepare(), but the hue turn between
 * them mixes the channels, so they remain two tables. The grain is restarted in prepare() and does
 * the painting of each band, with the colour steps handed to it.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/film_grain.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/hue_turn.h"

namespace ozve::tone {
namespace {

// Cool and airy: a pale cyan haze, with a fine grain.
struct SmallFresh {
    static constexpr Rgb kCyan{38, 224, 248};
    static constexpr Rgb kHaze{85, 157, 189};

    FilmGrain grain{5};
    ChannelTables haze;
    ChannelTables grade;

    ZVEResult prepare(EffectCtx& ctx) {
        grain.restart(ctx);
        // The screened haze has a weight of 76 in 256, so a level of 0 rises to roughly 25, 47 and
        // 56.
        haze = solidLayer256(softLight256, kCyan, 58).then(tabulateChannels([](Rgb base) {
            return perChannel(mix256, perChannel(screen256, kHaze, base), base, 76);
        }));
        // The channel curves cool the middle tones, pulling red down from 142 to 127 and nudging
        // blue up from 156 to 159. The closing levels send 57 and below to black, which gives the
        // hazy shadows their depth back.
        grade =
            ChannelTables::all(liftTowardsWhite(22))
                .then(ChannelTables{spline({{0, 0}, {142, 127}, {255, 255}}), spline({{0, 0}, {164, 161}, {255, 255}}),
                                    spline({{0, 0}, {156, 159}, {255, 255}})})
                .then(spline({{0, 0}, {120, 127}, {255, 255}}))
                .then(midtoneBend(1887))
                .then(BuildLevelsLUT(57, 255, 0, 255, 0.7936507936507936));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return grain.paint(band, [&](PixelRun& run) {
            run.apply(haze);
            run.apply(HueTurn{8});
            run.apply(grade);
        });
    }
};

}  // namespace

constexpr Effect kSmallFresh = lookRow<SmallFresh>(ZVE_EFFECT_SmallFresh, SmallFresh_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(SmallFresh_RGB, tone::SmallFresh)
