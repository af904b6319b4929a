#pragma once

#include "examples/photo.h"

namespace ozve::demo {

// Runs the image engine. `textures` is the folder of the modes' texture files; empty, it is the current folder.
Photo applyMode(const Photo& photo, const std::string& mode, const std::string& textures);

}  // namespace ozve::demo
