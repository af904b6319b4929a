// How far the entries say that ARM's look of an effect lies from the host's: the bounds, and the worked examples that
// reach them. Generated code runs only on ARM; the built-in filters give the host's bytes on either target.
#include <ozve/effects/point.h>
#include <ozve/effects/spatial.h>

#include "tests/codegen/compiled_effects.h"

namespace ozve::test {
namespace {

using presets::Formats;

// Every level of red and green, and blue that runs through them, then white.
Picture sweep(MPixelFormat format) {
    Picture picture = blankPicture(format, 256, 257);
    for (int i = 0; i < 256 * 256; ++i) {
        const int x = i % 256, y = i / 256;
        picture.set(x, y, {x, y, (7 * x + 13 * y) & 255});
    }
    for (int x = 0; x < 256; ++x) {
        picture.set(x, 256, {255, 255, 255});
    }
    return picture;
}

struct Apart {
    int least = 0, most = 0;  // of the host's sample less this target's
};

Apart apart(const Picture& host, const Picture& here) {
    Apart range;
    for (int i = 0; i < host.width() * host.height(); ++i) {
        const int x = i % host.width(), y = i / host.width();
        for (int c = 0; c < 3; ++c) {
            const int difference = host.at(x, y)[c] - here.at(x, y)[c];
            range.least = std::min(range.least, difference);
            range.most = std::max(range.most, difference);
        }
    }
    return range;
}

std::array<int, 3> colourOf(const Picture& picture) {
    return {picture.at(0, 0)[0], picture.at(0, 0)[1], picture.at(0, 0)[2]};
}

TEST(TargetsApart, GreysAreAtMostALevelApart) {
    struct Case {
        EffectId id;
        Formats formats;
        Apart bound;  // on ARM
        std::array<int, 3> whiteOnHost, whiteOnArm;
    };
    for (const auto& [id, formats, bound, whiteOnHost, whiteOnArm] :
         {Case{ZVE_EFFECT_Gray, {MPF_RGB24, MPF_BGR24}, {0, 1}, {255, 255, 255}, {254, 254, 254}},
          Case{ZVE_EFFECT_Gray, {MPF_RGBA32}, {0, 0}, {255, 255, 255}, {255, 255, 255}},
          Case{ZVE_EFFECT_GrayNegative, {MPF_RGB24, MPF_RGBA32}, {-1, 0}, {0, 0, 0}, {1, 1, 1}},
          Case{ZVE_EFFECT_MoonLight, {MPF_RGB24, MPF_BGR24}, {0, 1}, {196, 226, 254}, {195, 225, 253}},
          Case{ZVE_EFFECT_MoonLight, {MPF_RGBA32}, {0, 0}, {196, 226, 254}, {196, 226, 254}}}) {
        for (const MPixelFormat format : formats) {
            SCOPED_TRACE(testing::Message() << std::hex << id << ' ' << format);
            const Picture source = sweep(format);
            const Picture host = renderedBuiltIn(id, {}, source), here = rendered(id, {}, source);
            const auto [least, most] = apart(host, here);
            EXPECT_EQ(least, kCanRunGeneratedCode ? bound.least : 0);
            EXPECT_EQ(most, kCanRunGeneratedCode ? bound.most : 0);
            const Picture white = rendered(id, {}, flatPicture(format, 4, 1, {255, 255, 255}));
            EXPECT_EQ(colourOf(white), kCanRunGeneratedCode ? whiteOnArm : whiteOnHost);
        }
    }
    // Between the two kinds of format on the host.
    const Picture rgb = renderedBuiltIn(ZVE_EFFECT_MoonLight, {}, sweep(MPF_RGB24));
    const Picture rgba = renderedBuiltIn(ZVE_EFFECT_MoonLight, {}, sweep(MPF_RGBA32));
    const auto [least, most] = apart(rgba, rgb);
    EXPECT_EQ(least, 0);
    EXPECT_EQ(most, 1);
}

TEST(TargetsApart, EmbossIsAtMostALevelApartInColourAndTwoInGrey) {
    // A pixel and its neighbour down to the right at depth 1.
    Picture pair = flatPicture(MPF_RGB24, 2, 2, {231, 58, 192});
    pair.set(1, 1, {178, 2, 207});
    const Picture source = testPicture(MPF_RGB24, 64, 48);
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const EmbossParams params{1, mode};
        const Picture relief = rendered(ZVE_EFFECT_Emboss, params, pair);
        const int raised = kCanRunGeneratedCode ? 50 : 51, grey = kCanRunGeneratedCode ? 174 : 176;
        const std::array<int, 3> expected =
            mode ? std::array{grey, grey, grey} : std::array{255, 58 + raised, 192 + raised};
        EXPECT_EQ(colourOf(relief), expected);

        Apart most;
        for (const int depth : {1, 2, 5}) {
            const EmbossParams deeper{depth, mode};
            const auto range =
                apart(renderedBuiltIn(ZVE_EFFECT_Emboss, deeper, source), rendered(ZVE_EFFECT_Emboss, deeper, source));
            most = {std::min(most.least, range.least), std::max(most.most, range.most)};
        }
        EXPECT_GE(most.least, -1);
        EXPECT_LE(most.most, mode ? 2 : 1);
        EXPECT_EQ(most.most > 0, kCanRunGeneratedCode);
    }
}

TEST(TargetsApart, AutoExposureTakesTheGainOfTheLumaItFinds) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_RGBA32}) {
        const Picture blue = flatPicture(format, 8, 2, {0, 0, 229});
        const Picture exposed = rendered(ZVE_EFFECT_AutoExposure, AutoExposureParams{43, {}}, blue);
        EXPECT_EQ(colourOf(exposed), (std::array{0, 0, kCanRunGeneratedCode ? 0 : 139})) << std::hex << format;
    }
    Picture pixel = blankPicture(MPF_RGB565, 8, 2);
    for (int i = 0; i < 16; ++i) {
        uint8_t* bytes = pixel.bitmap().plane[0] + i / 8 * pixel.bitmap().pitch[0] + 2 * (i % 8);
        bytes[0] = 0x5E;
        bytes[1] = 0;
    }
    const Picture exposed = rendered(ZVE_EFFECT_AutoExposure, AutoExposureParams{32, {}}, pixel);
    const uint8_t* bytes = exposed.bitmap().plane[0];
    EXPECT_EQ(bytes[0] | bytes[1] << 8, kCanRunGeneratedCode ? 0 : 0x2F);

    for (const int exposure : {0, 43, 128, 256, 512}) {
        const Picture source = sweep(MPF_RGB24);
        const AutoExposureParams params{exposure, {}};
        const auto [least, most] = apart(renderedBuiltIn(ZVE_EFFECT_AutoExposure, params, source),
                                         rendered(ZVE_EFFECT_AutoExposure, params, source));
        EXPECT_GE(least, -139) << exposure;
        EXPECT_LE(most, 139) << exposure;
        EXPECT_EQ(most > 0 || least < 0, kCanRunGeneratedCode && exposure < 256) << exposure;
    }
}

