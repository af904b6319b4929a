/*
 * Reduces a pixel to its lightness and looks up a new red, green and blue for that level, then
 * darkens the corners. All the toning is worked out once, in prepare, as one table for each
 * channel. Painting a run is then a lookup followed by the corner step.
 */
#include "effects/setup/tables/curves.h"
#include "filters/looks/multiformat/dark_corners.h"

namespace ozve::multiformat {
namespace {

// A yellowed photograph: the lightness alone, coloured by three curves.
struct Nostalgic {
    ChannelTables toned;
    DarkCorners corners;

    static ChannelTables toning() {
        const Lut moreRed = powerCurve(0.919), lessGreenAndBlue = powerCurve(1.088139281828074);
        const Lut moreYellow = powerCurve(0.7), lessBlue = powerCurve(1.4285714285714286);
        const ChannelTables cast{moreRed.then(moreYellow), lessGreenAndBlue.then(moreYellow),
                                 lessGreenAndBlue.then(lessBlue)};
        return tabulateChannels([&](Rgb level) {
            // Raises black to 19 and leaves white at 255.
            const int lifted = level.r + ((5100 - 20 * level.r) >> 8);
            const auto gain = [](int value, int factorQ12) { return value * factorQ12 >> 12; };
            // Red outgrows a byte, with 255 becoming 276, 282 and then 368, so the values are
            // clamped before they index the tables of `cast`.
            const Rgb warmed{gain(gain(gain(lifted, 4443), 4194), 5349), gain(lifted, 5349), gain(lifted, 4194)};
            // A colour darker than the lifted grey gives way to it. The weights add up to 255, not
            // 256, so 255 comes out as 254.
            const auto lighten = [=](int colour) { return (84 * lifted + 171 * std::max(colour, lifted)) >> 8; };
            return perChannel(lighten, cast(clampBytes(warmed)));
        });
    }

    ZVEResult prepare(const EffectCtx& ctx) {
        toned = toning();
        return corners.build(ctx, ctx.params<NostalgicParams>());
    }

    void operator()(PixelRun& run) const {
        paintByLevel(run, lightness, toned);
        run.apply(corners);
    }
};

}  // namespace

constexpr Effect kNostalgic = photoRow<Nostalgic>(ZVE_EFFECT_Nostalgic, Nostalgic_RGB24, Nostalgic_NV21,
                                                  {kI420, Nostalgic_I420}, kTakes<NostalgicParams>);

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(Nostalgic_RGB24, multiformat::Nostalgic, kAny24Bit)
ZVE_DEFINE_FILTER(Nostalgic_NV21, multiformat::Nostalgic, kNv21)
ZVE_DEFINE_FILTER(Nostalgic_I420, multiformat::Nostalgic, kI420)
