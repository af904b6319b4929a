/*
 * Spreads the numbered calls of one job over threads and joins them all before returning. Each
 * thread gets a record in a shared buffer, reads its index from it and leaves its result there.
 */
#include "platform/side_by_side.h"

#include <ozve/platform/threads.h>

#include "platform/owned.h"

namespace ozve {
namespace {

struct Worker {
    const FunctionRef<ZVEResult(int)>* job;
    int index;
    ZVEResult result;
    MThread thread;

    static void* run(void* argument) {
        Worker& worker = *static_cast<Worker*>(argument);
        worker.result = (*worker.job)(worker.index);
        return nullptr;
    }
};

}  // namespace

ZVEResult runSideBySide(int count, FunctionRef<ZVEResult(int)> job) {
    Buffer<Worker> workers;
    // Without records the jobs run in turn, and here a failure keeps the later ones from starting.
    if (count == 1 || workers.allocate(count) != ZVE_OK) {
        for (int index = 0; index < count; ++index) {
            ZVE_TRY(job(index));
        }
        return ZVE_OK;
    }

    for (int index = 0; index < count; ++index) {
        Worker& worker = workers[index] = {&job, index};
        worker.thread = MThreadCreate(Worker::run, &worker);
        if (!worker.thread) Worker::run(&worker);
    }
    ZVEResult result = ZVE_OK;
    for (const Worker& worker : workers) {
        // Every thread is joined, even after a failure, because the threads still use `workers`
        // and `job`.
        if (worker.thread) MThreadDestory(worker.thread);
        if (result == ZVE_OK) result = worker.result;
    }
    return result;
}

}  // namespace ozve
