/*
 * Composes layers by wrapping functions: each word returns a new layer that renders its operands
 * at the requested frame and then works on their pixels. Operands are held by copy, so a layer may
 * outlive those it was made from. Results are not kept, so a mask used twice in a formula is
 * rendered twice and has to come out the same both times. Blur, warp and emboss need neighbouring
 * pixels, so they read from a separate raster while they write.
 */
#include "resources/painter/words/layer.h"

namespace ozve::painter {
namespace {

template <class Operation>
Mask combine(const Mask& a, const Mask& b, Operation operation) {
    return a.then([=](Raster<float>& raster) {
        const Raster<float> other = b.render(raster.frame);
        raster.forEach([&](Spot spot, float& value) { value = operation(value, other[spot]); });
    });
}

// The mean of each row over a window that may end within a pixel. Transposed, so that a second call does the columns.
Raster<float> boxBlurTransposed(const Raster<float>& source, double reach) {
    // A reach of 2.3 covers five whole pixels and 0.3 of one more at either end, a width of 2 *
    // 2.3 + 1 = 5.6, which is the divisor below.
    const int whole = int(reach);
    const double part = reach - whole;
    Raster<float> result({source.frame.height, source.frame.width});
    for (int row = 0; row < source.frame.height; ++row) {
        double sum = 0;
        for (int column = -whole; column <= whole; ++column) {
            sum += source.at(column, row);
        }
        for (int column = 0; column < source.frame.width; ++column) {
            const double next = source.at(column + whole + 1, row);
            const double ends = part * (source.at(column - whole - 1, row) + next);
            result[{result.frame, row, column}] = float((sum + ends) / (2 * reach + 1));
            // The window slides on: the pixel just past its right end enters and its leftmost
            // whole one leaves, so a wider reach costs no more per pixel.
            sum += next - source.at(column - whole, row);
        }
    }
    return result;
}

// Three boxes in each direction. Together they have a variance of reach * (reach + 1).
void blurRaster(Raster<float>& raster, double radius) {
    // Solves that variance for the reach, in pixels: a variance of 6 gives sqrt(6.25) - 0.5 = 2. A
    // radius of 0 gives 0, and the passes then change nothing.
    const double reach = std::sqrt(square(radius * raster.frame.shorterSide()) + 0.25) - 0.5;
    // The number of passes has to be even, or the raster would end up transposed.
    for (int pass = 0; pass < 2 * 3; ++pass) {
        raster = boxBlurTransposed(raster, reach);
    }
}

// Weighted by alpha, so that what is transparent lends no colour.
void blurRaster(Raster<Colour>& raster, double radius) {
    const auto blurred = [&](auto levelOf) {
        Raster<float> plane(raster.frame);
        plane.forEach([&](Spot spot, float& value) { value = levelOf(raster[spot]); });
        blurRaster(plane, radius);
        return plane;
    };
    // At or below this alpha the division would mostly magnify rounding errors, so the pixel keeps
    // its old colour.
    constexpr float kInvisible = 1e-4f;
    const Raster<float> alpha = blurred([](Colour colour) { return colour.a; });
    for (float Colour::*channel : {&Colour::r, &Colour::g, &Colour::b}) {
        const Raster<float> plane = blurred([&](Colour colour) { return colour.*channel * colour.a; });
        raster.forEach([&](Spot spot, Colour& colour) {
            if (alpha[spot] > kInvisible) colour.*channel = plane[spot] / alpha[spot];
        });
    }
    // Alpha goes last because the planes above are weighted by the original. Where opaque red
    // meets clear, alpha and weighted red may both blur to 0.5, which divides back to full red.
    raster.forEach([&](Spot spot, Colour& colour) { colour.a = alpha[spot]; });
}

template <class T>
Layer<T> warpLayer(const Layer<T>& layer, double amount, double size, Seed seed) {
    constexpr int kOctaves = 4;
    return layer.then([=](Raster<T>& raster) {
        const Raster<T> source = raster;
        raster.forEach([&](Spot spot, T& value) {
            const Point eddy = spot.position() / size;
            // The second seed makes the two directions independent; with one seed everything would
            // move along a diagonal.
            const Point push{fractalNoise(eddy, seed, kOctaves), fractalNoise(eddy, ~seed, kOctaves)};
            value = source.interpolated(spot.position() + push * amount);
        });
    });
}

}  // namespace

Mask operator+(const Mask& a, const Mask& b) { return combine(a, b, std::plus{}); }
Mask operator-(const Mask& a, const Mask& b) { return combine(a, b, std::minus{}); }
Mask operator*(const Mask& a, const Mask& b) { return combine(a, b, std::multiplies{}); }

Mask max(const Mask& a, const Mask& b) {
    return combine(a, b, [](float p, float q) { return std::max(p, q); });
}

Mask min(const Mask& a, const Mask& b) {
    return combine(a, b, [](float p, float q) { return std::min(p, q); });
}

Mask mix(const Mask& from, const Mask& to, const Mask& share) { return from + (to - from) * share; }

Mask smoothstep(double from, double to, const Mask& mask) {
    return map(mask, [=](double value) { return smoothstep(from, to, value); });
}

Mask map(const Mask& mask, const std::function<double(double)>& function) {
    return mask.then(
        [=](Raster<float>& raster) { raster.forEach([&](Spot, float& value) { value = float(function(value)); }); });
}

Mask quantise(const Mask& mask, int levels) {
    // Five levels take 0.3 to round(1.2) / 4 = 0.25. There must be at least two, as the divisor is
    // levels - 1.
    return map(mask, [=](double value) { return std::round(value * (levels - 1)) / (levels - 1); });
}

Paint shade(const Mask& mask, const Ramp& ramp) {
    return Paint::drawn([=](Raster<Colour>& raster) {
        const Raster<float> values = mask.render(raster.frame);
        raster.forEach([&](Spot spot, Colour& colour) { colour = ramp(values[spot]); });
    });
}

Paint channels(const Mask& red, const Mask& green, const Mask& blue, const Mask& alpha) {
    return Paint::drawn([=](Raster<Colour>& raster) {
        const Frame frame = raster.frame;
        const Raster<float> r = red.render(frame), g = green.render(frame), b = blue.render(frame);
        const Raster<float> a = alpha.render(frame);
        raster.forEach([&](Spot spot, Colour& colour) { colour = {r[spot], g[spot], b[spot], a[spot]}; });
    });
}

Mask blur(const Mask& mask, double radius) {
    return mask.then([=](Raster<float>& raster) { blurRaster(raster, radius); });
}

Paint blur(const Paint& paint, double radius) {
    return paint.then([=](Raster<Colour>& raster) { blurRaster(raster, radius); });
}

Mask warp(const Mask& mask, double amount, double size, Seed seed) { return warpLayer(mask, amount, size, seed); }
Paint warp(const Paint& paint, double amount, double size, Seed seed) { return warpLayer(paint, amount, size, seed); }

Mask emboss(const Mask& height, double depth) {
    return height.then([=](Raster<float>& raster) {
        const Raster<float> source = raster;
        // The neighbours compared are two pixel diagonals apart, so rise / run is a slope whatever
        // the resolution. At a depth of 0.1, a slope of 5 towards the bottom right gives 0.5 + 0.5
        // * 0.1 * 5 = 0.75.
        const double run = 2 * std::numbers::sqrt2 * raster.frame.pixel();
        raster.forEach([&](Spot spot, float& value) {
            const double rise = source.at(spot.column + 1, spot.row + 1) - source.at(spot.column - 1, spot.row - 1);
            value = float(0.5 + 0.5 * depth * rise / run);
        });
    });
}

}  // namespace ozve::painter
