/* Memory: the process heap, and pools carved from a buffer of the caller's. */
#ifndef OZVE_PLATFORM_MEMORY_H
#define OZVE_PLATFORM_MEMORY_H

#include "../types.h"

ZVE_BEGIN_DECLS

/*
 * Where memory comes from: null for the process heap, or a pool made by MMemMgrCreate. A block goes back to the heap
 * that it came from. The process heap may be used from any thread, a pool from one thread at a time.
 */
typedef struct MMemMgr MMemMgr;

/* Returns `size` bytes from `heap`, or null. */
ZVE_API void* MMemAlloc(MMemMgr* heap, size_t size);
/* Gives a block back. A null block is ignored. */
ZVE_API void MMemFree(MMemMgr* heap, void* block);
/* Resizes a block: realloc on the process heap, MMemReallocStatic on a pool. */
ZVE_API void* MMemRealloc(MMemMgr* heap, void* block, size_t size);

/* memset, memcpy, memmove and memcmp. */
ZVE_API void* MMemSet(void* dst, int value, size_t count);
ZVE_API void* MMemCpy(void* dst, const void* src, size_t count);
ZVE_API void* MMemMove(void* dst, const void* src, size_t count);
ZVE_API int MMemCmp(const void* first, const void* second, size_t count);

/* malloc, free and realloc. Huge blocks always come from the process heap, whatever `heap` is. */
ZVE_API void* MHugeMemAlloc(MMemMgr* heap, size_t size);
ZVE_API void MHugeMemFree(MMemMgr* heap, void* block);
ZVE_API void* MHugeMemReAlloc(MMemMgr* heap, void* block, size_t size);
/* Huge blocks never move: locking returns `block`, and unlocking does nothing. */
ZVE_API void* MHugeMemLock(MMemMgr* heap, void* block);
ZVE_API void MHugeMemUnlock(MMemMgr* heap);

/*
 * Makes a pool in `buffer`, which stays the caller's and must outlive it. The pool keeps 16 bytes for itself, from
 * the first address that is a multiple of 4, and cuts the rest into units of 32 bytes. A block takes whole units and
 * keeps 16 bytes of them. Returns null for a null buffer, or one that leaves nothing, or 2 GiB or more, to cut.
 */
ZVE_API MMemMgr* MMemMgrCreate(void* buffer, size_t size);
/* Does nothing: a pool owns nothing but its place in the buffer. */
ZVE_API void MMemMgrDestroy(MMemMgr* pool);

/*
 * Returns a block of a pool, aligned to 4 bytes. Where the units above the highest block in use are enough, it takes
 * the lowest of them, even if a free block would do: so blocks come in rising address order, each just after the
 * highest in use. Otherwise it takes the low end of the free block at the highest address that is large enough.
 * Returns null for a null pool, for a size of 0, or when nothing fits.
 */
ZVE_API void* MMemAllocStatic(MMemMgr* pool, size_t size);
/* Gives a block back to its pool, where it joins any free neighbours. A null pool or block is ignored. */
ZVE_API void MMemFreeStatic(MMemMgr* pool, void* block);
/*
 * Shrinks a block in place, or moves it to a larger one. Returns null, and leaves the block as it was, for a null
 * pool or block, for a size of 0, or when nothing fits.
 */
ZVE_API void* MMemReallocStatic(MMemMgr* pool, void* block, size_t size);

ZVE_END_DECLS

#endif
