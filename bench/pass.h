// The benchmark's unit. A pass is the time that a plain scalar loop takes to put a 1920 x 1080 RGB24 image through
// three 256-byte tables, measured in the same run. It makes figures comparable from one machine to the next.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "presets/picture.h"

namespace ozve::bench {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;

// The sample scene.
presets::Picture scene(MPixelFormat format, int width = kWidth, int height = kHeight);

// The time of the quickest of a few runs, in passes over `pixels` pixels. The unit is timed between the runs, so that
// whatever else the machine is doing weighs on both alike.
double timeInPasses(const std::function<void()>& work, double pixels = kWidth * kHeight);

// Runs the benchmark's loop over `work`, and reports its cost as the counter "passes".
void measure(benchmark::State& state, const std::function<void()>& work, double pixels = kWidth * kHeight);

// Registers a benchmark whose body calls measure().
void add(const std::string& name, std::function<void(benchmark::State&)> body);

}  // namespace ozve::bench
