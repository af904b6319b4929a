/*
 * Builds a slipped copy of the picture in scratch memory, lays shards over it, then grades and
 * lights the result. The second pass starts from the slipped pixels, and its shards read either
 * those or the untouched source at other places, so the slip must be finished first. Grading comes
 * after the shards and before the gradient and the prism light, so copies and background share one
 * grade and the light itself stays ungraded.
 */
#include "filters/looks/geometric/shards.h"
#include "filters/toolkit/run_lookups.h"
#include "filters/toolkit/texel_layers.h"

namespace ozve::geometric {
namespace {

// A copy of the picture turned about the frame's corner, and moved by percentages of the frame's size.
struct TurnedCopy {
    // A cosine and a sine: their squares add up to 1, so the turn does not change the copy's size.
    Turn turn;
    int percentAcross, percentDown;

    // Turns first and moves second, so the offset itself is not turned. The returned function
    // holds its own copies of both and does not refer to `band`.
    auto in(const Band& band) const {
        const Place offset{percentAcross * band.width() / 100, percentDown * band.height() / 100};
        return [offset, *this](Place p) { return turn(p) + offset; };
    }
};

constexpr TurnedCopy kSteepCopy{{0.6613124027549933, 0.7501105958206546}, 80, 7};
constexpr TurnedCopy kMagnifiedCopy{{0.9602937523064313, 0.27899087669892425}, 55, 6};
constexpr TurnedCopy kDiagonalCopy{{0.7071072502792263, 0.7071063120935576}, 11, -36};
constexpr TurnedCopy kCornerCopy{{0.45399132726738756, 0.8910061025413888}, 41, 80};
// Almost exactly a half turn, so the offset has to bring the places back into the frame: at a
// width of 1000, column 700 reads near 1560 - 700 = 860.
constexpr TurnedCopy kUpsideDownCopy{{-0.9999999999964793, 2.65358979335273e-06}, 156, 130};

// The picture at one and a half times its size, without its first row and column.
std::optional<Rgb> magnified(const Band& band, const FramePicture& picture, Place p) {
    const double x = p.x / 1.5, y = p.y / 1.5;
    // Both ends are checked before a pixel is read: at a width of 1000, place 1500 maps to 1000
    // and gives nothing.
    if (x <= 0 || x >= band.width() || y <= 0 || y >= band.height()) return std::nullopt;
    const int left = toInt(x), top = toInt(y);
    // Neighbours stop at the last column and row. At a width of 1000, place 1499 maps to 999.33,
    // and its right neighbour is 999 again, not 1000.
    const int right = std::min(left + 1, band.width() - 1), bottom = std::min(top + 1, band.height() - 1);
    return perChannel(bilinear, picture[{left, top}], picture[{right, top}], picture[{left, bottom}],
                      picture[{right, bottom}], x - left, y - top);
}

// The picture through a prism: tilted squares of turned copies, lifted blues, and beams of rainbow light.
struct PrismShards {
    enum { kGradient, kSlip, kKeep, kPrism, kSteep, kClear, kMagnified, kDiagonal, kCorner, kUpsideDown };

    static constexpr Rgb kDodgeColour{1, 0, 243};
    static constexpr int kSlipPercent = 13;

    ChannelTables grade;
    PairTable softLight, overlay;

    ZVEResult prepare(EffectCtx& ctx) {
        const auto dodge = [](int colour, int level) {
            // Mixes 35 % of the dodge with 65 % of the level: where the dodge gives 255 at level
            // 100, the sum is 89.25 + 65, or 154 as a byte.
            return toByte(float(dodgeDouble(colour, level)) * 0.35f + float(level) * 0.65f);
        };
        // Each step takes the result of the one before, so their order matters. None of them mixes
        // channels, which lets one table per channel hold the whole chain.
        grade = tabulateChannels([&](Rgb pixel) { return perChannel(dodge, kDodgeColour, pixel); })
                    .then({kIdentity, stretchCurve(0, 241), stretchCurve(0, 232)})
                    .then({kIdentity, stretchCurve(27, 255), stretchCurve(110, 255)})
                    .then({powerCurve(1.310615989515072), powerCurve(1.3027522935779814), powerCurve(0.763)})
                    .then(spline({{0, 0}, {32, 48}, {191, 229}, {255, 255}}));
        softLight.fill(softLightDouble);
        overlay.fill(overlayDouble);
        return ctx.resources.decode({embedded::ShardPrismGradientTexture, embedded::ShardPrismMask01Texture,
                                     embedded::ShardPrismMask02Texture, embedded::ShardPrismPrismTexture,
                                     embedded::ShardPrismSquare01Texture, embedded::ShardPrismSquare02Texture,
                                     embedded::ShardPrismSquare03Texture, embedded::ShardPrismSquare04Texture,
                                     embedded::ShardPrismSquare05Texture, embedded::ShardPrismSquare06Texture});
    }

