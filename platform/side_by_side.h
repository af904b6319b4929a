#pragma once

#include <ozve/types.h>

#include "platform/function_ref.h"

namespace ozve {

// Runs job(0) to job(count - 1), each on a thread of its own, and waits for them. A job for which there is no thread
// runs on the caller's. Returns the failure of the first job that had one.
ZVEResult runSideBySide(int count, FunctionRef<ZVEResult(int)> job);

}  // namespace ozve
