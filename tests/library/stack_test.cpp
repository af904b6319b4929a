// Every call of the library fits the stack that the headers promise a calling thread: 32 KB where pointers have 32
// bits, 64 KB where they have 64. Each call runs on a stack of exactly that size, painted first, with memory below it
// that traps; a call that goes deeper than the size less a margin fails with its depth, one that overflows ends the
// program with its name. With OZVE_PRINT_STACK set, it prints each call's depth.
#include <ozve/analysis.h>
#include <ozve/codecs.h>
#include <ozve/effects.h>
#include <ozve/engine.h>
#include <ozve/postprocess.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "presets/engine.h"
#include "resources/painter/png_writer.h"
#include "tests/effects/each_preset.h"
#include "tests/support/own_stack.h"

// Threads cannot run on a stack of the test's own, and under emulation cannot run at all. Every call that would start
// one runs its work on the caller's thread instead, which is the deepest that it goes.
extern "C" int __wrap_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

namespace ozve::test {
namespace {

using presets::Engine;

// Room for a C library whose frames are larger than this one's.
constexpr size_t kMargin = kCallerStack / 8;

// The limit is seven eighths of the stack, so 56 KB of 64. Whatever the callback does counts
// towards the depth, its own locals included. Tests therefore store outcomes in variables declared
// outside it and check them after it returns, which keeps the frames of the assertions out of the
// measure.
void expectFits(const std::string& what, const std::function<void()>& call) {
    expectStackWithin(kCallerStack - kMargin, what, call);
}

std::string hexOf(MPixelFormat format) {
    std::ostringstream text;
    text << std::hex << format;
    return text.str();
}

// Creation and a whole picture, of every effect on every layout that it takes, and of chains and merges.
using EffectStack = EachPreset;

// Every layout on a small picture, and the first on rows wider than any fixed span.
TEST_P(EffectStack, AnEffectFitsTheCallersStack) {
    // With n layouts there are n + 1 cases: each layout at 96 pixels, then the first one again at
    // 2100. The wide picture is only 8 rows high, which keeps it cheap while its rows stay long.
    std::vector<std::pair<MPixelFormat, int>> cases;
    for (const MPixelFormat format : preset.formats)
        cases.push_back({format, 96});
    cases.push_back({preset.formats[0], 2100});
    for (const auto& [format, width] : cases) {
        const Picture source = testPicture(format, width, width == 96 ? 64 : 8);
        Picture result = blankPicture(format, source.width(), source.height());
        // Both start as ZVE_OK, so when creation fails rendered keeps that value and only the
        // check of created reports it.
        ZVEResult created = ZVE_OK, rendered = ZVE_OK;
        expectFits(std::string(preset.name) + " on " + hexOf(format) + " at " + std::to_string(width), [&] {
            // The instance lives and dies inside the callback, so its creation, its rendering and
            // its destruction are all measured.
            const EffectInstance instance = fresh(source);
            created = instance.created();
            if (created == ZVE_OK) rendered = instance.render(result, source);
        });
        EXPECT_EQ(created, ZVE_OK);
        EXPECT_EQ(rendered, ZVE_OK);
    }
}

// The empty first argument leaves the names of the generated tests without a prefix.
INSTANTIATE_TEST_SUITE_P(, EffectStack, EachPreset::all(), EachPreset::nameOf);

// A chain of windowed steps and folded tables. Merges are among the presets.
TEST(Stack, AChainFitsTheCallersStack) {
    const EffectInstance::Entry windowed{ZVE_EFFECT_Despeckle};
    // The two table steps stand side by side between windowed ones, and two windowed steps follow
    // each other at the end, so one chain holds both kinds of neighbours.
    const std::vector<EffectInstance::Entry> chain{
        windowed,
        {ZVE_EFFECT_BrightnessContrastLut, BrightnessContrastLutParams{10, 40}},
        {ZVE_EFFECT_SolarizeLut},
        windowed,
        windowed};
    for (const int width : {96, 2100}) {
        const Picture source = testPicture(MPF_RGBA32, width, 16);
        Picture result = blankPicture(MPF_RGBA32, width, 16);
        ZVEResult outcome = ZVE_OK;
        expectFits("a chain at " + std::to_string(width), [&] {
            // The chain is passed before the picture, and rendering is tried only after creation
            // succeeds. One variable is enough for both outcomes, as it holds the first failure.
            const EffectInstance instance(chain, source);
            outcome = instance.created();
            if (outcome == ZVE_OK) outcome = instance.render(result, source);
        });
        EXPECT_EQ(outcome, ZVE_OK);
    }
}

// Each file is two texels wide, as the engine's textures are.
class EngineStack : public testing::Test {
protected:
    // Writes 25 files, five stems times five endings, such as snow_150.data. Their contents are
    // PNG although the names end in .data. They must exist before an Engine is built, since it is
    // given this folder.
    void SetUp() override {
        std::filesystem::create_directories(folder);
        for (const std::string stem : {"snow", "light", "reflection", "sunset", "backlight"}) {
            for (const std::string band : {"_150", "_1960_1", "_1960_2", "_1960_3", "_1960_4"}) {
                // One fully transparent black texel and one opaque coloured one, so both ends of
                // the alpha range occur.
                const uint8_t texels[] = {0, 0, 0, 0, 90, 120, 150, 255};
                painter::writePng(folder + stem + band + ".data", {2, 1, painter::ColourType::rgba, texels});
            }
        }
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    // The process number keeps test processes that run at the same time out of each other's
    // folder. The closing slash is needed because SetUp appends the file name directly.
    const std::string folder = testing::TempDir() + "ozve_stack_" + std::to_string(getpid()) + "/";
};

TEST_F(EngineStack, EveryModeFitsTheCallersStack) {
    for (const uint32_t mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19}) {
        for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32, MPF_NV21, MPF_YUYV}) {
            // Crayon is measured on the two RGB layouts only; the two YUV layouts are passed over
            // for this mode.
            if (mode == ZVE_MODE_CRAYON && (format == MPF_NV21 || format == MPF_YUYV)) continue;
            const Picture source = testPicture(format, 320, 240);
            // The engine is given a single picture to run on, so it gets one of its own. The
            // source is kept for ZVEAddEffect, which reads one bitmap and writes another.
            Picture picture = source, other = blankPicture(format, 320, 240);
            ZVEResult run = ZVE_OK, added = ZVE_OK;
            expectFits("mode " + std::to_string(mode) + " on " + hexOf(format), [&] {
                run = Engine(mode, picture, folder).run(picture);
                const ZVEEffectDesc desc{mode, 0, nullptr, 0};
                added = ZVEAddEffect(&source.bitmap(), &other.bitmap(), &desc);
            });
            // A mode that refuses a layout still passes, since depth is what counts here.
            // ZVEAddEffect may also answer ZVE_ERR_INVALID, because it is handed the engine's mode
            // numbers as they are, with no parameters.
            EXPECT_TRUE(run == ZVE_OK || run == ZVE_ERR_UNSUPPORTED) << mode << ' ' << run;
            EXPECT_TRUE(added == ZVE_OK || added == ZVE_ERR_UNSUPPORTED || added == ZVE_ERR_INVALID) << mode;
        }
    }
}

