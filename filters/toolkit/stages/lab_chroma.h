#pragma once

#include <array>

#include "effects/core/vocabulary/lut.h"
#include "filters/toolkit/pixel_run.h"

namespace ozve {

// Scales the chroma in CIE L*a*b* (D50), in fixed point of 10 bits. Its coarse constants are part of the looks.
class LabChroma {
public:
    // `slope` is the percentage by which a* and b* grow, from -100 to 100. The pixel goes through `before` on its way
    // in and through `after` on its way out: folded into the stage's own tables, they cost nothing.
    void build(int slope, const ChannelTables& before = ChannelTables::all(kIdentity),
               const ChannelTables& after = ChannelTables::all(kIdentity));

    Rgb operator()(Rgb pixel) const;
    void operator()(PixelRun& run) const;

    // The stage but its last lookup, and that lookup: for a blend table that can take it in.
    void beforeEncoding(PixelRun& run) const;
    const ChannelTables& encoding() const { return encoded_; }

private:
    static constexpr int kOne = 1024;

    std::array<std::array<int16_t, 256>, 3> linear_;  // by channel
    std::array<int16_t, kOne + 2> compressed_;
    ChannelTables encoded_;
    int slope_;
};

}  // namespace ozve
