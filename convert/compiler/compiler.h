#pragma once

#include "convert/handle.h"

namespace ozve::convert {

// Generates the loop of every converter that has a driver. This works on any processor, but only ARM can then run the
// handle.
ZVEResult compileLoops(MPPInstance& handle);

}  // namespace ozve::convert
