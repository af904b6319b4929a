/*
 * Checks the denoiser in two halves that lean on each other. The first test reads the pull tables
 * straight out of a created instance and compares them with worked entries. PlainDenoiser then
 * borrows the same tables and repeats the diffusion one pixel at a time, with the steps and pass
 * counts for each picture size written out by hand. An error in the tables therefore shows only in
 * the first test, and an error in how they are applied only in the second. The remaining tests
 * cover a level of zero and the formats that are declined.
 */
#include "effects/kernels/retouch/denoise.h"

#include <random>

#include "tests/support/effect_fixtures.h"

namespace ozve::test {
namespace {

using retouch::Denoise;

constexpr DenoiseParams atLevel(int level) {
    return {.redStrength = 50, .greenStrength = 30, .blueStrength = 20, .level = level};
}

// The reference points into the instance, which has to outlive it.
const Denoise& workOf(const EffectInstance& instance) { return *instance.handle()[0]->work.get<Denoise>(); }

TEST(Denoise, PullTables) {
    // Differences of 1, 5 and 10.
    const struct {
        MPixelFormat format;
        DenoiseParams params;
        // Three table entries each, not colours. An entry is the difference times 1024 when the
        // pull is full, so 5120 at a difference of 5 is a full pull, and 5120 at 10 is half of
        // one.
        Rgb first, second, shadow;
    } cases[] = {
        {MPF_RGB24, atLevel(52), {1013, 3987, 3767}, {995, 2556, 636}, {838, 34, 0}},
        {MPF_RGB24, atLevel(53), {1024, 5120, 10240}, {1024, 5120, 5120}, {1024, 2560, 1706}},
        {MPF_RGB565, atLevel(53), {1018, 4518, 6210}, {1009, 3618, 2553}, {887, 143, 0}},
        {MPF_I444, atLevel(52), {1000, 2900, 1055}, {1012, 3853, 3286}, {887, 143, 0}},
        {MPF_I444, atLevel(53), {1024, 5120, 3413}, {1024, 5120, 10240}, {1024, 1280, 682}},
        {MPF_RGB24,
         {.redStrength = INT32_MIN, .greenStrength = 4, .level = 53},
         {1024, 5120, 10240},
         {1024, 393, 200},
         {1024, 2560, 1706}},
    };
    for (const auto& [format, params, first, second, shadow] : cases) {
        const EffectInstance instance(ZVE_EFFECT_Denoise, params, blankPicture(format, 2, 2));
        // The middle entry is read at -5 and negated, which checks that a darker neighbour pulls
        // downwards. The tables are indexed by signed differences.
        const auto samplesOf = [](const retouch::PullTable& pull) { return Rgb{pull[1], -pull[-5], pull[10]}; };
        EXPECT_EQ(samplesOf(workOf(instance).channelPulls[0]), first);
        EXPECT_EQ(samplesOf(workOf(instance).channelPulls[1]), second);
        EXPECT_EQ(samplesOf(workOf(instance).shadowPull), shadow);
    }
}

// The diffusion, a pixel at a time.
class PlainDenoiser {
public:
    struct Scale {
        // The steps are distances in pixels to the two neighbours that pull. PlainDenoiser does
        // not read the side; the test uses it as the size of the picture, from which the effect
        // has to arrive at the same steps.
        int side, firstStep, secondStep, chromaStep, secondPasses;
    };

    PlainDenoiser(const Denoise& work, const Picture& source, const MRect& rect, const Scale& scale)
        : work_(work), source_(source), result_(source), rect_(rect), scale_(scale) {}

