// Runs a call as a host's small worker thread would, on a stack of its own, and holds it to a depth.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace ozve::test {

// The stack that a thread calling the library needs: 32 KB where pointers have 32 bits, 64 KB where they have 64.
constexpr size_t kCallerStack = sizeof(void*) == 4 ? 32 * 1024 : 64 * 1024;

// Runs `call` on a stack of exactly kCallerStack bytes, painted first, with 256 KB below it that traps, and fails the
// test if the call changed more than `limit` bytes of it, counted from the top. A call that reaches into the trap ends
// the process with a message that names `what`. A context of its own, not a thread, since threads do not run under
// qemu-user: `call` must start none. With OZVE_PRINT_STACK set, it prints the depth of each call, run on a stack eight
// times the size.
//
// Under the sanitizers every frame grows by its guard zones, so that depths say nothing of the library that ships: the
// calls run on a stack eight times the size, for what the sanitizers find, and their depth is not held to `limit`.
// ThreadSanitizer cannot follow a switch of stacks, so there they run on the caller's own.
void expectStackWithin(size_t limit, const std::string& what, const std::function<void()>& call);

}  // namespace ozve::test
