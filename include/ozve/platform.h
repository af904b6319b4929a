/* The library's platform layer, which a host may use too: memory, code areas, streams, threads and strings. */
#ifndef OZVE_PLATFORM_H
#define OZVE_PLATFORM_H

#include "types.h"

ZVE_BEGIN_DECLS

/* Where memory comes from: null for the process heap, or a pool made by MMemMgrCreate. */
typedef struct MMemMgr MMemMgr;

/* Returns `size` bytes from `heap`, or null. */
ZVE_API void* MMemAlloc(MMemMgr* heap, size_t size);
/* Gives a block back to the heap that it came from. A null block is ignored. */
ZVE_API void MMemFree(MMemMgr* heap, void* block);

ZVE_END_DECLS

#endif
