// The steps of the photo adjustment that its RGB and YUV forms share.
#pragma once

#include "filters/toolkit/frames.h"

namespace ozve::retouch {

// Multiplies the saturation of the HSL model, and rebuilds the channels from it.
class HslSaturation {
public:
    void build(int percentMore);

    bool isOn() const { return isOn_; }
    void operator()(PixelRun& run) const;

private:
    bool isOn_;
    Lut scaled_;
};

// A 3 x 3 unsharp mask over what has been written. The rectangle's own edges stand in for what lies beyond them.
class Sharpener {
public:
    // Of a YUV image it sharpens the luma.
    ZVEResult prepare(const EffectCtx& ctx, int twentiethsMore);

    void sharpen(const Band& band);

private:
    void sumAlong(const Band& band, int y);
    void sharpenRun(const MRect& rect, PixelRun& run);

    int16_t* sumsOf(int y, int channel) { return &sums_[size_t(y % 3 * channels_ + channel) * width_]; }

    int width_, channels_;
    int wholeGain_, fractionGain_;  // the fraction in 65536ths
    Buffer<int16_t> sums_;          // of three pixels side by side, for three rows; empty if there is nothing to do
};

}  // namespace ozve::retouch
