#pragma once

#include "effects/kernels/retouch/focus_zone.h"
#include "filters/toolkit/frames.h"

namespace ozve::retouch {

// The tilt-shift's Gaussian blur: along the rows, but for the pixels in focus, and then down the columns. Only the rows
// within reach are kept, and each call starts afresh. Shared chroma is blurred in the even rows alone.
class FocusGaussian {
public:
    static constexpr int kMaxRadius = 100;

    ZVEResult prepare(const EffectCtx& ctx, int radius);

    void start() { nextRow_ = 0; }

    // Replaces a run's samples by the blurred ones. The runs of a call come from top to bottom.
    void blur(const Band& band, const FocusZone& zone, PixelRun& run);

private:
    void blurAlong(const Band& band, const FocusZone& zone, PixelRun& run);

    template <class Samples>
    void weighTaps(Samples samplesAt, int count, int16_t* means) const;

    int channelsOf(int y) const { return sharesChroma_ && y % 2 == 1 ? 1 : 3; }
    uint8_t* keptRow(int y, int channel) { return &rows_[size_t(y % keptRows_ * 3 + channel) * width_]; }

    int radius_, width_, height_, keptRows_;
    bool sharesChroma_;
    std::array<int, 2 * kMaxRadius + 1> weights_;
    Divisor total_;
    Buffer<uint8_t> rows_;  // blurred along their length
    int nextRow_;
};

}  // namespace ozve::retouch
