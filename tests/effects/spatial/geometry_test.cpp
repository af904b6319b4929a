/*
 * Checks the filters that move pixels: mirroring, warping and rotating. Expected pixels come from
 * direct formulas that map a target position back to a source position, in the same fixed-point
 * steps and truncations that the results must show. Other tests compare renderings with each
 * other, such as two partial outputs against the whole image, or check the rectangles and margins
 * that an effect reports. Mirror is tried both as built in and as it runs, because generated code
 * reflects about a different axis.
 */
#include "platform/processor.h"
#include "tests/effects/chroma_blocks.h"
#include "tests/effects/spatial/plain.h"

namespace ozve::test {
namespace {

// Planar 4:2:0 under another code than MPF_I420 and MPF_I420_FULL.
constexpr MPixelFormat kI420Bt709 = MPF_I420 | MPF_BT709_STUDIO;

// Every sample codes its column, so that no two blocks of chroma in a row are alike.
Picture columnCoded(MPixelFormat format, int width, int height) {
    Picture picture(format, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The widest picture coded here has 67 columns and reaches 3 * 66 + 8 = 206. Beyond 83
            // columns the code would no longer fit a byte.
            picture.set(x, y, {3 * x + 8, 3 * x + 8, 3 * x + 8});
        }
    }
    return picture;
}

TEST(Mirror, ReflectsTheLeftHalfEvenInPlace) {
    for (const int width : {2, 10, 511, 600}) {
        for (const MPixelFormat format : std::initializer_list<MPixelFormat>{
                 MPF_RGB24, MPF_NV21, MPF_I420, MPF_I420_FULL, MPF_RGBA32, MPF_I422, kI420Bt709}) {
            // These formats keep one more column before reflecting, which shows at even widths.
            // With width 10, column 5 keeps its own pixel here but takes column 4 in the other
            // formats; with width 2, nothing changes here.
            const bool isGeneric = format == MPF_RGBA32 || format == MPF_I422 || format == kI420Bt709;
            const Picture source = testPicture(format, width, 3);
            const Endless at{source};
            const Picture expected = computed(source, [&](int x, int y) {
                if (x < width / 2 + isGeneric) return at(x, y);
                const Rgb opposite = at(width - 1 - x, y);
                // On NV21 and the two I420 forms, chroma is taken one column further right than
                // luma: with width 10, column 6 gets the luma of column 3 and the chroma of column
                // 4.
                return isGeneric || source.isRgb() ? opposite : withLuma(at(width - x, y), opposite.r);
            });
            Picture picture = source;
            // Source and target are the same picture, so the right half has to be made from a left
            // half that is still intact.
            ASSERT_EQ(builtIn(EffectInstance(ZVE_EFFECT_Mirror, {}, source)).render(picture, picture), ZVE_OK);
            EXPECT_TRUE(sameBytes(picture, expected)) << width << " in format 0x" << std::hex << format;
        }
    }
}

// Two outputs that meet at a column, each into a buffer of its own and both into one image in either order, as a host
// reads the list at the top of spatial.h. Where it says that Mirror writes cut blocks from the pixels inside, the
// output that holds a cut block's last pixel gives it the whole image's bytes, in its buffer and when written last;
// written first, it leaves them everywhere but in cut blocks, and at every width listed some cut block then misses
// them, so that the list names no width it need not. Elsewhere the output that holds the first pixel gives the block,
// and either order the whole image. Where Mirror's entry says that the chroma depends on the rectangle, the luma alone
// is compared.
TEST(Mirror, WritesCutBlocksFromInsideAtTheWidthsThatItsListGives) {
    constexpr int kHeight = 2;
    std::vector<int> widths{64, 65};
    for (int width = 4; width <= 41; ++width) {
        widths.push_back(width);
    }
    for (const MPixelFormat format :
         std::initializer_list<MPixelFormat>{MPF_NV21, MPF_I420, MPF_I420_FULL, MPF_NV12, MPF_I422, kI420Bt709}) {
        const bool isOwn = format == MPF_NV21 || format == MPF_I420 || format == MPF_I420_FULL;
        const bool generated = kCanRunGeneratedCode && format != MPF_NV21;
        for (const int width : widths) {
            // The remainder that takes a block from its first pixel differs: width 5 does so on
            // NV21 and I420, width 6 on NV12, I422 and kI420Bt709.
            const bool fromInside = width % 4 != (isOwn ? 1 : 2);
            const Picture source = columnCoded(format, width, kHeight);
            for (const bool asItRuns : {true, false}) {
                // Without generated code the first pass already ran the built-in filter, so a
                // second would repeat it.
                if (!asItRuns && !generated) continue;
                SCOPED_TRACE(testing::Message() << "width " << width << " in format 0x" << std::hex << format
                                                << (asItRuns ? ", as it runs" : ", built in"));
                const EffectInstance instance(ZVE_EFFECT_Mirror, {}, source);
                if (!asItRuns) builtIn(instance);
                const bool lumaOnly = asItRuns && generated;
                const auto run = [&](Picture& into, MRect output) {
                    ASSERT_EQ(instance.render(into, source, output), ZVE_OK) << output;
                };
                Picture whole = blankPicture(format, width, kHeight), left = whole, right = whole;
                Picture rightLast = whole, leftLast = whole;
                run(whole, source.bounds());
                // The pictures share format and size, so their blocks match in number and length;
                // std::ranges::copy checks neither.
                const auto copy = [](Picture& into, const Picture& from) {
                    for (size_t block = 0; block < from.blocks().size(); ++block) {
                        std::ranges::copy(from.blocks()[block], into.blocks()[block].begin());
                    }
                };
                int missed = 0, failures = 0;
                for (int cut = 1; cut < width; ++cut) {
                    const MRect leftOutput{0, 0, cut, kHeight}, rightOutput{cut, 0, width, kHeight};
                    // The buffers are reused for all cuts. Clearing them keeps a byte that an
                    // output fails to write from passing with the previous cut's value.
                    left.fillBytes(0);
                    right.fillBytes(0);
                    run(left, leftOutput);
                    run(right, rightOutput);
                    // Each shared image starts as a copy of one output and then has the other
                    // rendered over it, which gives both orders of writing.
                    copy(rightLast, left);
                    copy(leftLast, right);
                    run(rightLast, rightOutput);
                    run(leftLast, leftOutput);
                    const auto expect = [&](const char* how, const Picture& got, size_t block, size_t offset) {
                        const int byte = got.blocks()[block][offset], wanted = whole.blocks()[block][offset];
                        // Matching bytes are not counted. Reports stop after three for one width
                        // and pass, but the comparison goes on, so that missed is still complete.
                        if (byte == wanted || ++failures > 3) return;
                        ADD_FAILURE() << "cut at " << cut << ", " << how << ": byte " << offset << " of plane " << block
                                      << ", of the pixels " << pixelsOfByte(source, block, offset) << ", is " << byte
                                      << ", not " << wanted;
                    };
                    for (size_t block = 0; block < (lumaOnly ? 1 : source.blocks().size()); ++block) {
                        for (size_t offset = 0; offset < source.blocks()[block].size(); ++offset) {
                            const MRect pixels = pixelsOfByte(source, block, offset);
                            // A block is cut when the column lies strictly inside it: pixels 4 to
                            // 6 are split by a cut at 5, but not by one at 4 or 6.
                            const bool isCut = pixels.left < cut && cut < pixels.right;
                            if (isCut) expect("merged", fromInside ? right : left, block, offset);
                            expect("the right output last", rightLast, block, offset);
                            if (fromInside && isCut) {
                                missed += leftLast.blocks()[block][offset] != whole.blocks()[block][offset];
                            } else {
                                expect("the left output last", leftLast, block, offset);
                            }
                        }
                    }
                }
                if (!lumaOnly) {
                    // The count can rise only where fromInside holds. A zero there means that the
                    // left output, written last, never spoiled a cut block, so the width does not
                    // belong on the list.
                    EXPECT_EQ(missed > 0, fromInside) << missed << " cut blocks missed, written first";
                }
            }
        }
    }
}

// As it runs: the built-in filter on the host, and generated code on ARM but on NV21. Every sample but the chroma of
// subsampled YUV codes the column; the host's middle column differs between its forms.
TEST(Mirror, ReflectsAboutTheAxisOfItsTarget) {
    constexpr int kHeight = 37;
    for (const int width : {64, 65, 66, 67}) {
        for (const MPixelFormat format :
             {MPF_RGB24, MPF_RGBA32, MPF_BGR565, MPF_I440, MPF_I444, MPF_I420, MPF_NV21, MPF_GREY8}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " in format 0x" << std::hex << format);
            const Picture source = columnCoded(format, width, kHeight);
            const Picture output = rendered(ZVE_EFFECT_Mirror, {}, source);
            const bool generated = kCanRunGeneratedCode && format != MPF_NV21;
            // Generated code turns about column axis, so with width 66 column 65 shows column 1.
            // The built-in filter turns about the middle of the picture, and there column 65 shows
            // column 0.
            const int axis = width - width / 2;
            const int channels = source.isRgb() || format == MPF_I440 || format == MPF_I444 ? 3 : 1;
            for (int x = 0; x < width; ++x) {
                if (!generated && x == width / 2) continue;
                const int shown = generated ? (x <= axis ? x : 2 * axis - x) : (x < width / 2 ? x : width - 1 - x);
                // The value is read back from the source instead of computed from the column, so
                // the bits that BGR565 drops are missing on both sides.
                const Rgb expected = pixelAt(source, shown, 0);
                for (int y = 0; y < kHeight; ++y) {
                    const Rgb pixel = pixelAt(output, x, y);
                    // Copying the output's own chroma into the expected pixel leaves luma as the
                    // one sample compared.
                    const Rgb wanted = channels == 3 ? expected : Rgb{expected.r, pixel.g, pixel.b};
                    ASSERT_EQ(pixel, wanted) << "column " << x << ", row " << y;
                }
            }
        }
    }
}

