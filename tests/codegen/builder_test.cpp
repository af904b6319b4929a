/*
 * Checks how buildCode turns a function that emits ARM instructions, along with tables of
 * literals, into a protected block of code. The fixture holds the tables, the buffer and the
 * finished code, and its build method runs one attempt and checks that code is left behind only on
 * success. The wrapper of mprotect records the protection asked for and can refuse it, so the
 * tests can see both outcomes. The finished function is called only where the processor can run
 * it; elsewhere its size, its protection and the reported errors are still checked.
 */
#include "codegen/arm/builder.h"

#include <sys/mman.h>

#include "platform/processor.h"
#include "tests/codegen/emitted.h"
#include "tests/support/allocations.h"

// The linker sends the library's calls of mprotect here.
static bool protectionFails = false;
static int lastProtection = 0;
extern "C" int __real_mprotect(void* address, size_t size, int protection);
extern "C" int __wrap_mprotect(void* address, size_t size, int protection) {
    lastProtection = protection;
    return protectionFails ? -1 : __real_mprotect(address, size, protection);
}

namespace ozve::test {
namespace {

using namespace arm;

class Builder : public testing::Test {
protected:
    ZVEResult build(const std::function<void(Assembler)>& emit) {
        // The labels outlive a build, so they are cleared to keep a place from an earlier attempt
        // out of this one.
        first.label = second.label = {};
        const ZVEResult result = buildCode(code, buffer, {&first, &second}, emit);
        EXPECT_EQ(code.empty(), result != ZVE_OK);
        return result;
    }

    // The sum of the first r0 bytes of the first table, and the second byte of the second.
    void emitSum(Assembler a) const {
        Label loop, done;
        a.adr(r1, first.label);
        a.adr(r2, second.label, 1);
        a.ldrb(r2, at(r2));
        a.bind(loop);
        // The count drops before the load, so 0 goes to -1 and leaves the loop without reading the
        // first table.
        a.subs(r0, r0, 1);
        a.b(mi, done);
        a.ldrb(r3, post(r1, 1));
        a.add(r2, r2, r3);
        a.b(loop);
        a.bind(done);
        a.mov(r0, r2);
        a.bx(lr);
    }

    // Declared before the table that points into it, since members are initialised in this order.
    std::vector<uint8_t> sevens = std::vector<uint8_t>(5001, 7);
    LiteralTable first{sevens.data(), 5001}, second{"\1\2\3", 3};
    MDynCodeBuf buffer;
    CodeArea code;
};

TEST_F(Builder, MakesAReadOnlyFunctionWithItsOwnCopyOfTheTables) {
    ASSERT_EQ(build([&](Assembler a) { emitSum(a); }), ZVE_OK);
    // Twelve words of instructions, then the tables, each rounded up to whole words: 5001 bytes
    // take 1251 and 3 bytes take 1.
    EXPECT_EQ(code.bytes(), (12u + 1251 + 1) * 4);
    EXPECT_EQ(lastProtection, PROT_READ | PROT_EXEC);
    // Overwrites the caller's table in place. Code that still read it, and not its own copy, would
    // return 2 for 5001 bytes.
    sevens.assign(sevens.size(), 0);
    if (!kCanRunGeneratedCode) return;
    EXPECT_EQ(code.entry<int(int)>()(0), 2);
    EXPECT_EQ(code.entry<int(int)>()(5001), 2 + 7 * 5001);
}

TEST_F(Builder, ReportsWhatTheSystemRefuses) {
    failEachAllocation([&](const AllocationWatch& watch) {
        const ZVEResult result = build([&](Assembler a) { emitSum(a); });
        EXPECT_EQ(result, watch.hasFailedOne() ? ZVE_ERR_ALLOCATION : ZVE_OK);
        // Frees the function before the next round, so that each round starts with no code.
        code.reset();
    });
    protectionFails = true;
    EXPECT_EQ(build([&](Assembler a) { emitSum(a); }), ZVE_ERR_SYSTEM);
    // The flag is shared by the whole program; left set, it would make later builds fail.
    protectionFails = false;
}

TEST_F(Builder, RefusesUnsoundCode) {
    int calls = 0;
    Label kept;
    // Each case breaks one rule, and all must end in the same error. Among the operands, 0x101
    // spans nine bits where a rotated immediate holds eight, a shift left stops at 31, and the
    // offsets reach 4095 for ldr and 255 for ldrh.
    const std::function<void(Assembler)> faults[] = {
        // The passes disagree.
        [&](Assembler a) {
            // Emits nothing on the first call and 100000 instructions on the second, far more than
            // the first pass measured.
            for (int i = 0; i < calls * 100000; ++i)
                a.bx(lr);
            ++calls;
        },
        [](Assembler a) { a.buffer()->out ? void() : a.bx(lr); },
        [](Assembler a) { a.buffer()->out ? a.bx(lr) : void(); },
        // A distance does not fit.
        [&](Assembler a) { a.adr(r0, second.label, 1 << 18); },
        [](Assembler a) { MAddPCWithConst(0, 0x404, 8, a.buffer()); },
        // A label has no place, or two.
        [&](Assembler a) { a.adr(r0, Label{}); },
        [](Assembler a) {
            Label nowhere;
            a.b(ne, nowhere);
        },
        [&](Assembler a) { a.bind(kept), a.bx(lr), a.bind(kept); },
        // An operand cannot be encoded.
        [](Assembler a) { a.mov(r0, 0x101); },
        [](Assembler a) { a.mov(r0, lsl(r1, 32)); },
        [](Assembler a) { a.mov(Reg(255), r1); },
        [](Assembler a) { a.ldr(r0, at(r1, 4096)); },
        [](Assembler a) { a.ldrh(r0, at(r1, -256)); },
        [](Assembler a) { a.ldrh(r0, at(r1, lsl(r2, 1))); },
        [](Assembler a) { a.ldr(r1, at(r1, minus(r0))); },
        [](Assembler a) { a.ldr(r1, post(r1, 4)); },
    };
    for (const auto& fault : faults)
        EXPECT_EQ(build(fault), ZVE_ERR_SYSTEM) << "case " << &fault - faults;
}

}  // namespace
}  // namespace ozve::test