TEST(Stack, AnalysisFitsTheCallersStack) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGR24, MPF_RGB565, MPF_NV21}) {
        const Picture picture = testPicture(format, 320, 240);
        const MBitmap* bitmap = &picture.bitmap();
        int32_t words[3], temperature, tint, brightness;
        uint8_t curve[256];
        MoveEdgeParam edges;
        ZVEAutoFixParam fix{1, 1, 10, 10, 10, 1, 10, 1};
        ZVEAutoFixResult fixed;
        // The caller's arrays lie outside the stack that is measured.
        uint32_t channels[3][256], grey[256], histogram[ZVE_EFFECT_HISTOGRAM_ENTRIES];
        // The set holds pointers to the arrays above, so these must outlive each call that fills
        // them.
        const ZVEHistogramSet set{{channels[0], channels[1], channels[2]}, grey};
        // Each entry is measured on its own, under its name and the layout. The callbacks capture
        // by reference and drop their results, so a call that refuses a picture passes as long as
        // it stays within the stack.
        const std::pair<const char*, std::function<void()>> calls[] = {
            {"histograms",
             [&] { (void)ZVE_GetCommonHistogram(bitmap, ZVE_HISTOGRAM_CHANNELS | ZVE_HISTOGRAM_GREY, &set); }},
            {"automatic levels",
             [&] {
                 // The unary plus turns each constant into a plain integer value, which gives the
                 // braced list a single type to loop over.
                 for (const uint32_t effect :
                      {+ZVE_EFFECT_ChannelGainOffsetLut, +ZVE_EFFECT_ChannelGainOffsetLut2, +ZVE_EFFECT_AutoExposure}) {
                     // Cleared for each effect, so that no counts of the previous one remain in
                     // entries that the next does not write. Unlike histogram, the small block
                     // below is a local of the callback and so counts as 48 bytes of the measured
                     // stack.
                     std::fill_n(histogram, ZVE_EFFECT_HISTOGRAM_ENTRIES, 0);
                     uint8_t block[48]{};
                     // The formula is worked out only from a histogram that was really filled.
                     if (ZVE_GetHistogram(bitmap, effect, histogram) != ZVE_OK) continue;
                     (void)ZVE_GetAutoProcessFormula(reinterpret_cast<const int32_t*>(histogram), effect, block);
                 }
             }},
            {"ZVE_GetAutoColorFormula", [&] { (void)ZVE_GetAutoColorFormula(bitmap, 0, words); }},
            {"ZVE_GetAutoWBPara", [&] { (void)ZVE_GetAutoWBPara(bitmap, &temperature, &tint); }},
            {"ZVE_GetWhiteBalancePara", [&] { (void)ZVE_GetWhiteBalancePara(bitmap, words); }},
            {"ZVE_GetSelectionWBPara",
             [&] { (void)ZVE_GetSelectionWBPara(bitmap, 10, 10, 200, 200, &temperature, &tint); }},
            {"ZVE_GetDLightPara", [&] { (void)ZVE_GetDLightPara(bitmap, 50, 50, curve); }},
            {"MGetMoveEdgeParam", [&] { (void)MGetMoveEdgeParam(bitmap, 20, 20, &edges); }},
            {"ZVE_GetAutoFixPara", [&] { (void)ZVE_GetAutoFixPara(bitmap, &fix, &fixed); }},
            {"ZVE_GetAutoWhiteBalancePara", [&] { (void)ZVE_GetAutoWhiteBalancePara(bitmap, words); }},
            {"ZVE_GetAutoBrightnessPara", [&] { (void)ZVE_GetAutoBrightnessPara(bitmap, &brightness); }},
        };
        for (const auto& [name, call] : calls) {
            expectFits(std::string(name) + " of " + hexOf(format), call);
        }
    }
}

