#include "effects/setup/tables/spline.h"
#include "effects/setup/tables/vignette.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// Fades the run into `tint` away from the centre, and lays that over it by `alpha`. At a vignette distance of `reach`,
// which is at most 512, nothing but the tint is left.
void tintEdges(PixelRun& run, const Vignette& vignette, int reach, Rgb tint, int alpha) {
    const int rowReach = reach - vignette.row(run.y);
    run.apply([&](Rgb pixel, int x) {
        const int clear = std::max(rowReach - vignette.column(x), 0) * 255 >> 9;
        return perChannel(alphaLayer256, perChannel(alphaLayer256, pixel, tint, clear), pixel, alpha);
    });
}

// Contrasty and golden, with edges that sink into dark blue.
struct ReverseLomo {
    static constexpr Rgb kDarkBlue{22, 18, 89};

    Vignette vignette;
    Lut contrast;
    SelectiveColour inks;
    ChannelTables cast;

    ZVEResult prepare(const EffectCtx& ctx) {
        contrast = masterCurve(1.1064, 1.0168, 2202);
        inks.build({.reds = {36, 37, -9},
                    .yellows = {0, 0, -1},
                    .greens = {-1, -3, -3},
                    .cyans = {3, 0, 43},
                    .blues = {46, 52, 10},
                    .magentas = {2, 0, 0},
                    .neutrals = {3, 0, 0},
                    .blacks = {24, 29, -7}},
                   SelectiveColour::Form::Dividing);
        cast = powerCurves(0.835, 0.859, 1.1976047904191618);
        return vignette.build(ctx.srcWidth, ctx.srcHeight, 5.3);
    }

    void operator()(PixelRun& run) const {
        tintEdges(run, vignette, 512, kDarkBlue, 51);
        run.apply(contrast);
        run.apply(inks);
        run.apply(cast);
    }
};

// Pale and bright in the middle, with edges that are violet at the top and dark at the bottom.
struct Amaro {
    static constexpr Rgb kViolet{41, 20, 100};
    static constexpr CubicSegment kRedContrast[] = {
        {0, 41, 0, 657896, 0}, {81, -92, 10154, 1480410, 72}, {161, 42, -11926, 1338628, 202}};

    int height;
    Vignette vignette;
    Lut contrast;
    SelectiveColour inks;
    ChannelTables grade;

    ZVEResult prepare(const EffectCtx& ctx) {
        height = ctx.srcHeight;
        contrast = masterCurve(1.1672, 1.0264, 2327);
        inks.build({.reds = {89, 46, 11},
                    .yellows = {0, 0, 52},
                    .cyans = {48, -4, 78},
                    .blues = {-63, 8, -6},
                    .magentas = {0, 4, 0},
                    .whites = {-87, -100, 36}},
                   SelectiveColour::Form::Dividing);
        grade = ChannelTables{cubicCurve(kRedContrast), kIdentity, kIdentity}
                    .then(masterCurve(2.2488, 1.1564, 125))
                    .then(powerCurves(0.892, 0.892, 1.1210762331838564));
        return vignette.build(ctx.srcWidth, ctx.srcHeight, 3.3);
    }

    void operator()(PixelRun& run) const {
        tintEdges(run, vignette, 448, kViolet - kViolet * run.y / height, 178);
        run.apply(contrast);
        desaturate(run, 307);
        run.apply(inks);
        run.apply(grade);
    }
};

}  // namespace

constexpr Effect kReverseLomo = lookRow<ReverseLomo>(ZVE_EFFECT_ReverseLomo, ReverseLomo_RGB);
constexpr Effect kAmaro = lookRow<Amaro>(ZVE_EFFECT_Amaro, Amaro_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(ReverseLomo_RGB, tone::ReverseLomo)
ZVE_DEFINE_FILTER(Amaro_RGB, tone::Amaro)
