/*
 * Checks the filters that turn a picture into a drawing by computing each expected pixel from a
 * slow, direct formula. EXPECT_COMPUTES takes an effect, its parameters, a source and a function
 * of column and row, and compares the results. Many formulas find a new luma from a pixel and its
 * neighbours and let retoned turn it into a pixel. Truncation and clamping belong to the
 * expectation, so an algebraically equal rewrite can break a test. PencilSketch also keeps
 * counters between pixels, so there the order of visits matters.
 */
#include "tests/effects/spatial/plain.h"

namespace ozve::test {
namespace {

// A YUV pixel travels in an Rgb too, with Y in r and the two chroma samples in g and b.
int ownLuma(Rgb samples) { return samples.r; }

// A format, and the luma that an effect takes on it.
struct Form {
    MPixelFormat format;
    int (*luma)(Rgb);
};

// A pixel brought to another luma, with or without its colour.
Rgb retoned(const Picture& like, Rgb pixel, int from, int to, bool isGrey) {
    // The colour survives because all channels shift alike: (200, 100, 50) going from luma 120 to
    // 180 gains 60 and clamps to (255, 160, 110).
    if (like.isRgb()) return isGrey ? grey(to) : clampBytes(pixel + grey(to - from));
    // Chroma of 128 is neutral. Here the old luma is not needed, as Y is simply replaced.
    return isGrey ? Rgb{to, 128, 128} : withLuma(pixel, to);
}

TEST(Emboss, ComparesWithThePixelDownTheDiagonal) {
    for (const Form form :
         {Form{MPF_BGRA32, lumaQ15}, {MPF_RGB24, lumaDouble}, {MPF_NV21, ownLuma}, {MPF_NV12, ownLuma}}) {
        const Picture source = widePicture(form.format);
        const Endless at{source};
        // The mode is a flag: 7 must act like any other nonzero value and give grey.
        for (const int mode : {0, 7}) {
            EXPECT_COMPUTES(ZVE_EFFECT_Emboss, (EmbossParams{9, mode}), source, [&](int x, int y) {
                const int luma = form.luma(at(x, y));
                return retoned(source, at(x, y), luma, clampByte(luma + 128 - form.luma(at(x + 9, y + 9))), mode);
            });
        }
    }
}

TEST(Sketch, TonesTheSteeperDiagonalGradient) {
    for (const Form form :
         {Form{MPF_RGBA32, lumaQ15}, {MPF_BGR24, lumaFloat}, {MPF_I420, ownLuma}, {MPF_I444, ownLuma}}) {
        const Picture source = widePicture(form.format);
        const Endless at{source};
        const int level = source.isRgb() ? 50 : 40;
        for (const int mode : {0, 1}) {
            EXPECT_COMPUTES(ZVE_EFFECT_Sketch, (SketchParams{50, mode}), source, [&](int x, int y) {
                int edge = std::min(form.luma(at.edgeAt(x, y)), 255);
                // On YUV, weak edges are strengthened and strong ones weakened, with the turn near
                // 66: 40 becomes 46, and 100 is divided by 1.1 squared to give 82. The divisor
                // stops growing at 101.
                if (!source.isRgb()) edge = int(edge / std::pow(0.807 + 0.00293 * std::min(edge, 101), 2));
                // With level 50 and mode 0, an edge of 49 gives 255, 50 gives 205, 178 gives 77
                // and 179 drops to 0. In mode 1 that last cut never happens, since edge is at most
                // 255.
                const int tone = edge < level ? 255 : edge > (mode ? 255 : level + 128) ? 0 : 255 - edge;
                const int luma = form.luma(at(x, y));
                return retoned(source, at(x, y), luma, mode ? tone : tone > 180 ? luma : std::min(luma, tone), mode);
            });
        }
    }
}

TEST(Cartoon, InksWhatIsDarkerThanItsSurroundings) {
    const struct {
        Form form;
        // Inked luma is doubled and lowered by this, so with 234 a luma of 117 or less turns black
        // and 200 becomes 166.
        int blackPoint;
    } cases[] = {{{MPF_RGBA32, lumaQ15}, 234}, {{MPF_RGB24, lumaFloat}, 234}, {{MPF_NV21, ownLuma}, 234},
                 {{MPF_I444, ownLuma}, 234},   {{MPF_YUYV, ownLuma}, 254},    {{MPF_UYVY, ownLuma}, 254}};
    for (const auto& c : cases) {
        const Picture source = widePicture(c.form.format);
        const Endless at{source};
        const auto isPaper = [&](int x, int y) {
            const int luma = c.form.luma(at(x, y));
            // The luma is taken of the summed 5 by 5 window, not summed from rounded lumas. If the
            // window averages 100, a pixel of 95 is paper and one of 94 is ink, because the
            // comparison is strict.
            return luma > 55 && (luma + 6) * 25 > c.form.luma(at.sumAround(x, y, 2));
        };
        EXPECT_COMPUTES(ZVE_EFFECT_Cartoon, (CartoonParams{1, 0}), source, [&](int x, int y) {
            const int luma = c.form.luma(at(x, y));
            return retoned(source, at(x, y), luma, isPaper(x, y) ? luma : clampByte(2 * luma - c.blackPoint), false);
        });
        if (c.blackPoint != 234 || c.form.format == MPF_RGBA32) continue;
        // A grey result ignores the pixel and its old luma, so empty ones are passed.
        EXPECT_COMPUTES(ZVE_EFFECT_Cartoon_Outline, (CartoonParams{1, 0}), source,
                        [&](int x, int y) { return retoned(source, {}, 0, isPaper(x, y) ? 255 : 0, true); });
    }
}

TEST(Cartoon, TheLargestWindowDoesNotOverflow) {
    Picture source = flatPicture(MPF_RGBA32, 9, 9, grey(250));
    put(source, 4, 4, grey(200));
    const Picture result = rendered(ZVE_EFFECT_Cartoon, CartoonParams{40, 0}, source);
    // The speck is ink: 2 * 200 - 234 is 166. Had the window's sum wrapped to a small number, the
    // speck would have passed for paper and stayed 200.
    EXPECT_EQ(pixelAt(result, 4, 4), grey(166));
    EXPECT_EQ(pixelAt(result, 3, 4), grey(250));
}

TEST(LocalMean, PosterizesByPairsFromTheLeftEdgeWhereverTheRowsLie) {
    // The 16 samples of 200 sum to 3200, which >> 9 makes 6, and 32 * 6 - 5 is 187.
    EXPECT_EQ(effectOn(ZVE_EFFECT_LocalMean, {}, {200, 90, 60}, MPF_NV21), (Rgb{187, 90, 60}));

    const Picture source = testPicture(MPF_I420, 271, 9);
    const Endless at{source};
    for (const int left : {0, 5}) {
        const Picture expected = computed(source, [&](int x, int y) {
            // Two neighbouring columns share one sampling position, counted from the output's left
            // edge: with left at 5, columns 7 and 8 both sample around 7.
            const int luma = at(x, y).r, first = x - ((x - left) & 1);
            if ((luma + 20) * 49 <= at.sumAround(x, y, 3).r) return withLuma(at(x, y), clampByte(2 * luma - 254));
            // First and last column offsets, both inclusive, for the rows from y - 2 to y + 2.
            // They cover 16 samples, so >> 9 divides their mean by 32.
            constexpr int kSpans[5][2] = {{-1, 2}, {-1, 1}, {0, 1}, {-1, 1}, {-2, 1}};
            int sum = 0;
            for (int row = 0; row < 5; ++row) {
                for (int i = kSpans[row][0]; i <= kSpans[row][1]; ++i) {
                    sum += at(first + i, y - 2 + row).r;
                }
            }
            return withLuma(at(x, y), clampByte(32 * (sum >> 9) - 5));
        });
        Picture result = source;
        MRect rect{left, 0, 271, 9};
        ASSERT_EQ(EffectInstance(ZVE_EFFECT_LocalMean, LocalMeanParams{3, 99}, source).render(result, source, rect),
                  ZVE_OK);
        EXPECT_TRUE(samePixels(result, expected, rect));
    }
}

TEST(DodgedDrawing, DividesTheLumaByItsMean) {
    for (const Form form : {Form{MPF_BGR24, luma150}, {MPF_NV21, ownLuma}}) {
        const Picture source = widePicture(form.format);
        // Lumas are rounded per pixel before they are summed, unlike in Cartoon.
        const Picture lumas = computed(Picture(MPF_GREY8, source.width(), source.height()),
                                       [&](int x, int y) { return grey(form.luma(pixelAt(source, x, y))); });
        EXPECT_COMPUTES(ZVE_EFFECT_Effect6B00, Effect6B00Params{3}, source, [&](int x, int y) {
            // Each factor 146 / 1024 stands for a seventh and truncates, so the mean comes out
            // low: a flat 128 sums to 6272, then gives 894, then 127.
            const int mean = clampByte((Endless{lumas}.sumAround(x, y, 3).r * 146 >> 10) * 146 >> 10);
            const int scale = 261120 / std::max(mean, 1), luma = lumas.at(x, y)[0];
            return retoned(source, {}, 0, clampByte(luma ? scale * luma >> 10 : scale * 255 >> 18), true);
        });
    }
    // A radius below zero is accepted. Truncation costs a step here: 261120 / 7 is 37302, and
    // 37302 * 7 >> 10 is 254.
    EXPECT_EQ(effectOn(ZVE_EFFECT_Effect6B00, Effect6B00Params{-5}, grey(7)), grey(254));
    // The mean of 0 is raised to 1 before the division, and the branch for zero luma gives 261120
    // * 255 >> 18, which is 254.
    EXPECT_EQ(effectOn(ZVE_EFFECT_Effect6B00, Effect6B00Params{0}, grey(0)), grey(254));
    EXPECT_EQ(effectOn(ZVE_EFFECT_Effect6B00, Effect6B00Params{92}, grey(128)), grey(255));
}

TEST(TintedRelief, RepeatsItsLastRowAndColumnIntoTheBorder) {
    const auto curve = [](int level, double power) { return int(255 * std::pow(level / 255.0, power)); };
    for (const Form form : {Form{MPF_RGB24, lumaQ10}, {MPF_NV21, ownLuma}}) {
        for (const Picture& source : {widePicture(form.format), testPicture(form.format, 3, 2)}) {
            const Endless at{source};
            EXPECT_COMPUTES(ZVE_EFFECT_Effect6D00, Effect6D00Params{4}, source, [&](int x, int y) {
                // The last four columns repeat the one before them, and rows do the same. In the 3
                // by 2 picture both limits fall below zero, so all pixels take the value of (0,
                // 0).
                x = std::max(std::min(x, source.width() - 5), 0);
                y = std::max(std::min(y, source.height() - 5), 0);
                const auto luma = [&](int step) { return form.luma(at(x + step, y + step)); };
                const int level = curve(clampByte((341 * (luma(0) + luma(1) + luma(2)) >> 10) - luma(3) + 128), 1.49);
                const Rgb colour{curve(level, 0.79), curve(level, 0.68), curve(level, 1.09)};
                const Yuv samples = toYuv(colour);
                return source.isRgb() ? colour : Rgb{samples.y, samples.u, samples.v};
            });
        }
    }
    // No difference at all leaves 128, which the 1.49 curve takes to 91 and the other three to
    // 112, 126 and 82.
    EXPECT_EQ(effectOn(ZVE_EFFECT_Effect6D00, Effect6D00Params{0}, grey(90)), (Rgb{112, 126, 82}));
}

TEST(TintedRelief, ABandInsideTheBottomBorderFindsItsRow) {
    const Picture source = testPicture(MPF_RGB24, 30, 40);
    const EffectInstance instance(ZVE_EFFECT_Effect6D00, Effect6D00Params{6}, source);
    Picture result = blankPicture(MPF_RGB24, 30, 40);
    // The band holds border rows alone, while the row that they repeat lies above it.
    MRect rect{0, 38, 30, 40};
    ASSERT_EQ(instance.render(result, source, rect), ZVE_OK);
    EXPECT_TRUE(samePixels(result, rendered(instance, source), rect));
}

TEST(LumaNeighbourhood, DarkensWhatIsBrighterThanItsDarkestNeighbour) {
    Picture speck = flatPicture(MPF_NV21, 5, 5, {255, 90, 60});
    put(speck, 1, 1, {0, 90, 60});
    // The speck has no darker neighbour, so it turns 235 itself while the ring around it turns 0.
    EXPECT_COMPUTES(ZVE_EFFECT_LumaNeighbourhood, {}, speck, [](int x, int y) {
        return Rgb{std::max(std::abs(x - 1), std::abs(y - 1)) == 1 ? 0 : 235, 90, 60};
    });

    // Its colour differences are -17 and 32; the first column is rounded in doubles.
    const Picture flat = rendered(ZVE_EFFECT_LumaNeighbourhood, {}, flatPicture(MPF_BGR24, 3, 1, {150, 100, 80}));
    EXPECT_EQ(pixelAt(flat, 0, 0), (Rgb{255, 223, 200}));
    EXPECT_EQ(pixelAt(flat, 1, 0), (Rgb{255, 223, 200}));
    EXPECT_EQ(effectOn(ZVE_EFFECT_LumaNeighbourhood, {}, {150, 100, 80}, MPF_RGBA32), (Rgb{255, 223, 200}));
}

TEST(PencilSketch, DashesEveryThirdDiagonal) {
    const struct {
        Form form;
        int firstLower;
        bool isHard;
    } cases[] = {
        {{MPF_BGR24, lumaQ15}, 88, false}, {{MPF_I420, ownLuma}, 87, false}, {{MPF_RGBA32, lumaDouble}, 87, true}};
    for (const auto& c : cases) {
        const Picture source = testPicture(c.form.format, 263, 44);
        std::vector<std::array<long, 3>> stripes(87 + 14);
        srand48(5);
        for (auto& stripe : stripes) {
            // The braces fix the order of the draws: first the diagonal within the group of three,
            // then the dash length, 10 to 29.
            stripe = {lrand48() % 3, lrand48() % 20 + 10, 0};
        }
        // Filling the stripes used up the sequence, so it is restarted for the effect to draw the
        // same numbers.
        srand48(5);
        EXPECT_COMPUTES(ZVE_EFFECT_PencilSketch, {}, source, [&](int x, int y) {
            int g = clampByte(255 * (c.form.luma(pixelAt(source, x, y)) - 36) / 183);
            // Diagonals from 262 on start again at stripe firstLower. With 87, diagonals 261 and
            // 262 both become 261 and advance one counter; with 88 they stay apart. The last ones
            // run past the stripes and get no dashes.
            const int diagonal = x + y < 262 ? x + y : x + y - 262 + 3 * c.firstLower;
            if (diagonal / 3 < int(stripes.size()) && stripes[diagonal / 3][0] == diagonal % 3) {
                auto& [dashed, length, drawn] = stripes[diagonal / 3];
                // The counter passes through 0 once in length + 1 visits, which leaves a gap of
                // one pixel after each dash.
                drawn = (drawn + 1) % (length + 1);
                if (drawn != 0 && g > 30 && g <= 125) {
                    // The soft stroke fades to nothing at both ends of its range and peaks near
                    // the hard stroke's 50: at 77 it adds 49.
                    g += c.isHard ? 50 : 200 * (125 - g) * (g - 30) / 9025;
                } else if (drawn != 0 && g > 125 && g < 215) {
                    g -= c.isHard ? 50 : 200 * (g - 125) * (215 - g) / 8100;
                }
            }
            return retoned(source, {}, 0, g, true);
        });
    }
}

}  // namespace
}  // namespace ozve::test
