// What the looks of this family have in common.
#pragma once

#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"
#include "filters/looks/neighbourhood/family.h"
#include "filters/toolkit/blends.h"
#include "filters/toolkit/layers.h"
#include "filters/toolkit/look.h"
#include "filters/toolkit/stages/noise.h"
#include "filters/toolkit/stages/saturation.h"
#include "filters/toolkit/stages/saturation_runs.h"
#include "filters/toolkit/weighted_blur.h"

namespace ozve::neighbourhood {

// Makes the result out of a run, in place, and its blur.
using Combine = FunctionRef<void(PixelRun& run, PixelRun& blurred)>;

// The frame of the family: runs `colour` over the source, blurs that, and writes what `combine` makes of the two.
// With one channel, `colour` need only leave a grey in the first.
ZVEResult colourThenBlur(const Band& band, RunFunction colour, const BlurKernel& kernel, Combine combine,
                         int channels = 3);

// The same with the source as it is.
ZVEResult withBlur(const Band& band, const BlurKernel& kernel, Combine combine);

// The same, writing nothing but the blur.
ZVEResult blurOfColour(const Band& band, RunFunction colour, const BlurKernel& kernel, int channels = 3);

// The source under its own slight blur in soft light: how the instant-film looks begin.
class SoftFocus {
public:
    void prepare(EffectCtx& ctx);
    ZVEResult then(const Band& band, RunFunction paint) const;

private:
    BlurKernel kernel_;
    PairTable softLight_;
};

constexpr Rgb toLightness(Rgb pixel) { return grey(lightness(pixel)); }

// A straight gradient map from the colour for black to the colour for white, shaped by a curve.
ChannelTables tintsBetween(Rgb forBlack, Rgb forWhite, const Lut& shape);

// Black ink on a grey: darkens a level below 128 by a percentage, as selective colour does.
constexpr int deepenShadow(int level, int percent) {
    if (level >= 128) return level;
    const int ratio = 100 * level / (255 - level);
    return level + (level * level / 128 * level / (level + 1) - level) * std::min(ratio, percent) / (ratio + 1);
}

// Adds one value of noise to each pixel. `grainOf` is given 0 to 255.
void addGrain(PixelRun& run, uint32_t& seed, const std::array<int8_t, 256>& grainOf);

// A byte that changes along one direction of the picture.
class Gradient {
public:
    // A pixel lies (start + across x + down y) >> 10 steps along it; never a negative number.
    struct Direction {
        int across, down, start;

        // In steps, over a picture.
        int length(const EffectCtx& ctx) const {
            return (std::abs(across) * ctx.srcWidth + std::abs(down) * ctx.srcHeight + 512) >> 10;
        }
    };

    // From the top left corner, 30 degrees below the horizontal.
    static constexpr Direction kFromTopLeft{886, 512, 0};

    struct Values {
        int left;
        int16_t values[PixelRun::kCapacity];

        // By the column of the image.
        int operator[](int x) const { return values[x - left]; }
    };

    ZVEResult build(const EffectCtx& ctx, Direction direction, FunctionRef<int(int step)> valueAt);
    Values under(const PixelRun& run) const;

private:
    Direction direction_{};
    Buffer<uint8_t> values_;
};

// Blends one colour into the run by a blend mode, with a gradient for its alpha.
template <class Mode>
void layColour(PixelRun& run, Rgb colour, Mode mode, const Gradient& gradient) {
    const Gradient::Values alpha = gradient.under(run);
    run.apply(
        [&](Rgb pixel, int x) { return perChannel(alphaLayer256, perChannel(mode, colour, pixel), pixel, alpha[x]); });
}

inline constexpr auto kLighten = [](int top, int base) { return std::max(top, base); };
inline constexpr auto kScreen = [](int top, int base) { return screen256(top, base); };

}  // namespace ozve::neighbourhood
