/*
 * Threads, mutexes and events on top of pthreads. A thread handle is the pthread_t itself, with 0
 * for none, while mutexes and events are allocated records that their destroy functions free. An
 * event is a flag guarded by its own mutex, with a condition variable to wake those who wait for
 * it. Sleeps and timed waits share one way of turning milliseconds into an absolute deadline.
 */
#include <ozve/platform/threads.h>
#include <pthread.h>
#include <sys/time.h>
#include <time.h>

#include <bit>
#include <cerrno>
#include <utility>

#include "platform/owned.h"

struct MMutex {
    pthread_mutex_t mutex;
};

struct MEvent {
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    // Set up in MEventCreate and not here, because it has to be told which clock its deadlines
    // use.
    pthread_cond_t changed;
    bool signalled = false;  // only touched under the mutex
};

namespace {

// Timeouts run on a clock that setting the date does not move.
constexpr clockid_t kClock = CLOCK_MONOTONIC;

timespec deadlineAfter(uint32_t milliseconds) {
    constexpr long kSecond = 1'000'000'000;
    timespec now;
    clock_gettime(kClock, &now);
    // Whole seconds are split off first, so the sum stays below two billion and fits a 32-bit
    // long. At 10.7 s, 2500 ms gives 1200000000 here, and the deadline is 10 + 2 + 1 = 13 s and
    // 200000000 ns.
    const long nanoseconds = now.tv_nsec + long(milliseconds % 1000) * (kSecond / 1000);
    return {now.tv_sec + time_t(milliseconds / 1000) + nanoseconds / kSecond, nanoseconds % kSecond};
}

class EventLock {
public:
    explicit EventLock(MEvent& event) : event_(event) { pthread_mutex_lock(&event_.mutex); }
    EventLock(const EventLock&) = delete;
    ~EventLock() { pthread_mutex_unlock(&event_.mutex); }

private:
    MEvent& event_;
};

}  // namespace

MThread MThreadCreate(MThreadRoutine routine, void* argument) {
    pthread_t thread;
    return routine && pthread_create(&thread, nullptr, routine, argument) == 0 ? std::bit_cast<MThread>(thread) : 0;
}

int32_t MThreadDestory(MThread thread) {
    // Waits for the thread to end and releases it, so a handle may be passed only once, here or to
    // MThreadExit.
    if (thread) pthread_join(std::bit_cast<pthread_t>(thread), nullptr);
    return ZVE_OK;
}

int32_t MThreadExit(MThread thread) { return MThreadDestory(thread); }
// Suspending, resuming and priorities have no effect and report success. A thread runs from its
// creation on.
int32_t MThreadResume(MThread) { return ZVE_OK; }
int32_t MThreadSuspend(MThread) { return ZVE_OK; }
int32_t MThreadSetPriority(MThread, int32_t) { return ZVE_OK; }

int32_t MThreadSleep(MThread, int32_t milliseconds) {
    if (milliseconds < 0) return ZVE_ERR_INVALID;
    const timespec deadline = deadlineAfter(milliseconds);
    // The deadline is absolute, so a sleep that a signal interrupts goes on to the same moment and
    // does not start over.
    while (clock_nanosleep(kClock, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
    return ZVE_OK;
}

uint32_t MGetCurTimeStamp() {
    timeval now;
    gettimeofday(&now, nullptr);
    // Rounds to the nearest millisecond: 999600 microseconds give 1000, which carries into the
    // next second. The value wraps around at 32 bits and follows changes of the date.
    return uint32_t(now.tv_sec) * 1000 + uint32_t(now.tv_usec + 500) / 1000;
}

MMutex* MMutexCreate() {
    auto mutex = ozve::makeOwned<MMutex>();
    pthread_mutexattr_t attributes;
    if (!mutex || pthread_mutexattr_init(&attributes) != 0) return nullptr;
    // A thread may lock again a mutex that it holds, and must unlock it as many times.
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    const int error = pthread_mutex_init(&mutex->mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    return error ? nullptr : mutex.release();
}

int32_t MMutexLock(MMutex* mutex) {
    if (!mutex) return ZVE_ERR_INVALID;
    pthread_mutex_lock(&mutex->mutex);
    return ZVE_OK;
}

int32_t MMutexUnlock(MMutex* mutex) {
    if (!mutex) return ZVE_ERR_INVALID;
    pthread_mutex_unlock(&mutex->mutex);
    return ZVE_OK;
}

int32_t MMutexDestroy(MMutex* mutex) {
    if (mutex) pthread_mutex_destroy(&mutex->mutex);
    MMemFree(nullptr, mutex);
    return ZVE_OK;
}

MEvent* MEventCreate() {
    auto event = ozve::makeOwned<MEvent>();
    pthread_condattr_t attributes;
    if (!event || pthread_condattr_init(&attributes) != 0) return nullptr;
    pthread_condattr_setclock(&attributes, kClock);
    const int error = pthread_cond_init(&event->changed, &attributes);
    pthread_condattr_destroy(&attributes);
    return error ? nullptr : event.release();
}

int32_t MEventSignal(MEvent* event) {
    if (!event) return ZVE_ERR_INVALID;
    const EventLock lock(*event);
    event->signalled = true;
    // Wakes one waiter. If there is none, the flag stays set for the next wait, and several
    // signals before that count as one.
    return pthread_cond_signal(&event->changed) == 0 ? ZVE_OK : MEVENT_FAILED;
}

int32_t MEventReset(MEvent* event) {
    if (!event) return ZVE_ERR_INVALID;
    const EventLock lock(*event);
    event->signalled = false;
    return ZVE_OK;
}

int32_t MEventWait(MEvent* event, uint32_t milliseconds) {
    if (!event) return ZVE_ERR_INVALID;
    // Taken before the lock, so that time spent getting the lock counts towards the timeout. It
    // goes unused when waiting forever.
    const timespec deadline = deadlineAfter(milliseconds);
    const EventLock lock(*event);
    // The flag alone decides: a wait may wake without a signal, and may time out just as one arrives.
    int error = 0;
    while (!event->signalled && !error) {
        error = milliseconds == MEVENT_FOREVER ? pthread_cond_wait(&event->changed, &event->mutex)
                                               : pthread_cond_timedwait(&event->changed, &event->mutex, &deadline);
    }
    // A successful wait clears the flag, so one signal lets one wait through. With 0 milliseconds
    // this just tests and clears it.
    return std::exchange(event->signalled, false) ? ZVE_OK : MEVENT_FAILED;
}

int32_t MEventDestroy(MEvent* event) {
    if (!event) return ZVE_ERR_INVALID;
    pthread_cond_destroy(&event->changed);
    pthread_mutex_destroy(&event->mutex);
    MMemFree(nullptr, event);
    return ZVE_OK;
}
