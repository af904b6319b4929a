/*
 * Paints the sample picture as light and then develops it into bytes. paintScene has the parts
 * painted over one another from back to front, and the lake needs what stands above the shore to
 * be there already, since it mirrors it. The meadow comes in three ranges of depth, so that the
 * tree and the figure each stand between grass behind and grass in front. Extra samples are
 * averaged while the values are still light, before photograph applies the curve and the noise.
 */
#include "resources/painter/scene.h"

#include "resources/painter/scene/parts.h"

namespace ozve::painter {
namespace {

// What a camera makes of light: highlights roll off, gamma is applied, and there is a trace of noise.
uint8_t develop(float light, double noise) {
    constexpr float kKnee = 0.6f;
    constexpr float kWhite = 1.06f;
    const float excess = light - kKnee;
    // Above the knee, light bends towards kWhite without reaching it: 1.06 has an excess of 0.46,
    // which is halved, and gives 0.83.
    if (excess > 0) light = kKnee + excess / (1 + excess / (kWhite - kKnee));
    return toByte(std::sqrt(std::max(light, 0.0f)) + noise);
}

std::vector<uint8_t> photograph(scene::Picture& picture) {
    std::vector<uint8_t> bytes(picture.values.size() * 3);
    uint8_t* next = bytes.data();
    picture.forEach([&](Spot spot, Light light) {
        // The noise depends on the position alone, so it repeats from run to run. It is at most
        // 1.5 steps of a byte either way and the same for all three channels, which keeps it grey.
        const double noise = (whiteNoise(spot.column, spot.row, 0) - 0.5) * (3.0 / 255);
        for (float channel : {light.r, light.g, light.b}) {
            *next++ = develop(channel, noise);
        }
    });
    return bytes;
}

}  // namespace

std::vector<uint8_t> paintScene(int width, int height, int samples) {
    if (width <= 0 || height <= 0 || samples <= 0) return {};
    constexpr double kTreeDepth = 0.7;
    constexpr double kFigureDepth = 0.83;
    scene::Picture picture({width * samples, height * samples});
    scene::paintSky(picture);
    scene::paintMountains(picture);
    scene::paintForest(picture);
    scene::paintBalloons(picture);
    scene::paintLake(picture);
    scene::paintBank(picture);
    scene::paintMeadow(picture, 0, kTreeDepth);
    scene::paintTree(picture);
    scene::paintMeadow(picture, kTreeDepth, kFigureDepth);
    scene::paintFigure(picture);
    scene::paintMeadow(picture, kFigureDepth, 1);
    if (samples > 1) picture = picture.shrunk(samples);
    return photograph(picture);
}

}  // namespace ozve::painter
