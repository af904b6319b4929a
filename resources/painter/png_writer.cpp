#include "resources/painter/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace ozve::painter {
namespace {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

enum class Filter : uint8_t { none, sub, up, average, paeth };
constexpr std::array kFilters{Filter::none, Filter::sub, Filter::up, Filter::average, Filter::paeth};

int predict(Filter filter, int left, int above, int corner) {
    switch (filter) {
    case Filter::none: return 0;
    case Filter::sub: return left;
    case Filter::up: return above;
    case Filter::average: return (left + above) / 2;
    case Filter::paeth: break;
    }
    const int guess = left + above - corner;
    return std::min({left, above, corner}, [guess](int a, int b) { return std::abs(guess - a) < std::abs(guess - b); });
}

// Row y as it is stored: the filter's number, then what is left of each byte after its prediction.
Bytes filterRow(const PngImage& image, int y, Filter filter) {
    const int step = bytesPerPixel(image.type);
    const int length = image.width * step;
    const auto at = [&](int i, int row) { return i < 0 || row < 0 ? 0 : image.pixels[size_t(row) * length + i]; };
    Bytes stored(length + 1, uint8_t(filter));
    for (int i = 0; i < length; ++i) {
        stored[i + 1] = uint8_t(at(i, y) - predict(filter, at(i - step, y), at(i, y - 1), at(i - step, y - 1)));
    }
    return stored;
}

// The bits that an ideal code for single bytes would need.
double entropy(ByteView bytes) {
    std::array<int, 256> counts{};
    for (uint8_t byte : bytes) {
        ++counts[byte];
    }
    double bits = 0;
    for (int count : counts) {
        if (count > 0) bits += count * std::log2(double(bytes.size()) / count);
    }
    return bits;
}

// Gives each row the candidate that leaves it the least entropy.
Bytes filterImage(const PngImage& image, std::span<const Filter> candidates) {
    Bytes stored;
    for (int y = 0; y < image.height; ++y) {
        std::vector<Bytes> rows;
        for (Filter filter : candidates) {
            rows.push_back(filterRow(image, y, filter));
        }
        const Bytes& best = *std::ranges::min_element(rows, {}, entropy);
        stored.insert(stored.end(), best.begin(), best.end());
    }
    return stored;
}

Bytes deflated(Bytes input, int level, int strategy) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, strategy) != Z_OK) throw std::bad_alloc();
    Bytes output(deflateBound(&stream, input.size()));
    stream.next_in = input.data();
    stream.avail_in = uInt(input.size());
    stream.next_out = output.data();
    stream.avail_out = uInt(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("the image could not be compressed");
    return output;
}

Bytes quickStream(const PngImage& image) {
    return deflated(filterImage(image, std::array{Filter::paeth}), Z_DEFAULT_COMPRESSION, Z_FILTERED);
}

// Entropy is blind to repeats, which are what deflate lives on: one filter for all rows often beats the best for each.
// The contest is held at a middling level, and only its winner pays for the highest.
Bytes smallestStream(const PngImage& image) {
    std::vector<std::span<const Filter>> choices{kFilters};
    for (const Filter& filter : kFilters) {
        choices.emplace_back(&filter, 1);
    }
    Bytes winner;
    size_t winnerSize = SIZE_MAX;
    for (std::span<const Filter> choice : choices) {
        Bytes stored = filterImage(image, choice);
        const size_t size = deflated(stored, Z_DEFAULT_COMPRESSION, Z_DEFAULT_STRATEGY).size();
        if (size < winnerSize) winner = std::move(stored), winnerSize = size;
    }
    const auto with = [&](int strategy) { return deflated(winner, Z_BEST_COMPRESSION, strategy); };
    const auto shorter = [](const Bytes& a, const Bytes& b) { return a.size() < b.size(); };
    return std::min({with(Z_DEFAULT_STRATEGY), with(Z_FILTERED), with(Z_RLE)}, shorter);
}

void appendWord(Bytes& bytes, uint32_t word) {
    for (int shift : {24, 16, 8, 0}) {
        bytes.push_back(uint8_t(word >> shift));
    }
}

void appendChunk(Bytes& file, std::string_view name, ByteView data) {
    appendWord(file, uint32_t(data.size()));
    const size_t start = file.size();
    file.insert(file.end(), name.begin(), name.end());
    file.insert(file.end(), data.begin(), data.end());
    appendWord(file, uint32_t(crc32_z(0, &file[start], file.size() - start)));
}

Bytes headerOf(const PngImage& image) {
    constexpr uint8_t kBitsPerSample = 8;
    Bytes header;
    appendWord(header, image.width);
    appendWord(header, image.height);
    header.push_back(kBitsPerSample);
    header.push_back(uint8_t(image.type));
    header.resize(header.size() + 3);  // the only compression, the only filter method, no interlace
    return header;
}

Bytes greyRamp() {
    Bytes palette;
    for (int level = 0; level < 256; ++level) {
        palette.insert(palette.end(), 3, uint8_t(level));
    }
    return palette;
}

// What the last call reported, or a general fault if it reported nothing.
std::error_code lastError() { return {errno ? errno : EIO, std::generic_category()}; }

// Where a chain of symbolic links leads, which may be a file that is still to be made.
std::filesystem::path destinationOf(std::filesystem::path path, std::error_code& error) {
    for (int links = 0; links < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
         ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// Writes a draft beside the file and renames it over the file, so that a failure leaves the file as it was.
void replaceFile(const std::filesystem::path& path, const std::filesystem::path& destination, ByteView bytes) {
    std::filesystem::path draft = destination;
    draft += ".part";
    errno = 0;
    std::ofstream stream(draft, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    stream.close();

    std::error_code error = stream ? std::error_code() : lastError();
    if (stream) std::filesystem::rename(draft, destination, error);
    if (stream && !error) return;
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    throw std::system_error(error, "cannot write " + path.string());
}

// A device, a pipe or a terminal is written to as it is: a file renamed over it would take its place.
void writeThrough(const std::filesystem::path& path, const std::filesystem::path& destination, ByteView bytes) {
    errno = 0;
    std::ofstream stream(destination, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    stream.close();
    if (!stream) throw std::system_error(lastError(), "cannot write " + path.string());
}

}  // namespace

Bytes encodePng(const PngImage& image, PngEffort effort) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != uint64_t(image.width) * image.height * bytesPerPixel(image.type)) {
        throw std::invalid_argument("the pixels do not fill an image of that size");
    }
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", headerOf(image));
    if (image.type == ColourType::palette) appendChunk(file, "PLTE", greyRamp());
    appendChunk(file, "IDAT", effort == PngEffort::quick ? quickStream(image) : smallestStream(image));
    appendChunk(file, "IEND", {});
    return file;
}

void writeFile(const std::filesystem::path& path, ByteView bytes) {
    std::error_code error;
    const std::filesystem::path destination = destinationOf(path, error);
    const std::filesystem::file_status status = std::filesystem::status(destination, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw std::system_error(error, "cannot write " + path.string());
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
        replaceFile(path, destination, bytes);
    } else {
        writeThrough(path, destination, bytes);
    }
}

}  // namespace ozve::painter