    ZVEResult process(const Band& band) const {
        ScratchImage scratch;
        Shards shards;
        Sampler gradient, prism;
        ZVE_TRY(scratch.allocate(band));
        // The positions are worked out from this texture's size but serve the masks of all the
        // shards, so those must match it in size.
        ZVE_TRY(shards.stretch(band, band.ctx.resources[kPrism]));
        ZVE_TRY(gradient.stretch(band.ctx.resources[kGradient], band, {.overRectangle = true}));
        ZVE_TRY(prism.stretch(band.ctx.resources[kPrism], band, {.overRectangle = true}));
        ZVE_TRY(slipBand(scratch.into(band)));

        const FramePicture slipped(band, scratch.rows());
        forEachRun(scratch.outOf(band), [&](PixelRun& run) {
            layShards(band, shards, slipped, run);
            lookUp(run, grade);
            blendChannels(run, softLight, gradient.under(run));
            blendChannels(run, overlay, prism.under(run));
        });
        return ZVE_OK;
    }

    // A band near the bottom shows what lies higher up.
    static ZVEResult slipBand(const Band& band) {
        Sampler slipMask, keepMask;
        ZVE_TRY(slipMask.stretch(band.ctx.resources[kSlip], band, {.overRectangle = true}));
        ZVE_TRY(keepMask.stretch(band.ctx.resources[kKeep], band, {.overRectangle = true}));
        const int drop = kSlipPercent * band.height() / 100;
        forEachRun(band, [&](PixelRun& run) {
            // Rows less than `drop` below the band's top all read its top row. At a height of 1000
            // the drop is 130: row 900 reads row 770, and row 50 reads row 0.
            PixelRun higher(run.x, std::max(run.y - drop, band.rect.top), run.count);
            readRun(band.ctx, band.src, higher);
            const Texels slip = slipMask.under(run), keep = keepMask.under(run);
            // A hard switch without blending: the slip mask selects a pixel, and any red in the
            // keep mask overrules it.
            run.apply([&](Rgb pixel, int x) { return slip[x].rgb.r != 0 && keep[x].rgb.r == 0 ? higher[x] : pixel; });
        });
        return ZVE_OK;
    }

    static void layShards(const Band& band, const Shards& shards, const FramePicture& slipped, PixelRun& run) {
        const ResourceArray& masks = band.ctx.resources;
        const FramePicture source(band, band.src);
        shards.layCopy(run, masks[kSteep], slipped, kSteepCopy.in(band));
        // Shows the slipped picture in its own place, which wipes the steep copy wherever this
        // mask covers it. It must come before the shards below, or it would wipe those too.
        shards.lay(run, masks[kClear], [&](Place p, Rgb) { return slipped[p]; });
        shards.lay(run, masks[kMagnified],
                   [&, from = kMagnifiedCopy.in(band)](Place p, Rgb) { return magnified(band, source, from(p)); });
        shards.layCopy(run, masks[kDiagonal], source, kDiagonalCopy.in(band));
        shards.layCopy(run, masks[kCorner], slipped, kCornerCopy.in(band));
        shards.layCopy(run, masks[kUpsideDown], source, kUpsideDownCopy.in(band));
    }
};

}  // namespace

constexpr Effect kShardPrism = lookRow<PrismShards>(ZVE_EFFECT_ShardPrism, ShardPrism_RGB);

}  // namespace ozve::geometric

ZVE_DEFINE_FILTER(ShardPrism_RGB, geometric::PrismShards)
