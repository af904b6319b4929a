/*
 * Checks the emitters that put constants into ARM instructions, in two ways. The plain tests
 * compare bit spans and emitted words with exact values, so they pin the length of a sequence as
 * well as its meaning. The tests on the fixture run emitters as small functions and compare the
 * results with C arithmetic, and they are skipped where generated code can't run. A change that
 * yields other words for the same result therefore still fails the plain tests.
 */
#include <random>

#include "codegen/arm/builder.h"
#include "platform/processor.h"
#include "tests/codegen/emitted.h"

namespace ozve::test {
namespace {

using namespace arm;

// The lambda captures nothing, so the arguments must be constants and not locals of the test.
#define EMITTED(emitter, ...) emitted([](MDynCodeBuf* buffer) { emitter(__VA_ARGS__, buffer); })

// An ARM immediate is eight bits rotated by an even amount, hence the even start. 0x180 has bits 7
// and 8, so its span starts at 6 and is 3 wide. Zero counts as one bit.
TEST(Constants, SpanStartsAtAnEvenBit) {
    const uint32_t cases[][3] = {{0, 1, 0}, {0x180, 3, 6}, {0xFF000000, 8, 24}, {0x80000000, 2, 30}, {~0u, 32, 0}};
    for (const auto& [value, width, low] : cases) {
        uint32_t found = 99;
        EXPECT_EQ(MGetBits(value, &found), int(width));
        EXPECT_EQ(found, low);
    }
}

TEST(Constants, TakeTheShortSequences) {
    EXPECT_EQ(EMITTED(MMoveConst, 1, ~0u), (Words{0xE3E01000}));                              // mvn r1, #0
    EXPECT_EQ(EMITTED(MMoveConst, 1, 0x10001), (Words{0xE3A01001, 0xE2811C00, 0xE2811801}));  // 1, + 0, + 0x10000
    EXPECT_EQ(EMITTED(MAddConst, 1, 1, 0), Words{});
    // Between two registers even a zero needs an instruction, because the value must still reach
    // r1.
    EXPECT_EQ(EMITTED(MAddConst, 1, 2, 0), (Words{0xE2821000}));           // add r1, r2, #0
    EXPECT_EQ(EMITTED(MAddConst, 1, 1, ~0u), (Words{0xE2411001}));         // sub r1, r1, #1
    EXPECT_EQ(EMITTED(MAddConst, 1, 1, 0xFF000000), (Words{0xE28114FF}));  // add r1, r1, #0xFF000000
    EXPECT_EQ(EMITTED(MCmpConst, 7, 9, 1024), (Words{0xE3570B01}));        // cmp r7, #1024
    EXPECT_EQ(EMITTED(MDivConst, 1, 1, 2, 1), Words{});
    EXPECT_EQ(EMITTED(MDivConst, 1, 2, 3, 2), (Words{0xE1A010C2}));               // asr r1, r2, #1
    EXPECT_EQ(EMITTED(MDivConst, 1, 2, 3, 0), (Words{0xE1A01002}));               // mov r1, r2
    EXPECT_EQ(EMITTED(MMulConst, 1, 2, 3, -4), (Words{0xE1A01102, 0xE2611000}));  // lsl #2, negate
    EXPECT_EQ(EMITTED(MMulConst, 1, 2, 3, 12), (Words{0xE1A01102, 0xE0811182}));  // lsl #2, + r2 lsl #3
    EXPECT_EQ(EMITTED(MMulConst, 1, 2, 3, 6), (Words{0xE3A01006, 0xE0010192}));   // mov r1, #6; mul r1, r2, r1
}

// The bit count alone sets the length. Eight bits of word distance take one instruction and reach
// 0x3FC; sixteen take two, even for a distance of 4, where the second adds zero.
TEST(Constants, APcDistanceHasAFixedLengthOrIsRefused) {
    EXPECT_EQ(EMITTED(MAddPCWithConst, 14, 0x3FC, 8), (Words{0xE28FEFFF}));
    EXPECT_EQ(EMITTED(MAddPCWithConst, 14, 4, 16), (Words{0xE28FEF01, 0xE28EEB00}));

    // A buffer without words only counts, and there 0x40004 passes although sixteen bits of word
    // distance end at 0x3FFFC. The writing buffer refuses it and stays empty. A width of 24 is
    // refused even while sizing.
    uint32_t words[2];
    MDynCodeBuf sizing{0, nullptr, MDYN_AL, 0}, writing{0, words, MDYN_AL, 0};
    EXPECT_EQ(MAddPCWithConst(14, 0x40004, 16, &sizing), 0);
    EXPECT_EQ(MAddPCWithConst(14, 4, 24, &sizing), 1);
    EXPECT_EQ(sizing.count, 2u);
    EXPECT_EQ(MAddPCWithConst(14, 0x40004, 16, &writing), 1);
    EXPECT_EQ(writing.count, 0u);
}

// Runs an emitter as a function from r0 to r0, with its result first in another register, then in the same.
class ExecutedConstants : public testing::Test {
protected:
    void SetUp() override {
        if (!kCanRunGeneratedCode) GTEST_SKIP() << "needs ARM";
    }

