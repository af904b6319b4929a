// Generated effects against their generic forms, or against plain computations. Off ARM they are only compiled.
#include <ozve/effects/point.h>
#include <ozve/effects/spatial.h>

#include <list>

#include "codegen/arm/assembler.h"
#include "effects/core/instance/instance.h"
#include "effects/setup/catalogue/catalogue.h"
#include "tests/codegen/compiled_effects.h"
#include "tests/codegen/emitted.h"

namespace ozve::test {
namespace {

using namespace presets;

// Odd both ways, with room for blocks and for every strip around them.
constexpr int kWidth = 27, kHeight = 15;

// The presets of the basic effects, and parameters that take other paths or once overflowed.
const std::vector<Preset>& cases() {
    static const std::vector<Preset> all = [] {
        std::vector<Preset> list = {
            {"Hue_Backwards", ZVE_EFFECT_HueSaturation, HueSaturationParams{-180, -60}},
            {"Spotlight_Huge", ZVE_EFFECT_Spotlight, SpotlightParams{70000, 3, 3}},
            {"Focal_Huge", ZVE_EFFECT_FocalWhiteBlack, FocalWhiteBlackParams{70000, 3, 3}},
            {"Focus_Huge", ZVE_EFFECT_Focus, FocusParams{70000, 3, 3}},
            {"Focus_Rings", ZVE_EFFECT_Focus, FocusParams{20, 3, 3}},
            {"Grid_Two", ZVE_EFFECT_3DGrid, Grid3DParams{2}},
            {"Grid_Ten", ZVE_EFFECT_3DGrid, Grid3DParams{10}},
            {"Grid_Huge", ZVE_EFFECT_3DGrid, Grid3DParams{1002}},
            {"Mosaic_One", ZVE_EFFECT_Mosaic, MosaicParams{1}},
            {"Mosaic_Five", ZVE_EFFECT_Mosaic, MosaicParams{5}},
            {"OilPaint_Nine", ZVE_EFFECT_OilPaint, OilPaintParams{9}},
            {"Warping_Pinch", ZVE_EFFECT_Warping, WarpingParams{0, 100}},
            {"Straighten_Over", ZVE_EFFECT_Straighten, StraightenParams{-130, 0}},
            {"Cartoon_Narrow", ZVE_EFFECT_Cartoon, CartoonParams{2, 4}},
        };
        // The exclusion of the wide blur goes by its name, so renaming that preset would bring it
        // in here.
        std::ranges::copy_if(allPresets(), std::back_inserter(list), [](const Preset& preset) {
            return preset.id <= ZVE_EFFECT_DynamicLighting && preset.name != "Blur_Wide";
        });
        return list;
    }();
    return all;
}

// Where the effect takes it.
Picture withFullChroma(const Picture& picture, EffectId id) {
    const bool takesIt = (findEffect(id)->accepts & kPlanar444) != 0;
    // RGB and grey have no shared chroma to spread, and an effect that doesn't take 4:4:4 gets the
    // picture as it is. Its generic answer is then computed from shared samples.
    if (picture.isRgb() || picture.format() == MPF_GREY8 || !takesIt) return picture;
    Picture full(MPF_I444, picture.width(), picture.height());
    // Each pixel gets its own copy of the chroma sample it shared, so the generic form can later
    // answer for every pixel separately.
    for (int i = 0; i < picture.width() * picture.height(); ++i) {
        const int x = i % picture.width(), y = i / picture.width();
        full.set(x, y, picture.at(x, y));
    }
    return full;
}

// Parameters are scaled to the picture's size, so the generic and the generated instance must be
// made from pictures of equal size to be comparable.
EffectInstance instanceOf(const Preset& preset, const Picture& like, const Picture& layer) {
    return {{{preset.id, preset.params.forSize(like.width(), like.height())}},
            like,
            preset.has(kNeedsLayer) ? std::optional(layer) : std::nullopt};
}

// The generic form's answer for every pixel, before any chroma is shared.
Picture builtInOf(const Preset& preset, const Picture& source, const Picture& layer) {
    const Picture full = withFullChroma(source, preset.id);
    const EffectInstance instance = instanceOf(preset, full, withFullChroma(layer, preset.id));
    // Declared after the instance and so destroyed before it: the destructor writes the full
    // effect back into the instance's context, which must still exist then.
    const OnlyForm generic(contextOf(instance), OnlyForm::kGeneric);
    return rendered(instance, full);
}

// The part of a rectangle that is made of whole blocks, four columns wide and one row high for RGB
// or two for the rest. For YUV, {3, 3, 22, 13} gives {4, 4, 20, 12}; for RGB it gives {4, 3, 20,
// 13}. What remains around it are the strips.
MRect coreOf(const EffectCtx& ctx, const MRect& rect, bool isAligned) {
    if (!isAligned) return {};
    const int rows = ctx.is(kAnyRgb) ? 1 : 2;
    // With two-row blocks, an effect that has sourceRectOf gets no core unless the rectangle
    // starts at column 0.
    if (rows == 2 && ctx.sourceRectOf && rect.left != 0) return {};
    return {(rect.left + 3) / 4 * 4, (rect.top + rows - 1) / rows * rows, rect.right / 4 * 4,
            rect.bottom / rows * rows};
}

// A shared sample goes by its first pixel in a block, and otherwise by its last.
Picture expectedOf(const EffectCtx& ctx, const Picture& source, const Picture& builtIn, const MRect& rect,
                   const MRect& core) {
    Picture expected = source;
    // The result starts from zeros as well, so a pixel written outside the rectangle makes the two
    // differ.
    expected.fillBytes(0);
    const PlaneShape chroma = planeShape(ctx, ctx.is(kThreePlanes) ? 1 : 0);
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            // The core is split off even when there is no block code. Its pixels then count as
            // outside blocks, but the calls that reach them still start at the core's left edge.
            const bool inCore = contains(core, {x, y, x + 1, y + 1}), inBlock = inCore && !ctx.code4x.empty();
            const bool besideCore = !isEmpty(core) && y >= core.top && y < core.bottom && x >= core.right;
            // With rectangle {3, 3, 22, 13} and core {4, 4, 20, 12}, pixel (10, 5) is reached from
            // column 4 and (21, 5) from column 20. Pixel (3, 5) and the whole of row 3 are reached
            // from column 3.
            const int firstColumn = inCore ? core.left : besideCore ? core.right : rect.left;
            const Rgb pixel = plainPixel(ctx, source, {x, y, inBlock, firstColumn}, pixelAt(builtIn, x, y));
            const bool keepsChroma = inBlock && ((x & chroma.shiftX) || (y & chroma.shiftY));
            // Setting a pixel also sets the chroma it shares, so by itself the last pixel wins.
            // Inside a block the sample is read back and written again unchanged: in 4:2:0, (5, 4)
            // keeps what (4, 4) stored. This relies on the row by row order of the loops and on a
            // core that starts at even coordinates.
            const Rgb shared = keepsChroma ? pixelAt(expected, x, y) : pixel;
            expected.set(x, y, {pixel.r, shared.g, shared.b});
            if (source.hasFourthByte()) expected.fourthByte(x, y) = builtIn.fourthByte(x, y);
        }
    }
    return expected;
}

