#include "bench/pass.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "resources/painter/scene.h"

namespace ozve::bench {
namespace {

constexpr int kRuns = 7;

const std::vector<uint8_t>& sceneBytes(int width, int height) {
    static std::map<std::pair<int, int>, std::vector<uint8_t>> painted;
    std::vector<uint8_t>& bytes = painted[{width, height}];
    if (bytes.empty()) bytes = painter::paintScene(width, height);
    return bytes;
}

void onePass() {
    static const std::vector<uint8_t>& source = sceneBytes(kWidth, kHeight);
    static std::vector<uint8_t> result(source.size());
    static uint8_t tables[3][256];
    benchmark::DoNotOptimize(tables);

    const uint8_t* in = source.data();
    uint8_t* out = result.data();
    for (int i = 0; i < 3 * kWidth * kHeight; i += 3) {
        out[i] = tables[0][in[i]];
        out[i + 1] = tables[1][in[i + 1]];
        out[i + 2] = tables[2][in[i + 2]];
    }
    benchmark::DoNotOptimize(out);
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

presets::Picture scene(MPixelFormat format, int width, int height) {
    presets::Picture picture(format, width, height);
    picture.paint(sceneBytes(width, height));
    return picture;
}

double timeInPasses(const std::function<void()>& work, double pixels) {
    double pass = 1e9, quickest = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        pass = std::min(pass, secondsOf(onePass));
        quickest = std::min(quickest, secondsOf(work));
    }
    return quickest / pixels / (pass / (kWidth * kHeight));
}

void measure(benchmark::State& state, const std::function<void()>& work, double pixels) {
    for ([[maybe_unused]] auto iteration : state) {
        work();
    }
    state.counters["passes"] = timeInPasses(work, pixels);
}

void add(const std::string& name, std::function<void(benchmark::State&)> body) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(body))->Iterations(2)->Unit(benchmark::kMillisecond);
}

}  // namespace ozve::bench
