/*
 * Keeps generated machine code in a memory mapping of its own, writable at first and executable
 * once sealed. CodeArea allocates and locks the pages; sealing unlocks them and changes their
 * protection. If either step fails, the area is released, so no half-prepared one remains.
 */
#include "platform/code_area.h"

#include <sys/mman.h>

#include "platform/owned.h"

MCodeArea* MCodeAlloc(size_t size) {
    if (size == 0) return nullptr;
    auto area = ozve::makeOwned<MCodeArea>();
    if (!area) return nullptr;
    *area = {mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0), size};
    return area->address == MAP_FAILED ? nullptr : area.release();
}

void* MCodeLock(MCodeArea* area, size_t length) {
    return area && mlock(area->address, length) == 0 ? area->address : nullptr;
}

int32_t MCodeUnlock(MCodeArea* area) {
    if (!area) return -1;
    char* code = static_cast<char*>(area->address);
    munlock(code, area->size);
    // The instruction cache may hold stale bytes for these addresses, so it must be synchronised
    // before the code runs.
    __builtin___clear_cache(code, code + area->size);
    if (mprotect(code, area->size, PROT_READ | PROT_EXEC) != 0) return -1;
    return msync(code, area->size, MS_INVALIDATE | MS_SYNC);
}

void MCodeFree(MCodeArea* area) {
    if (area && area->address) munmap(area->address, area->size);
    MMemFree(nullptr, area);
}

namespace ozve {

ZVEResult CodeArea::allocate(size_t bytes) {
    area_.reset(MCodeAlloc(bytes));
    if (!area_) return ZVE_ERR_ALLOCATION;
    if (MCodeLock(area_.get(), bytes)) return ZVE_OK;
    reset();
    return ZVE_ERR_SYSTEM;
}

ZVEResult CodeArea::seal() {
    if (MCodeUnlock(area_.get()) == 0) return ZVE_OK;
    reset();
    return ZVE_ERR_SYSTEM;
}

}  // namespace ozve
