/*
 * Checks threads, mutexes, sleeping and events with threads that really compete. Untimed waits on
 * a condition go through a wrapper that can return early a set number of times, which shows
 * whether an event's wait looks for its signal again. Shared flags and counts then reveal a lock
 * given up too soon or a signal lost.
 */
#include <gtest/gtest.h>
#include <ozve/platform.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/support/allocations.h"

namespace {
// How many of the next wrapped waits return at once without a signal.
std::atomic<int> spuriousWakeUps;
}

extern "C" {
int __real_pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex);

// The names follow the linker's --wrap option, which sends calls of pthread_cond_wait here and
// keeps the real one under __real_. Returning 0 with the mutex still held looks to the caller like
// a wake-up.
int __wrap_pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex) {
    if (spuriousWakeUps == 0) return __real_pthread_cond_wait(condition, mutex);
    --spuriousWakeUps;
    return 0;
}
}

namespace ozve::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(Threads, CountUnderARecursiveMutex) {
    struct Shared {
        MMutex* mutex = MMutexCreate();
        int count = 0;
    } shared;
    const MThreadRoutine count = [](void* argument) -> void* {
        auto& [mutex, total] = *static_cast<Shared*>(argument);
        for (int i = 0; i < 200; ++i) {
            MMutexLock(mutex);
            MMutexLock(mutex);
            const int seen = total;
            // The inner unlock must leave the mutex held. If it let go, the other thread could
            // count during the sleep, and storing seen + 1 would lose that.
            MMutexUnlock(mutex);
            if (i % 50 == 0) MThreadSleep(0, 1);
            total = seen + 1;
            MMutexUnlock(mutex);
        }
        return nullptr;
    };
    const MThread first = MThreadCreate(count, &shared);
    const MThread second = MThreadCreate(count, &shared);
    // The count is read right after, so both calls have to wait for their thread to end.
    EXPECT_EQ(MThreadDestory(first), 0);
    EXPECT_EQ(MThreadExit(second), 0);
    EXPECT_EQ(shared.count, 400);
    EXPECT_EQ(MMutexDestroy(shared.mutex), 0);
}

TEST(Threads, SleepAtLeastAsLongAsAskedByTheTimeStamp) {
    const uint32_t start = MGetCurTimeStamp();
    EXPECT_EQ(MThreadSleep(0, 20), 0);
    const uint32_t elapsed = MGetCurTimeStamp() - start;
    // 20 ms in microseconds would be 20000, so the upper bound shows that the stamp is not
    // counting those.
    EXPECT_TRUE(elapsed >= 19 && elapsed < 19000) << elapsed;
    EXPECT_EQ(MThreadSleep(0, -1), ZVE_ERR_INVALID);
}

TEST(Threads, RefuseNullAndSurviveALackOfMemory) {
    EXPECT_EQ(MThreadCreate(nullptr, nullptr), 0u);
    EXPECT_EQ(MThreadDestory(0), 0);
    for (const int result : {MMutexLock(nullptr), MMutexUnlock(nullptr), MEventSignal(nullptr), MEventReset(nullptr),
                             MEventWait(nullptr, 0), MEventDestroy(nullptr)})
        EXPECT_EQ(result, ZVE_ERR_INVALID);
    failEachAllocation([](const AllocationWatch&) {
        EXPECT_EQ(MMutexDestroy(MMutexCreate()), 0);
        // The result depends on whether the event was created, since null gives ZVE_ERR_INVALID.
        MEventDestroy(MEventCreate());
    });
}

class Event : public testing::Test {
protected:
    ~Event() override { MEventDestroy(event); }
    MEvent* event = MEventCreate();
};

TEST_F(Event, ReleasesOneWaitHoweverOftenItWasSignalled) {
    EXPECT_EQ(MEventWait(event, 0), MEVENT_FAILED);
    MEventSignal(event);
    MEventSignal(event);
    EXPECT_EQ(MEventWait(event, MEVENT_FOREVER), 0);
    const auto start = Clock::now();
    EXPECT_EQ(MEventWait(event, 20), MEVENT_FAILED);
    EXPECT_GE(Clock::now() - start, 20ms);

    MEventSignal(event);
    MEventReset(event);
    EXPECT_EQ(MEventWait(event, 0), MEVENT_FAILED);
}

TEST_F(Event, WaitsForItsSignalThroughLongTimeoutsAndSpuriousWakeUps) {
    spuriousWakeUps = 3;
    for (const uint32_t timeout : {MEVENT_FOREVER, MEVENT_FOREVER - 1, 0x80000000u, 99999u}) {
        std::atomic<bool> sent = false;
        const std::jthread signaller([&] {
            std::this_thread::sleep_for(10ms);
            // Set before the signal, so a wait that returns too early can find it false.
            sent = true;
            MEventSignal(event);
        });
        EXPECT_EQ(MEventWait(event, timeout), 0) << timeout;
        EXPECT_TRUE(sent);
    }
    // Wake-ups left over would disturb later waits.
    spuriousWakeUps = 0;
}

TEST_F(Event, LosesNoSignalThatRacesATimeout) {
    for (int round = 0; round < 300; ++round) {
        std::atomic<bool> sent = false;
        const std::jthread signaller([&] {
            MEventSignal(event);
            sent = true;
        });
        // The last of these waits begins after the signal, so one of them must have had it.
        int received = 0;
        for (bool last = false; !last;) {
            last = sent;
            received += MEventWait(event, 0) == 0;
        }
        // 0 would be a lost signal, and 2 a signal that released two waits.
        ASSERT_EQ(received, 1);
    }
}

}  // namespace
}  // namespace ozve::test
