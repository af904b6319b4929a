/*
 * Checks the instruction encoders against the tool chain's assembler, against literal words, and
 * through the two passes of emitted. On ARM, listing.inc is included twice under two meanings of
 * LINE, first as assembly text that fills a read-only table, then as encoder calls that fill a
 * buffer, so entry i of each comes from the same line. The other tests only compute and compare
 * words, so they run on every target.
 */
#include "codegen/arm/assembler.h"
#include "tests/codegen/emitted.h"

#if defined(__arm__)
// The tool chain's own assembler gives its words for the listing.
#define LINE(assembly, ...) assembly "\n"
asm(".pushsection .rodata\n.syntax unified\n.arm\n.balign 4\nkAssembledListing:\n"
#include "tests/codegen/listing.inc"
    ".popsection");
#undef LINE
extern "C" __attribute__((visibility("hidden"))) const uint32_t kAssembledListing[];
#endif

namespace ozve::test {
namespace {

using namespace arm;

#if defined(__arm__)
TEST(Encoders, AgreeWithTheToolChain) {
    uint32_t words[256] = {};
    MDynCodeBuf buffer{0, words, MDYN_AL, 0};
    const Assembler a(&buffer);
    Label back, ahead;
    std::vector<const char*> lines;
#define LINE(assembly, ...) lines.push_back(assembly), __VA_ARGS__;
#include "tests/codegen/listing.inc"
#undef LINE
    // Each line must give exactly one word, or words, table and messages would no longer line up
    // by index.
    ASSERT_EQ(buffer.out, words + lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(words[i], kAssembledListing[i]) << lines[i];
}
#endif

TEST(Encoders, GiveKnownWords) {
    // The last argument is half the left shift: 4 moves 0x12 up by 8 bits, which the word holds as
    // a right rotation by 24, field 0xC.
    EXPECT_EQ(MDynDPI(4, 14, 0, 14, 15, 0x12, 4), 0xE28FEC12u);     // add lr, pc, #0x1200
    EXPECT_EQ(MDynDPIS(10, 14, 0, 0, 3, 10, 0, 0), 0xE153000Au);    // cmp r3, r10
    EXPECT_EQ(MDynLSIO(22, 14, 0, 1, 13, -8), 0xE51D1008u);         // ldr r1, [sp, #-8]
    EXPECT_EQ(MDynLSIO(22, 14, 32, 1, 13, 0x34), 0xE1DD13B4u);      // ldrh r1, [sp, #0x34]
    EXPECT_EQ(MDynLSIO(23, 14, 18, 6, 3, 1), 0xE4C36001u);          // strb r6, [r3], #1
    EXPECT_EQ(MDynLSIO(34, 0, 32, 7, 9, 32), 0xF5D9F020u);          // pld [r9, #32]
    EXPECT_EQ(MDynLSRO(22, 14, 0, 6, 14, -6, 0, 0), 0xE71E6006u);   // ldr r6, [lr, -r6]
    EXPECT_EQ(MDynLSM(62, 14, 20, 13, 0x4FF8), 0xE92D4FF8u);        // push {r3-r11, lr}
    EXPECT_EQ(MDynLSM(61, 14, 20, 13, 0x8FF8), 0xE8BD8FF8u);        // pop {r3-r11, pc}
    // Offsets count from two instructions ahead, so a branch to itself is -8 bytes, stored as -2
    // words.
    EXPECT_EQ(MDynBIO(32, 11, 0, -8), 0xBAFFFFFEu);                 // blt .
    EXPECT_EQ(MDynBRO(41, 14, 0, 3), 0xE12FFF33u);                  // blx r3
    EXPECT_EQ(MDynMul(17, 14, 0, 1, 2, 3, 4), 0xE0214392u);         // mla r1, r2, r3, r4
    EXPECT_EQ(MDynDSPMUL(112, 14, 1, 2, 3, 4, 0, 0), 0xE7014312u);  // smlad r1, r2, r3, r4
}

TEST(Encoders, ModifiersApplyToOneInstructionOfTheWritingPass) {
    const Words words = emitted([](MDynCodeBuf* buffer) {
        MFlag(MDYN_SET_FLAGS, buffer);
        MCond(MDYN_NE, buffer);
        EXPECT_EQ(buffer->flags != 0, buffer->out != nullptr);
        EXPECT_EQ(buffer->cond != MDYN_AL, buffer->out != nullptr);
        MDynDPISEx2I3(MDYN_ADD, 0, 1, 2, buffer);
        MDynDPISEx2I3(MDYN_ADD, 0, 1, 2, buffer);
    });
    // Only the first add carries NE and the S bit; the second is back to a plain add r0, r1, r2.
    EXPECT_EQ(words, (Words{0x10910002, 0xE0810002}));
    EXPECT_EQ(MFlag(1, nullptr) + MCond(1, nullptr), 0);
}

TEST(Encoders, TablesFillWholeWordsAndTheLastWordCanMoveBack) {
    EXPECT_EQ(emitted([](MDynCodeBuf* buffer) { MDynTableEx2("\1\2\3\4\5", 5, buffer); }), (Words{0x04030201, 5}));

    const auto moved = [](int n) {
        return emitted([n](MDynCodeBuf* buffer) {
            const uint32_t words[] = {1, 2, 3};
            MDynTableEx2(words, sizeof words, buffer);
            MDynCodeMove2(n, buffer);
        });
    };
    EXPECT_EQ(moved(0), (Words{1, 2, 3}));
    EXPECT_EQ(moved(1), (Words{1, 3, 2}));
    // Seven is further than the two words before it, so the last word stops at the front.
    EXPECT_EQ(moved(7), (Words{3, 1, 2}));
}

}  // namespace
}  // namespace ozve::test