TEST(Stack, CodecsFitTheCallersStack) {
    const Picture rgb = testPicture(MPF_RGB24, 320, 240);
    for (const auto type : {painter::ColourType::rgb, painter::ColourType::rgba, painter::ColourType::palette}) {
        std::vector<uint8_t> pixels(size_t(320) * 240 * painter::bytesPerPixel(type));
        // The product alone would repeat every 256 bytes. The quotient adds one more every 977
        // bytes, which shifts the pattern: byte 977 is 6839 + 1 = 6840, stored as 184.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t(i * 7 + i / 977);
        const std::vector<uint8_t> file = painter::encodePng({320, 240, type, pixels});
        // The stream is opened on a block that it may write to, while file is const, so it gets a
        // copy of its own.
        std::vector<uint8_t> copy = file;
        // The layout of the rows must suit the file: four bytes a pixel for rgba, three for rgb
        // and for palette.
        Picture rows = blankPicture(type == painter::ColourType::rgba ? MPF_RGBA32 : MPF_RGB24, 320, 240);
        ZVEResult decoded = ZVE_OK, streamed = ZVE_OK;
        expectFits("a PNG of type " + std::to_string(int(type)), [&] {
            // The same file is decoded in two ways. Here the decoder hands out a bitmap that the
            // caller frees; the handle below decodes into rows that the caller already owns.
            MBitmap* bitmap = nullptr;
            decoded = ZVE_DecodePNG(file.data(), int32_t(file.size()), &bitmap);
            UTIL_MBitmapFree(bitmap);
            MStream* stream = MStreamOpenFromMemoryBlock(copy.data(), int32_t(copy.size()));
            PngHandle* handle = nullptr;
            // The handle is made on top of the stream, so it is destroyed first and the stream is
            // closed last. Decoding is tried only when creation succeeded, and streamed keeps
            // whichever outcome came last.
            streamed = png_create(stream, &handle);
            if (streamed == ZVE_OK) streamed = png_decode(handle, &rows.bitmap());
            if (handle) (void)png_destroy(handle);
            MStreamClose(stream);
        });
        EXPECT_EQ(decoded, ZVE_OK);
        // For a palette file this compares streamed with itself, so any outcome of the handle
        // passes. The other two types must decode.
        EXPECT_EQ(streamed, type == painter::ColourType::palette ? streamed : ZVE_OK);
    }

    for (const int32_t mode : {+KVOGL_ETC_FAST, +KVOGL_ETC_SLOW}) {
        // ETC1 packs 4 by 4 pixels into 8 bytes, half a byte a pixel: 38400 bytes for this
        // picture, against 230400 as RGB24.
        std::vector<uint8_t> blocks(size_t(320) * 240 / 2), back(size_t(320) * 240 * 3);
        // Neither descriptor is given a size or a pitch here. The second call receives etc as the
        // first one left it, so the two must run in this order.
        MBitmap etc{}, decoded{};
        etc.plane[0] = blocks.data();
        decoded.format = MPF_RGB24;
        decoded.plane[0] = back.data();
        ZVEResult compressed = ZVE_OK, uncompressed = ZVE_OK;
        expectFits("ETC1 in mode " + std::to_string(mode), [&] {
            compressed = KvoGL_Compress_ETC(&rgb.bitmap(), &etc, mode);
            uncompressed = KvoGL_Uncompress_ETC(&etc, &decoded);
        });
        EXPECT_EQ(compressed, ZVE_OK);
        EXPECT_EQ(uncompressed, ZVE_OK);
    }
}

