/* Threads, recursive mutexes and auto-reset events. No thread may be using a mutex or event that is destroyed. */
#ifndef OZVE_PLATFORM_THREADS_H
#define OZVE_PLATFORM_THREADS_H

#include "../types.h"

ZVE_BEGIN_DECLS

/* A thread; 0 is none. */
typedef uintptr_t MThread;
typedef void* (*MThreadRoutine)(void* argument);

/* Runs `routine(argument)` on a new thread, with the C library's default stack size. Returns 0 for a null routine or
 * when the system refuses. */
ZVE_API MThread MThreadCreate(MThreadRoutine routine, void* argument);
/* Either call waits for the thread to end and releases it, ignores a handle of 0, and returns 0. */
ZVE_API int32_t MThreadDestory(MThread thread);
ZVE_API int32_t MThreadExit(MThread thread);

/* These do nothing and return 0. */
ZVE_API int32_t MThreadResume(MThread thread);
ZVE_API int32_t MThreadSuspend(MThread thread);
ZVE_API int32_t MThreadSetPriority(MThread thread, int32_t priority);

/* Puts the calling thread to sleep, whatever `thread` is. Returns 0, or ZVE_ERR_INVALID for a negative time. */
ZVE_API int32_t MThreadSleep(MThread thread, int32_t milliseconds);

/* The time of day, to the nearest millisecond. It wraps every 49 days. */
ZVE_API uint32_t MGetCurTimeStamp(void);

/* A mutex that its owner may lock again; it is released by as many unlocks. */
typedef struct MMutex MMutex;

/* Returns a new mutex, or null. */
ZVE_API MMutex* MMutexCreate(void);
/* These return 0, or ZVE_ERR_INVALID for null. */
ZVE_API int32_t MMutexLock(MMutex* mutex);
ZVE_API int32_t MMutexUnlock(MMutex* mutex);
/* Returns 0. Null is ignored. */
ZVE_API int32_t MMutexDestroy(MMutex* mutex);

/* A flag that stays set until one wait consumes it. Each call returns 0, or ZVE_ERR_INVALID for a null event. */
typedef struct MEvent MEvent;

#define MEVENT_FOREVER 0xFFFFFFFFu /* a wait without limit */
#define MEVENT_FAILED 1            /* the wait timed out, or the system failed the wait or the signal */

/* Returns a new event that is not set, or null. */
ZVE_API MEvent* MEventCreate(void);
/* Sets the event, which releases one wait, now or later. Setting it twice is the same as once. */
ZVE_API int32_t MEventSignal(MEvent* event);
/* Clears the event. */
ZVE_API int32_t MEventReset(MEvent* event);
/* Waits until the event is set and clears it, or returns MEVENT_FAILED once `milliseconds` have passed. */
ZVE_API int32_t MEventWait(MEvent* event, uint32_t milliseconds);
/* Releases the event. */
ZVE_API int32_t MEventDestroy(MEvent* event);

ZVE_END_DECLS

#endif