    Picture run() {
        const bool isRgb = source_.isRgb();
        // Down the columns first and then along the rows, except on BGR24, which goes along the
        // rows twice. The order matters because each pass works on the result of the one before.
        for (const bool isVertical : {source_.format() != MPF_BGR24, false}) {
            pass(isVertical, [&](Rgb p) { return isRgb ? firstOfRgb(p) : firstOfYuv(p); });
        }
        for (int i = 0; i < scale_.secondPasses; ++i) {
            // The direction alternates: RGB starts with a vertical pass, YUV with a horizontal
            // one.
            pass((i % 2 == 0) == isRgb, [&](Rgb p) { return isRgb ? secondOfRgb(p) : secondOfYuv(p, i); });
        }
        return result_;
    }

private:
    // Works in place, in reading order: the neighbour to the left or above has already been
    // changed by this pass, the one to the right or below has not. A separate output buffer would
    // give other values. The position goes into members first because the rules read it from
    // there.
    void pass(bool isVertical, const std::function<Rgb(Rgb)>& rule) {
        isVertical_ = isVertical;
        for (y_ = rect_.top; y_ < rect_.bottom; ++y_) {
            for (x_ = rect_.left; x_ < rect_.right; ++x_) {
                const Rgb pixel = clampBytes(rule(pixelAt(result_, x_, y_)));
                result_.set(x_, y_, {pixel.r, pixel.g, pixel.b});
            }
        }
    }

    // Vertical neighbours may lie outside the rectangle and stop at the picture's edge; horizontal
    // ones stop at the rectangle's. Within `edge` columns of a side, the outer neighbour is the
    // rectangle's outermost pixel whatever the step: with a left side of 8 and an edge of 5,
    // column 12 reads column 8.
    int neighbour(int channel, int step, int edge) const {
        if (isVertical_) return result_.at(x_, clampTo(y_ + step, 0, source_.height() - 1))[channel];
        if (step < 0 && x_ < rect_.left + edge) return result_.at(rect_.left, y_)[channel];
        if (step > 0 && x_ >= rect_.right - edge) return result_.at(rect_.right - 1, y_)[channel];
        return result_.at(clampTo(x_ + step, rect_.left, rect_.right - 1), y_)[channel];
    }

    // With full pulls, a shift of 11 moves the pixel by the mean of its two differences: 4 and 10
    // give (4096 + 10240) >> 11 = 7. A shift of 12 moves it half as far.
    int pulled(int channel, const retouch::PullTable& pull, int step, int shift = 11, int edge = 0) const {
        const int own = result_.at(x_, y_)[channel];
        return own +
               ((pull[neighbour(channel, -step, edge) - own] + pull[neighbour(channel, step, edge) - own]) >> shift);
    }

    Rgb firstOfRgb(Rgb p) const {
        const int cr = (450 * p.r - 377 * p.g - 73 * p.b) >> 10, cb = (450 * p.b - 152 * p.r - 298 * p.g) >> 10;
        // Skin tones get half the pull. The test's (200, 150, 130) has cr 23 and cb -17, inside
        // both ranges.
        const int shift = cr >= 5 && cr <= 45 && cb >= -51 && cb <= -1 ? 12 : 11;
        return perChannel([&](int c) { return pulled(c, work_.channelPulls[c], scale_.firstStep, shift); },
                          Rgb{0, 1, 2});
    }

    Rgb secondOfRgb(Rgb p) const {
        // Bright pixels are left alone: a grey of 220 sums to 660 and is smoothed, 221 sums to 663
        // and is not.
        if (p.r + p.g + p.b > 662) return p;
        return perChannel([&](int c) { return pulled(c, work_.shadowPull, scale_.secondStep); }, Rgb{0, 1, 2});
    }

    Rgb firstOfYuv(Rgb p) const {
        if (p.r == 255) return p;
        const bool isAtEdge = !isVertical_ && (x_ < rect_.left + 5 || x_ >= rect_.right - 5);
        // Chroma of skin looks only one pixel away. Near the rectangle's sides a horizontal pass
        // skips that test and uses the wide step. Both chroma channels share the second table.
        const int step = !isAtEdge && p.g >= 77 && p.g <= 127 && p.b >= 133 && p.b <= 173 ? 1 : scale_.chromaStep;
        return {pulled(0, work_.channelPulls[0], scale_.firstStep, 11, 5),
                pulled(1, work_.channelPulls[1], step, 11, 5), pulled(2, work_.channelPulls[1], step, 11, 5)};
    }