TEST(Warping, ScalesOffsetsInsideTheEllipseByAPowerOfTheirLength) {
    for (const int mode : {0, 1}) {
        const Picture source = testPicture(MPF_RGB24, 41, 31);
        EXPECT_COMPUTES(ZVE_EFFECT_Warping, (WarpingParams{mode, 200}), source, [&](int x, int y) {
            // The squared distance from the centre (20, 15), scaled so that 1024 lies on the
            // ellipse. The two terms are truncated separately. Pixels at 1024 or more stay where
            // they are.
            const int distance = int(std::pow(40 - 2 * x, 2) / 1600 * 1024) + int(std::pow(30 - 2 * y, 2) / 900 * 1024);
            if (distance > 1023) return pixelAt(source, x, y);
            // The given amount of 200 counts as 100. The distance is raised to at least 1 because
            // mode 0 divides by this power, which would be 0 at the centre.
            const double power = std::pow(std::max(distance, 1) / 1024.0, mode ? 100 * 0.0075 : 100 * 0.003);
            // Mode 1 samples nearer to the centre and mode 0 further out. At (30, 15) the distance
            // is 256: mode 1 gets scale 5792 and reads column 23, mode 0 gets 24833 and reads
            // column 35.
            const int scale = int(mode ? 16384 * power : 16384 / power);
            return Endless{source}((41 * 16384 - 8192 + scale * (2 * x - 40)) >> 15,
                                   30 - ((31 * 16384 - 8192 + scale * (30 - 2 * y)) >> 15));
        });
    }
}