// Renders one preset on one picture with generated code alone and compares the bytes with what
// expectedOf() builds from the generic form. Layouts the effect refuses are passed over.
void check(const Preset& preset, const Picture& source, bool isAligned) {
    Picture layer = source;
    // The layer differs from the source in each channel, so code that reads the wrong one of the
    // two gives other pixels.
    layer.paint([](int x, int y) { return Picture::Samples{9 * x % 256, 200, 17 * y % 256}; });
    const EffectInstance instance = instanceOf(preset, source, layer);
    if (instance.created() != ZVE_OK) return;
    EffectCtx& ctx = contextOf(instance);
    // The compilation comes first in the condition so that its own expectations are checked off
    // ARM too. Noise draws from a running state, which makes a pixel depend on the drawing order;
    // it has its own test below.
    if (!compileAnyway(ctx, isAligned) || !kCanRunGeneratedCode || preset.id == ZVE_EFFECT_Noise) return;
    // From here on the context has no generic filter to fall back on. builtInOf() is not affected,
    // since it makes an instance of its own and each OnlyForm reduces its own copy of the effect.
    const OnlyForm generated(ctx, OnlyForm::kGenerated);

    const Picture builtIn = builtInOf(preset, source, layer);
    // The whole picture, a rectangle with strips on all sides of its YUV core, and one made of
    // whole blocks alone. A picture too small for the last two is checked on the first.
    for (MRect rect : {source.bounds(), MRect{3, 3, 22, 13}, MRect{4, 4, 20, 12}}) {
        if (!contains(source.bounds(), rect)) continue;
        Picture result = source;
        result.fillBytes(0);
        if (ctx.sourceRectOf) {
            ASSERT_EQ(instance.render(result, source, rect), ZVE_OK);
        } else {
            // The band whose output is the rectangle, or as much more as the image's edges add.
            MRect wanted = rect;
            // The call gets the address of the loop's own copy of the rectangle, and the
            // comparison below uses whatever it holds afterwards.
            ASSERT_EQ(ZVECalcRect(instance.handle(), &wanted, &rect), ZVE_OK);
            ASSERT_EQ(ZVECalcRectReset(instance.handle()), ZVE_OK);
            ASSERT_EQ(instance.process(result, source, rect, wanted), ZVE_OK);
        }
        ASSERT_TRUE(sameBytes(result, expectedOf(ctx, source, builtIn, rect, coreOf(ctx, rect, isAligned)))) << rect;
    }
}