    static void check(uint32_t constant, const Words& inputs, const std::function<void(int, MDynCodeBuf*)>& emit,
                      const std::function<uint32_t(uint32_t)>& expected) {
        // Into r0 the emitter overwrites its own input, so reading r0 after the first write shows
        // up only in the second round.
        for (int rd : {1, 0}) {
            MDynCodeBuf buffer;
            CodeArea code;
            const auto function = [&](Assembler a) {
                emit(rd, a.buffer());
                a.mov(r0, Reg(rd));
                a.bx(lr);
            };
            ASSERT_EQ(buildCode(code, buffer, {}, function), ZVE_OK);
            for (uint32_t input : inputs) {
                ASSERT_EQ(code.entry<uint32_t(uint32_t)>()(input), expected(input))
                    << "constant " << constant << ", input " << input << ", into r" << rd;
            }
        }
    }
};

// Small numbers of both signs, and random runs of bits of every width.
Words assortedConstants() {
    Words constants{0x80000000, 0x7FFFFFFF, 0x80000001, 0xFF000000, 0x10001};
    for (int value = -40; value <= 40; ++value)
        constants.push_back(uint32_t(value));
    std::mt19937 random;
    // The generator has its default seed, so each run tests the same constants. The right shift
    // leaves at most 32 - i % 32 bits, and each such width comes up four times.
    for (int i = 0; i < 128; ++i)
        constants.push_back(uint32_t(random()) >> i % 32 << random() % 32);
    return constants;
}

TEST_F(ExecutedConstants, AgreeWithCArithmetic) {
    for (uint32_t c : assortedConstants()) {
        const Words inputs{0, 1, 0xDEADBEEF, c, c - 1, c + 1};
        const auto compare = [c](int rd, MDynCodeBuf* buffer) {
            // The moves that follow depend on the flags set here, so a conditional constant of
            // several instructions must leave them alone.
            MCmpConst(0, 2, c, buffer);
            Assembler(buffer).when(lo).movConst(Reg(rd), 0x12345678);
            Assembler(buffer).when(hs).mov(Reg(rd), 0);
        };
        check(c, inputs, compare, [c](uint32_t x) { return x < c ? 0x12345678 : 0; });
#define CHECK_EMITTER(call, result) \
    check(                          \
        c, inputs, [c](int rd, MDynCodeBuf* buffer) { call; }, [c]([[maybe_unused]] uint32_t x) { return result; })
        CHECK_EMITTER(MMoveConst(rd, c, buffer), c);
        CHECK_EMITTER(MAddConst(rd, 0, c, buffer), x + c);
        CHECK_EMITTER(MSubConst(rd, 0, c, buffer), x - c);
        CHECK_EMITTER(MAndConst(rd, 0, c, buffer), c & x);
        CHECK_EMITTER(MMulConst(rd, 0, 2, int(c), buffer), x * c);
    }
}

TEST_F(ExecutedConstants, DivisionIsExactAsFarAsPromised) {
    const auto checkUpTo = [](uint32_t divisor, uint32_t limit) {
        Words inputs;
        for (uint32_t x = 0; x <= limit; ++x)
            inputs.push_back(x);
        const auto divide = [=](int rd, MDynCodeBuf* buffer) { MDivConst(rd, 0, 2, divisor, buffer); };
        // A divisor of zero is expected to copy the input.
        check(divisor, inputs, divide, [=](uint32_t x) { return divisor ? x / divisor : x; });
    };
    for (uint32_t divisor = 0; divisor <= 1024; ++divisor)
        checkUpTo(divisor, 255);
    // The limits differ by divisor, and nothing is checked beyond them.
    for (uint32_t divisor : {3, 5, 15, 17, 255})
        checkUpTo(divisor, 65534);
    checkUpTo(7, 32766);
    checkUpTo(6, 16385);
    checkUpTo(100, 1899);
}

}  // namespace
}  // namespace ozve::test
