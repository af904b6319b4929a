#pragma once

#include "examples/photo.h"

namespace ozve::demo {

// Measures the photo, and corrects its white balance and then its levels.
Photo autoCorrect(const Photo& photo);

}  // namespace ozve::demo
