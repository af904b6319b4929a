// The two things that the painter's words give: a Mask has a number for every pixel, usually from 0 to 1, and a Paint
// has a colour. Neither has a size until a canvas takes it, so words nest freely:
//
//     canvas.paint(rgb(0x301808), 0.8 * warp(vignette(0.5, 1), 0.05), Blend::multiply);
//
// A number will do for a Mask and a Colour for a Paint. So will a function of the pixel, for what has no word:
//
//     canvas.paint([](Spot spot) { return grey(spot.row / 255.0); });
#pragma once

#include <functional>
#include <type_traits>

#include "resources/painter/core/colour.h"
#include "resources/painter/core/noise.h"
#include "resources/painter/core/raster.h"

namespace ozve::painter {

template <class T>
class Layer {
public:
    Layer(T value) : render_([value](Frame frame) { return Raster<T>(frame, value); }) {}

    template <class Shader>
    requires std::is_invocable_r_v<T, Shader, Spot> Layer(Shader shader)
        : Layer(drawn([shader](Raster<T>& raster) {
              raster.forEach([&](Spot spot, T& value) { value = T(shader(spot)); });
          })) {}

    // What draw(Raster<T>&) makes of an empty raster.
    template <class Draw>
    static Layer drawn(Draw draw) {
        return Layer(T{}).then(draw);
    }

    // This layer, after change(Raster<T>&).
    Layer then(std::function<void(Raster<T>&)> change) const {
        Layer changed = *this;
        changed.render_ = [earlier = render_, change](Frame frame) {
            Raster<T> raster = earlier(frame);
            change(raster);
            return raster;
        };
        return changed;
    }

    Raster<T> render(Frame frame) const { return render_(frame); }

private:
    std::function<Raster<T>(Frame)> render_;
};

using Mask = Layer<float>;
using Paint = Layer<Colour>;

// Arithmetic, pixel by pixel. `1 - a` is the opposite of a, `a * b` where both are, `max(a, b)` where either is.
// Nothing is clamped until it reaches the canvas.
Mask operator+(const Mask& a, const Mask& b);
Mask operator-(const Mask& a, const Mask& b);
Mask operator*(const Mask& a, const Mask& b);
Mask max(const Mask& a, const Mask& b);
Mask min(const Mask& a, const Mask& b);
Mask mix(const Mask& from, const Mask& to, const Mask& share);
Mask smoothstep(double from, double to, const Mask& mask);

// Through a Curve or any other function: map(radial(), Curve{{0, 0}, {0.6, 0.1}, {1, 1}}).
Mask map(const Mask& mask, const std::function<double(double)>& function);

// Rounded to `levels` even values from 0 to 1. Shading the result gives only that many colours, which is the cheapest
// way to store paper or wood: 12 are enough for paper and 28 for wood. Do not posterise it as well: hues would shift.
Mask quantise(const Mask& mask, int levels);

// The ramp's colour for each value; from black to white if there is none.
Paint shade(const Mask& mask, const Ramp& ramp = {kBlack, kWhite});

// Four masks as red, green, blue and alpha, for a look that reads each on its own.
Paint channels(const Mask& red, const Mask& green, const Mask& blue, const Mask& alpha = 1);

// Close to a Gaussian blur whose standard deviation is the length `radius`.
Mask blur(const Mask& mask, double radius);
Paint blur(const Paint& paint, double radius);

// Pushed about by up to the length `amount`, in eddies of the length `size`: large ones billow, small ones fray.
Mask warp(const Mask& mask, double amount, double size = 0.3, Seed seed = 0);
Paint warp(const Paint& paint, double amount, double size = 0.3, Seed seed = 0);

// Lit from the top left as if it were a height: 0.5 where flat, and 0.5 more or less at a slope of 1 / `depth`.
Mask emboss(const Mask& height, double depth);

}  // namespace ozve::painter
