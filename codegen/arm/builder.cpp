#include "codegen/arm/builder.h"

#include <algorithm>
#include <utility>

#include "platform/result.h"

namespace ozve::arm {

ZVEResult buildCode(CodeArea& code, MDynCodeBuf& buffer, std::initializer_list<LiteralTable*> tables, EmitFunction emit,
                    const void* closure) {
    // Returns the number of words before the tables.
    const auto runPass = [&](uint32_t* out) {
        buffer = {0, out, MDYN_AL, 0};
        const Assembler a(&buffer);
        emit(closure, a);
        const uint32_t instructions = buffer.count;
        for (LiteralTable* table : tables) {
            a.bind(table->label);
            MDynTableEx2(table->data, table->bytes, &buffer);
        }
        return instructions;
    };

    code.reset();
    // The encoders know no end of their buffer, so an emitter that does not repeat itself is best found out before it
    // writes: the sizing is done twice.
    const uint32_t instructions = runPass(nullptr);
    const uint32_t words = buffer.count;
    if (runPass(nullptr) != instructions) return ZVE_ERR_SYSTEM;

    CodeArea area;
    ZVE_TRY(area.allocate(size_t{words} * 4));
    uint32_t* const start = area.words();
    runPass(start);
    if (std::exchange(buffer.out, nullptr) != start + words) return ZVE_ERR_SYSTEM;
    if (std::any_of(start, start + instructions, Assembler::isWaitingBranch)) return ZVE_ERR_SYSTEM;
    ZVE_TRY(area.seal());
    code = std::move(area);
    return ZVE_OK;
}

}  // namespace ozve::arm
