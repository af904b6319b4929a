// Sequences of strokes and reveal steps, during which the style, the size and the format may all change.
#include <ozve/effects/layered.h>

#include "fuzz/input.h"
#include "presets/effect_instance.h"

namespace ozve::fuzz {

// The loop ends after 12 calls or when the input does, so an empty input goes straight to the
// final checks. Style, intensity and brush persist between calls until a case replaces them, while
// the point is drawn anew each time.
void run(Input& input) {
    constexpr EffectId kStyles[] = {ZVE_EFFECT_ColorReveal, ZVE_EFFECT_WaterColorPaint, ZVE_EFFECT_PaintStrokesPaint};
    const auto newPicture = [&] {
        return input.picture(input.oneOf(input.byte() % 8 ? presets::kTrueColourFormats : kFormats));
    };
    // Three times in four inside the picture, otherwise anything, including negative.
    const auto along = [&](int size) { return input.byte() % 4 ? input.between(0, size - 1) : input.word(); };

    Picture source = newPicture(), result = source;
    EffectId style = input.oneOf(kStyles);
    int32_t intensity = input.word(), brush = input.word();
    for (int call = 0; call < 12 && !input.empty(); ++call) {
        const int x = along(source.width()), y = along(source.height());
        switch (input.byte() % 12) {
        // The source is assigned first and then copied, so both pictures keep the same size and
        // format.
        case 0: result = Picture(source = newPicture()); break;
        case 1: style = input.oneOf(kStyles); break;
        case 2: intensity = input.word(); break;
        case 3: brush = input.word(); break;
        case 4:
        case 5: {
            const FilterParamBlock step{
                .x = x, .y = y, .size = brush, .intensity = uint8_t(intensity), .variant = uint8_t(input.byte() % 5)};
            const presets::EffectInstance instance(ZVE_EFFECT_ColorReveal, step, source);
            // Either everything or a strip of full height from the left edge, at least one pixel
            // wide.
            MRect rect =
                input.flag() ? source.bounds() : MRect{0, 0, input.between(1, source.width()), source.height()};
            if (instance.created() == ZVE_OK) (void)instance.render(result, source, rect);
            break;
        }
        default:
            const uint32_t mode = input.byte() % 4 ? uint32_t{ZVE_PAINT_STROKE} : uint32_t(input.between(0, 3));
            (void)ZVEFilterPaint(&source.bitmap(), &result.bitmap(), style, intensity, mode, x, y, input.flag(), brush,
                                 input.byte() % 8 == 7);
        }
    }
    // Results within the loop are ignored, but these two must succeed whatever came before, even
    // if no stroke was ever made or the last one failed.
    require(ZVEFilterPaint(&source.bitmap(), &result.bitmap(), style, 0, ZVE_PAINT_RELEASE, 0, 0, 0, 0, 0) == ZVE_OK);
    require(ColorReveal_Step3_RGB() == ZVE_OK);
}

}  // namespace ozve::fuzz
