/*
 * Starts the record of a build and gives its tables labels, by which the emitted code addresses
 * them.
 */
#include "codegen/effects/state.h"

using namespace ozve::codegen;

void MDynCompileState::loadBytes(Reg rd, const void* data, size_t bytes, int offset) {
    for (LiteralTable& table : tables) {
        if (table.data && table.data != data) continue;
        table.data = data;
        table.bytes = uint32_t(bytes);
        return assembler().adr(rd, table.label, offset);
    }
    // Three different tables fit; a fourth ends up here.
    assembler().fail();
}

int MDyn_InitPara(EffectCtx* ctx, State* s) {
    *s = {.ctx = ctx, .recipe = findRecipe(*ctx), .emit = {0, nullptr, MDYN_AL, 0}};
    return 0;
}
