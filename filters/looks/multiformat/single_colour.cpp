/*
 * Tones a picture by its grey level, with tables that prepare fills from two colours and a
 * strength. For RGB all three tables mix the level with the colour; for YUV the last two move
 * chroma away from neutral instead. process takes the level from the luma sample or computes it
 * from RGB, and then replaces all three samples by lookup.
 */
#include "filters/looks/multiformat/classic.h"

namespace ozve::multiformat {
namespace {

static_assert(sizeof(SingleColorParams) == 7);

// Greys toned with a colour that runs from the shadows' to the highlights'. Black and white take none of it.
struct SingleColor {
    ChannelTables toned;  // by grey level: R, G, B, or Y, U, V

    ZVEResult prepare(const EffectCtx& ctx) {
        const auto params = ctx.params<SingleColorParams>();
        const auto curveOf = [&](int channel, bool isChroma) {
            return tabulate([&](int level) {
                const int dark = params.darkColour[channel], light = params.lightColour[channel];
                // The shift by 8 stops just short of the light colour: from 40 to 240, level 255
                // gives 239.
                const int colour = dark + ((light - dark) * level >> 8);
                // The pull is strongest in the midtones and 0 at both ends.
                const int pull = (colour - 128) * params.strength * std::min(level, 255 - level);
                // Both forms scale the pull by 1/32768 in all. Level 127, colour 228 and strength
                // 100 give a pull of 1270000, hence a chroma of 166 or a level of 165. Even colour
                // 0 at strength 255 only cancels 255 * level in the shadows, so the result stops
                // at 0. White comes out as 254.
                return isChroma ? 128 + (pull >> 15) : (255 * level + (pull >> 7)) >> 8;
            });
        };
        const bool isYuv = !ctx.is(kAnyRgb);
        toned = {curveOf(0, false), curveOf(1, isYuv), curveOf(2, isYuv)};
        return ZVE_OK;
    }

    ZVEResult process(const Band& band) const {
        forEachSampleRun(band, ChromaFrom::FirstPixel, [&](PixelRun& run) {
            // These samples are still YUV, so the first is already the grey level.
            if (!band.ctx.is(kAnyRgb))
                return paintByLevel(
                    run, [](Rgb samples) { return samples.r; }, toned);
            if (band.ctx.is(kRgb565)) run.apply(unmasked565);
            paintByLevel(run, luma150, toned);
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kSingleColor{.id = ZVE_EFFECT_SingleColor,
                              .params = kTakes<SingleColorParams>,
                              .accepts = kPhotoLayouts | kRgb565,
                              .setUp = prepare<SingleColor>,
                              .routes = {{{kAny24Bit, SingleColor_RGB24},
                                          {kRgb565, SingleColor_RGB565},
                                          {kNv21, SingleColor_NV21},
                                          {kI420, SingleColor_I420}}}};

}  // namespace ozve::multiformat

ZVE_DEFINE_FILTER(SingleColor_RGB24, multiformat::SingleColor, kAny24Bit)
ZVE_DEFINE_FILTER(SingleColor_NV21, multiformat::SingleColor, kNv21)
ZVE_DEFINE_FILTER(SingleColor_I420, multiformat::SingleColor, kI420)
ZVE_DEFINE_FILTER(SingleColor_RGB565, multiformat::SingleColor, kRgb565)