class Generated : public testing::TestWithParam<size_t> {};

TEST_P(Generated, GivesThePlainPixelsOnEveryLayout) {
    for (const MPixelFormat format : kEveryFormat) {
        SCOPED_TRACE(testing::Message() << "format 0x" << std::hex << format);
        const Picture aligned = alignedPicture(format, kWidth, kHeight);
        // One byte of padding if the tight pitch is even, none if it is odd, so the rows have an
        // odd pitch either way: 54 becomes 55 and 81 stays. Such rows can't all start on a word,
        // so no core is expected.
        const int oddPitch = ~Picture(format, kWidth, 1).bitmap().pitch[0] & 1;
        check(cases()[GetParam()], aligned, true);
        check(cases()[GetParam()], testPicture(format, kWidth, kHeight, oddPitch), false);
        // A single pixel has no neighbours inside the picture and leaves no room for a block.
        check(cases()[GetParam()], testPicture(format, 1, 1), false);
    }
}

// The preset's name becomes the test's name, so it must be unique in the list and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Generated, testing::Range(size_t{0}, cases().size()),
                         [](const auto& test) { return std::string(cases()[test.param].name); });

// The picture has the greatest width allowed but two rows, so the products of coordinates get as
// large as columns can make them. The two inner rectangles of check() don't fit and only the full
// bounds are rendered.
TEST(GeneratedEffects, HoldAtTheLargestCoordinates) {
    const Preset kWide[] = {{"", ZVE_EFFECT_3DGrid, Grid3DParams{10}},
                            {"", ZVE_EFFECT_FocalWhiteBlack, FocalWhiteBlackParams{9000, 20000, 0}},
                            {"", ZVE_EFFECT_Spotlight, SpotlightParams{30000, 0, 0}},
                            {"", ZVE_EFFECT_Warping, WarpingParams{0, 100}},
                            {"", ZVE_EFFECT_Straighten, StraightenParams{180, 1}}};
    for (const Preset& preset : kWide) {
        SCOPED_TRACE(preset.id);
        check(preset, alignedPicture(MPF_RGB565, ZVE_MAX_IMAGE_SIDE, 2), true);
    }
}

