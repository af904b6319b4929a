/*
 * Grades pixels by stored curves, splines or formulas, for four looks. Three of them work run by
 * run inside gradeByStrength, and the order of their steps matters, since each step takes the
 * output of the one before. HDR has no process of its own: it folds the strength into its tables
 * and leaves the rest to TableLook.
 */
#include "effects/setup/tables/spline.h"
#include "filters/looks/layered/family.h"
#include "filters/looks/layered/graded.h"
#include "resources/embedded/layered.h"

namespace ozve::layered {
namespace {

constexpr auto kToLuma = [](Rgb pixel) { return grey(luma150(pixel)); };

// Metallic greys and browns, with a glow in the middle.
struct Brannan {
    // Fixed point with 20 fraction bits: the first row adds up to 1048576, exactly 1.0, and the
    // others to nearly that, so greys stay almost grey.
    static constexpr SequentialMatrix kSaturate{
        {1158834, -92327, -17931}, {-47029, 1113535, -17931}, {-48234, -93533, 1187932}, 20};

    ChannelTables grade, glow, contrast, tint, finish;

    ZVEResult prepare(const EffectCtx&) {
        const uint8_t* strip = textureData4;
        // The strip holds five sets of 768 bytes, with blue, green and red interleaved, in the
        // order of this list. Another order would hand the stages each other's curves.
        for (ChannelTables* curves : {&grade, &glow, &contrast, &tint, &finish}) {
            *curves = curvesOf(strip + 2, strip + 1, strip, 3);
            strip += 3 * 256;
        }
        return ZVE_OK;
    }

    void glowInTheMiddle(PixelRun& run, const Distance& distance) const {
        PixelRun glowing = run;
        glowing.apply(glow);
        run.apply([&](Rgb pixel, int x, int y) {
            const int far = distance.at(x, y);
            // A smoothstep in fixed point; the shifts rely on an edge of 1024. A distance of 256
            // eases to 160, and 512 stays 512. The glow is full at 0 and gone at the edge, and it
            // levels off at both ends, so no ring shows.
            const int eased = (3 * Distance::kEdge - 2 * far) * far * far >> 20;
            return (glowing[x] * (Distance::kEdge - eased) + pixel * eased) >> 10;
        });
    }

    ZVEResult process(const Band& band) const {
        const Distance distance(band.ctx);
        return gradeByStrength(band, [&](PixelRun& run) {
            run.apply(grade);
            run.apply(kSaturate);
            glowInTheMiddle(run, distance);
            run.apply(contrast);
            // The tint curves are to be driven by luma alone, so a copy is reduced to grey for
            // them and then averaged with the coloured run.
            PixelRun tinted = run;
            tinted.apply(kToLuma);
            tinted.apply(tint);
            layRun(run, tinted, [](int top, int base) { return (top + base) >> 1; });
            run.apply(finish);
        });
    }
};

// Warm and a little faded, like a print that has hung in the sun.
struct Valencia {
    static constexpr SequentialMatrix kSaturate{{37362, -3847, -747}, {-1960, 35475, -747}, {-1999, -3886, 38574}, 15};

    ChannelTables curves;

    ZVEResult prepare(EffectCtx& ctx) {
        curves = curvesOfThreeStrips(textureData12);
        return ctx.resources.decode({embedded::textureData13});
    }

    ZVEResult process(const Band& band) const {
        const Texture toning = band.ctx.resources[0];
        return gradeByStrength(band, [&](PixelRun& run) {
            run.apply(curves);
            run.apply(kSaturate);
            // Copied after the saturation, so that the lumas belong to the very colours that are
            // looked up.
            PixelRun lumas = run;
            lumas.apply(kToLuma);
            lookUp(run, toning, lumas);
        });
    }
};

// Black and white with deep shadows.
struct DarkMood {
    Lut contrast;

    ZVEResult prepare(const EffectCtx&) {
        contrast = spline({{0, 0},
                           {30, 7},
                           {60, 27},
                           {90, 64},
                           {130, 132},
                           {160, 184},
                           {190, 222},
                           {220, 245},
                           {230, 250},
                           {255, 255}});
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        return gradeByStrength(band, [&](PixelRun& run) {
            run.apply(kToLuma);
            run.apply(contrast);
        });
    }
};

// Bright midtones over crushed, blue shadows.
struct HDR : TableLook {
    ZVEResult prepare(const EffectCtx& ctx) {
        // Up to `blackUpTo` the parabola is replaced by 0: for red it gives about 0.1 at 28 and
        // would be negative below. Blue has no such cut, so at full strength level 28 becomes
        // about (0, 0, 30), which tints the shadows.
        const auto curve = [strength = strengthOf(ctx)](int blackUpTo, double square, double slope, double offset) {
            return tabulate([=](int x) {
                return strengthMix(x <= blackUpTo ? 0 : toByte(slope * x + square * x * x + offset), x, strength);
            });
        };
        tables = {curve(28, -0.0025, 1.8259, -49.035), curve(28, -0.0022, 1.7562, -48.9126),
                  curve(0, -0.00075169, 1.1994, -2.4681)};
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kBrannan = gradedRow<Brannan>(ZVE_EFFECT_Brannan, Brannan_RGB);
constexpr Effect kValencia = gradedRow<Valencia>(ZVE_EFFECT_Valencia, Valencia_RGB);
constexpr Effect kDarkMood = gradedRow<DarkMood>(ZVE_EFFECT_DarkMood, DarkMood_RGB);
constexpr Effect kHDR = gradedRow<HDR>(ZVE_EFFECT_HDR, HDR_RGB);

}  // namespace ozve::layered

ZVE_DEFINE_FILTER(Brannan_RGB, layered::Brannan)
ZVE_DEFINE_FILTER(Valencia_RGB, layered::Valencia)
ZVE_DEFINE_FILTER(DarkMood_RGB, layered::DarkMood)
ZVE_DEFINE_FILTER(HDR_RGB, layered::HDR)