TEST(Warping, OnNv21ABlockTakesTheChromaOfItsFirstPixel) {
    const Picture source = testPicture(MPF_NV21, 41, 31);
    // The I444 copy gives all pixels chroma of their own, so its warped form shows what each pixel
    // of a block would have taken; the expectation then picks the block's top left one.
    const Picture full = computed(Picture(MPF_I444, 41, 31), Endless{source});
    const Picture warped = rendered(ZVE_EFFECT_Warping, WarpingParams{1, 70}, full);
    EXPECT_COMPUTES(ZVE_EFFECT_Warping, (WarpingParams{1, 70}), source,
                    [&](int x, int y) { return withLuma(pixelAt(warped, x & ~1, y & ~1), warped.at(x, y)[0]); });
}

TEST(RadialWarp, SamplesBetweenPixelsAndReportsTheFurthestMove) {
    const Picture source = testPicture(MPF_RGB24, 60, 40);
    const Endless at{source};
    for (const float amount : {0.6f, -1.2f}) {
        const double half = (amount < 0 ? -amount : float(amount * 3.14)) / 2;
        // 5200 is 60 * 60 + 40 * 40, the squared length of a corner's doubled offset from the
        // centre.
        const float p = float(5200 / std::pow(std::sin(half), 2));
        const int d = int(std::cos(half) * (p * std::cos(half)));
        const int q = int(p * (p - std::sqrt(double(p * p - 4 * 1600.0f * float(d)))) / 3200);
        int furthest = 0;
        EXPECT_COMPUTES(ZVE_EFFECT_RadialWarp, RadialWarpParams{amount}, source, [&](int x, int y) {
            const int dx = 2 * x - 60, dy = 2 * y - 40, squared = d + dx * dx + dy * dy;
            // For a positive amount, squared comes to about p at a corner, which makes the scale
            // about 512, or one half in tenths of a bit, and leaves the corner in place. Towards
            // the centre the scale falls, so the middle is enlarged.
            const int scale = amount < 0 ? q / (squared >> 9) : int(0x1p30f / p) * squared >> 21;
            const int u = 512 * 60 + dx * scale, v = 512 * 40 + dy * scale, column = u >> 10, row = v >> 10;
            // Only moves to the right or down count, cut off at the last column and row. The
            // lambda gathers this while the pixels are compared, so it must be read afterwards.
            if (u >= 0 && v >= 0) furthest = std::max({furthest, std::min(column, 59) - x, std::min(row, 39) - y});
            const auto across = [&](int line) {
                return at(column, line) * (1024 - (u & 1023)) + at(column + 1, line) * (u & 1023);
            };
            // The weights add up to 1024 in each direction, so the two passes share one shift by
            // 20, without rounding in between.
            return (across(row) * (1024 - (v & 1023)) + across(row + 1) * (v & 1023)) >> 20;
        });
        // The extra row is the lower neighbour that the interpolation reads.
        EXPECT_EQ(windowOf(ZVE_EFFECT_RadialWarp, RadialWarpParams{amount}, source).marginRows, furthest + 1);
    }
}

