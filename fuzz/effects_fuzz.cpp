// Any effect or chain, on any layout and size, with any parameters, over any sequence of rectangles.
#include <cstring>

#include "fuzz/input.h"
#include "presets/effect_instance.h"

namespace ozve::fuzz {
namespace {

using namespace presets;

// The preset's block with some of its words replaced. Pointers, and the sizes that go with them, are the host's to get
// right.
EffectInstance::Entry entryOf(Input& input, const Preset& preset, const Picture& like) {
    ParamBlock params = preset.params.forSize(like.width(), like.height(), like.format());
    const int words = int(params.bytes.size() / 4);
    if (words == 0 || (!params.isFilterBlock && !params.kept.empty())) return {preset.id, params};
    for (int changes = input.byte() % 8; changes > 0; --changes) {
        const size_t offset = 4 * size_t(input.between(0, words - 1));
        const int32_t word = input.word();
        const bool isPointer =
            offset >= offsetof(FilterParamBlock, overlay) && offset < offsetof(FilterParamBlock, overlayPlace);
        if (!params.isFilterBlock || !isPointer) std::memcpy(&params.bytes[offset], &word, sizeof word);
    }
    return {preset.id, params};
}

bool startsInside(const MRect& rect, const Picture& picture) {
    return rect.left >= 0 && rect.top >= 0 && rect.left < picture.width() && rect.top < picture.height();
}

void processSomething(Input& input, const EffectInstance& instance, Picture& dst, const Picture& src) {
    MRect rect = input.rect(src.width(), src.height());
    MRect other{};
    if (!startsInside(rect, src)) {
        (void)ZVECalcRect(instance.handle(), &other, &rect);
        (void)ZVECalcRect(instance.handle(), &rect, &other);
    } else if (input.flag()) {
        (void)instance.render(dst, src, rect);
    } else {
        // Bands, each written where the host would have it: below what has been output so far.
        MRect whole = src.bounds();
        (void)ZVECalcRect(instance.handle(), &whole, &other);
        (void)ZVECalcRectReset(instance.handle());
        for (int top = 0, done = 0; top < src.height() && done < src.height();) {
            MRect band{0, top, src.width(), top += input.between(1, 40)};
            if (instance.process(dst, src, band, {0, done}) != ZVE_OK) break;
            done = band.bottom;
        }
    }
}

}  // namespace

void run(Input& input) {
    const Preset preset = input.oneOf(allPresets());
    Picture source = input.picture(input.byte() % 4 ? input.oneOf(preset.formats) : input.oneOf(kFormats));

    std::vector chain{entryOf(input, preset, source)};
    while (chain.size() < 4 && chain.back().id <= ZVE_EFFECT_DynamicLighting && input.byte() % 4 == 3) {
        chain.push_back(entryOf(input, input.oneOf(allPresets()), source));
    }
    const EffectInstance instance(chain, source, preset.has(kNeedsLayer) ? std::optional(source) : std::nullopt);
    if (instance.created() != ZVE_OK) return;

    Picture result = source;
    Picture& dst = input.byte() % 4 == 3 ? source : result;
    (void)instance.render(dst, source);
    for (int calls = input.byte() % 3; calls > 0; --calls) {
        processSomething(input, instance, dst, source);
    }
}

}  // namespace ozve::fuzz
