/*
 * Grades a band with constant tables and overlays, then sharpens it with a high-pass layer. The
 * single-colour blends are folded into tables at compile time, so only the inks and the high pass
 * need prepare, which must run before process. For each run the high pass hands over the pixels
 * and their detail layer, and the steps change the run in place, each working on the result of the
 * one before.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/tone/family.h"
#include "filters/looks/tone/high_pass.h"
#include "filters/looks/tone/shared_steps.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/selective_colour.h"

namespace ozve::tone {
namespace {

// The layer must not be 0, since it divides. Top 176 takes base 200 to 255 - 79 = 176, and base 0
// to -114, which becomes 0.
constexpr int burn(int top, int base) { return std::max(255 - (255 - base) * 255 / top, 0); }
constexpr int exclusion(int top, int base) { return clampByte(base + top - (2 * top * base >> 8)); }

// A layer of one colour, blended and then mixed in by mix256.
template <class Blend>
constexpr ChannelTables wash(Blend blend, Rgb colour, int weight) {
    // Each channel's result depends on that channel alone, so the blend and its mix fit in one
    // table per channel.
    return tabulateChannels(
        [&](Rgb base) { return perChannel(mix256, perChannel(blend, colour, base), base, weight); });
}

// Dark and cool, in slate and teal, with a fine glow along the edges.
struct CoolTime {
    static constexpr CubicSegment kLift[] = {{0, -234, 0, 45856606, 0}, {143, 299, -100562, 31476136, 175}};
    static constexpr ChannelTables kCast = ChannelTables::all(fineCubicCurve(kLift))
                                               .then(wash(burn, {176, 233, 231}, 178))
                                               .then(wash(exclusion, {0, 5, 33}, 153));
    static constexpr ChannelTables kGreys = tabulateChannels([](Rgb luma) {
        // Adding 3 after scaling red by 252 lifts black to 3 but keeps white neutral: 251 + 3
        // matches the 254 of green and blue.
        return Rgb{3, 0, 0} + perChannel(multiply256, Rgb{252, 255, 255}, luma);
    });
    static constexpr ChannelTables kSlate = BuildCurveLUT({{0, 0x212B37},
                                                           {58, 0x2E3847},
                                                           {163, 0x434753},
                                                           {206, 0x5B646B},
                                                           {226, 0x657B82},
                                                           {237, 0x87A6A4},
                                                           {255, 0xBCD6C7}});
    static constexpr ChannelTables kOlive = wash(overlay256, {56, 42, 0}, 51);
    static constexpr Lut kDetailContrast = midtoneBend(9437);

    HighPass detail;
    SelectiveColour inks;

    ZVEResult prepare(EffectCtx& ctx) {
        inks.build({.greens = {20, 75, 0}, .cyans = {-60, 0, 0}}, SelectiveColour::Form::Dividing);
        return detail.prepare(ctx, {.side = 7, .pixelWeight = 129, .margin = 7});
    }

    ZVEResult process(const Band& band) {
        return detail.paint(band, [&](PixelRun& run, const PixelRun& layer) {
            run.apply(kCast);
            layOverlay(run, mappedByLuma(run, kGreys), 76);
            // This layer comes from the luma left by the overlay above, so the two cannot be
            // swapped. At weight 255 the old pixel keeps just 1/256.
            layOverlay(run, mappedByLuma(run, kSlate), 255);
            run.apply(kOlive);
            run.apply(inks);
            layOverlay(run, after(layer, kDetailContrast), 255);
        });
    }
};

}  // namespace

constexpr Effect kCoolTime = lookRow<CoolTime>(ZVE_EFFECT_CoolTime, CoolTime_RGB);

}  // namespace ozve::tone

ZVE_DEFINE_FILTER(CoolTime_RGB, tone::CoolTime)
