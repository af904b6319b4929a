// Every measurement on any picture. None may change it.
#include <ozve/analysis.h>

#include <algorithm>
#include <bit>

#include "fuzz/input.h"

namespace ozve::fuzz {
namespace {

// The histogram is measured first and then altered, so that the formula is worked out both from
// counts a picture gave and from counts that none need give.
void countLevels(Input& input, const MBitmap* bitmap) {
    uint32_t bins[4][256]{};
    const ZVEHistogramSet set{{bins[0], bins[1], bins[2]}, bins[3]};
    (void)ZVE_GetCommonHistogram(bitmap, input.byte(), &set);

    const EffectId effect = input.oneOf<EffectId>({ZVE_EFFECT_ChannelGainOffsetLut, ZVE_EFFECT_ChannelGainOffsetLut2,
                                                   ZVE_EFFECT_CurveLut4600, ZVE_EFFECT_AutoExposure});
    // Zeroed because the measurement's result is ignored: the formula reads these entries even if
    // that call wrote nothing.
    uint32_t histogram[ZVE_EFFECT_HISTOGRAM_ENTRIES]{};
    (void)ZVE_GetHistogram(bitmap, effect, histogram);
    // Between none and seven entries are replaced, and one entry may be hit twice. A byte of 16
    // gives 0 changes and leaves the histogram as it was measured.
    for (int changes = input.byte() % 8; changes > 0; --changes) {
        histogram[input.between(0, ZVE_EFFECT_HISTOGRAM_ENTRIES - 1)] = uint32_t(input.word());
    }
    int32_t block[12]{};
    (void)ZVE_GetAutoProcessFormula(reinterpret_cast<const int32_t*>(histogram), effect, block);
}

void balanceWhite(Input& input, const MBitmap* bitmap) {
    int32_t words[3];
    const MRect rect = input.rect(bitmap->width, bitmap->height);
    (void)ZVE_GetAutoColorFormula(bitmap, 0, words);
    (void)ZVE_GetAutoWBPara(bitmap, &words[0], &words[1]);
    (void)ZVE_GetWhiteBalancePara(bitmap, words);
    (void)ZVE_GetSelectionWBPara(bitmap, rect.left, rect.top, rect.right, rect.bottom, &words[0], &words[1]);
    (void)ZVE_GetAutoWhiteBalancePara(bitmap, words);
}

void measureLight(Input& input, const MBitmap* bitmap) {
    uint8_t curve[256];
    int32_t brightness;
    MoveEdgeParam edges;
    (void)ZVE_GetDLightPara(bitmap, input.word(), input.word(), curve);
    (void)ZVE_GetAutoBrightnessPara(bitmap, &brightness);
    (void)MGetMoveEdgeParam(bitmap, input.word(), input.word(), &edges);
}

// The parameters are drawn as whole 32-bit words, so no field is held to a sensible range. The
// cast compiles only while the struct's size is a multiple of four bytes and it can be copied as
// plain bytes.
void fix(Input& input, const MBitmap* bitmap) {
    std::array<int32_t, sizeof(ZVEAutoFixParam) / 4> words;
    std::ranges::generate(words, [&] { return input.word(); });
    auto param = std::bit_cast<ZVEAutoFixParam>(words);
    ZVEAutoFixResult result;
    (void)ZVE_GetAutoFixPara(bitmap, &param, &result);
}

}  // namespace

void run(Input& input) {
    const MPixelFormat format = input.oneOf(kFormats);
    // A byte that is a multiple of 8 asks for sides of 40 to 200; any other leaves the size to the
    // input.
    const Picture picture = input.byte() % 8 ? input.picture(format)
                                             : input.picture(format, input.between(40, 200), input.between(40, 200));
    // The copy has to be taken before the measurement runs, as it is what the picture is compared
    // with afterwards.
    const Picture before = picture;
    input.oneOf({countLevels, balanceWhite, measureLight, fix})(input, &picture.bitmap());
    require(sameBytes(picture, before));
}

}  // namespace ozve::fuzz
