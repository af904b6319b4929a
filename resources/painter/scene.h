#pragma once

#include <cstdint>
#include <vector>

namespace ozve::painter {

// The sample picture of the example, the benchmark and the tests, as tight rows of R, G, B. It has what a photograph
// has: sky, foliage, skin, fine detail, deep shadows, saturated and neutral colours. Any size from 1 x 1 will do.
// Its pixels may change from one version to the next, but every target paints the same bytes: the checksum file
// records them at the example's size.
// For a picture that is to be looked at, 2 or 3 samples a pixel each way smooth its edges, at 4 or 9 times the cost.
std::vector<uint8_t> paintScene(int width, int height, int samples = 1);

}  // namespace ozve::painter
