/*
 * Measures how much stack a call uses by running it in a ucontext on a painted mapping and finding
 * the lowest byte that lost its paint. expectStackWithin chooses the size; stackDepthOf builds the
 * stack, puts what the fault handler and trampoline need in globals, switches over and measures
 * once the call returns. The globals serve one call at a time, so calls may not overlap or nest.
 */
#include "tests/support/own_stack.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

namespace ozve::test {
namespace {

constexpr size_t kTrap = 256 * 1024;
constexpr uint8_t kPaint = 0xA5;

// What the handler needs, set while a call runs on its own stack.
const uint8_t* trapBegin;
const uint8_t* trapEnd;
const char* runningWhat;
size_t runningSize;

const std::function<void()>* runningCall;
ucontext_t callerContext;

void onFault(int signal, siginfo_t* info, void*) {
    const auto* address = static_cast<const uint8_t*>(info->si_addr);
    // Only a fault in the trap of a running call is reported here; others get the default action
    // below.
    if (runningWhat && address >= trapBegin && address < trapEnd) {
        char message[256];
        const int length =
            std::snprintf(message, sizeof message, "%s needs more than %zu bytes of stack\n", runningWhat, runningSize);
        (void)!write(STDERR_FILENO, message, size_t(std::max(length, 0)));
        _exit(1);
    }
    ::signal(signal, SIG_DFL);
    // The signal is blocked while its handler runs, so this one arrives on return and meets the
    // default action.
    raise(signal);
}

// Reads the call from a global, since makecontext passes only int arguments.
void trampoline() { (*runningCall)(); }

// The handler runs on a stack of its own, since the call's is the one that overflowed.
void installHandler() {
    static bool installed = false;
    if (installed) return;
    static uint8_t handlerStack[64 * 1024];
    stack_t alternate{};
    alternate.ss_sp = handlerStack;
    alternate.ss_size = sizeof handlerStack;
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, nullptr);
    sigaction(SIGBUS, &action, nullptr);
    installed = true;
}

// The number of bytes from the top of a stack of `size` bytes (a whole number of pages) down to the deepest one that
// `call` changed.
size_t stackDepthOf(size_t size, const char* what, const std::function<void()>& call) {
    installHandler();
    void* mapping = mmap(nullptr, kTrap + size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    auto* const bottom = static_cast<uint8_t*>(mapping) + kTrap;
    if (mprotect(bottom, size, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
    std::memset(bottom, kPaint, size);

    ucontext_t context;
    getcontext(&context);
    context.uc_stack.ss_sp = bottom;
    context.uc_stack.ss_size = size;
    // When the trampoline returns, this link resumes the caller just after its swapcontext.
    context.uc_link = &callerContext;
    makecontext(&context, trampoline, 0);

    trapBegin = static_cast<uint8_t*>(mapping);
    trapEnd = bottom;
    runningWhat = what;
    runningSize = size;
    runningCall = &call;
    swapcontext(&callerContext, &context);
    // Later faults, even at the same addresses, are no longer taken for an overflow.
    runningWhat = nullptr;

    // Searches from the low end, since the stack grows down. If the first changed byte is 60000
    // into 65536, the depth is 5536; if none changed, it is 0.
    const uint8_t* deepest = std::find_if(bottom, bottom + size, [](uint8_t byte) { return byte != kPaint; });
    munmap(mapping, kTrap + size);
    return size_t(bottom + size - deepest);
}

#if defined(__SANITIZE_THREAD__)
constexpr bool kSwitchesStacks = false;
#elif defined(__has_feature)
constexpr bool kSwitchesStacks = !__has_feature(thread_sanitizer);
#else
constexpr bool kSwitchesStacks = true;
#endif

bool surveying() { return std::getenv("OZVE_PRINT_STACK") != nullptr; }

}  // namespace

void expectStackWithin(size_t limit, const std::string& what, const std::function<void()>& call) {
    if (!kSwitchesStacks) return call();
    const size_t size = OZVE_SANITIZED || surveying() ? 8 * kCallerStack : kCallerStack;
    const size_t depth = stackDepthOf(size, what.c_str(), call);
    if (surveying()) std::cout << "stack " << depth << ' ' << what << '\n';
    if (!OZVE_SANITIZED) {
        EXPECT_LE(depth, limit) << what << " took " << depth << " bytes of stack";
    }
}

}  // namespace ozve::test
