/*
 * Turns a picture into a print of one tint by mixing each pixel to grey and looking the grey up in
 * a table filled by prepare. The table takes each channel by itself, so the tint comes out right
 * only if the grey step has made the three channels equal first.
 */
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/texture/family.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/keep_luma.h"

namespace ozve::texture {
namespace {

// A pale monochrome, purple in the shadows and teal in the highlights.
struct BlueGel_A {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr TruncatingGreyMixer kGrey{0.4f, 0.6f, 0.4f, 0.6f, 0.2f, 0.8f};

    ChannelTables gel;

    // From (119, 0, 144) at black to (20, 193, 144) at white.
    static Rgb tintAt(int level) {
        // The products are in 256ths, which the shift drops. A level of 128 gives 17832 and 24806,
        // and so (69, 96, 144).
        return {toInt(float(level) * -99.45f + 30561.75f) >> 8, toInt(float(level) * 193.8f) >> 8, 144};
    }

    // The base picks the branch: up to 127 it is doubled and multiplied, from 128 it is screened.
    // A base of 0 or 255 stays as it is under every top.
    static int overlay(int top, int base) {
        const float t = float(top) / 255.0f, b = float(base) / 255.0f;
        return toByte((b <= 0.5f ? (t + t) * b : 1 + (1 - t) * -2 * (1 - b)) * 255);
    }

    ZVEResult prepare(const EffectCtx&) {
        const Lut lifted = BuildLevelsLUT(36, 210, 62, 255, 0.9174311926605504);
        gel = tabulateChannels([&](Rgb level) { return perChannel(overlay, tintAt(lifted[level.r]), lifted(level)); });
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        run.apply(kGrey);
        run.apply(gel);
    }
};

// A monochrome in strong yellow.
struct YellowGel {
    static constexpr bool kEndsWithIntensityMix = true;
    static constexpr TruncatingGreyMixer kGrey{0.5f, 0.7f, 0.5f, 0.7f, 0.3f, 0.9f};
    static constexpr Rgb kYellow{255, 245, 90};

    Lut contrast;
    ChannelTables gel;

    ZVEResult prepare(const EffectCtx&) {
        contrast = spline({{0, 0}, {63, 55}, {215, 219}, {255, 255}});
        gel = tintByLuma(kYellow);
        return ZVE_OK;
    }

    void operator()(PixelRun& run) const {
        // The curve comes before the mix to grey, so it bends the channels by their own levels.
        run.apply(contrast);
        run.apply(kGrey);
        run.apply(gel);
    }
};

}  // namespace

constexpr Effect kBlueGelA = lookRow<BlueGel_A>(ZVE_EFFECT_BlueGel_A, BlueGel_A_RGB, kTakes<FilterParamBlock>);
constexpr Effect kYellowGel = lookRow<YellowGel>(ZVE_EFFECT_YellowGel, YellowGel_RGB, kTakes<FilterParamBlock>);

}  // namespace ozve::texture

ZVE_DEFINE_FILTER(BlueGel_A_RGB, texture::BlueGel_A)
ZVE_DEFINE_FILTER(YellowGel_RGB, texture::YellowGel)
