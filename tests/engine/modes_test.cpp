/*
 * Runs the image engine's numbered modes and compares their output with the same effect or blend
 * done in one piece. An engine is made for a mode, a format and size and, where needed, a texture
 * folder; a run then cuts the image into four bands and replaces its pixels. The fixture writes
 * small texture files whose grey tells which band was read. A wrapped thread start and failing
 * allocations check that a run is either right or leaves the image alone. The remaining tests
 * cover the older run, the one-shot calls, image descriptions and the queries.
 */
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "presets/engine.h"
#include "resources/painter/png_writer.h"
#include "tests/support/allocations.h"
#include "tests/support/effect_fixtures.h"

namespace {

// How many more threads may start; negative for any number.
std::atomic<int> threadsLeft = -1;

}  // namespace

// With the linker's --wrap option for pthread_create, calls to that function arrive at the
// `__wrap_` form, and the `__real_` name reaches the system's own. Without the option the second
// name has no definition.
extern "C" int __real_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
extern "C" int __wrap_pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                                     void* argument) {
    // EAGAIN is what the system reports when it cannot start another thread. A count above 0 goes
    // down with each start until this line refuses; a negative one is left as it is.
    if (threadsLeft == 0) return EAGAIN;
    if (threadsLeft > 0) --threadsLeft;
    return __real_pthread_create(thread, attributes, routine, argument);
}