TEST(RadialWarp, ASlightAmountMovesAlmostNothing) {
    // Red holds the column and green the row, so a difference between output and ramp is the move
    // in pixels.
    const Picture ramp = computed(Picture(MPF_RGB24, 60, 40), [](int x, int y) { return Rgb{x, y, 9}; });
    for (const float amount : {0.0f, 1e-30f, 1e-4f, -1e-4f, -1e-12f}) {
        const Picture result = rendered(ZVE_EFFECT_RadialWarp, RadialWarpParams{amount}, ramp);
        const Rgb moved = pixelAt(result, 55, 5) - pixelAt(ramp, 55, 5);
        EXPECT_LE(std::max(largest(moved), -smallest(moved)), 1) << amount;
    }
    rendered(ZVE_EFFECT_RadialWarp, RadialWarpParams{-3.14159f}, ramp);  // its divisor reaches 0 at the centre
    EXPECT_EQ(EffectInstance(ZVE_EFFECT_RadialWarp, RadialWarpParams{NAN}, ramp).created(), ZVE_ERR_INVALID);
}

TEST(Rotations, SampleTheTurnedAndEnlargedSource) {
    const double radians = 25 * 3.1415926 / 180.0;
    // This enlargement is just enough for the turned 41 by 30 source to cover the target: the
    // corner that reaches furthest up or down lands at half the height.
    const double zoom = std::cos(radians) + 41.0 / 30 * std::sin(radians);
    // Each product is truncated to 16 fractional bits on its own. Adding the offsets first would
    // round differently.
    const auto sine = [&](int offset) { return int(offset * std::sin(-radians) * 65536 / zoom); };
    const auto cosine = [&](int offset) { return int(offset * std::cos(radians) * 65536 / zoom); };
    for (const MPixelFormat format : {MPF_BGR24, MPF_RGBA32, MPF_NV21, MPF_I420, MPF_RGB565}) {
        const Picture source = testPicture(format, 41, 30);
        const Endless at{source};
        for (const int interpolation : {0, 1}) {
            const auto turned = [&](int x, int y) {
                const int u = cosine(x - 20) - sine(y - 15), v = sine(x - 20) + cosine(y - 15);
                const int column = 20 + (u >> 16), row = 15 + (v >> 16);
                const auto mix = [](Rgb a, Rgb b, int f) {
                    return (a * (65536 - (f & 65535)) + b * (f & 65535)) >> 16;
                };
                // Rows are mixed first and columns second, with a truncation after each, so
                // swapping the two could change the last bit.
                const auto down = [&](int i) { return mix(at(i, row), at(i, row + 1), v); };
                const Rgb mixed = interpolation ? mix(down(column), down(column + 1), u) : at(column, row);
                // On NV21 interpolation applies to luma alone, and chroma comes from the nearest
                // position. I420 mixes all three.
                return format == MPF_NV21 ? withLuma(at(column, row), mixed.r) : mixed;
            };
            // Straighten takes whole degrees and RotateFill radians, yet both must match the same
            // formula.
            EXPECT_COMPUTES(ZVE_EFFECT_Straighten, (StraightenParams{25, interpolation}), source, turned);
            if (format == MPF_I420 || format == MPF_RGB565) continue;
            EXPECT_COMPUTES(ZVE_EFFECT_RotateFill, (RotateFillParams{radians, interpolation}), source, turned);
        }
    }
}

