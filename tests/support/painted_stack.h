// How deep a call goes into its stack: it runs on a stack of its own, painted beforehand, and the bytes that no
// longer hold the paint tell. A context of its own, not a thread, since threads do not run under qemu-user here.
#pragma once

#include <cstddef>
#include <functional>

namespace ozve::test {

// The bytes of a stack of `size` bytes that `call` wrote to, at the deepest. A call that goes past it meets a page
// that traps.
size_t deepestStack(const std::function<void()>& call, size_t size = size_t{1} << 20);

}  // namespace ozve::test
