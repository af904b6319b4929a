/*
 * Holds a test image in any supported format and hides its layout behind three samples per pixel.
 * The constructor allocates the planes and records in components_ where each sample lies; sample()
 * turns coordinates into an address from that, and at(), set() and planesAt() build on it. paint()
 * and toRgb() convert between RGB and the stored form. The spans in blocks_ do not own their
 * bytes, which live as long as memory_ holds them.
 */
#include "presets/picture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ozve::presets {
namespace {

// The empty parentheses zero the bytes, as Allocator promises. The deleter is named because memory
// from new[] must be freed with delete[].
std::shared_ptr<uint8_t> fromHeap(size_t bytes) { return {new uint8_t[bytes](), std::default_delete<uint8_t[]>()}; }

// Adding half of 65536 rounds to nearest: 98304, which is 1.5, gives 2. Negative results clamp to
// 0.
int toByte(int q16) { return std::clamp((q16 + 32768) >> 16, 0, 255); }

// The luma weights add up to 65536 and each chroma row to 0, so white gives 255, 128, 128. Pure
// blue reaches 256 in U and relies on the clamp.
Picture::Samples yuvOf(Picture::Samples rgb) {
    const auto [r, g, b] = rgb;
    return {toByte(19595 * r + 38470 * g + 7471 * b), toByte(-11058 * r - 21710 * g + 32768 * b + (128 << 16)),
            toByte(32768 * r - 27439 * g - 5329 * b + (128 << 16))};
}

Picture::Samples rgbOf(Picture::Samples yuv) {
    const int y = yuv[0] << 16, u = yuv[1] - 128, v = yuv[2] - 128;
    return {toByte(y + 91881 * v), toByte(y - 22553 * u - 46802 * v), toByte(y + 116130 * u)};
}

}  // namespace

Picture::Picture(MPixelFormat format, int width, int height, int padding, Allocator allocator)
    : bitmap_{format, width, height}, padding_(padding), allocator_(allocator ? allocator : fromHeap) {
    // Only info_ describes the recoded form; bitmap_ keeps the format asked for.
    const MPixelFormat decodable = format == MPF_NV21   ? +MPF_NV21_RECODED
                                   : format == MPF_NV12 ? +MPF_NV12_RECODED
                                                        : format;
    if (mbf_GetPixInfo(decodable, &info_) != ZVE_OK) throw std::invalid_argument("not a format of the effects");

    // Rounds up, so a width of 5 has 3 pairs and the last column still has chroma.
    const int pairs = (width + 1) / 2;
    if (info_.pixKind == MBF_KIND_PACKED_YUV) {
        uint8_t* row = addBlock(4 * pairs, height);
        const int pitch = 4 * pairs + padding;
        // YUYV has luma at byte 0, U at 1 and V at 3; UYVY has them at 1, 0 and 2.
        const int luma = format == MPF_YUYV ? 0 : 1;
        components_ = {
            {row + luma, pitch, 2, 0, 0}, {row + 1 - luma, pitch, 4, 1, 0}, {row + 3 - luma, pitch, 4, 1, 0}};
        bitmap_.plane[0] = row;
        bitmap_.pitch[0] = pitch;
        return;
    }

    const auto bytes = int(info_.bytesPerSample[0]);
    components_.push_back({addBlock(width * bytes, height), width * bytes + padding, bytes, 0, 0});
    if (format == MPF_NV21 || format == MPF_NV12) {
        uint8_t* chroma = addBlock(2 * pairs, (height + 1) / 2);
        // NV21 stores V before U, so U starts one byte in; NV12 is the other way round.
        components_.push_back({chroma + (format == MPF_NV21), 2 * pairs + padding, 2, 1, 1});
        components_.push_back({chroma + (format == MPF_NV12), 2 * pairs + padding, 2, 1, 1});
    }
    while (components_.size() < info_.planeCount) {
        // For a subsampling of 1 or 2, one less is both the shift and the amount that rounds up:
        // (5 + 1) >> 1 = 3 columns.
        const int shiftX = int(info_.subX[1]) - 1, shiftY = int(info_.subY[1]) - 1;
        const int columns = (width + shiftX) >> shiftX;
        components_.push_back({addBlock(columns, (height + shiftY) >> shiftY), columns + padding, 1, shiftX, shiftY});
    }
    for (size_t plane = 0; plane < components_.size(); ++plane) {
        bitmap_.plane[plane] = components_[plane].first;
        bitmap_.pitch[plane] = components_[plane].pitch;
    }
}

