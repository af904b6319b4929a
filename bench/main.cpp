// The benchmark's own entry, which refuses what it does not know.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kAbout =
    "usage: ozve_bench [OPTION...]\n"
    "Times the library in passes: the counter `passes` is the time of a call over the time that a plain loop takes to\n"
    "put a 1920 x 1080 RGB24 image through three lookup tables, measured in the same run. `scripts/bench` builds and\n"
    "runs it. Its options:\n\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument != "-h" && argument != "--help") continue;
        std::fputs(kAbout, stdout);
        char help[] = "--help";
        char* alone[] = {argv[0], help, nullptr};
        int count = 2;
        benchmark::Initialize(&count, alone);  // prints the options, and exits
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