namespace ozve::test {
namespace {

using presets::Engine;
using presets::Formats;
using presets::imageOf;

const Formats kRunnable = {MPF_RGB24, MPF_BGR24, MPF_RGBA32, MPF_BGRA32, MPF_YUYV, MPF_NV21};

// The parameter block of the effects that take two strengths, laid out as two adjacent 32-bit
// numbers.
struct Words {
    int32_t first, second;
};

// NV21 shares chroma among 2 by 2 pixels and needs both sides even; YUYV shares it between two
// neighbours and needs an even width. The joined bits are odd as soon as one side is: 14 | 7 = 15.
bool isWhole(MPixelFormat format, int width, int height) {
    return format == MPF_NV21 ? (width | height) % 2 == 0 : format != MPF_YUYV || width % 2 == 0;
}

// `picture`'s pixels in `frame`'s memory, so that the padding is compared too.
Picture inFrameOf(Picture frame, const Picture& picture) {
    for (int i = 0; i < picture.width() * picture.height(); ++i) {
        const int x = i % picture.width(), y = i / picture.width();
        frame.set(x, y, picture.at(x, y));
    }
    return frame;
}

TEST(Modes, FourBandsGiveTheBytesOfOneInstance) {
    const Formats undoable = {MPF_RGB24, MPF_BGR24, MPF_NV21};
    const struct {
        uint32_t mode;
        EffectId effect;
        ParamBlock params;
        Formats formats = kRunnable;
    } modes[] = {
        {0, ZVE_EFFECT_FleetingTime},
        {1, ZVE_EFFECT_Crayon, Engine::kCrayon, presets::kTrueColourFormats},
        {6, ZVE_EFFECT_NewReversal, int32_t{100}},
        {7, ZVE_EFFECT_WarmLomo, Words{100, 68}},
        {8, ZVE_EFFECT_ColdLomo, Words{60, 50}},
        {9, ZVE_EFFECT_SoftPink, Words{50, 48}},
        {11, ZVE_EFFECT_ComplexionOptimizing, Engine::kComplexion},
        {13, ZVE_EFFECT_RE_NEWREVERSAL, {}, undoable},
        {14, ZVE_EFFECT_RE_FleetingTime, {}, undoable},
        {16, ZVE_EFFECT_RE_WarmLomo, {}, undoable},
        {17, ZVE_EFFECT_RE_SoftPink, {}, undoable},
        {18, ZVE_EFFECT_FINEFOOD, {}, {MPF_RGB24, MPF_BGR24, MPF_NV21, MPF_YUYV}},
        {19, ZVE_EFFECT_BLACKWHITE2, {}, {MPF_RGB24, MPF_BGR24, MPF_NV21, MPF_YUYV}},
    };
    for (const auto& [mode, effect, params, formats] : modes) {
        // From 1 to 9 rows there are fewer rows than bands, or bands of unequal height, which is
        // where the seams between them would go wrong.
        for (const int height : {1, 2, 3, 4, 5, 6, 7, 8, 9, 22}) {
            // Every height on one format, and the last on all.
            for (const MPixelFormat format : height == 22 ? formats : Formats{formats[height % formats.size()]}) {
                const int width = isWhole(format, 13, 2) ? 13 : 14;
                // A height that the format cannot have goes up by one. For example, height 5 picks
                // the sixth of the six formats, NV21, and becomes 6 rows.
                const int rows = isWhole(format, width, height) ? height : height + 1;
                SCOPED_TRACE(testing::Message()
                             << "mode " << mode << ", " << rows << " rows of " << std::hex << format);
                Picture picture = testPicture(format, width, rows, height % 3);
                // Rendered before the run, because the engine writes its result over `picture`.
                // The third argument above varies the padding from 0 to 2, so the bands meet
                // several pitches.
                const Picture expected = inFrameOf(picture, rendered(effect, params, picture));
                ASSERT_EQ(Engine(mode, picture).run(picture), ZVE_OK);
                EXPECT_TRUE(sameBytes(picture, expected));
            }
        }
    }
}

// An engine keeps the image it puts its result in. Whatever it held before must not show in the next result.
TEST(Modes, AnEngineRunsAgainAndOnSeveralThreads) {
    const Picture small = testPicture(MPF_BGR24, 30, 20, 1), large = testPicture(MPF_BGR24, 40, 300, 2);
    const Picture nv21 = testPicture(MPF_NV21, 40, 300, 3);
    // The strengths that the engine itself uses for this mode, as the table above has them.
    const Words strengths{60, 50};
    const Engine engine(ZVE_MODE_COLD_LOMO, large);
    // From large to small, then to another format and back. The engine was made for `large`, yet
    // this mode has to accept other sizes and formats as well.
    for (const Picture* source : {&large, &small, &nv21, &large}) {
        Picture picture = *source;
        ASSERT_EQ(engine.run(picture), ZVE_OK);
        EXPECT_TRUE(sameBytes(picture, inFrameOf(picture, rendered(ZVE_EFFECT_ColdLomo, strengths, *source))));
    }

    const Picture expected = inFrameOf(large, rendered(ZVE_EFFECT_ColdLomo, strengths, large));
    struct Job {
        const Engine* engine;
        Picture picture;
        // Starts as an error, so that a job whose thread did nothing cannot pass for a success.
        ZVEResult result = ZVE_ERR_INVALID;
    };
    std::vector<Job> jobs(3, Job{&engine, large});
    // Both vectors have their final size before the first thread starts, so the pointers handed to
    // the threads stay valid.
    std::vector<pthread_t> threads(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        const auto run = [](void* argument) -> void* {
            Job& job = *static_cast<Job*>(argument);
            job.result = job.engine->run(job.picture);
            return nullptr;
        };
        // Calls the system's function directly, so that these threads do not count against
        // `threadsLeft`.
        ASSERT_EQ(__real_pthread_create(&threads[i], nullptr, run, &jobs[i]), 0);
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        pthread_join(threads[i], nullptr);
        EXPECT_EQ(jobs[i].result, ZVE_OK);
        EXPECT_TRUE(sameBytes(jobs[i].picture, expected));
    }
}

// In the engine's two RGB images, so that a picture of another size is scaled to theirs and back.
TEST(Modes, TheCrayonDrawsYuvInRgb) {
    for (const MPixelFormat format : {MPF_NV21, MPF_YUYV}) {
        // The engine is made for 20 by 14 below. The second size is therefore scaled up on the way
        // in and down on the way back.
        for (const auto& [width, height] : {std::pair{20, 14}, {16, 10}}) {
            SCOPED_TRACE(testing::Message() << std::hex << format << std::dec << ", " << width << " by " << height);
            Picture picture = testPicture(format, width, height);
            const Picture expected = picture, rgb = blankPicture(MPF_BGR24, 20, 14);
            // A second description of `expected`'s own memory, marked as full range. The last
            // conversion writes through it, which is how `expected` gets its pixels.
            MBitmap fullRange = expected.bitmap();
            fullRange.format |= MPF_BT601_FULL;
            ASSERT_EQ(ZVEResample(&fullRange, &rgb.bitmap()), ZVE_OK);
            ASSERT_EQ(ZVEResample(&rendered(ZVE_EFFECT_Crayon, Engine::kCrayon, rgb).bitmap(), &fullRange), ZVE_OK);

            // An engine made for an RGB format has no images to convert into. Its refusal must
            // leave `picture` as it was, since the next line runs on the same pixels.
            EXPECT_EQ(Engine(ZVE_MODE_CRAYON, rgb).run(picture), ZVE_ERR_INVALID) << "an engine without working images";
            ASSERT_EQ(Engine(ZVE_MODE_CRAYON, testPicture(format, 20, 14)).run(picture), ZVE_OK);
            EXPECT_TRUE(sameBytes(picture, expected));
        }
    }
}

TEST(Modes, RefuseWhatTheyCannotRun) {
    for (const MPixelFormat format : {MPF_RGB565, MPF_I420, MPF_NV12}) {
        Picture picture = testPicture(format, 8, 8);
        const Engine engine(ZVE_MODE_REVERSAL, picture);
        // Creating the engine succeeds even for a format it cannot run; the refusal comes with the
        // run.
        EXPECT_NE(engine.handle(), nullptr);
        EXPECT_EQ(engine.run(picture), ZVE_ERR_UNSUPPORTED);
    }
    Picture picture = testPicture(MPF_RGBA32, 8, 8), odd = testPicture(MPF_NV21, 8, 7);
    EXPECT_EQ(Engine(15, picture).run(picture), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(Engine(ZVE_MODE_FINE_FOOD, picture).run(picture), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(Engine(ZVE_MODE_REVERSAL, odd).run(odd), ZVE_ERR_INVALID);
    // A folder name of 256 characters yields no engine. One of 250 does, but its run is refused as
    // invalid, not with the error that an absent file gives.
    EXPECT_EQ(Engine(ZVE_MODE_SNOW, picture, std::string(256, 'x')).handle(), nullptr);
    EXPECT_EQ(Engine(ZVE_MODE_SNOW, picture, std::string(250, 'x')).run(picture), ZVE_ERR_INVALID);
    // A mode with textures insists on the size its engine was made for, unlike the cold look
    // above, which runs on other sizes.
    EXPECT_EQ(Engine(ZVE_MODE_SNOW, odd).run(picture), ZVE_ERR_INVALID) << "not the engine's size";

    const Engine engine(ZVE_MODE_REVERSAL, picture);
    ZVEImage shortPitch = imageOf(picture), noPlane = imageOf(picture), huge = imageOf(picture);
    // Eight pixels of four bytes need 32 bytes a row, so 31 is one too few.
    shortPitch.pitch[0] = 31;
    noPlane.plane[0] = nullptr;
    // At 32 bytes a row this height asks for almost 64 GiB, which must end as a memory error and
    // not as a wrapped size.
    huge.height = INT32_MAX;
    EXPECT_EQ(ZVEDoEffect(engine.handle(), &shortPitch), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVEDoEffect(engine.handle(), &noPlane), ZVE_ERR_INVALID);
    EXPECT_EQ(ZVEDoEffect(engine.handle(), &huge), ZVE_ERR_NO_MEMORY);
    // None of the refusals above may have touched the pixels.
    EXPECT_TRUE(sameBytes(picture, testPicture(MPF_RGBA32, 8, 8)));
}

// Each file is two texels wide. The left half is black and clear; the right is a grey that tells the band.
class TextureModes : public testing::Test {
protected:
    // Bands count from 1, which gives 60, 120, 180 and 240: four distinct levels that differ from
    // the 200 of the single files.
    static int levelOf(int band) { return 60 * band; }

    // Each texture comes in two forms: a single file that the older run reads, and four band files
    // for the newer one.
    void SetUp() override {
        std::filesystem::create_directories(folder);
        for (const std::string stem : {"snow", "light", "reflection", "sunset", "backlight"}) {
            write(stem + "_150.data", 200);
            for (int band = 1; band <= 4; ++band) {
                write(stem + "_1960_" + std::to_string(band) + ".data", levelOf(band));
            }
        }
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, int level) const {
        const auto byte = uint8_t(level);
        // A clear black texel and an opaque grey one, in the order red, green, blue, alpha. The
        // content is a PNG although the names end in .data.
        const uint8_t texels[] = {0, 0, 0, 0, byte, byte, byte, 255};
        painter::writePng(folder + name, {2, 1, painter::ColourType::rgba, texels});
    }

    // What a mode makes of a picture whose texture is one opaque grey.
    static Picture blended(uint32_t mode, Picture picture, int level) {
        // Snow and reflection are merged by their alpha; the other textures are screened and need
        // no fourth byte.
        const MPixelFormat format = mode == ZVE_MODE_SNOW || mode == ZVE_MODE_REFLECTION ? MPF_BGRA32 : MPF_BGR24;
        const Picture texture = flatPicture(format, picture.width(), picture.height(), grey(level));
        if (mode == ZVE_MODE_SNOW) picture = rendered(ZVE_EFFECT_SnowFlakes, {}, picture);
        if (mode == ZVE_MODE_BACKLIGHT) picture = rendered(ZVE_EFFECT_RIXI, int32_t{100}, picture);
        // Taken after the effects above, since assigning a new picture may replace the memory that
        // these point to.
        const MBitmap *image = &picture.bitmap(), *layer = &texture.bitmap();
        // Undoing goes backwards: the texture is taken off first and the effect is undone after
        // it, while the backlight mode runs its effect first and lays the texture on top.
        if (mode == ZVE_MODE_UNDO_BACKLIGHT) {
            EXPECT_EQ(ZVERemoveBitmap_Screen(image, image, layer, nullptr, 50), ZVE_OK);
            return rendered(ZVE_EFFECT_RE_RIXI, {}, picture);
        }
        EXPECT_EQ(format == MPF_BGRA32
                      ? ZVEMergeBitmap(image, image, layer, 0, nullptr, 100)
                      : ZVEMergeBitmap_Screen(image, image, layer, nullptr, mode == ZVE_MODE_SUNSET ? 68 : 100),
                  ZVE_OK);
        return picture;
    }

    // The process number keeps test processes that run side by side out of each other's folders.
    const std::string folder = testing::TempDir() + "ozve_textures_" + std::to_string(getpid()) + "/";
};

TEST_F(TextureModes, EachBandGetsItsOwnQuarter) {
    for (const uint32_t mode : {2, 3, 4, 5, 10, 12}) {
        for (const MPixelFormat format : mode == 12 ? Formats{MPF_RGB24, MPF_BGR24, MPF_NV21} : kRunnable) {
            // 22 rows of 24 put the texture's top on an odd row; NV21 is cut at 4, 8 and 12.
            for (const uint32_t flags : {0, +ZVE_TEXTURE_MIRRORED}) {
                SCOPED_TRACE(testing::Message()
                             << "mode " << mode << ", flags " << flags << ", " << std::hex << format);
                const Picture source = testPicture(format, 24, 22);
                Picture picture = source;
                ASSERT_EQ(Engine(mode, picture, folder, flags).run(picture), ZVE_OK);
                // 22 rows make bands of 5, or of 4 on NV21, where a band must begin on an even
                // row. The last band takes what is left: rows 15 to 21, or 12 to 21.
                const int rows = format == MPF_NV21 ? 4 : 5, left = flags ? 0 : 14;
                for (int band = 0; band < 4; ++band) {
                    // Ten columns at the outer edge of the grey half, which mirroring moves to the
                    // left. The columns near the middle are left out, because scaling mixes grey
                    // and black there.
                    const MRect part{left, band * rows, left + 10, band == 3 ? 22 : (band + 1) * rows};
                    EXPECT_TRUE(samePixels(picture, blended(mode, source, levelOf(band + 1)), part));
                }
            }
        }
    }
}

TEST_F(TextureModes, WhatTheTextureMissesKeepsTheSource) {
    for (const auto& [width, height] : {std::pair{9, 4}, {4, 9}, {1, 1}, {3, 3}}) {
        const Picture source = testPicture(MPF_RGBA32, width, height, 3);
        Picture picture = source;
        ASSERT_EQ(Engine(ZVE_MODE_LIGHT, picture, folder).run(picture), ZVE_OK);
        // The grey half of the texture would change this corner if it reached that far. With one
        // side odd, or both, the last column or row lies outside it.
        EXPECT_EQ(picture.at(width - 1, height - 1), source.at(width - 1, height - 1));
        EXPECT_EQ(picture.fourthByte(0, 0), source.fourthByte(0, 0));
    }
}

// Into an output that held another picture, so that a column or row left unwritten would show.
TEST_F(TextureModes, TheColumnOrRowThatTheTextureMissesIsTheSources) {
    for (const auto& [width, height] : {std::pair{33, 16}, {33, 33}, {16, 33}}) {
        for (const uint32_t mode : {ZVE_MODE_LIGHT, ZVE_MODE_SUNSET, ZVE_MODE_REFLECTION}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", mode " << mode);
            const Picture source = testPicture(MPF_RGB24, width, height, 1);
            const Picture output = flatPicture(MPF_RGB24, width, height, {7, 77, 177});
            const Engine engine(mode, source, folder);
            ASSERT_EQ(ZVEDoEffectEX(engine.handle(), &source.bitmap(), &output.bitmap()), ZVE_OK);
            // A texture covers an even number of columns and rows, so 33 leaves one over: the last
            // row of an upright picture, and the last column of a wide or square one.
            const MRect missed =
                width < height ? MRect{0, height - 1, width, height} : MRect{width - 1, 0, width, height};
            EXPECT_TRUE(samePixels(output, source, missed));
            // The rest must differ from the source, or a run that merely copied it would pass.
            EXPECT_FALSE(samePixels(output, source)) << "the texture is laid elsewhere";
        }
    }
}

TEST_F(TextureModes, AMissingOrCorruptFileLeavesTheImageAlone) {
    const Picture source = testPicture(MPF_RGB24, 16, 16);
    Picture picture = source, earlier = source;
    const Engine undo(ZVE_MODE_UNDO_BACKLIGHT, picture, folder);
    // The failing run afterwards must not hand out this kept result in place of an error.
    ASSERT_EQ(undo.run(earlier), ZVE_OK) << "so that the engine has a result to keep";
    // Forty-five bytes go past the PNG signature and header, 33 bytes together, but break off
    // before the pixels. The file opens and then fails to decode.
    std::filesystem::resize_file(folder + "backlight_1960_3.data", 45);
    EXPECT_EQ(undo.run(picture), ZVE_ERR_DECODE);
    // One missing band out of four is enough to fail the run, even if the other three could be
    // drawn.
    std::filesystem::remove(folder + "snow_1960_4.data");
    EXPECT_EQ(Engine(ZVE_MODE_SNOW, picture, folder).run(picture), ZVE_ERR_FILE_OPEN);
    EXPECT_TRUE(sameBytes(picture, source));
    // The complexion mode reads no texture, so a folder that does not exist is no error for it.
    EXPECT_EQ(Engine(ZVE_MODE_COMPLEXION, picture, "/no/such/folder/").run(picture), ZVE_OK);
}

TEST_F(TextureModes, AFileLoadsInItsOwnChannelOrder) {
    const std::string file = folder + "light_1960_2.data";
    MBitmap* texture = nullptr;
    ASSERT_EQ(LoadTextureBand(file.c_str(), &texture), ZVE_OK);
    EXPECT_EQ(texture->format, MPF_RGBA32);
    ASSERT_EQ(texture->width, 2);
    // Byte 4 is the first byte of the second texel, the grey one, so it must be 120 for band 2.
    EXPECT_EQ(texture->plane[0][4], levelOf(2));
    // The loaded bitmap belongs to the caller, who has to free it.
    UTIL_MBitmapFree(texture);

    // Must still be null after all four failures: the loader hands out a bitmap on success alone.
    MBitmap* untouched = nullptr;
    EXPECT_EQ(LoadTextureBand(nullptr, &untouched), ZVE_ERR_INVALID);
    EXPECT_EQ(LoadTextureBand(file.c_str(), nullptr), ZVE_ERR_INVALID);
    EXPECT_EQ(LoadTextureBand((folder + "none.data").c_str(), &untouched), ZVE_ERR_FILE_OPEN);
    std::filesystem::resize_file(file, 45);
    EXPECT_EQ(LoadTextureBand(file.c_str(), &untouched), ZVE_ERR_DECODE);
    EXPECT_EQ(untouched, nullptr);
}

// The complexion mode reads no texture, but its engine serves the older texture runs.
TEST_F(TextureModes, TheComplexionEngineKeepsItsDirectory) {
    const ComplexionOptimizingParams params{};
    const ZVEEngineParams settings{ZVE_MODE_COMPLEXION, 0, &params};
    const Picture source = testPicture(MPF_RGB24, 12, 12);
    ZVEImage image = imageOf(source);
    const ZVEImageInfo info{image.format, image.width, image.height};
    ImageEngineCtx* engine = nullptr;
    ASSERT_EQ(ZVECreateImageEngine(folder.c_str(), &settings, &info, &engine), ZVE_OK);
    const ZVEEffectDesc light{ZVE_MODE_LIGHT};
    // Needs the light texture from the folder, so it would fail if the engine had dropped the
    // folder name as useless to its own mode.
    EXPECT_EQ(ZVEDoEffectEX_OLD(engine, &image, &light), ZVE_OK);
    EXPECT_EQ(ZVEDestroyImageEngine(engine), ZVE_OK);
}

TEST_F(TextureModes, WithoutMemoryOrThreadsTheImageIsRightOrUntouched) {
    for (const uint32_t mode : {ZVE_MODE_CRAYON, ZVE_MODE_UNDO_BACKLIGHT}) {
        const Picture source = testPicture(MPF_NV21, 16, 16);
        Picture expected = source;
        ASSERT_EQ(Engine(mode, source, folder).run(expected), ZVE_OK);

        // An error is accepted if an allocation has really failed during the attempt. A run that
        // copes with the failure may also succeed, but then its bytes must be the usual ones;
        // after an error they must be the source's.
        failEachAllocation([&](const AllocationWatch& watch) {
            Picture picture = source;
            const ZVEResult result = Engine(mode, source, folder).run(picture);
            EXPECT_TRUE(result == ZVE_OK || watch.hasFailedOne());
            EXPECT_TRUE(sameBytes(picture, result == ZVE_OK ? expected : source));
        });
        // No thread at all, or two for the whole run. The bands that get no thread still have to
        // be done, with the same bytes as before.
        for (const int threads : {0, 2}) {
            Picture picture = source;
            threadsLeft = threads;
            // A plain expectation, because an assertion would leave the test here with the limit
            // still set for those that follow.
            EXPECT_EQ(Engine(mode, source, folder).run(picture), ZVE_OK);
            threadsLeft = -1;
            EXPECT_TRUE(sameBytes(picture, expected));
        }
    }
}

TEST_F(TextureModes, ARunHoldsOneMoreImageAndItsTextures) {
    // One RGB image takes 3 * 640 * 480 = 921600 bytes. The allowance covers small objects and is
    // less than half an image, so one image too many breaks the limits below.
    constexpr size_t kImageBytes = 3 * 640 * 480, kSmallThings = 400'000;
    Picture rgb = blankPicture(MPF_RGB24, 640, 480), nv21 = blankPicture(MPF_NV21, 640, 480);
    const auto peakOf = [&](uint32_t mode, Picture& picture) {
        // Begins after the pictures were made, so that the peak holds what the engine and its run
        // add.
        const AllocationWatch watch;
        EXPECT_EQ(Engine(mode, picture, folder).run(picture), ZVE_OK);
        return watch.peakBytes();
    };
    EXPECT_LT(peakOf(ZVE_MODE_CRAYON, rgb), kImageBytes + kSmallThings);
    // The second image's worth is for the textures of the four bands together.
    EXPECT_LT(peakOf(ZVE_MODE_SUNSET, rgb), 2 * kImageBytes + kSmallThings);
    // Two RGB images, one to draw from and one to draw into, since this mode does not work on YUV
    // directly.
    EXPECT_LT(peakOf(ZVE_MODE_CRAYON, nv21), 2 * kImageBytes + kSmallThings);

    // The engine keeps its image, so that the next run need not get one.
    const Engine engine(ZVE_MODE_REVERSAL, rgb);
    ASSERT_EQ(engine.run(rgb), ZVE_OK);
    // Set up after the first run, which has already allocated the result image. The second run
    // must therefore stay below the small allowance.
    const AllocationWatch watch;
    EXPECT_EQ(engine.run(rgb), ZVE_OK);
    EXPECT_LT(watch.peakBytes(), kSmallThings);
}

// The older run scales its one file to the size that GetMergeRectAndWH gives, and shows the image's place in it. The
// four bands stretch theirs to its width and the image's height.
TEST_F(TextureModes, TheMergeRectanglePlacesTheOlderRunsTextureWholeAndTheBandsColumns) {
    // Four rows of different grey replace the flat file, so that a texture placed at the wrong
    // height shows in the result.
    std::vector<uint8_t> texels;
    for (const int level : {40, 80, 120, 160}) {
        const auto byte = uint8_t(level);
        texels.insert(texels.end(), {0, 0, 0, 0, byte, byte, byte, 255});
    }
    painter::writePng(folder + "light_150.data", {2, 4, painter::ColourType::rgba, texels});

    const Picture source = testPicture(MPF_RGB24, 24, 12);
    MRect place;
    std::pair<int, int> size;
    ASSERT_EQ(GetMergeRectAndWH(&place, 24, 12, &size.first, &size.second, ZVE_MODE_LIGHT), ZVE_OK);
    // The texture is a square on the longer side, 24. The 12 rows of the image sit in its middle,
    // 6 from the top, so they show rows 6 to 17 of it.
    ASSERT_EQ(size, std::pair(24, 24));
    ASSERT_EQ(place, (MRect{0, 6, 24, 18}));

    ImageEngineCtx* older = nullptr;
    ASSERT_EQ(ZVECreateImageEngineEX(folder.c_str(), &older), ZVE_OK);
    Picture once = source;
    ZVEImage image = imageOf(once);
    const ZVEEffectDesc light{ZVE_MODE_LIGHT};
    ASSERT_EQ(ZVEDoEffectEX_OLD(older, &image, &light), ZVE_OK);
    EXPECT_EQ(ZVEDestroyImageEngineEX(older), ZVE_OK);
    // The file scaled to the whole texture, of which the image shows the rectangle.
    MBitmap* file = nullptr;
    ASSERT_EQ(LoadTextureBand((folder + "light_150.data").c_str(), &file), ZVE_OK);
    const Picture texture = blankPicture(MPF_BGRA32, size.first, size.second);
    ASSERT_EQ(ZVEResample(file, &texture.bitmap()), ZVE_OK);
    UTIL_MBitmapFree(file);
    const Picture expected = source;
    // The older run merges the light texture by its alpha, whereas the newer mode screens it, as
    // `blended` does for the bands below.
    ASSERT_EQ(ZVEMergeBitmap(&expected.bitmap(), &expected.bitmap(), &texture.bitmap(), 0, &place, 100), ZVE_OK);
    EXPECT_TRUE(sameBytes(once, expected));
    EXPECT_NE(once.at(20, 0), once.at(20, 11)) << "not one flat quarter";

    Picture banded = source;
    ASSERT_EQ(Engine(ZVE_MODE_LIGHT, banded, folder).run(banded), ZVE_OK);
    for (int band = 0; band < 4; ++band) {
        // Twelve rows make four bands of 3. Each shows its own file at one flat level, with no
        // part cut away above or below.
        EXPECT_TRUE(
            samePixels(banded, blended(ZVE_MODE_LIGHT, source, levelOf(band + 1)), {14, 3 * band, 24, 3 * band + 3}))
            << "band " << band;
    }
}

TEST_F(TextureModes, TheOlderRunBlendsOneFileAndHasItsOwnSettings) {
    ImageEngineCtx* engine = nullptr;
    ASSERT_EQ(ZVECreateImageEngineEX(folder.c_str(), &engine), ZVE_OK);
    // The picture comes by value and is changed through `image`, which points into it, so the
    // caller's source stays as it was for the next type.
    const auto run = [&](uint32_t type, Picture picture) {
        ZVEImage image = imageOf(picture);
        const ZVEEffectDesc desc{type};
        EXPECT_EQ(ZVEDoEffectEX_OLD(engine, &image, &desc), type == ZVE_MODE_SOFT_PINK ? ZVE_ERR_UNSUPPORTED : ZVE_OK);
        return picture;
    };
    // Square, so that the 4:3 reflection reaches neither the top nor the bottom.
    const Picture source = testPicture(MPF_RGB24, 25, 25, 2);
    // Column 24 is left out: of 25 columns the texture covers 24. Columns 14 to 23 lie well inside
    // the grey half.
    const MRect rightSide{14, 0, 24, 25};
    EXPECT_TRUE(samePixels(run(2, source), blended(ZVE_MODE_SNOW, source, 200), rightSide));
    EXPECT_TRUE(samePixels(run(3, source), blended(ZVE_MODE_REFLECTION, source, 200), rightSide));
    // Types 3 and 4 are both merged by alpha here, and type 5 below is screened at full strength.
    // The level 200 shows that the single file was read and not a band.
    EXPECT_TRUE(samePixels(run(4, source), blended(ZVE_MODE_REFLECTION, source, 200), rightSide));
    EXPECT_TRUE(samePixels(run(5, source), blended(ZVE_MODE_LIGHT, source, 200), rightSide));
    // This run has strengths of its own, 70 and 60, where the newer mode uses 100 and 68.
    EXPECT_TRUE(samePixels(run(7, source), rendered(ZVE_EFFECT_WarmLomo, Words{70, 60}, source)));
    // The refused type must also leave the image alone.
    EXPECT_TRUE(sameBytes(run(9, source), source));
    EXPECT_EQ(ZVEDestroyImageEngineEX(engine), ZVE_OK);
}

TEST(OneShot, RunsAnEffectAndReportsWhatWentWrong) {
    const Picture source = testPicture(MPF_NV21, 12, 10), result = source, smaller = blankPicture(MPF_NV21, 12, 8);
    const Words strengths{30, 70};
    // The second field is 77 here and 0 in the next test, and the expected pixels are found the
    // same way in both: this effect does not depend on it.
    const ZVEEffectDesc pink{ZVE_MODE_SOFT_PINK, 77, &strengths, sizeof strengths}, light{ZVE_MODE_LIGHT};
    ASSERT_EQ(ZVEAddEffect(&source.bitmap(), &result.bitmap(), &pink), ZVE_OK);
    EXPECT_TRUE(sameBytes(result, rendered(ZVE_EFFECT_SoftPink, strengths, source)));
    // These types consist of a texture and nothing else, and a one-shot call has no folder to load
    // one from.
    for (const uint32_t onlyTexture : {ZVE_MODE_LIGHT, ZVE_MODE_REFLECTION, ZVE_MODE_SUNSET}) {
        const ZVEEffectDesc desc{onlyTexture};
        EXPECT_EQ(ZVEAddEffect(&source.bitmap(), &result.bitmap(), &desc), ZVE_ERR_UNSUPPORTED) << onlyTexture;
    }
    // Snow has an effect besides its texture, so the one-shot call runs that part by itself.
    const ZVEEffectDesc snow{ZVE_MODE_SNOW};
    ASSERT_EQ(ZVEAddEffect(&source.bitmap(), &result.bitmap(), &snow), ZVE_OK);
    EXPECT_TRUE(sameBytes(result, rendered(ZVE_EFFECT_SnowFlakes, {}, source)));
    EXPECT_EQ(ZVEAddEffect(&source.bitmap(), &result.bitmap(), &light), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(ZVEAddEffect(&source.bitmap(), &smaller.bitmap(), &pink), ZVE_ERR_INVALID);

    const Picture planar = testPicture(MPF_I420, 12, 10);
    EXPECT_EQ(Filter(&planar.bitmap(), &planar.bitmap(), &pink), ZVE_ERR_UNSUPPORTED);
}

// Interleaved chroma is addressed as PlaneSet addresses it: plane 1 at the U byte and plane 2 at the V byte of the
// first pair, so that on NV21 plane 2 is where the chroma starts.
TEST(OneShot, TakesInterleavedChromaByItsUAndVBytes) {
    const Words strengths{30, 70};
    const ZVEEffectDesc pink{ZVE_MODE_SOFT_PINK, 0, &strengths, sizeof strengths};
    const Picture source = testPicture(MPF_NV21, 64, 36), result = blankPicture(MPF_NV21, 64, 36);
    // Describes the picture's memory with the U and V pointers set by hand, as offsets into the
    // interleaved pairs. NV21 stores V first, so its proper offsets are 1 for U and 0 for V.
    const auto described = [](const Picture& picture, int u, int v) {
        uint8_t* pairs = picture.blocks()[1].data();
        return MBitmap{MPF_NV21, 64, 36, {64, 64, 64}, {picture.blocks()[0].data(), pairs + u, pairs + v}};
    };
    const Picture expected = rendered(ZVE_EFFECT_SoftPink, strengths, source);
    const MBitmap from = described(source, 1, 0), to = described(result, 1, 0);
    ASSERT_EQ(ZVEAddEffect(&from, &to, &pink), ZVE_OK);
    EXPECT_TRUE(sameBytes(result, expected));

    // Pointing one plane at the start of the chroma and leaving the other null is not enough; both
    // bytes have to be given.
    MBitmap startOnly = described(source, 0, 0);
    startOnly.plane[2] = nullptr;
    EXPECT_EQ(ZVEAddEffect(&startOnly, &to, &pink), ZVE_ERR_INVALID);
    // A type that runs no effect is refused before the planes are looked at.
    for (const uint32_t type : {ZVE_MODE_LIGHT, ZVE_MODE_BACKLIGHT, ZVE_MODE_BLACK_WHITE}) {
        const ZVEEffectDesc desc{type};
        EXPECT_EQ(ZVEAddEffect(&startOnly, &to, &desc), ZVE_ERR_UNSUPPORTED) << type;
    }
    // The call follows the pointers and not the order that the format implies. Swapped pointers
    // are accepted, and the effect then takes U for V, which shows in the colours.
    const MBitmap crossedFrom = described(source, 0, 1), crossedTo = described(result, 0, 1);
    ASSERT_EQ(ZVEAddEffect(&crossedFrom, &crossedTo, &pink), ZVE_OK);
    EXPECT_FALSE(sameBytes(result, expected)) << "U and V crossed";

    for (const auto& [format, imageFormat, u] :
         {std::tuple{MPF_NV21, ZVE_IMAGE_NV21, 1}, {MPF_NV12, ZVE_IMAGE_NV12, 0}}) {
        const Picture picture = blankPicture(format, 64, 36);
        uint8_t* pairs = picture.blocks()[1].data();
        // An image has one pointer for the interleaved chroma. The conversion has to derive two
        // from it, with U at the second byte on NV21 and at the first on NV12.
        const ZVEImage image{imageFormat, 64, 36, {picture.blocks()[0].data(), pairs}, {64, 64}};
        MBitmap bitmap;
        ASSERT_EQ(ImageToBitmap(image, &bitmap), ZVE_OK);
        EXPECT_EQ(bitmap.plane[1], pairs + u) << format;
        EXPECT_EQ(bitmap.plane[2], pairs + 1 - u) << format;
        EXPECT_EQ(bitmap.pitch[1], 64) << format;
        EXPECT_EQ(bitmap.pitch[2], 64) << format;
    }
    MBitmap allocated{MPF_NV21, 64, 36};
    ASSERT_EQ(MBitmapAlloc(&allocated), ZVE_OK);
    // Allocation must lay out the planes by the same rule, with U one byte after V.
    EXPECT_EQ(allocated.plane[1], allocated.plane[2] + 1);
    EXPECT_EQ(MBitmapFree(&allocated), ZVE_OK);
}

TEST(Images, AreCopiedAtTheirOwnPitches) {
    for (const MPixelFormat format : {MPF_RGB565, MPF_BGR24, MPF_YUYV, MPF_I420, MPF_NV21}) {
        const Picture padded = testPicture(format, 10, 6, 7), tight = blankPicture(format, 10, 6);
        ZVEImage image = imageOf(tight);
        // Cleared so that the later check shows that the copy fills in the format itself.
        image.format = 0;
        ASSERT_EQ(BitmapToImage(&padded.bitmap(), &image), ZVE_OK);
        EXPECT_TRUE(samePixels(tight, padded));
        EXPECT_EQ(image.format, imageOf(tight).format);
        // One byte less than a tight row needs must be refused, as the rows would otherwise run
        // into each other.
        --image.pitch[0];
        EXPECT_EQ(BitmapToImage(&padded.bitmap(), &image), ZVE_ERR_INVALID);
    }
    MBitmap described{};
    EXPECT_EQ(ImageToBitmap({ZVE_IMAGE_RGB565, 7, 5}, &described), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(described.width * described.height, 35) << "a refused image still gives its size";

    MBitmap bitmap{MPF_YUYV, 5, 2};
    ASSERT_EQ(EngineBitmapAlloc(&bitmap), ZVE_OK);
    // Five pixels take 10 bytes, but the fifth belongs to a pair that is stored whole, so a row
    // needs 12.
    EXPECT_EQ(bitmap.pitch[0], 12);
    EXPECT_EQ(EngineBitmapFree(&bitmap), ZVE_OK);
}

TEST(Queries, PlaceAndNameTheTextures) {
    const struct {
        uint32_t mode;
        int width, height;
        MRect rect;
        std::pair<int, int> texture;
    } cases[] = {{2, 640, 480, {0, 80, 640, 560}, {640, 640}},
                 {2, 480, 640, {80, 0, 560, 640}, {640, 640}},
                 {2, 641, 480, {0, 80, 640, 560}, {640, 640}},
                 {4, 480, 640, {186, 0, 666, 640}, {852, 640}},
                 {4, 640, 480, {0, 0, 640, 480}, {640, 480}}};
    for (const auto& c : cases) {
        MRect rect;
        std::pair<int, int> texture;
        ASSERT_EQ(GetMergeRectAndWH(&rect, c.width, c.height, &texture.first, &texture.second, c.mode), ZVE_OK);
        EXPECT_EQ(rect, c.rect);
        EXPECT_EQ(texture, c.texture);
    }
    // The switch lies halfway between the two names' sizes, (1024 + 1960) / 2 = 1492. At exactly
    // that size the smaller file is still chosen.
    EXPECT_STREQ(GetStringByID(3, 1493, 1), "light_1960.data");
    EXPECT_STREQ(GetStringByID(3, 1492, 1), "light_1024.data");
    EXPECT_STREQ(GetStringByID(3, 511, 1), "light_150.data");
    // A mode without a texture has no file name.
    EXPECT_EQ(GetStringByID(6, 511, 1), nullptr);

    // `minor` starts at 9 so that a call that fails to write it shows in the sum below.
    uint32_t major = 0, minor = 9, build = 0;
    char text[] = "xxxxxxxxxxx";
    ASSERT_EQ(ImageProcessGetVersionInfo(&major, &minor, &build, text, 9), ZVE_OK);
    EXPECT_EQ(100 * major + 10 * minor + build, 108u);
    // A length of 9 copies exactly nine characters and adds no end mark. The string ends here
    // because the buffer had its own, so a caller has to provide for that.
    EXPECT_STREQ(text, "SVN:00000xx");
}

}  // namespace
}  // namespace ozve::test