TEST(GeneratedEffects, TheGateGoesByTheFirstEntryAndTheFormat) {
    const struct {
        EffectId id;
        MPixelFormat format;
        bool hasPixels, hasBlocks;
    } kCases[] = {
        {ZVE_EFFECT_BrightnessContrastLut, MPF_RGBA32, true, true},
        {ZVE_EFFECT_BrightnessContrastLut, MPF_NV21, true, true},
        {ZVE_EFFECT_BrightnessContrastLut, MPF_NV12, true, true},
        {ZVE_EFFECT_WarmTintLut, MPF_BGR24, true, false},
        {ZVE_EFFECT_CoolTintLut, MPF_RGB565, true, false},
        {ZVE_EFFECT_CoolTintLut, MPF_RGBA32, false, false},
        {ZVE_EFFECT_HueSaturation, MPF_RGB24, true, false},
        {ZVE_EFFECT_NegativeLut, MPF_NV12, true, true},
        {ZVE_EFFECT_NegativeLut, MPF_NV21, false, false},
        {ZVE_EFFECT_Gray, MPF_BGRX32, true, true},
        {ZVE_EFFECT_Gray, MPF_BGRA32, false, false},
        {ZVE_EFFECT_Gray, MPF_I420, false, false},
        {ZVE_EFFECT_Noise, MPF_I420, false, false},
        {ZVE_EFFECT_Noise, MPF_I420_FULL, true, true},
        {ZVE_EFFECT_OldPhoto, MPF_RGB24, true, false},
        {ZVE_EFFECT_OldPhoto, MPF_I420, true, true},
        {ZVE_EFFECT_OldPhoto, MPF_NV12, false, false},
        {ZVE_EFFECT_Sharpen, MPF_RGB565, true, false},
        {ZVE_EFFECT_Sharpen, MPF_RGB24, false, false},
        {ZVE_EFFECT_Cartoon, MPF_YUYV, true, false},
        {ZVE_EFFECT_Cartoon, MPF_UYVY, false, false},
        {ZVE_EFFECT_Straighten, MPF_RGB24, false, false},
        {ZVE_EFFECT_Straighten, MPF_I420, true, true},
        {ZVE_EFFECT_Blur, MPF_RGB24, false, false},
    };
    // These instances are left as creation made them, without compileAnyway(), so the table shows
    // the gate's own choice. Block code appears only together with pixel code, and off ARM both
    // must be empty.
    for (const auto& [id, format, hasPixels, hasBlocks] : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << id << " on " << format);
        const EffectInstance instance(id, {}, Picture(format, 8, 8));
        ASSERT_EQ(instance.created(), ZVE_OK);
        EXPECT_EQ(!contextOf(instance).code1x.empty(), hasPixels && kCanRunGeneratedCode);
        EXPECT_EQ(!contextOf(instance).code4x.empty(), hasBlocks && kCanRunGeneratedCode);
    }
}

TEST(GeneratedEffects, EveryLayoutThatPassesTheGateHasCode) {
    for (const Preset& preset : cases()) {
        for (const MPixelFormat format : kEveryFormat) {
            const Picture picture = testPicture(format, 8, 8);
            const EffectInstance instance = instanceOf(preset, picture, picture);
            if (instance.created() != ZVE_OK) continue;
            const EffectCtx& ctx = contextOf(instance);
            // Gray leaves YUV to its built-in filter, which keeps chroma.
            const bool passes = codegen::passesCompileGate(preset.id, format, layoutOf(ctx)) &&
                                (preset.id != ZVE_EFFECT_Gray || ctx.is(kAnyRgb));
            // Both directions are checked: a layout that passes must have pixel code, and one that
            // is refused must have none.
            EXPECT_EQ(!ctx.code1x.empty(), passes && kCanRunGeneratedCode)
                << preset.name << " on " << std::hex << format;
        }
    }
}

// 40 bytes of registers and a frame of 184.
TEST(GeneratedEffects, TakeTwoHundredAndTwentyFourBytesOfStack) {
    // Ten registers, r3 to r11 and lr, make the 40 bytes. Both 40 and 184 are multiples of 8,
    // which keeps the stack aligned as the ARM calling convention asks. The constant fits one
    // immediate, so the prologue is two words.
    const Words prologue = emitted([](MDynCodeBuf* buffer) {
        const arm::Assembler a(buffer);
        a.push(arm::range(arm::r3, arm::r11) | arm::lr);
        a.subConst(arm::sp, arm::sp, 184);
    });
    for (const Preset& preset : cases()) {
        const EffectInstance instance = instanceOf(preset, Picture(MPF_RGB24, 8, 8), Picture(MPF_RGB24, 8, 8));
        if (instance.created() != ZVE_OK || !compileAnyway(contextOf(instance))) continue;
        for (const CodeArea* code : {&contextOf(instance).code1x, &contextOf(instance).code4x}) {
            // Block code may be absent for this layout, and then there are no words to compare.
            if (code->empty()) continue;
            EXPECT_EQ(Words(code->words(), code->words() + 2), prologue) << preset.name;
        }
    }
}