    Rgb secondOfYuv(Rgb p, int pass) const {
        // Luma only, and the limit rises by 2 with each pass, from 219 to 225 in the fourth.
        return p.r > 219 + 2 * pass ? p : Rgb{pulled(0, work_.shadowPull, scale_.secondStep, 11, 3), p.g, p.b};
    }

    const Denoise& work_;
    const Picture& source_;
    Picture result_;
    MRect rect_;
    Scale scale_;
    bool isVertical_ = false;
    int x_ = 0, y_ = 0;
};

TEST(Denoise, MatchesThePlainDiffusionAtEveryScale) {
    constexpr PlainDenoiser::Scale kScales[] = {{320, 1, 1, 3, 1}, {599, 2, 1, 5, 1}, {770, 2, 1, 5, 2},
                                                {771, 3, 3, 5, 2}, {840, 3, 3, 5, 3}, {1080, 3, 3, 5, 4}};
    // The painted area reaches 8 pixels beyond the rectangle. That gives the vertical passes real
    // rows to read and lets the final comparison notice a write outside the rectangle.
    constexpr MRect kRect{8, 8, 48, 32}, kPainted{0, 0, 56, 40};
    std::mt19937 random(1);
    int turn = 0;
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24, MPF_BGRA32, MPF_RGB565, MPF_BGR565, MPF_I444}) {
        for (const auto& scale : kScales) {
            SCOPED_TRACE(testing::Message() << scale.side << " in format " << std::hex << format);
            Picture source = blankPicture(format, scale.side, scale.side);

            // Noise over skin, shadow, and the highlights' thresholds.
            const Rgb skin = source.isRgb() ? Rgb{200, 150, 130} : Rgb{150, 110, 135};
            const Rgb patches[] = {skin, {5, 60, 90}, grey(215), grey(250)};
            for (int y = 0; y < kPainted.bottom; ++y) {
                for (int x = 0; x < kPainted.right; ++x) {
                    const Rgb p = perChannel([&](int level) { return clampByte(level - 5 + int(random() % 20)); },
                                             patches[(x / 14 + y / 20) % 4]);
                    source.set(x, y, {p.r, p.g, p.b});
                }
            }
            // Levels 30 and 70 lie on either side of the change between 52 and 53 that the table
            // test shows. As there are six scales and the cycle is five long, each scale and each
            // format meets both.
            const EffectInstance instance(ZVE_EFFECT_Denoise, atLevel(++turn % 5 < 2 ? 30 : 70), source);
            Picture result = source;
            MRect rect = kRect;
            ASSERT_EQ(instance.render(result, source, rect), ZVE_OK);
            // Without this, a rectangle that neither side changed would pass the comparison below.
            EXPECT_FALSE(samePixels(result, source, kRect));
            EXPECT_TRUE(samePixels(result, PlainDenoiser(workOf(instance), source, kRect, scale).run(), kPainted));
        }
    }
}

TEST(Denoise, LevelZeroCopies) {
    const Picture source = testPicture(MPF_RGBA32, 20, 20);
    // Bytes are compared rather than pixels, so the fourth byte of each pixel has to be copied as
    // well.
    EXPECT_TRUE(sameBytes(rendered(ZVE_EFFECT_Denoise, atLevel(0), source), source));
}

TEST(Denoise, DeclinesSharedChromaAndSinglePlanes) {
    for (const MPixelFormat format : {MPF_NV21, MPF_I420, MPF_I422, MPF_GREY8, MPF_RGB666}) {
        const Picture source = testPicture(format, 20, 20);
        Picture result = blankPicture(format, 20, 20);
        EXPECT_EQ(EffectInstance(ZVE_EFFECT_Denoise, atLevel(30), source).render(result, source), ZVE_ERR_UNSUPPORTED);
    }
}

}  // namespace
}  // namespace ozve::test
