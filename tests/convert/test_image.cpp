/*
 * Describes each pixel format by a layout string and stores pictures accordingly. formatOf finds
 * the entry for a code, and a TestImage uses its string both to size the planes and to locate a
 * byte or a bit field in them. The constructor fills the planes with seeded noise; at and set then
 * read and write single pixels as colours, by way of sample for YUV and grey and of whole words
 * for RGB. The methods that write are const because the pixels lie in separate memory that the
 * image only points to.
 */
#include "tests/convert/test_image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ozve::convert {
namespace {

constexpr char kChannelLetters[] = "rgba";

// "b5g6r5" as "bbbbbggggggrrrrr".
std::string bits(std::initializer_list<std::pair<char, int>> fields) {
    // The first pair takes the lowest bits, the order that fieldOf counts in.
    std::string layout;
    for (const auto& [letter, size] : fields)
        layout.append(size_t(size), letter);
    return layout;
}

// The lowest bit of a channel and its width. A size of 0 means that the format lacks the channel.
struct Field {
    int position, size;
};

// Relies on the letters of a channel being adjacent. In "bbbbbggggggrrrrr" green is first found at
// 5 and last at 10, which gives {5, 6}.
Field fieldOf(const Format& format, int channel) {
    const size_t first = format.layout.find(kChannelLetters[channel]);
    if (first == std::string::npos) return {0, 0};
    return {int(first), int(format.layout.rfind(kChannelLetters[channel]) + 1 - first)};
}

// Rounds up, so that a partial group counts as one: 5 pixels in pairs make 3 groups. It also turns
// bits into bytes, as 20 bits with a group of 8 give 3.
int groupsIn(int pixels, int subsampling) { return (pixels + subsampling - 1) / subsampling; }

}  // namespace

// The table is built once and never changes, so images can keep references to its entries. An RGB
// layout has to fill whole bytes, 4 at most, because word copies a pixel by its length divided by
// 8; this is why dots pad the 18 bits of MPF_RGB666 to 24.
const std::vector<Format>& allFormats() {
    static const std::vector<Format> formats = {
        {MPF_RGB565, bits({{'b', 5}, {'g', 6}, {'r', 5}})},
        {MPF_BGR565, bits({{'r', 5}, {'g', 6}, {'b', 5}})},
        {MPF_RGB555, bits({{'b', 5}, {'g', 5}, {'r', 5}, {'.', 1}})},
        {MPF_BGR444, bits({{'r', 4}, {'g', 4}, {'b', 4}, {'.', 4}})},
        {0x35000444, bits({{'.', 1}, {'b', 5}, {'g', 5}, {'r', 5}})},
        {MPF_RGB666, bits({{'b', 6}, {'g', 6}, {'r', 6}, {'.', 6}})},
        {MPF_BGR24, bits({{'b', 8}, {'g', 8}, {'r', 8}})},
        {MPF_RGB24, bits({{'r', 8}, {'g', 8}, {'b', 8}})},
        {MPF_RGBX32, bits({{'r', 8}, {'g', 8}, {'b', 8}, {'a', 8}})},
        {MPF_RGBA32, bits({{'r', 8}, {'g', 8}, {'b', 8}, {'a', 8}})},
        {MPF_BGRA32, bits({{'b', 8}, {'g', 8}, {'r', 8}, {'a', 8}})},
        {MPF_RGBA32_VARIANT, bits({{'a', 8}, {'r', 8}, {'g', 8}, {'b', 8}})},
        {0x17000555, bits({{'b', 6}, {'g', 6}, {'r', 6}, {'.', 6}, {'a', 8}})},
        {0x17000999, bits({{'b', 10}, {'g', 10}, {'r', 10}, {'.', 2}})},
        {MPF_INDEXED1, "indexed"},
        {MPF_INDEXED4, "indexed"},
        {MPF_INDEXED8, "indexed"},
        {MPF_GREY8, "grey"},
        {MPF_YUYV, "YUyV", 2},
        {0x50000110, "yUYV", 2},
        {0x50000210, "YVyU", 2},
        {0x50000310, "yVYU", 2},
        {MPF_UYVY, "UYVy", 2},
        {0x50000510, "UyVY", 2},
        {0x50000610, "VYUy", 2},
        {0x50000710, "VyUY", 2},
        {0x70000008, "YyUV", 2},
        {0x50000000, "YUV"},
        {0x50000200, "YVU"},
        {0x50000400, "UVY"},
        {0x50000600, "VUY"},
        {0x70000009, "YUV."},
        {MPF_I420, "planar", 2, 2},
        {MPF_I440, "planar", 1, 2},
        {MPF_I422, "planar", 2, 1},
        {MPF_I444, "planar"},
        {0x50000832, "planar", 4, 3},
        {0x50000a11, "planar VU", 2, 2},
        {0x50000a01, "planar VU", 1, 2},
        {0x50000a10, "planar VU", 2, 1},
        {0x50000a00, "planar VU"},
        {0x50000a20, "planar VU", 3, 1},
        {MPF_NV21, "pairs VU", 2, 2},
        {MPF_NV12, "pairs UV", 2, 2},
        {0x70000004, "pairs VU", 2, 1},
        {0x70000005, "pairs UV", 2, 1},
    };
    return formats;
}

