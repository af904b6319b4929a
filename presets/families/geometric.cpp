/*
 * Builds the presets for geometric figures, light leaks and film looks. Two local helpers fill in
 * what the variants of Neon and of Geometric have in common, so that their entries differ in name
 * and figure alone. The other entries are written out, and those that give no traits or parameters
 * rely on the defaults of Preset.
 */
#include <ozve/effects/geometric.h>

#include "presets/families/families.h"

namespace ozve::presets {

std::vector<Preset> geometric() {
    // The figure goes into the variant field, while intensity and colour are the same for each
    // Neon entry. A change here affects all six.
    const auto neon = [](std::string_view name, uint8_t figure) {
        // The name arrives as a view. The callers below pass string literals, which last as long
        // as the program.
        return Preset{name, ZVE_EFFECT_Neon,
                      FilterParamBlock{.intensity = 100, .variant = figure, .color = {255, 64, 200}}};
    };
    // Unlike neon, this sets traits too, because each Geometric entry needs the whole source and
    // distinct buffers.
    const auto outlines = [](std::string_view name, uint8_t shape) {
        return Preset{name, ZVE_EFFECT_Geometric, FilterParamBlock{.intensity = 100, .variant = shape},
                      kNeedsWholeSource | kNeedsDistinctBuffers};
    };
    // The Shards entries look alike but differ in traits: ShardsBW asks for the whole source,
    // whereas ShardPrism and ShardsInvert ask for distinct buffers.
    return {
        {"ColorTemperature_cold", ZVE_EFFECT_ColorTemperature, WhiteBalanceParams{.temperature = 4200}},
        {"ColorTemperature_warm", ZVE_EFFECT_ColorTemperature, WhiteBalanceParams{.temperature = 5800}},
        {"Filter05", ZVE_EFFECT_Filter05, kFullIntensity},
        {"Filter14", ZVE_EFFECT_Filter14, kFullIntensity},
        outlines("Geometric_rings", ZVE_GEOMETRIC_RINGS),
        outlines("Geometric_squares", ZVE_GEOMETRIC_SQUARES),
        outlines("Geometric_triangles", ZVE_GEOMETRIC_TRIANGLES),
        {"Gorgeous_left", ZVE_EFFECT_Gorgeous, GorgeousParams{ZVE_GORGEOUS_LEFT}},
        {"Gorgeous_bottom", ZVE_EFFECT_Gorgeous, GorgeousParams{ZVE_GORGEOUS_BOTTOM}},
        {"HandWritten_Section01", ZVE_EFFECT_HandWritten_Section01, {}, kDependsOnRectangle},
        {"LightLeak", ZVE_EFFECT_LightLeak, LightLeakParams{.shape = 2, .strength = 100}},
        {"Lomo2", ZVE_EFFECT_Lomo2},
        {"Lomo2_NoMask", ZVE_EFFECT_Lomo2_NoMask},
        {"LomoGraphy55", ZVE_EFFECT_LomoGraphy55, kFullIntensity},
        {"LomoGraphy58", ZVE_EFFECT_LomoGraphy58, kFullIntensity},
        neon("Neon_diamond", ZVE_NEON_DIAMOND),
        neon("Neon_hexagon", ZVE_NEON_HEXAGON),
        neon("Neon_ring", ZVE_NEON_RING),
        neon("Neon_square", ZVE_NEON_SQUARE),
        neon("Neon_star", ZVE_NEON_STAR),
        neon("Neon_v", ZVE_NEON_V),
        {"ShardPrism", ZVE_EFFECT_ShardPrism, {}, kDependsOnRectangle | kNeedsDistinctBuffers},
        {"ShardsBW", ZVE_EFFECT_ShardsBW, {}, kDependsOnRectangle | kNeedsWholeSource},
        {"ShardsInvert", ZVE_EFFECT_ShardsInvert, {}, kDependsOnRectangle | kNeedsDistinctBuffers},
        {"Square", ZVE_EFFECT_Square},
        {"VintageBreeze", ZVE_EFFECT_VintageBreeze},
    };
}

}  // namespace ozve::presets
