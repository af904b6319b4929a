/*
 * Corrects a photo in two passes, each of which measures it through the library and then applies
 * one effect with the measured parameters. The levels are counted on the balanced photo, since the
 * white balance shifts them.
 */
#include "examples/auto_correct.h"

#include <ozve/analysis.h>
#include <ozve/effects/point.h>

namespace ozve::demo {
namespace {

MBitmap bitmapOf(const Photo& photo) {
    // Borrows the photo's bytes, so the photo must outlive the bitmap. Rows are packed without
    // padding. The const_cast is only there because the plane pointer is not const; these bitmaps
    // go to measuring calls alone.
    return {MPF_RGB24, photo.width, photo.height, {3 * photo.width}, {const_cast<uint8_t*>(photo.rgb.data())}};
}

Photo balanceWhite(const Photo& photo) {
    const MBitmap bitmap = bitmapOf(photo);
    WhiteBalanceParams light{.preset = ZVE_LIGHT_MEASURED};
    check(ZVE_GetAutoWBPara(&bitmap, &light.temperature, &light.tint), "measuring the light");
    return applyEffect({"the white balance", ZVE_EFFECT_WhiteBalance, light}, photo);
}

Photo stretchLevels(const Photo& photo) {
    constexpr EffectId kLevels = ZVE_EFFECT_ChannelGainOffsetLut2;
    const MBitmap bitmap = bitmapOf(photo);
    uint32_t histogram[ZVE_EFFECT_HISTOGRAM_ENTRIES]{};
    ChannelGainOffsetLutParams levels{};
    check(ZVE_GetHistogram(&bitmap, kLevels, histogram), "counting the levels");
    check(ZVE_GetAutoProcessFormula(reinterpret_cast<const int32_t*>(histogram), kLevels, &levels),
          "finding the stretch");
    return applyEffect({"the levels", kLevels, levels}, photo);
}

}  // namespace

Photo autoCorrect(const Photo& photo) { return stretchLevels(balanceWhite(photo)); }

}  // namespace ozve::demo
