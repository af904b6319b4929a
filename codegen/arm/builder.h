// The two-pass build of one generated function, for the effect compiler and the conversion compiler alike.
#pragma once

#include <initializer_list>

#include "codegen/arm/assembler.h"
#include "platform/code_area.h"

namespace ozve::arm {

// Data that is copied behind the code, which finds it with a.adr(rd, table.label). It may be empty.
struct LiteralTable {
    const void* data = nullptr;
    uint32_t bytes = 0;
    Label label;
};

using EmitFunction = void (*)(const void* closure, Assembler a);
ZVEResult buildCode(CodeArea& code, MDynCodeBuf& buffer, std::initializer_list<LiteralTable*> tables, EmitFunction emit,
                    const void* closure);

// Calls emit(Assembler) to size the function and again to write it, through `buffer`, with `tables` behind it.
// Every call must emit the same. On success `code` is executable and no longer writable; on failure it is empty:
//
//   ZVE_ERR_ALLOCATION  there is no memory
//   ZVE_ERR_SYSTEM      the memory could not be locked or protected, or the code is unsound: the passes disagree,
//                       an operand or a distance does not fit, or a branch has no target
template <class Emit>
ZVEResult buildCode(CodeArea& code, MDynCodeBuf& buffer, std::initializer_list<LiteralTable*> tables,
                    const Emit& emit) {
    const auto call = [](const void* closure, Assembler a) { (*static_cast<const Emit*>(closure))(a); };
    return buildCode(code, buffer, tables, call, &emit);
}

}  // namespace ozve::arm
