#include <ozve/platform.h>

#include <cstdlib>

void* MMemAlloc(MMemMgr* heap, size_t size) { return heap ? nullptr : std::malloc(size); }

void MMemFree(MMemMgr* heap, void* block) {
    if (!heap) std::free(block);
}
