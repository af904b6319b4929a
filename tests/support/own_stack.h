// Runs a call on a stack of a given size, as a host's small worker thread would, and tells how deep it went.
#pragma once

#include <cstddef>
#include <functional>

namespace ozve::test {

// The stack that a thread calling the library needs: 32 KB where pointers have 32 bits, 64 KB where they have 64.
constexpr size_t kCallerStack = sizeof(void*) == 4 ? 32 * 1024 : 64 * 1024;

// Runs `call` on a stack of exactly `size` bytes (a whole number of pages), painted first, with 256 KB below it that
// traps. A call that reaches into them ends the process with a message that names `what`. Returns the number of bytes
// from the top of the stack down to the deepest one that the call changed.
size_t stackDepthOf(size_t size, const char* what, const std::function<void()>& call);

}  // namespace ozve::test
