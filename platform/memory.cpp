/*
 * Chooses between two heaps: null means the C library's, anything else a pool inside a caller's
 * buffer. A block must go back to the heap it came from, since nothing here checks. The MHugeMem
 * calls ignore their heap argument and use the C library's.
 */
#include <ozve/platform/memory.h>

#include <cstdlib>
#include <cstring>

void* MMemAlloc(MMemMgr* heap, size_t size) { return heap ? MMemAllocStatic(heap, size) : std::malloc(size); }

void MMemFree(MMemMgr* heap, void* block) { heap ? MMemFreeStatic(heap, block) : std::free(block); }

// When memory runs out, the old block stays valid and still belongs to the caller.
void* MMemRealloc(MMemMgr* heap, void* block, size_t size) {
    return heap ? MMemReallocStatic(heap, block, size) : std::realloc(block, size);
}

void* MMemSet(void* dst, int value, size_t count) { return std::memset(dst, value, count); }
void* MMemCpy(void* dst, const void* src, size_t count) { return std::memcpy(dst, src, count); }
void* MMemMove(void* dst, const void* src, size_t count) { return std::memmove(dst, src, count); }
int MMemCmp(const void* first, const void* second, size_t count) { return std::memcmp(first, second, count); }

void* MHugeMemAlloc(MMemMgr*, size_t size) { return MMemAlloc(nullptr, size); }
void MHugeMemFree(MMemMgr*, void* block) { MMemFree(nullptr, block); }
void* MHugeMemReAlloc(MMemMgr*, void* block, size_t size) { return MMemRealloc(nullptr, block, size); }
void* MHugeMemLock(MMemMgr*, void* block) { return block; }
void MHugeMemUnlock(MMemMgr*) {}