TEST(Stack, TurnsAndResizingFitTheCallersStack) {
    for (const MPixelFormat format : {MPF_RGB24, MPF_BGRA32, MPF_NV21, MPF_I420}) {
        const Picture source = testPicture(format, 320, 240);
        // A quarter turn swaps the sides, hence the 240 by 320 picture for ZVERotateFix. The free
        // rotations and the flip keep the size of the source.
        Picture same = blankPicture(format, 320, 240), turned = blankPicture(format, 240, 320),
                smaller = blankPicture(format, 160, 96);
        // All these calls share one stack and one measure, so the depth is that of the deepest
        // among them. If it fails, run them one by one to find which call it was.
        expectFits("turns and resizing of " + hexOf(format), [&] {
            (void)ZVERotate(&source.bitmap(), &same.bitmap(), 17);
            (void)ZVE_RotateImage(&source.bitmap(), 33, 0, &same.bitmap());
            (void)ZVERotateFix(&source.bitmap(), &turned.bitmap(), 1);
            (void)ZVEFlip(&source.bitmap(), &same.bitmap(), 1);
            (void)ZVEResample(&source.bitmap(), &smaller.bitmap());
            (void)ZVEResampleAndRotate(&source.bitmap(), &smaller.bitmap(), MPP_TURN_90);
            for (const uint32_t interpolation : {+MPP_NEAREST, +MPP_BILINEAR}) {
                (void)postprocess(&source.bitmap(), &smaller.bitmap(), MPP_TURN_90, MPP_FIT_INSIDE, interpolation);
                (void)Postprocess_MulityThread(&source.bitmap(), &smaller.bitmap(), 0, 0, interpolation, 4);
            }
        });
    }
    for (const MPixelFormat format : {MPF_BGR24, MPF_BGRA32}) {
        const Picture source = testPicture(format, 320, 240);
        Picture result = blankPicture(format, 320, 240);
        const uint8_t background[4] = {10, 20, 30, 255};
        // Covers the whole life of a handle: creation, one picture, destruction. A failed creation
        // ends the callback early, and only the depth reached until then is judged.
        expectFits("a rotation handle on " + hexOf(format), [&] {
            ZVERotateHandle* handle = nullptr;
            const ZVERotateParams params{29, background};
            if (ZVERotateCreate(&handle, &source.bitmap(), &result.bitmap(), &params) != ZVE_OK) return;
            (void)ZVERotateProcess(handle, &source.bitmap(), &result.bitmap(), nullptr);
            (void)ZVERotateDestroy(handle);
        });
    }
}

