/*
 * Reduces pixels to a lightness and looks the finished colour up from that one level. `prepare`
 * chooses the table that suits the layout, holding R, G, B or Y, U, V, and `generic` brings either
 * kind of sample to the same grey scale first. YUV images therefore get their new chroma straight
 * from the table, without a trip through RGB.
 */
#include "effects/kernels/point/old_photo.h"

#include "effects/kernels/point/basic_effect.h"
#include "filters/toolkit/colour_space.h"

namespace ozve::point {
namespace {

// The range shrinks to 30..225; red is raised most in the middle, and blue lowered most in the shadows.
constexpr ChannelTables kRgbTones = tabulateChannels([](Rgb level) {
    // Level 127 stays at 127 here, and the next lines make it {147, 127, 98}.
    const int faded = toInt(double{float(10200 + 255 * level.r) / 335.0f} + 0.5);
    return Rgb{toInt(faded + 20 * (1 - (faded - 127) * (faded - 127) / 16129.0)), faded,
               toInt(faded - 30 * (1.075 - 1 / (1 + (255 - faded) * 0.0625)))};
});

// Straight lines through the values at every sixteenth level, and at 255.
constexpr Lut throughSamples(const std::array<int, 17>& samples) {
    return tabulate([&](int level) {
        // The last piece is one level shorter, so that 255 meets the final sample exactly. In
        // `kFade`, level 40 lies halfway through piece 2 and gives (40 * 8 + 52 * 8) / 16 = 46.
        const int piece = level / 16, along = level % 16, length = piece == 15 ? 15 : 16;
        return (samples[piece] * (length - along) + samples[piece + 1] * along) / length;
    });
}

constexpr Lut kFade = throughSamples({16, 28, 40, 52, 64, 77, 89, 101, 113, 125, 138, 150, 162, 174, 186, 198, 210});

// The fade comes first, so the three curves below are read at faded levels. Level 0 fades to 16
// and gives Y 23, U 114 and V 133.
constexpr ChannelTables kYuvTones = ChannelTables::all(kFade).then(ChannelTables{
    throughSamples({0, 23, 45, 58, 72, 87, 103, 118, 134, 149, 165, 181, 197, 213, 229, 243, 253}),
    throughSamples({128, 114, 103, 107, 109, 109, 109, 109, 110, 111, 112, 112, 114, 115, 117, 122, 128}),
    throughSamples({128, 133, 138, 138, 139, 139, 139, 140, 140, 139, 139, 138, 136, 134, 132, 129, 128})});

}  // namespace

ZVEResult OldPhoto::prepare(const EffectCtx& ctx) {
    tones = ctx.is(kAnyRgb) ? kRgbTones : kYuvTones;
    return ZVE_OK;
}

ZVEResult OldPhoto::generic(const Band& band) const {
    return forEachSample(band, [&](PixelRun& run) {
        if (band.ctx.is(kAnyRgb)) {
            run.apply([](Rgb p) { return grey(lightness(p)); });
        } else {
            run.apply([](Rgb yuv) {
                return grey(clampByte(yuv.r - kLightnessBias + ((kTermOfU[yuv.g] + kTermOfV[yuv.b]) >> 7)));
            });
        }
        // Both branches leave three equal channels, so any one of them can serve as the index.
        run.apply([this](Rgb level) { return tones[level.r]; });
    });
}

constexpr Effect kOldPhoto =
    basicRow<OldPhoto>(ZVE_EFFECT_OldPhoto, kAnyRgb | kThreePlanes, kAny24Bit | kPlanar420 | kPlanar422 | kSemiPlanar);

}  // namespace ozve::point