const Format& formatOf(MPixelFormat code) {
    for (const Format& format : allFormats()) {
        // An RGB code must match exactly. For the others the colour space bits are cleared first,
        // so I420 finds the same entry with any of them set.
        if (format.code == (format.isRgb() ? code : code & ~MPixelFormat{MPF_BT709_FULL})) return format;
    }
    throw std::invalid_argument("not a format of the tests");
}

// The seed is fixed and the standard defines what mt19937 yields, so the palette is the same in
// every run and on every platform.
const std::array<uint32_t, 256>& testPalette() {
    static const auto palette = [] {
        std::array<uint32_t, 256> words;
        std::ranges::generate(words, std::mt19937(7));
        return words;
    }();
    return palette;
}

TestImage::TestImage(MPixelFormat code, int width, int height, const Storage& storage, unsigned seed)
    : format_(formatOf(code)), width_(width), height_(height) {
    std::mt19937 noise(seed);
    const int chromaWidth = groupsIn(width, format_.subX);
    const int chromaHeight = groupsIn(height, format_.subY);
    const int layoutSize = int(format_.layout.size());
    // The bytes in a row of plane 0 depend on the class of format. A width of 5 takes 3 bytes in
    // INDEXED4, 15 in RGB666, 12 in YUYV, where the odd pixel fills a whole group, and 5 in a luma
    // plane.
    allocate(0,
             format_.isIndexed()  ? groupsIn(width * format_.indexBits(), 8)
             : format_.isRgb()    ? width * layoutSize / 8
             : format_.isPacked() ? chromaWidth * layoutSize
                                  : width,
             height, storage, noise);

    if (format_.layout.starts_with("planar")) {
        allocate(1, chromaWidth, chromaHeight, storage, noise);
        allocate(2, chromaWidth + (storage.padding ? 4 : 0), chromaHeight, storage, noise);  // another pitch
    } else if (format_.layout.starts_with("pairs")) {
        // Pairs share one block. The component stored first is U (1) or V (2), and 3 - first is
        // the other one, which starts a byte later and has the same pitch.
        const int first = format_.layout.ends_with("UV") ? 1 : 2;
        allocate(first, 2 * chromaWidth, chromaHeight, storage, noise);
        planes_[3 - first] = planes_[first] + 1;
        pitches_[3 - first] = pitches_[first];
    }
}

// The last row has no padding, so that the guard lies close behind its samples. With 5 bytes a
// row, 3 rows and a padding of 2, the pitch is 7 and the block 7 * 2 + 5 = 19 bytes; when aligned,
// the pitch is 8 and the block is 21 rounded up to 24.
void TestImage::allocate(int plane, int rowBytes, int rows, const Storage& storage, std::mt19937& noise) {
    const auto rounded = [&](int bytes) { return storage.aligned ? (bytes + 3) / 4 * 4 : bytes; };
    const int pitch = rounded(rowBytes + storage.padding);
    const test::GuardedMemory& memory = memory_.emplace_back(rounded(pitch * (rows - 1) + rowBytes), storage.guard);
    for (uint8_t& byte : memory.bytes())
        byte = uint8_t(noise());
    // Bottom-up pictures start at the row with the highest address and step back: with a pitch of
    // 8 and 3 rows, row 0 is at byte 16 and row 2 at byte 0.
    planes_[plane] = memory.data() + (storage.bottomUp ? pitch * (rows - 1) : 0);
    pitches_[plane] = storage.bottomUp ? -pitch : pitch;
}

