/*
 * Builds the painted bitmaps that the tests measure, and reads pixels back from them. The
 * constructor allocates the planes first and then paints through set, which packs a colour into
 * the format; at unpacks it again. Below that are the repeatable noise and the artificial room
 * used as painters. They keep no state, so a pixel depends on its coordinates alone.
 */
#include "tests/analysis/picture.h"

#include <algorithm>
#include <cstring>

namespace ozve::analysis {

Picture::Picture(MPixelFormat format, int width, int height, const Painter& paint) : bitmap_{format, width, height} {
    allocate(0, width * std::max(storageBitsOf(format) / 8, 1), height);
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    if (format == MPF_I420) {
        allocate(1, chromaWidth, chromaHeight);
        allocate(2, chromaWidth, chromaHeight);
    } else if (format == MPF_NV21) {
        // V and U alternate in one allocation, V first, so plane 1 is only a pointer into plane 2
        // and has no memory of its own.
        allocate(2, 2 * chromaWidth, chromaHeight);
        bitmap_.plane[1] = bitmap_.plane[2] + 1;
        bitmap_.pitch[1] = bitmap_.pitch[2];
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            set(x, y, paint(x, y));
    }
}

void Picture::allocate(int plane, int rowBytes, int rows) {
    // The pitch differs from the row length, and the padding differs between planes, so code that
    // steps by the width or by another plane's pitch reads wrong pixels.
    bitmap_.pitch[plane] = rowBytes + 3 + plane;
    planes_[plane] = test::GuardedMemory(size_t((rows - 1) * bitmap_.pitch[plane] + rowBytes));
    std::ranges::fill(planes_[plane].bytes(), 0xA5);
    bitmap_.plane[plane] = planes_[plane].data();
}

uint8_t& Picture::chroma(int plane, int x, int y) const {
    return rowOf(bitmap_, y / 2, plane)[bitmap_.format == MPF_NV21 ? x / 2 * 2 : x / 2];
}

void Picture::set(int x, int y, Rgb colour) {
    const MPixelFormat format = bitmap_.format;
    if (!isRgb(format)) {
        rowOf(bitmap_, y)[x] = uint8_t(colour.r);
        if (!bitmap_.plane[1]) return;
        // Up to four pixels share a chroma sample, and the one painted last, at the bottom right,
        // decides its value.
        chroma(1, x, y) = uint8_t(colour.g);
        chroma(2, x, y) = uint8_t(colour.b);
        return;
    }
    const Triple channels = {colour.r, colour.g, colour.b};
    uint32_t word = uint32_t(x * 37 + y) << 24;  // alpha, to be ignored
    // Narrow channels lose their low bits: in 5 bits 255 is stored as 31, and at returns it as
    // 248.
    for (int c = 0; c < 3; ++c)
        word |= uint32_t(channels[c] >> (8 - channelBitsOf(format, c))) << channelShiftOf(format, c);
    const int bytes = storageBitsOf(format) / 8;
    std::memcpy(rowOf(bitmap_, y) + x * bytes, &word, size_t(bytes));
}

Triple Picture::at(int x, int y) const {
    const MPixelFormat format = bitmap_.format;
    if (!isRgb(format)) return {rowOf(bitmap_, y)[x], chroma(1, x, y), chroma(2, x, y)};
    const int bytes = storageBitsOf(format) / 8;
    uint32_t word = 0;
    std::memcpy(&word, rowOf(bitmap_, y) + x * bytes, size_t(bytes));
    Triple channels;
    for (int c = 0; c < 3; ++c)
        channels[c] = uint8_t(word >> channelShiftOf(format, c) << (8 - channelBitsOf(format, c)));
    return channels;
}

// The padding is included, so comparing the bytes from before and after a call also reveals writes
// between the rows.
std::vector<uint8_t> Picture::bytes() const {
    std::vector<uint8_t> all;
    for (const test::GuardedMemory& plane : planes_)
        all.insert(all.end(), plane.bytes().begin(), plane.bytes().end());
    return all;
}

int jitter(int x, int y, int salt, int amplitude) {
    uint32_t hash = uint32_t(x) * 0x9E3779B1u + uint32_t(y) * 0x85EBCA77u + uint32_t(salt) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    // An amplitude of 3 gives a remainder of 0 to 6 and so -3 to 3; an amplitude of 0 gives 0. It
    // must not be negative.
    return int((hash >> 16) % uint32_t(2 * amplitude + 1)) - amplitude;
}

Rgb dimRoom(int x, int y) {
    const int grain = jitter(x, y, 0, 3);
    if (x >= 20 && x < 36 && y >= 60 && y < 72) return {70 + grain + x, 60 + grain, 40 + grain};
    // The lamp adds 110 at (96, 24) and fades to nothing about 30 pixels away. The level at its
    // centre is 30 + 32 + 6 + 110 = 178 before the grain, so no channel clips.
    const int lamp = std::max(110 - ((x - 96) * (x - 96) + (y - 24) * (y - 24)) / 8, 0);
    const int level = 30 + x / 3 + y / 4 + lamp + grain;
    return {level + level / 12, level, level - level / 10};
}

Rgb dimRoomYuv(int x, int y) {
    const Yuv pixel = toYuv127(dimRoom(x, y));
    return {pixel.y, pixel.u, pixel.v};
}

}  // namespace ozve::analysis