// Builds fresh planes first, because copied members would still point into the other picture's
// memory. Equal arguments give blocks of equal size, so the bytes can be copied whole.
Picture::Picture(const Picture& other)
    : Picture(other.format(), other.width(), other.height(), other.padding_, other.allocator_) {
    for (size_t i = 0; i < blocks_.size(); ++i) {
        std::ranges::copy(other.blocks_[i], blocks_[i].begin());
    }
}

uint8_t* Picture::addBlock(int rowBytes, int rows) {
    // Needs at least one row. Three rows of 12 bytes with a padding of 4 take 16 * 2 + 12 = 44.
    const size_t size = size_t(rowBytes + padding_) * (rows - 1) + rowBytes;
    memory_.push_back(allocator_(size));
    return blocks_.emplace_back(memory_.back().get(), size).data();
}

uint8_t* Picture::sample(int component, int x, int y) const {
    const Component& c = components_[component];
    return c.first + ptrdiff_t{y >> c.shiftY} * c.pitch + (x >> c.shiftX) * c.step;
}

PlaneSet Picture::planesAt(int x, int y) const {
    PlaneSet planes{};
    for (uint32_t plane = 0; plane < info_.planeCount; ++plane) {
        planes.plane[plane] = sample(int(plane), x, y);
        planes.pitch[plane] = bitmap_.pitch[plane];
    }
    // Component 0 is luma, at byte 1 of a UYVY pair, but the plane has to start at the pixel's
    // first byte.
    if (format() == MPF_UYVY) --planes.plane[0];
    return planes;
}

PlaneSet Picture::planesFor(int x, int y) const {
    PlaneSet planes = planesAt();
    const int pixelBytes = info_.pixKind == MBF_KIND_PACKED_YUV ? 2 : int(info_.bytesPerSample[0]);
    for (uint32_t plane = 0; plane < info_.planeCount; ++plane) {
        const int columns = x / int(info_.subX[plane]), rows = y / int(info_.subY[plane]);
        const auto bytes = ptrdiff_t{rows} * planes.pitch[plane] + ptrdiff_t{columns} * pixelBytes;
        // The result may lie outside the block, where pointer arithmetic is undefined, so it is
        // done on integers.
        planes.plane[plane] = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(planes.plane[plane]) + bytes);
    }
    return planes;
}

Picture::Samples Picture::at(int x, int y) const {
    Samples samples{};
    if (!isRgb()) {
        for (size_t c = 0; c < components_.size(); ++c) {
            samples[c] = *sample(int(c), x, y);
        }
        return samples;
    }
    uint32_t word = 0;
    std::memcpy(&word, sample(0, x, y), info_.bytesPerSample[0]);
    for (int c = 0; c < 3; ++c) {
        // The low bits stay zero, so a full 5-bit channel reads as 31 << 3 = 248, not 255.
        samples[c] = int((word & info_.channelMask[c]) >> info_.maskShift[c] << (8 - info_.maskBits[c]));
    }
    return samples;
}

void Picture::set(int x, int y, Samples samples) {
    if (!isRgb()) {
        for (size_t c = 0; c < components_.size(); ++c) {
            *sample(int(c), x, y) = uint8_t(samples[c]);
        }
        return;
    }
    uint32_t word = 0;
    for (int c = 0; c < 3; ++c) {
        // Samples must lie in 0 to 255, or their bits spill into other channels.
        word |= uint32_t(samples[c]) >> (8 - info_.maskBits[c]) << info_.maskShift[c];
    }
    // Writes at most three bytes, so a fourth byte survives set(); paint() fills it separately.
    std::memcpy(sample(0, x, y), &word, std::min(info_.bytesPerSample[0], 3u));
}

void Picture::paint(const std::function<Samples(int, int)>& colourAt) {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            set(x, y, isRgb() ? colourAt(x, y) : yuvOf(colourAt(x, y)));
            if (hasFourthByte()) fourthByte(x, y) = 255;
        }
    }
}

void Picture::paint(std::span<const uint8_t> tightRgb) {
    paint([&](int x, int y) {
        const uint8_t* pixel = &tightRgb[3 * (size_t(y) * width() + x)];
        return Samples{pixel[0], pixel[1], pixel[2]};
    });
}

std::vector<uint8_t> Picture::toRgb() const {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            Samples samples = at(x, y);
            if (!isRgb())
                samples = components_.size() == 1 ? Samples{samples[0], samples[0], samples[0]} : rgbOf(samples);
            bytes.insert(bytes.end(), samples.begin(), samples.end());
        }
    }
    return bytes;
}

void Picture::fillBytes(uint8_t value) {
    // Padding is overwritten too, which paint() never touches.
    for (const std::span<uint8_t> block : blocks_) {
        std::ranges::fill(block, value);
    }
}

}  // namespace ozve::presets