TEST(Rotations, TurnTheFourthByteAndRefuseAnAngleThatIsNoNumber) {
    const Picture source = testPicture(MPF_BGRA32, 9, 9);
    for (int i = 0; i < 81; ++i) {
        // The fourth byte repeats the first channel, so after the turn the two must still agree
        // wherever they were taken from the same pixel.
        source.fourthByte(i % 9, i / 9) = uint8_t(source.at(i % 9, i / 9)[0]);
    }
    const Picture nearest = rendered(ZVE_EFFECT_RotateFill, RotateFillParams{2, 0}, source);
    const Picture bilinear = rendered(ZVE_EFFECT_RotateFill, RotateFillParams{2, 1}, source);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(nearest.fourthByte(i % 9, i / 9), nearest.at(i % 9, i / 9)[0]);
        // Even with interpolation the fourth byte comes from the nearest pixel, hence the
        // comparison with the other rendering.
        EXPECT_EQ(bilinear.fourthByte(i % 9, i / 9), nearest.at(i % 9, i / 9)[0]);
    }
    EXPECT_EQ(EffectInstance(ZVE_EFFECT_RotateFill, RotateFillParams{INFINITY}, source).created(), ZVE_ERR_INVALID);
}

TEST(Rotations, AskForTheBoxAroundTheirCorners) {
    const struct {
        int degrees;
        // The box grows by two pixels at the left and top and by one at the right and bottom,
        // within the image. An empty output still gets a 4 by 4 box. At 90 degrees the sides swap:
        // 21 columns need 24 rows, and 11 rows need 13 columns.
        MRect output, source;
    } cases[] = {{0, {10, 20, 50, 60}, {8, 18, 51, 61}},
                 {0, {0, 0, 100, 100}, {0, 0, 100, 100}},
                 {0, {30, 40, 30, 90}, {28, 38, 32, 42}},
                 {90, {50, 50, 71, 61}, {48, 28, 61, 52}}};
    for (const auto& c : cases) {
        const EffectInstance instance(ZVE_EFFECT_Straighten, StraightenParams{c.degrees, 0},
                                      Picture(MPF_RGB24, 100, 100));
        MRect output = c.output, source{};
        ASSERT_EQ(ZVECalcRect(instance.handle(), &output, &source), ZVE_OK);
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(source, c.source);
    }
}

// Ending a band sequence leaves alone the output that ZVECalcRect gave a rotation.
TEST(Rotations, KeepTheirOutputThroughTheEndOfABandSequence) {
    const Picture source = testPicture(MPF_RGB24, 24, 8);
    const Picture whole = rendered(ZVE_EFFECT_Straighten, StraightenParams{25, 1}, source);
    const EffectInstance instance(ZVE_EFFECT_Straighten, StraightenParams{25, 1}, source);
    const MRect output = {3, 1, 9, 3};
    MRect asked = output, needed{};
    ASSERT_EQ(ZVECalcRect(instance.handle(), &asked, &needed), ZVE_OK);
    ASSERT_EQ(ZVECalcRectReset(instance.handle()), ZVE_OK);

    Picture part = blankPicture(MPF_RGB24, 24, 8), untouched = blankPicture(MPF_RGB24, 24, 8);
    // The same fill in both pictures makes a write outside the output visible below.
    part.fillBytes(0x5A);
    untouched.fillBytes(0x5A);
    // The whole image goes in, and the rectangle must come back as the output that was rendered.
    MRect given = source.bounds();
    ASSERT_EQ(instance.process(part, source, given, output), ZVE_OK);
    EXPECT_EQ(given, output);
    EXPECT_TRUE(samePixels(part, whole, output));
    // These four rectangles tile everything around the output.
    for (const MRect& outside : {MRect{0, 0, 24, 1}, {0, 3, 24, 8}, {0, 1, 3, 3}, {9, 1, 24, 3}})
        EXPECT_TRUE(samePixels(part, untouched, outside));
}

}  // namespace
}  // namespace ozve::test
