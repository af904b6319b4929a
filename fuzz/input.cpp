/*
 * Decodes the fuzzer's bytes into numbers, rectangles and pictures, and holds the entry points
 * that libFuzzer calls. Everything draws from the front of one shrinking span, so the order of
 * calls decides what each byte means, and changing it changes what a saved case does. Each test
 * case gets a fresh Input, which is handed to the run() of the target linked in.
 */
#include "fuzz/input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ozve::fuzz {

const std::vector<MPixelFormat> kFormats = {
    MPF_RGB24,  MPF_BGR24,  MPF_RGBA32, MPF_BGRA32,         MPF_NV21,   MPF_NV12,   MPF_I420,        MPF_YUYV,
    MPF_RGB565, MPF_BGR565, MPF_GREY8,  MPF_I420_FULL,      MPF_I422,   MPF_I440,   MPF_I444,        MPF_UYVY,
    MPF_RGB555, MPF_BGR444, MPF_RGB666, MPF_RGBA32_VARIANT, MPF_RGBX32, MPF_BGRX32, MPF_I420_VARIANT};

uint8_t Input::byte() {
    if (rest_.empty()) return 0;
    const uint8_t first = rest_.front();
    rest_ = rest_.subspan(1);
    return first;
}

int Input::between(int low, int high) {
    // Takes a second byte only for spans over 255. For -400 to 400, the bytes 0x10, 0x03 make 784,
    // and 784 % 801 - 400 is 384. `high` must not be below `low`, or the modulus can be 0.
    int value = byte();
    if (high - low > 255) value |= byte() << 8;
    return low + value % (high - low + 1);
}

int32_t Input::word() {
    switch (byte() % 8) {
    case 0:
    case 1: return byte() % 8;
    case 2:
    case 3: return int8_t(byte());
    case 4: return between(-400, 400);
    case 5: return between(-32768, 32767);
    // Edges of 32-bit arithmetic: 46341 squared is 2147488281, just past INT32_MAX.
    case 6: return oneOf<int32_t>({INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 1, 1 << 30, 65536, 46341, -65536});
    // Multiplying by 257 repeats a byte, so 0x1234 and 0xAB give 0x1234ABAB.
    default: return int32_t(uint32_t(between(0, 65535)) << 16 | uint32_t(byte() * 257));
    }
}

MRect Input::rect(int width, int height) {
    if (byte() % 8 == 7) return {word(), word(), word(), word()};
    const int left = between(0, width - 1), top = between(0, height - 1);
    // The far sides are measured back from the bounds, so the rectangle is never empty: with width
    // 10 and left 3, right is 4 to 10.
    return {left, top, width - between(0, width - 1 - left), height - between(0, height - 1 - top)};
}

Picture Input::picture(MPixelFormat format) {
    const int shape = byte() % 8;
    const int first = shape < 6 ? between(1, 48) : between(1, 900);
    const int second = shape < 6 ? between(1, 48) : between(1, 3);
    return shape == 7 ? picture(format, second, first) : picture(format, first, second);
}

Picture Input::picture(MPixelFormat format, int width, int height) {
    Picture result(format, width, height, byte() % 4);
    // From flat to pure noise.
    const uint8_t level = byte(), noise = byte();
    // A generator seeded with one byte fills all blocks, so large pictures cost little input. Its
    // top byte is masked by `noise`: 0 leaves every byte equal to `level`. The state runs on from
    // block to block.
    uint32_t state = byte();
    for (const std::span<uint8_t> block : result.blocks()) {
        std::ranges::generate(block,
                              [&] { return uint8_t(level ^ ((state = state * 1664525 + 1013904223) >> 24 & noise)); });
    }
    return result;
}

std::vector<uint8_t> Input::bytes(size_t count) {
    const std::span<const uint8_t> taken = rest_.first(std::min(count, rest_.size()));
    rest_ = rest_.subspan(taken.size());
    return {taken.begin(), taken.end()};
}

bool sameBytes(const Picture& first, const Picture& second) {
    // Blocks of different sizes or number make the pictures unequal.
    return std::ranges::equal(first.blocks(), second.blocks(), std::ranges::equal);
}

}  // namespace ozve::fuzz

// libFuzzer's own options begin with one dash, and it passes over those with two in silence.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* program = (*argv)[0];
    for (int i = 1; i < *argc; ++i) {
        const std::string_view argument = (*argv)[i];
        const bool help = argument == "--help" || argument == "-h";
        // Folders, files and options with one dash are left to libFuzzer, except -h.
        if (!help && !argument.starts_with("--")) continue;
        if (!help) std::fprintf(stderr, "%s: unknown option: %s\n", program, (*argv)[i]);
        std::fprintf(
            help ? stdout : stderr,
            "usage: %s [-OPTION=VALUE...] [FOLDER...]  fuzz, from the cases in the folders and into the first\n"
            "       %s [-OPTION=VALUE...] FILE...      run the cases in the files once, as a finding is repeated\n"
            "`scripts/fuzz` builds and runs the targets. The OPTIONs are libFuzzer's; -help=1 lists them.\n",
            program, program);
        std::exit(help ? 0 : 2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ozve::fuzz::Input input({data, size});
    ozve::fuzz::run(input);
    return 0;
}
