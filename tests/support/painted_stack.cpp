/*
 * Runs a call on a painted stack of its own and returns how far down it wrote. deepestStack maps
 * and paints the stack, runOn switches to it, and enter, which finds its Run through the global
 * running, makes the call and switches back.
 */
#include "tests/support/painted_stack.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace ozve::test {
namespace {

constexpr uint8_t kPaint = 0xA5;

struct Run {
    const std::function<void()>* call;
    ucontext_t caller, callee;
};

Run* running = nullptr;

void enter() {
    (*running->call)();
    // Must switch back by hand: uc_link is null, so returning from here would end the thread.
    swapcontext(&running->callee, &running->caller);
}

// Apart from the rest, since swapcontext returns twice, as far as the compiler knows.
[[gnu::noinline]] void runOn(const std::function<void()>& call, uint8_t* lowest, size_t size) {
    // May live in this frame, which stays in place until the callee switches back.
    Run run = {&call, {}, {}};
    getcontext(&run.callee);
    run.callee.uc_stack.ss_sp = lowest;
    run.callee.uc_stack.ss_size = size;
    run.callee.uc_link = nullptr;
    makecontext(&run.callee, enter, 0);
    running = &run;
    swapcontext(&run.caller, &run.callee);
    running = nullptr;
}

}  // namespace

size_t deepestStack(const std::function<void()>& call, size_t size) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    size = (size + page - 1) / page * page;
    void* mapping = mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::runtime_error("no memory for a stack");
    uint8_t* const lowest = static_cast<uint8_t*>(mapping) + page;
    mprotect(mapping, page, PROT_NONE);  // stacks grow down, into this page
    std::memset(lowest, kPaint, size);

    runOn(call, lowest, size);

    size_t untouched = 0;
    // If 1040000 of 1048576 bytes at the low end keep their paint, the depth is 8576.
    while (untouched < size && lowest[untouched] == kPaint)
        ++untouched;
    munmap(mapping, size + page);
    return size - untouched;
}

}  // namespace ozve::test