TEST(TargetsApart, StraightenInterpolatesToALevelOfTheHost) {
    for (const MPixelFormat format : {MPF_I420, MPF_GREY8, MPF_RGB565}) {
        SCOPED_TRACE(testing::Message() << std::hex << format);
        const Picture source = testPicture(format, 64, 48);
        Apart most;
        for (const int degrees : {30, -7, 135}) {
            const StraightenParams params{degrees, 1};
            const Picture host = renderedBuiltIn(ZVE_EFFECT_Straighten, params, source);
            const Picture here = rendered(ZVE_EFFECT_Straighten, params, source);
            for (int i = 0; i < 64 * 48; ++i) {
                const int x = i % 64, y = i / 64;
                const int channels = source.isRgb() ? 3 : 1;
                for (int c = 0; c < channels; ++c) {
                    // In levels of the channel's own bits.
                    const int shift = format == MPF_RGB565 ? (c == 1 ? 2 : 3) : 0;
                    const int difference = (host.at(x, y)[c] >> shift) - (here.at(x, y)[c] >> shift);
                    most = {std::min(most.least, difference), std::max(most.most, difference)};
                }
            }
        }
        EXPECT_GE(most.least, -1);
        EXPECT_LE(most.most, 1);
        EXPECT_EQ(most.least < 0 || most.most > 0, kCanRunGeneratedCode);
    }
}

}  // namespace
}  // namespace ozve::test
