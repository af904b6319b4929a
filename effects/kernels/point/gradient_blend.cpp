/*
 * Gives the picture a bright, softened tone through channel tables, then lays a slanting strip of
 * colour over it. prepare works out the tables and one packed colour for each position along the
 * slant, so process only has to index by a weighted sum of x and y. Both have to use the same
 * weights, 350 and 962, or the index would leave the buffer or the bands would shift.
 */
#include <cmath>

#include "effects/kernels/point/basic_effect.h"
#include "effects/kernels/point/run_levels.h"
#include "effects/kernels/point/yuv_variants.h"
#include "effects/setup/tables/curves.h"
#include "effects/setup/tables/spline.h"

namespace ozve::point {
namespace {

constexpr CubicSegment kLift[] = {
    {0, -59, 0, 2275030, 0}, {66, 46, -11696, 1503083, 127}, {158, -3, 1138, 531755, 199}};
constexpr CubicSegment kSecondLift[] = {
    {0, 0, 0, 1266858, 0}, {112, -25, -79, 1258008, 135}, {176, 21, -5051, 929680, 205}};
constexpr CubicSegment kBandProfile[] = {
    {0, 23, 0, 792934, 0}, {84, -43, 6009, 1297715, 77}, {216, 97, -11361, 591163, 244}};

ChannelTables brightCurves() {
    const Lut soften = tabulate([](int level) {
        const float fromEnd = float(level <= 128 ? level : 255 - level);
        // Pulls levels towards 128, most strongly halfway to either end: 64 moves to about 76,
        // while 0, 128 and 255 stay.
        return toInt((level - 128) * (double{fromEnd * -0.003f} + 1.0)) + 128;
    });
    const auto gain = [](int factor) { return tabulate([=](int level) { return factor * level >> 8; }); };
    const Lut darker = powerCurve(1.0952903032302856), lighter = powerCurve(0.9589040875434875);
    return ChannelTables::all(cubicCurve(kLift).then(cubicCurve(kSecondLift)).then(soften))
        .then(ChannelTables{gain(264).then(powerCurve(0.9129999876022339)).then(lighter),
                            darker.then(powerCurve(1.0428571701049805)), gain(236).then(darker).then(lighter)});
}

// A rose band that fades out, a clear stretch, and a peach band that swells and fades.
class ColourStrip {
public:
    explicit ColourStrip(int length)
        : length_(length),
          roseEnd_(toInt(0.17 * length)),
          peachStart_(toInt(0.36 * length)),
          peachPeak_(toInt(0.66 * length)) {}

    // Expects an entry from 0 to length - 1. With a length of 1000, rose fades over 0 to 169, 170
    // to 359 are clear, and peach swells from 360 up to 660 and fades after it.
    int operator[](int entry) const {
        constexpr Rgb kRose{255, 238, 241}, kPeach{255, 206, 173};
        if (entry < roseEnd_) return band(kRose, roseEnd_ - entry, roseEnd_);
        if (entry < peachStart_) return packColour({});
        if (entry < peachPeak_) return band(kPeach, entry - peachStart_, peachPeak_ - peachStart_);
        return band(kPeach, length_ - entry, length_ - peachPeak_);
    }

private:
    static int band(Rgb colour, int fromEdge, int width) {
        static constexpr Lut kProfile = cubicCurve(kBandProfile);
        const int weight = kProfile[std::min(stripRamp(256, fromEdge, width), 255)];
        // The colour is stored already multiplied by its weight, and blend relies on that when it
        // adds the share without weighting it again.
        return packColour(colour * weight >> 8, weight);
    }

    int length_, roseEnd_, peachStart_, peachPeak_;
};

// Takes the length from the width unless that would exceed the diagonal, and then from the height.
// A square of 1000 has 2923 by width against a diagonal of about 1415, so it gets 1064.
int stripLength(int width, int height) {
    const int byWidth = (2993 * width + 1023) >> 10;
    const int diagonal = toInt(std::sqrt(double(width * width + height * height)) + 0.99);
    return diagonal < byWidth ? (1089 * height + 1023) >> 10 : byWidth;
}

// A bright, soft, warm print, crossed by slanting bands of peach and rose.
struct GradientBlendLook {
    ChannelTables curves;
    Buffer<int> bands;  // along the diagonal from the upper left

    ZVEResult prepare(const EffectCtx& ctx) {
        curves = brightCurves();
        const int positions = (350 * ctx.srcWidth + 962 * ctx.srcHeight + 1023) >> 10;
        const int length = stripLength(ctx.srcWidth, ctx.srcHeight);
        const int offset = (positions - length) >> 1;
        const ColourStrip strip(length);
        ZVE_TRY(bands.allocate(positions));
        for (int position = 0; position < positions; ++position) {
            // The strip runs backwards, with rose towards the lower right. It is centred on the
            // positions, and those beyond its ends repeat the end entries.
            bands[position] = strip[clampTo(length - 1 - (position - offset), 0, length - 1)];
        }
        return ZVE_OK;
    }

    // Multiplies a level by the mean of white and its mix with the band, and mixes that in by the band's weight.
    static int blend(int share, int level, int weight) {
        const int kept = (255 - weight) * level >> 8;
        // Level 200 under weight 128 and share 127 keeps 99; 200 * 482 >> 9 = 188 is the
        // multiplied level, and 99 + 94 = 193. With weight 0 a level above 0 still drops by one,
        // as 255 * level >> 8 rounds down.
        return kept + (weight * (level * (share + 256 + kept) >> 9) >> 8);
    }

    ZVEResult process(const Band& band) const {
        return forEachRunVia<YuvQ8>(band, [this](PixelRun& run) {
            run.apply(curves);
            const LevelsOfRun over(run,
                                   [this, ofRow = 962 * run.y](Rgb, int x) { return bands[(ofRow + 350 * x) >> 10]; });
            run.apply([&](Rgb p, int x) { return perChannel(blend, over.colourAt(x).rgb, p, over.colourAt(x).alpha); });
        });
    }
};

}  // namespace

constexpr Effect kGradientBlendLook =
    routedRow<GradientBlendLook, kAny24Bit | kNv21 | kI420>(ZVE_EFFECT_GradientBlendLook);

}  // namespace ozve::point
