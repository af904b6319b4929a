// Lookup tables of bytes. A chain of lookups is folded into one at set-up, with then().
#pragma once

#include <array>
#include <concepts>

#include "effects/core/vocabulary/rgb.h"

namespace ozve {

// 256 entries of any kind: entry i is function(i).
template <class T, class Function>
constexpr std::array<T, 256> tableOf(Function&& function) {
    std::array<T, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[i] = T(function(i));
    }
    return table;
}

// A byte for every byte. As a pixel function it serves all three channels.
struct Lut {
    std::array<uint8_t, 256> entries;

    constexpr int operator[](int value) const { return entries[value]; }
    constexpr Rgb operator()(Rgb p) const { return {entries[p.r], entries[p.g], entries[p.b]}; }
    constexpr bool operator==(const Lut&) const = default;

    // This table, and then `next` on its result.
    constexpr Lut then(const Lut& next) const {
        return {tableOf<uint8_t>([&](int i) { return next[entries[i]]; })};
    }
};

// Entry i is function(i), limited to 0..255; a fraction is dropped.
template <class Function>
constexpr Lut tabulate(Function&& function) {
    return {tableOf<uint8_t>([&](int i) {
        if constexpr (std::floating_point<decltype(function(i))>) {
            return toByte(function(i));
        } else {
            return clampByte(int64_t{function(i)});
        }
    })};
}

inline constexpr Lut kIdentity = tabulate([](int i) { return i; });

// A table for each channel.
struct ChannelTables {
    Lut r, g, b;

    static constexpr ChannelTables all(const Lut& table) { return {table, table, table}; }

    constexpr Rgb operator()(Rgb p) const { return {r[p.r], g[p.g], b[p.b]}; }
    constexpr bool operator==(const ChannelTables&) const = default;

    // As a gradient map: the colour for one level.
    constexpr Rgb operator[](int level) const { return (*this)(grey(level)); }

    constexpr ChannelTables then(const ChannelTables& next) const {
        return {r.then(next.r), g.then(next.g), b.then(next.b)};
    }
    constexpr ChannelTables then(const Lut& next) const { return {r.then(next), g.then(next), b.then(next)}; }
};

// The tables of a pixel function in which no channel depends on another, such as a blend with a fixed colour.
template <class Function>
constexpr ChannelTables tabulateChannels(Function&& function) {
    return {tabulate([&](int i) { return function(grey(i)).r; }), tabulate([&](int i) { return function(grey(i)).g; }),
            tabulate([&](int i) { return function(grey(i)).b; })};
}

// A byte for every pair of bytes: a blend too costly to compute for each pixel. At 64 KB it belongs in a work area.
class PairTable {
public:
    template <class Function>
    void fill(Function&& function) {
        for (int first = 0; first < 256; ++first) {
            rows_[first] = tabulate([&](int second) { return function(first, second); });
        }
    }

    int operator()(int first, int second) const { return rows_[first][second]; }

private:
    std::array<Lut, 256> rows_;
};

}  // namespace ozve
