/*
 * Ages a picture in two stages: `prepare` builds three kinds of table once, for the tone curves,
 * the closing colour shift and the strip of leaked light, and `process` then takes the picture
 * through them run by run. The order is fixed: steel blue toning, contrast, the leak, deeper
 * shadows, straw toning and the finish, with every step working on what the one before it left.
 * The steps work on RGB, so YUV runs are painted through a conversion. `process` only reads what
 * `prepare` filled.
 */
#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/run_levels.h"
#include "effects/kernels/point/yuv_variants.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"

namespace ozve::point {
namespace {

// A steel blue at each luma, which gives way to black and to white at the ends.
constexpr Rgb steelBlueAt(int luma) {
    // The middle branch covers just the lumas whose shifted channels stay within a byte: 24 gives
    // {0, 29, 65} and 214 gives {190, 219, 255}. The outer branches continue from there: 23 gives
    // {0, 27, 61} and 215 gives {189, 218, 255}.
    if (luma < 24) {
        const int blue = 352256 * luma >> 17;
        return {0, 456 * blue >> 10, blue};
    }
    if (luma <= 214) return grey(luma + 5) + Rgb{-29, 0, 36};
    const int red = 6464 * (luma - 95) >> 12;
    return {red, (568 * red + 116736) >> 10, 255};
}

// The same for a straw yellow.
constexpr Rgb strawAt(int luma) {
    // Here the limits are 52, which gives {61, 57, 0}, and 246, which gives {255, 251, 194}.
    if (luma < 52) {
        const int red = 154624 * luma >> 17;
        return {red, 956 * red >> 10, 0};
    }
    if (luma <= 246) return grey(luma + 5) + Rgb{4, 0, -57};
    const int blue = 26208 * (luma - 217) >> 12;
    return {255, (68 * blue + 244736) >> 10, blue};
}

// The product fits 16 bits, and saying so doubles the pixels in a vector.
constexpr int share(int level, int weight) { return uint16_t(level * weight) >> 8; }

// Mixes a colour that depends on the luma into the picture, by a weight in 256ths.
struct Toning {
    int weight;
    // Packed colours already multiplied by `weight`, so a pixel costs one lookup and one product
    // for each channel.
    std::array<int, 256> shares;

    constexpr Toning(Rgb (*colourAt)(int), int tintWeight)
        : weight(tintWeight),
          shares(tableOf<int>([=](int luma) { return packColour(colourAt(luma) * tintWeight >> 8); })) {}

    void apply(PixelRun& run, const LevelsOfRun& lumas) const {
        const LevelsOfRun tints = lumas.through(shares);
        // The two weights add up to 256 and both products round down, so the sum stays within 255
        // without a clamp.
        run.apply(
            [&, kept = 256 - weight](Rgb p, int x) { return tints.colourAt(x).rgb + perChannel(share, p, kept); });
    }
};

constexpr Toning kSteelBlue{steelBlueAt, 120};
constexpr Toning kStraw{strawAt, 48};

constexpr CubicSegment kStrongContrast[] = {
    {0, 43, 0, 559838, 0}, {85, -119, 11154, 1507931, 71}, {145, 31, -10323, 1557774, 171}};
constexpr CubicSegment kDeeperShadows[] = {
    {0, 22, 0, 696087, 0}, {75, -35, 5151, 1082464, 59}, {151, 9, -2927, 1251527, 151}};

LevelsOfRun lumasOf(const PixelRun& run) {
    return {run, [](Rgb p) { return YuvQ8::luma(p); }};
}

// A muted, contrasty print into whose lower left corner a red light has leaked.
struct GradientLightenLook {
    Lut contrast, shadows;
    ChannelTables finish;
    Buffer<int> leak;  // along the diagonal: the light's share, and the weight that is left to the picture

    ZVEResult prepare(const EffectCtx& ctx) {
        contrast = cubicCurve(kStrongContrast);
        shadows = cubicCurve(kDeeperShadows);
        const Lut darker = powerCurve(1.0537407398223877), lighter = powerCurve(0.9210525751113892);
        // Chaining folds the curves into one table for each channel. The last link is a straight
        // line that takes 128 to 115 and 255 to 254.
        finish = ChannelTables{powerCurve(0.9490000009536743).then(lighter), darker.then(lighter),
                               darker.then(powerCurve(1.085714340209961))}
                     .then(tabulate([](int level) { return (281 * level - 6471) >> 8; }));
        // Must exceed the largest index that `lightenByLeak` forms. For 1000 by 500 pixels the
        // length is 1117, and the top right pixel reads entry (103 * 500 + 234 * 999) >> 8 = 1114.
        return buildLeak((937 * ctx.srcWidth + 412 * ctx.srcHeight + 1024) >> 10);
    }

    ZVEResult buildLeak(int length) {
        constexpr Rgb kCorner{213, 43, 43}, kChange{-2, 180, 166};
        constexpr int kOpacity = 133;
        ZVE_TRY(leak.allocate(length));
        for (int entry = 0; entry < length; ++entry) {
            const int weight = stripFade(entry, length) * kOpacity;
            const Rgb colour = kCorner + perChannel(stripRamp, kChange, entry, length);
            // The weight has 16 bits of fraction for the colour, and its upper byte is taken from
            // 255 for the picture. A weight of 33280 turns a red of 213 into 108 and leaves the
            // picture 125.
            leak[entry] = packColour(colour * weight >> 16, 255 - (weight >> 8));
        }
        return ZVE_OK;
    }

    void lightenByLeak(PixelRun& run, int height) const {
        // Counts rows from the foot, so entry 0 lies in the lower left corner and the index grows
        // upwards and to the right.
        const int ofRow = 103 * (height - run.y);
        const LevelsOfRun lights(run, [&](Rgb, int x) { return leak[(ofRow + 234 * x) >> 8]; });
        run.apply([&](Rgb p, int x) {
            const auto lighten = [](int light, int level, int kept) {
                // The maximum keeps the leak from darkening. With a light of 30 and 200 kept,
                // level 40 becomes 61, but 220 would fall to 201 and so stays.
                return std::max(light + share(level, kept), level);
            };
            return perChannel(lighten, lights.colourAt(x).rgb, p, lights.colourAt(x).alpha);
        });
    }

    ZVEResult process(const Band& band) const {
        const EffectCtx& ctx = band.ctx;
        forEachSampleRun(band, ChromaFrom::FirstPixel, [&](PixelRun& run) {
            // Taken before the run turns into RGB, while the first channel of a YUV run is still
            // its luma.
            const LevelsOfRun lumas = ctx.is(kAnyRgb) ? lumasOf(run) : LevelsOfRun(run, [](Rgb yuv) { return yuv.r; });
            paintAsRgb<YuvQ8>(ctx, run, [&] {
                kSteelBlue.apply(run, lumas);
                run.apply(contrast);
                lightenByLeak(run, ctx.srcHeight);
                run.apply(shadows);
                // The steps above have changed the pixels, so the straw tint needs lumas measured
                // afresh.
                kStraw.apply(run, lumasOf(run));
                run.apply(finish);
            });
        });
        return ZVE_OK;
    }
};

}  // namespace

constexpr Effect kGradientLightenLook =
    routedRow<GradientLightenLook, kTrueColour | kNv21 | kI420>(ZVE_EFFECT_GradientLightenLook);

}  // namespace ozve::point
