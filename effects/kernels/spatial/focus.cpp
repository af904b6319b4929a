/*
 * Keeps a disc around a chosen centre sharp and blurs the rest along the row, more strongly in
 * three steps outwards. Setup turns the radius into three squared limits. For each run, the
 * samples are copied with a margin on both sides, each pixel is given a ring number, and the ring
 * selects the width of the mean.
 */
#include "effects/kernels/spatial/focus.h"

#include "effects/kernels/spatial/family.h"

namespace ozve::spatial {
namespace {

constexpr int kReach = Focus::kWidestReach;

// A run, and as far to either side as the blur reaches.
struct WideRun {
    int16_t channel[3][PixelRun::kCapacity + 2 * kReach];

    WideRun(const Band& band, const PixelRun& run) {
        const auto insert = [&](const PixelRun& piece) {
            for (int c = 0; c < 3; ++c) {
                // Sample i of the run lands at kReach + i. The left piece has piece.x - run.x of
                // -4 and so starts at 0.
                std::copy_n(piece.channel[c], piece.count, channel[c] + kReach + piece.x - run.x);
            }
        };
        insert(run);
        for (const int x : {run.x - kReach, run.x + run.count}) {
            PixelRun side(x, run.y, kReach);
            readRun(band.ctx, band.src, side);
            insert(side);
        }
    }
};

// 0 inside the disc, and 1 to 3 in the rings.
void findRings(const Focus& focus, const PixelRun& run, int16_t* rings) {
    const int down = run.y - focus.centreY;
    for (int i = 0, count = run.count; i < count; ++i) {
        const int across = run.x + i - focus.centreX, squared = across * across + down * down;
        // The limits never decrease, so counting those exceeded gives the ring.
        rings[i] = int16_t((squared > focus.sharpRadiusSquared) + (squared > focus.innerRadiusSquared) +
                           (squared > focus.outerRadiusSquared));
    }
}

template <int kCount>
constexpr int16_t meanOf(int16_t sum) {
    // Multiplies by a truncated reciprocal, so the result rounds down: five samples of 255 sum to
    // 1275, and 1275 * 13107 >> 16 is 254. Nine bytes sum to 2295 at most, which fits 16 bits.
    return int16_t(sum * (65536 / kCount) >> 16);
}

// Needs four valid samples on either side of `at`, whatever the ring, because all three sums are
// always formed.
int16_t blurred(const int16_t* at, int16_t ring) {
    const int16_t centre = at[0];
    const auto five = int16_t(at[-2] + at[-1] + centre + at[1] + at[2]);
    const auto seven = int16_t(five + at[-3] + at[3]), nine = int16_t(seven + at[-4] + at[4]);
    const int16_t inner = ring == 0 ? centre : meanOf<5>(five);
    const int16_t outer = ring == 2 ? meanOf<7>(seven) : meanOf<9>(nine);
    return ring < 2 ? inner : outer;
}

}  // namespace

ZVEResult Focus::prepare(EffectCtx& ctx) {
    const auto params = ctx.params<FocusParams>();
    centreX = clampTo(params.x, 0, ctx.srcWidth);
    centreY = clampTo(params.y, 0, ctx.srcHeight);
    // Radius 100 gives reduced radii of 68, 79 and 93, hence limits 4624, 6241 and 8649. Squaring
    // in 64 bits and then saturating keeps a huge radius from wrapping.
    const auto squaredLess = [radius = int64_t{std::max(params.radius, 1)}](int percent) {
        const int64_t reduced = radius - percent * radius / 100;
        return saturateToInt(reduced * reduced);
    };
    sharpRadiusSquared = squaredLess(32);
    innerRadiusSquared = squaredLess(21);
    outerRadiusSquared = squaredLess(7);
    // The blur runs along rows only, so no extra rows are needed.
    ctx.window = {.marginRows = 0, .marginColumns = kWidestReach};
    finishByCopyingChroma(ctx);
    return ZVE_OK;
}

ZVEResult Focus::generic(const Band& band) const {
    const int channels = toneChannels(band.ctx);
    forEachSampleRun(band, ChromaFrom::LastPixel, [&](PixelRun& run) {
        const WideRun source(band, run);
        int16_t rings[PixelRun::kCapacity];
        findRings(*this, run, rings);
        for (int c = 0; c < channels; ++c) {
            for (int i = 0, count = run.count; i < count; ++i) {
                // Reads the copy, not the run, or pixels already blurred would feed the next ones.
                run.channel[c][i] = blurred(source.channel[c] + kReach + i, rings[i]);
            }
        }
    });
    return ZVE_OK;
}

static_assert(sizeof(FocusParams) == 12);

constexpr Effect kFocus{.id = ZVE_EFFECT_Focus,
                        .params = kTakes<FocusParams>,
                        .accepts = kAllButPacked422,
                        .setUp = prepare<Focus>,
                        .generic = runGeneric<Focus>};

}  // namespace ozve::spatial
