#include "resources/painter/scene.h"

#include <algorithm>
#include <cmath>

namespace ozve::painter {

// Evening sky over textured hills.
std::vector<uint8_t> paintScene(int width, int height) {
    std::vector<uint8_t> pixels;
    uint32_t state = 1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float x = (column + 0.5f) / width;
            const float y = (row + 0.5f) / height;
            state = state * 1664525 + 1013904223;
            const float grain = float(state >> 24) / 255;
            const bool sky = y < 0.55f + 0.08f * std::sin(7 * x);
            const float light = (1.05f - y) * (1.4f + grain);
            const float red = sky ? 60 + 330 * y : 220 * x * light;
            const float green = sky ? 120 + 150 * y : 170 * light;
            const float blue = sky ? 230 - 120 * y * x : 70 * light;
            for (float level : {red, green, blue}) {
                pixels.push_back(uint8_t(std::clamp(level + 4 * grain, 0.0f, 255.0f)));
            }
        }
    }
    return pixels;
}

}  // namespace ozve::painter
