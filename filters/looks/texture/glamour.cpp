/*
 * Veils the picture in blue and rose, makes it richer and grades it, then shifts its inks. The
 * veil and the grade are handed to the chroma stage as tables, so one stage does all three. The
 * inks come last and work on the graded colours.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/looks/texture/shared_steps.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/lab_chroma.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::texture {
namespace {

// Flat and rich, with golden highlights and navy shadows.
struct GlamourLife {
    static constexpr Rgb kAzure{0, 42, 255};
    static constexpr Rgb kRose{199, 88, 88};

    LabChroma veiledRicherGraded;
    SelectiveColour inks;

    ZVEResult prepare(const EffectCtx&) {
        // A top of 0 changes nothing and a top of 255 turns the level over. The azure layer thus
        // leaves red alone and pulls blue towards its opposite, which lifts it in the shadows and
        // lowers it in the highlights.
        const auto exclusion = [](int top, int base) { return std::min(base + top - 2 * top * base / 255, 255); };
        const auto screenOrMultiply = [](int top, int base) {
            // The layer's own level decides: the rose screens red with 199 and multiplies green
            // and blue by 88.
            return top < 128 ? multiply255(top, base) : screen255(top, base);
        };
        const ChannelTables veil = ChannelTables::all(BuildLevelsLUT(8, 236, 19, 213, 0.8333333134651184))
                                       .then(solidLayer(exclusion, kAzure, 29))
                                       .then(solidLayer(screenOrMultiply, kRose, 8));
        const ChannelTables grade =
            ChannelTables{stretchCurve(0, 242), stretchCurve(0, 242).then(spline({{16, 0}, {123, 123}, {248, 255}})),
                          spline({{8, 44}, {55, 57}, {93, 89}, {129, 120}, {220, 230}})}
                .then(spline({{0, 0}, {132, 138}, {255, 255}}));
        veiledRicherGraded.build(24, veil, grade);
        inks.build({.reds = {-14, 0, 30}, .blues = {39, 0, 0}, .whites = {0, 0, 17}, .blacks = {17, 0, 16}},
                   SelectiveColour::Form::Direct);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(veiledRicherGraded);
        run.apply(inks);
    }
};

}  // namespace

constexpr Effect kGlamourLife = lookRow<GlamourLife>(ZVE_EFFECT_GlamourLife, GlamourLife_RGB);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(GlamourLife_RGB, texture::GlamourLife)