uint8_t& TestImage::sample(int component, int x, int y) const {
    const std::string& layout = format_.layout;
    if (format_.isPacked()) {
        // Only the right pixel of a pair looks for the small letter. In "YUyV" the luma of pixel 3
        // is in group 1, at byte 4 + 2 = 6.
        const char letter = component == 0 && x % format_.subX == 1 ? 'y' : "YUV"[component];
        return row(0, y)[x / format_.subX * layout.size() + layout.find(letter)];
    }
    if (component == 0) return row(0, y)[x];
    // In a "planar VU" format plane 1 holds V, so the two chroma indices swap. Pairs need no swap,
    // since their plane pointers already start at the right byte, but they step by 2.
    const int plane = layout == "planar VU" ? 3 - component : component;
    return row(plane, y / format_.subY)[x / format_.subX * (layout.starts_with("pairs") ? 2 : 1)];
}

// Copies bytes because a pixel may have 3 of them or lie at an odd address. Bytes beyond the pixel
// stay 0, and the first byte must be the lowest, as on a little-endian machine.
uint32_t TestImage::word(int x, int y) const {
    const size_t size = format_.layout.size() / 8;
    uint32_t value = 0;
    std::memcpy(&value, row(0, y) + x * size, size);
    return value;
}

void TestImage::setWord(int x, int y, uint32_t word) const {
    const size_t size = format_.layout.size() / 8;
    std::memcpy(row(0, y) + x * size, &word, size);
}

Colour TestImage::at(int x, int y) const {
    if (format_.isIndexed()) {
        const int size = format_.indexBits();
        // The leftmost pixel is in the highest bits. For 4 bits and x = 3, byte 1 is shifted left
        // by 4, the cast drops the neighbour's bits, and the shift back by 4 leaves the index.
        const uint32_t entry = testPalette()[uint8_t(row(0, y)[x * size / 8] << x * size % 8) >> (8 - size)];
        return {uint8_t(entry >> 16), uint8_t(entry >> 8), uint8_t(entry), -1};
    }
    if (format_.hasChroma()) return {sample(0, x, y), sample(1, x, y), sample(2, x, y), -1};
    if (!format_.isRgb()) return {sample(0, x, y), 128, 128, -1};

    Colour colour;
    for (int channel = 0; channel < 4; ++channel) {
        const auto [position, size] = fieldOf(format_, channel);
        // Scales a field to 8 bits, whatever its width: 31 in 5 bits becomes 248, and 1023 in 10
        // bits becomes 255.
        colour[channel] = size == 0 ? -1 : int((word(x, y) >> position & ((1u << size) - 1)) << 8 >> size);
    }
    return colour;
}

void TestImage::set(int x, int y, const Colour& colour) const {
    if (!format_.isRgb()) {
        // Pixels of one chroma group share their samples, so the last one set decides the chroma
        // of them all. Grey ignores U and V.
        for (int component = 0; component < (format_.hasChroma() ? 3 : 1); ++component)
            sample(component, x, y) = uint8_t(colour[component]);
        return;
    }
    uint32_t packed = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const auto [position, size] = fieldOf(format_, channel);
        // The reverse of the scaling in at, dropping low bits: 201 in 5 bits is stored as 25 and
        // reads back as 200. Channels that the format has must be from 0 to 255, since nothing
        // masks them.
        if (size != 0) packed |= uint32_t(colour[channel] << size >> 8) << position;
    }
    setWord(x, y, packed);
}

void TestImage::fill(const Colour& colour) const {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            set(x, y, colour);
    }
}

std::vector<uint8_t> TestImage::bytes() const {
    std::vector<uint8_t> all;
    for (const test::GuardedMemory& memory : memory_)
        all.insert(all.end(), memory.bytes().begin(), memory.bytes().end());
    return all;
}

}  // namespace ozve::convert
