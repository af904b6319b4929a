// The integer trip to hue, saturation and value and back. The two lesser channels lose about a level on it.
#pragma once

#include "filters/toolkit/pixel_run.h"

namespace ozve {

struct Hsv {
    int hue;                // 0 to 359; a grey has 0
    int saturation, value;  // 0 to 255
};

class HsvRun {
public:
    explicit HsvRun(const PixelRun& pixels);

    // By the column of the image.
    Hsv operator[](int x) const { return hsvOf(samples_[x]); }
    void set(int x, Hsv colour) { samples_.set(x - samples_.x, {colour.hue, colour.saturation, colour.value}); }

    // One pass of Hsv(Hsv, int x).
    template <class Stage>
    [[gnu::always_inline]] void apply(Stage&& stage) {
        samples_.apply([&](Rgb samples, int x) {
            const Hsv result = stage(hsvOf(samples), x);
            return Rgb{result.hue, result.saturation, result.value};
        });
    }

    PixelRun toRgb() const;

private:
    static Hsv hsvOf(Rgb samples) { return {samples.r, samples.g, samples.b}; }

    PixelRun samples_;
};

// One colour, for set-up.
Rgb colourOf(Hsv colour);

}  // namespace ozve
