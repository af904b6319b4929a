// Denoising by diffusion: every sample is pulled towards two neighbours, by less the more it differs from them.
#pragma once

#include <ozve/effects/retouch.h>

#include "effects/core/vocabulary/band.h"

namespace ozve::retouch {

// How the pull fades as a difference grows.
enum class Falloff {
    Gaussian,
    WideGaussian,  // for 16-bit RGB, whose smallest differences are large
    Rational,      // with a long tail
};

// The pull of a neighbour, in 1024ths of a level, by its difference.
class PullTable {
public:
    // `spread` is the square of the difference at which the pull has faded. It is at least 1.
    void buildGaussian(int64_t spread);
    void buildRational(int64_t spread);

    int operator[](int difference) const { return pulls_[kLargest + difference]; }

private:
    static constexpr int kLargest = 255;

    std::array<int, 2 * kLargest + 1> pulls_;
};

// The effect's work area. The noise analysis retunes a live instance: it changes `params`, and calls buildTables.
struct Denoise {
    static constexpr int kFirstStrongLevel = 53;
    static constexpr Layouts kRgbLayouts = kTrueColour | kRgb565 | kBgr565;

    DenoiseParams params;
    std::array<PullTable, 3> channelPulls;  // red, green and blue; or luma and chroma
    PullTable shadowPull;                   // of the second phase, which leaves the highlights alone

    ZVEResult prepare(EffectCtx& ctx);
    ZVEResult process(const Band& band) const;

    // From the strengths in `params`. YUV has no WideGaussian.
    void buildTables(const EffectCtx& ctx, Falloff falloff);
};

}  // namespace ozve::retouch
