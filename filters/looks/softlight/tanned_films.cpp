/*
 * Grades the picture in two related looks built on one tan that is multiplied in by luma. In each,
 * prepare folds the curves that go with the tan into the luma tables, sets the hue bands and folds
 * the closing steps into one table for each channel. A run then takes the tan, the hues and the
 * finish in that order. The hue step needs a pixel's three channels together, so the tables on
 * either side of it can't be merged. The first look mixes itself with the source through
 * paintAtOpacity, while the second only grades and declares an intensity mix at its end.
 */
#include "filters/looks/softlight/layers.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/stages/hue_bands.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::softlight {
namespace {

// Multiplied into each pixel by its luma: the shadows are tanned, and white is left alone.
constexpr ChannelTables kTan = BuildCurveLUT({{0, 0xA87D5D}, {255, 0xFFFFFF}});

// Tanned shadows and soft, faded contrast.
struct M1vscocam {
    LumaTables tanned;
    ChannelTables finish;
    HueBands hues;

    ZVEResult prepare(EffectCtx&) {
        const ChannelTables curves = ChannelTables{
            spline({{0, 36}, {74, 87}, {182, 169}, {255, 255}}), spline({{0, 11}, {255, 249}}),
            spline({{7, 0}, {248, 255}})}.then(spline({{0, 0}, {48, 53}, {101, 114}, {143, 169}, {255, 255}}));
        // The multiply counts for four fifths: a tan of 168 on a level of 200 gives about 132, and
        // the mix about 145.
        fillByLuma(tanned, kTan, curves, [](int tan, int level) { return multiplyLayer(tan, level, 255, 0.8f); });
        // Bands go by position, so the empty third entry must stay or the last would move into its
        // place.
        hues.build({.master = {0, -10, -1}, .bands = {{{2, 8, 5}, {-5, 0, 0}, {}, {10, 20, 0}}}});

        const ChannelTables levels{BuildLevelsLUT(0, 245, 0, 250, 1 / 0.83), BuildLevelsLUT(0, 246, 0, 255, 1 / 1.03),
                                   BuildLevelsLUT(0, 255, 5, 255, 1 / 1.05)};
        const ChannelTables second{spline({{0, 0}, {83, 91}, {151, 165}, {255, 255}}),
                                   spline({{0, 21}, {76, 72}, {137, 134}, {255, 255}}),
                                   spline({{0, 0}, {63, 57}, {115, 124}, {170, 173}, {255, 255}})};
        // Eight steps become one lookup for each channel. Each reads the level the step before it
        // gave, so changing their order changes the look.
        finish = levels.then(BuildLevelsLUT(10, 245, 30, 230, 1 / 0.82))
                     .then(second)
                     .then(spline({{13, 0}, {34, 23}, {66, 69}, {159, 171}, {255, 248}}))
                     .then(BuildToneBalanceTable({-5, 4, 7}, {3, 6, -5}, {0, -3, -2}, Balance::Absolute))
                     .then(BuildToneBalanceTable({0, 0, -1}, {-3, 3, -1}, {0, -2, 2}, Balance::Absolute))
                     .then(spline({{0, 0}, {135, 146}, {255, 255}}))
                     .then(spline({{0, 0}, {180, 185}, {255, 255}}));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [this](PixelRun& run) {
            layByLuma(run, tanned);
            run.apply(hues);
            lookUp(run, finish);
        });
    }
};

// The same tan, lighter and a little greener.
struct M2_VSCOCAM {
    static constexpr bool kEndsWithIntensityMix = true;

    LumaTables tanned;
    ChannelTables finish;
    HueBands hues;

    ZVEResult prepare(EffectCtx&) {
        // The same end points as in M1vscocam, but with the gammas in float where that one has
        // doubles.
        const ChannelTables levels{BuildLevelsLUT(0, 245, 0, 250, 1 / 0.83f), BuildLevelsLUT(0, 246, 0, 255, 1 / 1.03f),
                                   BuildLevelsLUT(0, 255, 5, 255, 1 / 1.05f)};
        // Close to `second` in M1vscocam, but green starts from 30, not 21, and blue has no point
        // at 115.
        const ChannelTables first{spline({{0, 0}, {83, 91}, {151, 165}, {255, 255}}),
                                  spline({{0, 30}, {76, 72}, {137, 134}, {255, 255}}),
                                  spline({{0, 0}, {63, 57}, {170, 173}, {255, 255}})};
        const ChannelTables second{spline({{0, 0}, {79, 72}, {158, 162}, {255, 255}}),
                                   spline({{4, 0}, {89, 89}, {149, 152}, {247, 255}}), spline({{0, 8}, {255, 255}})};
        // Most of this look's grading goes in with the tan, before the hues, where M1vscocam
        // leaves the long chain to its finish.
        const ChannelTables grade = BuildToneBalanceTable({-4, 3, -4}, {5, 2, -5}, {3, -2, 5}, Balance::Absolute)
                                        .then(levels)
                                        .then(BuildLevelsLUT(10, 238, 30, 230, 1))
                                        .then(first)
                                        .then(spline({{13, 0}, {34, 22}, {66, 69}, {108, 125}, {157, 172}, {255, 255}}))
                                        .then(second)
                                        .then(spline({{0, 0}, {61, 65}, {108, 125}, {153, 167}, {255, 255}}));
        // The same four fifths as in M1vscocam, given as a percentage and mixed with rounding.
        fillByLuma(tanned, kTan, grade,
                   [](int tan, int level) { return percentMixRounded(multiply255(tan, level), level, 80); });
        hues.build({.master = {2, -8, 0}});
        // All three channels share one curve, after which red is left as it is and only green and
        // blue are stretched.
        finish = ChannelTables::all(powerCurve(1 / 1.09f).then(spline({{0, 0}, {130, 136}, {255, 255}})))
                     .then(ChannelTables{kIdentity, stretchCurve(6, 255), stretchCurve(2, 255)});
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        layByLuma(run, tanned);
        run.apply(hues);
        lookUp(run, finish);
    }
};

}  // namespace

constexpr Effect kM1vscocam = lookRow<M1vscocam>(ZVE_EFFECT_M1vscocam, M1vscocam_RGB, kTakes<FilterParamBlock>);
constexpr Effect kM2_VSCOCAM = lookRow<M2_VSCOCAM>(ZVE_EFFECT_M2_VSCOCAM, M2_VSCOCAM_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::softlight

ZVE_DEFINE_FILTER(M1vscocam_RGB, softlight::M1vscocam)
ZVE_DEFINE_FILTER(M2_VSCOCAM_RGB, softlight::M2_VSCOCAM)
