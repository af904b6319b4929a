/* Memory for code that is generated at run time: allocate, lock, write the instructions, unlock, call, free. */
#ifndef OZVE_PLATFORM_CODE_AREA_H
#define OZVE_PLATFORM_CODE_AREA_H

#include "../types.h"

ZVE_BEGIN_DECLS

/* A mapping that is writable until MCodeUnlock and executable from then on, never both. */
typedef struct MCodeArea {
    void* address; /* the start of the mapping */
    size_t size;   /* its length in bytes, as it was asked for */
} MCodeArea;

/* Returns a new area of `size` bytes, or null for a size of 0 or when there is no memory. */
ZVE_API MCodeArea* MCodeAlloc(size_t size);
/* Locks the first `length` bytes in memory. Returns the area's address, or null if the system refuses. */
ZVE_API void* MCodeLock(MCodeArea* area, size_t length);
/* Unlocks the area and makes it executable. Returns 0, or -1 if the system refuses: the code must then not be called.
 */
ZVE_API int32_t MCodeUnlock(MCodeArea* area);
/* Unmaps the area and releases its record. A null area is ignored. */
ZVE_API void MCodeFree(MCodeArea* area);

ZVE_END_DECLS

#endif
