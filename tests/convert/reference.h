// Every driver and fixed routine, done the slow and obvious way: one pixel at a time, in source order.
#pragma once

#include "tests/convert/trial.h"

namespace ozve::convert {

// Converts one strip, given in source orientation, as the converter's routine should.
void convertByReference(const MPPBuildCtx& ctx, const MRect& strip, const TestImage& dst, const TestImage& src);

// Every routine that has a model here and that a handle can choose.
std::vector<MPPRoutine*> selectableRoutines();

}  // namespace ozve::convert
