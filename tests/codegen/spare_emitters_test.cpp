// The emitters that no effect reaches, in recipes of their own.
#include "codegen/effects/loops.h"
#include "tests/codegen/compiled_effects.h"

namespace ozve::test {
namespace {

using namespace codegen;

// Gives a copying instance the recipe's code. Off ARM that is all: the result is empty.
std::optional<Picture> through(const Recipe& recipe, const Picture& source,
                               const std::function<void(State&)>& prepare) {
    // The build runs on every target, so a recipe that fails to build shows off ARM too; only the
    // rendering needs ARM. prepare comes after MDyn_InitPara, because it changes the state set up
    // there.
    const EffectInstance instance(ZVE_EFFECT_Effect1500, {}, source);
    State s{};
    MDyn_InitPara(&contextOf(instance), &s);
    s.recipe = &recipe;
    prepare(s);
    EXPECT_EQ(buildFunction(&s), ZVE_OK);
    if (!kCanRunGeneratedCode) return {};
    return rendered(instance, source);
}

using Matrix = std::array<int32_t, 12>;

Rgb times(const Matrix& m, Rgb p) {
    // Four numbers a row, three factors and an offset, all in 256ths. The first case below gives r
    // + 19 from 5000 >> 8, 255 - g from -256 and 65280, and b - 36, as shifting -9000 rounds down.
    const auto row = [&](int i) { return (m[i] * p.r + m[i + 1] * p.g + m[i + 2] * p.b + m[i + 3]) >> 8; };
    return clampBytes({row(0), row(4), row(8)});
}

TEST(SpareEmitters, AMatrixOfEachShapeWithItsConstantsAnywhere) {
    const auto whole = [](State* s) { return MDyn_CalMatrixEx(kPixel, kOther, s); };
    // This emitter works out one row, so the case that uses it has identity rows for green and
    // blue.
    const auto oneLine = [](State* s) { return MDyn_CalMatrix_OneLine(kPixel, r9, 0, s); };
    const struct {
        uint32_t flags;
        MDynEmitter* emitter;
        Matrix matrix;
    } kCases[] = {
        {MDYN_MATRIX_UNIT_DIAGONAL, whole, {256, 0, 0, 5000, 0, -256, 0, 65280, 0, 0, 256, -9000}},
        {MDYN_MATRIX_DIAGONAL, whole, {300, 0, 0, 0, 0, -77, 0, 20000, 0, 0, 256, -9000}},
        {MDYN_MATRIX_SINGLE_ROW, whole, {90, 160, -20, 700, 90, 160, -20, 700, 90, 160, -20, 700}},
        {0, whole, {0, 300, -40, 128, 0, 0, 0, 9000, 12, -90, 400, 0}},
        {MDYN_MATRIX_HELD, whole, {100, 300, -40, 128, 0, 0, 0, 0, 0, 90, 256, -300}},
        {0, oneLine, {100, 300, -140, 128, 0, 256, 0, 0, 0, 0, 256, 0}},
    };
    const Picture source = testPicture(MPF_RGB24, 33, 9);
    for (const auto& shape : kCases) {
        for (const int where : {int{MDYN_NOT_HELD}, int{MDYN_NEVER_HELD}}) {
            const auto result = through({.walk = Walk::AllPlanes, .pixel = shape.emitter}, source, [&](State& s) {
                std::ranges::copy(shape.matrix, s.ctx->holdConst);
                std::ranges::fill(s.ctx->compileParams, where);
                s.ctx->holdFlags = shape.flags;
                // The matrices pass both ends of a byte, as 300 * 255 >> 8 is 298 and -9000 >> 8
                // is -36, so both limits are on for every channel, to match the clamp in times.
                std::ranges::fill(s.limitsHigh, true);
                std::ranges::fill(s.limitsLow, true);
            });
            Picture expected = source;
            expected.paint([&](int x, int y) {
                const Rgb p = times(shape.matrix, pixelAt(source, x, y));
                return Picture::Samples{p.r, p.g, p.b};
            });
            EXPECT_TRUE(!result || samePixels(*result, expected)) << std::hex << shape.flags << ' ' << where;
        }
    }
}

TEST(SpareEmitters, GreyInBlocks) {
    for (const MPixelFormat format : presets::kYuvFormats) {
        // 12x6 is a whole number of 4x2 blocks, three each way, so no edge is left over.
        const Picture source = alignedPicture(format, 12, 6);
        const auto result = through({.yuvBlock = MDyn_YUVGray4x2}, source, [](State& s) { s.takesBlocks = true; });
        EXPECT_TRUE(!result || sameBytes(*result, rendered(ZVE_EFFECT_Gray, {}, source))) << std::hex << format;
    }
}

TEST(SpareEmitters, PointersAndPitchesMoveToARectangle) {
    const EffectInstance instance(ZVE_EFFECT_Effect1500, {}, Picture(MPF_I420, 8, 8));
    State s{};
    MDyn_InitPara(&contextOf(instance), &s);
    CodeArea code;
    // Loads the pitches into r1 to r3, the pointers into r4 to r6, then width, y and x into r7 to
    // r9. r0 has to keep its value up to the store, which writes back only the first six words.
    const auto emit = [&](Assembler a) {
        a.push(range(r4, r11) | lr);
        a.ldmia(r0, range(r1, r9));
        MDyn_CalBackUpPara(MDYN_FOUR_PIXELS | MDYN_WITH_CHROMA, {{r1, r2, r3}}, {{r4, r5, r6}}, r7, r8, r9, r10, &s);
        a.stmia(r0, range(r1, r6));
        a.pop(range(r4, r11) | pc);
    };
    ASSERT_EQ(buildCode(code, s.emit, {}, emit), ZVE_OK);
    if (!kCanRunGeneratedCode) return;

    // Three pitches, three pointers, and the width, y and x.
    std::array<int32_t, 9> words{100, 50, 60, 1000, 2000, 3000, 16, 4, 8};
    code.entry<void(int32_t*)>()(words.data());
    // Luma moves to 1000 + 4 * 100 + 8 and chroma, halved both ways, to 2000 + 2 * 50 + 4. A pitch
    // becomes the step from the end of one row of blocks to the next: 2 * 100 - 16 for two luma
    // rows, 50 - 8 for one of chroma.
    EXPECT_EQ(words, (std::array<int32_t, 9>{184, 42, 52, 1408, 2104, 3124, 16, 4, 8}));
}

}  // namespace
}  // namespace ozve::test
