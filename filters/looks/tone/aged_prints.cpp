/*
 * Two looks age the picture by shifting the inks of chosen colour ranges and then grading each
 * channel through tables. Their prepare() builds the ink corrections, which process() applies run
 * by run inside paintAtOpacity(). VintageA lays the corrected picture over the plain one at half
 * strength before it stains it, while VintageB applies its correction in full and takes its grade
 * from tables computed at compile time.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/channel_mixer.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// From level `start` on, a curve lies `lift` above the identity.
struct Step {
    int start, lift;
};

// The steps must be listed by rising start, because the last one that has been reached wins; below
// the first start the lift is 0. With the steps of kRedAndBlue, 60 has passed 4, 20 and 55 but not
// 138, so it becomes 63.
constexpr Lut steppedCurve(std::initializer_list<Step> steps) {
    return tabulate([&](int x) {
        int lift = 0;
        for (const Step& step : steps) {
            if (step.start <= x) lift = step.lift;
        }
        return x + lift;
    });
}

// An old print that has turned yellow-green.
struct VintageA {
    static constexpr Rgb kStain{206, 250, 134};

    SelectiveColour inks;
    ChannelTables stain;

    ZVEResult prepare(const EffectCtx&) {
        inks.build({.reds = {-30, 95, 19, 40},
                    .yellows = {0, 0, 0, 100},
                    .cyans = {-100, -100, -4, 100},
                    .whites = {47, -58, -9, -100},
                    .neutrals = {10, 42, -22, -35},
                    .blacks = {-76, 100, -22, 100}},
                   SelectiveColour::Form::Adjustment);
        // At an opacity of 0.7 white keeps 0.3 of its 255 and takes the rest from the stain, so
        // its blue falls to about 170 while its green hardly moves. The curves come after this and
        // act on the stained levels.
        stain = tabulateChannels([](Rgb base) { return perChannel(multiplyLayer, kStain, base, 255, 0.7f); })
                    .then(spline({{0, 0}, {63, 54}, {170, 190}, {255, 255}}))
                    .then(spline({{0, 0}, {166, 171}, {255, 255}}));
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [&](PixelRun& run) {
            // after() supplies the corrected run and the run itself still holds the plain pixels,
            // so each correction counts for half.
            layAtOpacity(run, after(run, inks), 0.5f);
            run.apply(stain);
        });
    }
};

// An old print with creamy highlights and purple shadows.
struct VintageB {
    static constexpr Lut kRedAndBlue = steppedCurve({{4, 1}, {20, 2}, {55, 3}, {138, 2}, {197, 1}, {238, 0}});
    // The last steps keep the sum within a byte: 253 + 2, 254 + 1 and 255 + 0 all give 255. No
    // step lowers the lift by more than 1, so a brighter level never comes out darker than the one
    // before it.
    static constexpr Lut kGreen = steppedCurve({{4, 1},
                                                {19, 2},
                                                {20, 3},
                                                {40, 4},
                                                {55, 5},
                                                {123, 6},
                                                {138, 5},
                                                {194, 4},
                                                {197, 3},
                                                {209, 4},
                                                {238, 3},
                                                {253, 2},
                                                {254, 1},
                                                {255, 0}});
    // This mixer can be tabulated because no channel takes anything from another. A green of 200
    // becomes 204 and then, with a lift of 3, 207; a red of 200 becomes 201.
    static constexpr ChannelTables kGrade = tabulateChannels(ChannelMixer({{100, 0, 0}, {0, 102, 0}, {0, 0, 100}, {}}))
                                                .then(ChannelTables{kRedAndBlue, kGreen, kRedAndBlue});

    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        inks.build({.reds = {0, 46, 49, -40},
                    .greens = {19, 0, 0, -3},
                    .cyans = {22, -100, 44, -47},
                    .blues = {-24, 83, 0, -26},
                    .whites = {-10, -10, 64, -56},
                    .neutrals = {-10, -10, 8, 0},
                    .blacks = {-16, 18, -20, -7}},
                   SelectiveColour::Form::Adjustment);
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return paintAtOpacity(band, [&](PixelRun& run) {
            run.apply(inks);
            run.apply(kGrade);
        });
    }
};

}  // namespace

constexpr Effect kVintageA = lookRow<VintageA>(ZVE_EFFECT_VintageA, VintageA_RGB, kTakes<FilterParamBlock>);
constexpr Effect kVintageB = lookRow<VintageB>(ZVE_EFFECT_VintageB, VintageB_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(VintageA_RGB, tone::VintageA)
ZVE_DEFINE_FILTER(VintageB_RGB, tone::VintageB)