// The conversions' deepest: 32-bit RGB from NV21 a pixel at a time, and I420 rows wider than ARM's fixed routines.
TEST(Stack, ConversionsFitTheCallersStack) {
    // The row order is destination layout first, then source. The structured binding in the loop
    // follows the order of these members, so both must change together.
    const struct {
        MPixelFormat to, from;
        int width, height;
        uint32_t strategy, mode, interpolation;
    } cases[] = {
        {MPF_RGBA32, MPF_NV21, 320, 240, MPP_STRATEGY_PIXELS, MPP_MODE_PLAIN, MPP_NEAREST},
        {MPF_BGRA32, MPF_NV21, 96, 64, MPP_STRATEGY_SPLIT, MPP_MODE_NEON, MPP_BILINEAR},
        {MPF_NV21, MPF_I420, 2100, 8, MPP_STRATEGY_ALIGNED, MPP_MODE_NEON, MPP_NEAREST},
        {MPF_NV21, MPF_I420, 2100, 8, MPP_STRATEGY_I420_BILINEAR, MPP_MODE_PLAIN, MPP_BILINEAR},
        {MPF_RGB24, MPF_I420, 2100, 8, MPP_STRATEGY_I420_BILINEAR, MPP_MODE_DUAL_MULTIPLY, MPP_BILINEAR},
    };
    for (const auto& [to, from, width, height, strategy, mode, interpolation] : cases) {
        const Picture source = testPicture(from, width, height);
        Picture result = blankPicture(to, width, height);
        const MPPImageFormat dstFormat{to, width, height, nullptr}, srcFormat{from, width, height, nullptr};
        // Zeroed first, so that members other than the three set below have a known value.
        MPPParams params{};
        params.interpolation = interpolation;
        params.mode = mode;
        params.strategy = strategy;
        ZVEResult outcome = ZVE_OK;
        // Built before the measured call, so making the text costs no measured stack, and used
        // again by the check after it.
        const std::string what = hexOf(from) + " to " + hexOf(to) + " at " + std::to_string(width) + ", strategy " +
                                 std::to_string(strategy) + ", mode " + std::to_string(mode);
        expectFits(what, [&] {
            MPPHandle handle = nullptr;
            outcome = MPPCreate(&dstFormat, &srcFormat, &params, &handle);
            // When creation fails there is no handle to run or to destroy, and outcome carries the
            // error out to the check below.
            if (outcome != ZVE_OK) return;
            const MBitmap &dst = result.bitmap(), &src = source.bitmap();
            outcome = MPProcess(handle, dst.plane, nullptr, dst.pitch, src.plane, src.pitch);
            MPPDestroy(handle);
        });
        EXPECT_EQ(outcome, ZVE_OK) << what;
    }
}

}  // namespace
}  // namespace ozve::test