TEST(GeneratedEffects, ABuilderRefusesWhatIsNotItsKind) {
    const EffectInstance instance(ZVE_EFFECT_OldPhoto, {}, Picture(MPF_RGB24, 8, 8));
    EffectCtx* ctx = &contextOf(instance);
    EXPECT_EQ(ZVE_Compile_Merge1x1(ctx), ZVE_OK);
    EXPECT_EQ(ZVE_Compile_Liner1x1(ctx), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(ZVE_Compile_Merge4x(ctx), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(ZVE_Compile_Liner4x(ctx), ZVE_ERR_UNSUPPORTED);
    EXPECT_EQ(ZVE_Compile_1x(nullptr), ZVE_ERR_INVALID);
    // The same pointer is used again after this call, so the context must stay readable and be
    // recognised as no longer fit for compiling.
    ASSERT_EQ(ZVEFreeMemory(instance.handle()), ZVE_OK);
    EXPECT_EQ(ZVE_Compile_1x(ctx), ZVE_ERR_INVALID);
}

class RunsGeneratedCode : public testing::Test {
    void SetUp() override {
        if (!kCanRunGeneratedCode) GTEST_SKIP();
    }
};

// The table above shows that the gate refuses a blur on RGB24 by itself. Here it comes second, and
// must have code all the same because the first entry decides for the whole chain.
TEST_F(RunsGeneratedCode, EveryStepOfAChainDoesWhatItDoesAlone) {
    const std::vector<EffectInstance::Entry> chain = {{ZVE_EFFECT_MergeFillColor, MergeFillColorParams{30, 9, 99, 199}},
                                                      {ZVE_EFFECT_Blur, BlurParams{3}},
                                                      {ZVE_EFFECT_Sharpen, SharpenParams{80}},
                                                      {ZVE_EFFECT_Cartoon, CartoonParams{3, 0}},
                                                      {ZVE_EFFECT_Emboss, EmbossParams{5, 0}},
                                                      {ZVE_EFFECT_Mirror, {}},
                                                      {ZVE_EFFECT_Mosaic, MosaicParams{3}},
                                                      {ZVE_EFFECT_Warping, WarpingParams{1, 40}},
                                                      {ZVE_EFFECT_NegativeLut, {}}};
    for (const MPixelFormat format : {MPF_RGB24, MPF_RGBX32, MPF_RGB565}) {
        const Picture source = testPicture(format, 43, 57);
        Picture expected = source;
        for (const auto& [id, params] : chain) {
            // Each step is compiled by force, since alone it might not pass the gate, and is fed
            // the output of the step before it.
            const EffectInstance alone(id, params, source);
            ASSERT_TRUE(compileAnyway(contextOf(alone)));
            expected = rendered(alone, expected);
        }
        const EffectInstance instance(chain, source);
        // A list, because each context points into its OnlyForm, which can be neither copied nor
        // moved. The list is destroyed before the instance and gives every context its full effect
        // back.
        std::list<OnlyForm> generated;
        for (Step* step = Instance::behind(instance.handle())->first.get(); step; step = step->next.get()) {
            generated.emplace_back(step->ctx, OnlyForm::kGenerated);
        }
        EXPECT_TRUE(sameBytes(rendered(instance, source), expected));
    }
}

// Adds noise to one channel, or to all three, of the pixels of a rectangle. A shared sample keeps its last.
void addNoise(Picture& result, const Picture& source, const MRect& rect, int channel, uint32_t& state, int step = 1) {
    for (int y = rect.top; y < rect.bottom; y += step) {
        for (int x = rect.left; x < rect.right; x += step) {
            // Taken from the result, so that channels drawn in an earlier pass keep their noise.
            Picture::Samples samples = result.at(x, y);
            for (int c = channel; c <= (source.isRgb() ? 2 : channel); ++c) {
                state = state * 1664525 + 1;
                // The top byte of the state gives -128 to 127, which an amount of 20 turns into
                // -80 to 79. The noise is added to the source's sample, not to the result's, so a
                // shared sample drawn several times doesn't add up; each draw still advances the
                // state.
                samples[c] = clampByte(source.at(x, y)[c] + ((int(state >> 24) - 128) * 20 >> 5));
            }
            result.set(x, y, samples);
        }
    }
}

TEST_F(RunsGeneratedCode, NoiseIsDrawnForTheCoreAndThenForTheStrips) {
    for (const MPixelFormat format : {MPF_BGRA32, MPF_NV12, MPF_I420_FULL}) {
        const Picture source = alignedPicture(format, 11, 5);
        Picture expected = source, picture = source;
        const int passes = source.isRgb() ? 1 : 3;
        const int coreRows = source.isRgb() ? 5 : 4;
        // For RGB the foot is empty, as the core takes all 5 rows. For YUV the core has 4 rows,
        // the foot is the whole last row and the side is three columns beside the core.
        const MRect core{0, 0, 8, coreRows}, foot{0, coreRows, 11, 5}, side{8, 0, 11, coreRows};
        uint32_t state = 0xB6F0;
        if (source.isRgb()) addNoise(expected, source, core, 0, state);
        // In the core each plane goes through all four blocks before the next plane starts. A
        // block takes eight draws for luma but two for a chroma plane, because of the step of 2.
        for (int plane = 0; !source.isRgb() && plane < passes; ++plane) {
            for (const Place block : {Place{0, 0}, Place{4, 0}, Place{0, 2}, Place{4, 2}}) {
                addNoise(expected, source, {block.x, block.y, block.x + 4, block.y + 2}, plane, state, plane ? 2 : 1);
            }
        }
        // The foot is drawn before the side, and here chroma takes a draw for every pixel even
        // though the pixels share samples. Swapping the strips would change the noise in both.
        for (const MRect& strip : {foot, side}) {
            for (int plane = 0; plane < passes; ++plane) {
                addNoise(expected, source, strip, plane, state);
            }
        }
        const EffectInstance instance(ZVE_EFFECT_Noise, NoiseParams{20}, source);
        // Rendered in place, which is why the expected noise is built from the untouched copy.
        ASSERT_EQ(instance.render(picture, picture), ZVE_OK);
        EXPECT_TRUE(sameBytes(picture, expected));
        // The end state also pins the number of draws, including those whose sample was
        // overwritten.
        EXPECT_EQ(contextOf(instance).effectSeed, state);
    }
}

TEST_F(RunsGeneratedCode, AMaskIsReadAtThePixelsOwnColumn) {
    const Picture mask = alignedPicture(MPF_GREY8, 24, 16);
    const MergeFillColorParams params{90, 250, 10, 120};
    const ZVEEffectEntry entry{ZVE_EFFECT_MergeFillColor_Layer, &params, sizeof params};
    for (const MPixelFormat format : {MPF_RGB24, MPF_RGBX32, MPF_NV12, MPF_I422}) {
        for (const MRect rect : {MRect{4, 4, 20, 12}, MRect{5, 3, 19, 13}}) {
            const Picture source = alignedPicture(format, 24, 16), layer = flatPicture(format, 24, 16, {250, 10, 120});
            // The layer is flat and has the same colour as the parameters, so the position at
            // which it is read can't matter and a misplaced pixel points to the mask. Only the
            // rectangle that starts at column 4 is expected to go in blocks.
            const bool inBlocks = rect.left == 4;
            Picture picture = source, expected = source;
            const ZVEEffectList list{&entry, 1, format == MPF_RGB24 || format == MPF_NV12 ? 2u : 0u};
            EffectHandle handle = nullptr;
            const MBitmap* info = &source.bitmap();
            ASSERT_EQ(ZVECreateMerge(info, info, info, &mask.bitmap(), &list, &handle), ZVE_OK);
            const PlaneShape chroma = planeShape(*handle[0], source.isRgb() ? 0 : 1);
            // All planes are passed from the rectangle's corner, the mask's too, while the band
            // carries the coordinates in the picture. Adding the band's left edge to the mask
            // pointer once more would read the wrong column.
            const auto corner = [&](const Picture& of) { return of.planesFor(rect.left, rect.top); };
            const PlaneSet planes = corner(picture), layerPlanes = corner(layer), maskPlanes = corner(mask);
            MergeRect band{rect.left, rect.top, rect.right, rect.bottom};
            EXPECT_EQ(ZVEMerge(handle, &planes, &planes, &layerPlanes, &maskPlanes, &band), ZVE_OK);
            EXPECT_EQ(ZVEDestroy(handle), ZVE_OK);

            for (int i = 0; i < widthOf(rect) * heightOf(rect); ++i) {
                const int x = rect.left + i % widthOf(rect), y = rect.top + i / widthOf(rect);
                const Rgb from = pixelAt(source, x, y);
                // A mask of 255 leaves the picture alone and 0 gives the full weight, 90 * 81 *
                // 255 = 1858950, or about 0.886 of 2^21. A difference of 200 then adds 177.
                const Rgb to = from + ((pixelAt(layer, x, y) - from) * (90 * 81 * (255 - mask.at(x, y)[0])) >> 21);
                const Rgb shared =
                    inBlocks && ((x & chroma.shiftX) || (y & chroma.shiftY)) ? pixelAt(expected, x, y) : to;
                expected.set(x, y, {to.r, shared.g, shared.b});
            }
            EXPECT_TRUE(sameBytes(picture, expected)) << std::hex << format << ' ' << rect;
        }
    }
}

}  // namespace
}  // namespace ozve::test
