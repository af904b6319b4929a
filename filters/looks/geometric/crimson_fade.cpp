/*
 * Screens a crimson over each pixel with an opacity that depends on its distance from one edge,
 * then sends the result through a single table per channel. The opacities are worked out once in
 * prepare, for each column or each row according to the chosen edge, and painting picks them by
 * the run's position. The glow goes on before the grade, so the contrast and the lift act on it
 * too.
 */
#include "filters/looks/geometric/shared_steps.h"
#include "filters/toolkit/run_lookups.h"

namespace ozve::geometric {
namespace {

// Strong contrast over lifted, violet shadows, with a crimson glow that fades in from one edge.
struct CrimsonFade {
    static constexpr Rgb kCrimson{225, 23, 61};
    static constexpr int kFullOpacity = 102;  // in 256ths
    static constexpr int kShadowLift = 56;    // in 256ths

    bool runsAcross;
    Buffer<uint8_t> opacities;  // by column if it runs across, and by row if not
    ChannelTables grade;

    ZVEResult prepare(EffectCtx& ctx) {
        const uint32_t edge = ctx.params<GorgeousParams>().orientation;
        if (edge > ZVE_GORGEOUS_TOP) return ZVE_ERR_INVALID;
        const Lut contrast = tabulate([](int level) {
            const double x = level / 255.0;
            return 0.5 + (1 - std::pow(1 - x, 1 + x * x * 2.2331542968750004)) * 255;
        });
        // Black rises to 255 * 56 >> 8 = 55, a level of 128 to 155, and white stays where it is.
        const Lut lift = tabulate([](int level) { return level + ((255 - level) * kShadowLift >> 8); });
        grade = ChannelTables::all(BuildLevelsLUT(26, 255, 0, 255, 1.2658227848101264).then(contrast).then(lift))
                    .then({powerCurve(1.1140235910878111), powerCurve(1.310615989515072), powerCurve(0.763)});

        runsAcross = edge == ZVE_GORGEOUS_LEFT || edge == ZVE_GORGEOUS_RIGHT;
        return fadeFrom(edge, runsAcross ? ctx.srcWidth : ctx.srcHeight);
    }

    ZVEResult fadeFrom(uint32_t edge, int side) {
        // In 1024ths: the sine or cosine of a turn that falls just short of its right angles.
        const int scale = edge == ZVE_GORGEOUS_LEFT ? 1024 : 1023;
        const bool fromFarEnd = edge == ZVE_GORGEOUS_BOTTOM || edge == ZVE_GORGEOUS_RIGHT;
        // For a side of 1000, the left edge gives a length of 1000 and the others 999.
        const int length = (side * scale + 512) >> 10, reach = toInt(0.8 * length);
        ZVE_TRY(opacities.allocate(side));
        for (int i = 0; i < side; ++i) {
            // Position 0 lies at the glowing edge. From the far end, the first of 1000 entries
            // comes to 1000 * 1023 >> 10 = 999, which the limit brings back to 998, the last
            // position in a length of 999.
            const int position = std::min((fromFarEnd ? side - i : i) * scale >> 10, length - 1);
            opacities[i] = uint8_t(stripFade(position, reach) * kFullOpacity >> 8);
        }
        return ZVE_OK;
    }

    // The weights add up to 255 but the shift divides by 256, with 128 added for rounding: at
    // opacity 0 a base of 100 stays 100 and one of 255 becomes 254.
    static int screened(int top, int base, int opacity) {
        return (screen256(top, base) * opacity + base * (255 - opacity) + 128) >> 8;
    }

    void operator()(PixelRun& run) const {
        if (runsAcross) {
            run.apply([byColumn = opacities.data()](Rgb pixel, int x) {
                return perChannel(screened, kCrimson, pixel, byColumn[x]);
            });
        } else {
            // Every pixel of a run shares its row, so one opacity is fetched for them all.
            run.apply(
                [opacity = opacities[run.y]](Rgb pixel) { return perChannel(screened, kCrimson, pixel, opacity); });
        }
        lookUp(run, grade);
    }
};

static_assert(sizeof(GorgeousParams) == 4);

}  // namespace

constexpr Effect kGorgeous = lookRow<CrimsonFade>(ZVE_EFFECT_Gorgeous, Gorgeous_RGB, kTakes<GorgeousParams>);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(Gorgeous_RGB, geometric::CrimsonFade)
