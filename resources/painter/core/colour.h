#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "resources/painter/core/curve.h"

namespace ozve::painter {

// Levels from 0 to 1, as they are stored in the file: no gamma is undone, and alpha is not multiplied in.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Colour() = default;
    constexpr Colour(double red, double green, double blue, double alpha = 1)
        : r(float(red)), g(float(green)), b(float(blue)), a(float(alpha)) {}

    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

// rgb(0xFF8000) is orange.
constexpr Colour rgb(uint32_t code, double alpha = 1) {
    return {(code >> 16) / 255.0, (code >> 8 & 0xFF) / 255.0, (code & 0xFF) / 255.0, alpha};
}

constexpr Colour grey(double level, double alpha = 1) { return {level, level, level, alpha}; }

// From the colour wheel: 0 is red, 120 green, 240 blue.
Colour hue(double degrees, double saturation = 1, double value = 1);

constexpr Colour kClear{};
constexpr Colour kBlack = grey(0);          // neutral under screen and lighten
constexpr Colour kMidGrey = rgb(0x808080);  // neutral under overlay and soft light
constexpr Colour kWhite = grey(1);          // neutral under multiply and darken

constexpr Colour mix(Colour from, Colour to, double share) {
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

constexpr uint8_t toByte(double level) { return uint8_t(saturate(level) * 255 + 0.5); }

// A smooth run of two colours or more: {{0, kBlack}, {0.2, rgb(0xFF8000)}, {1, kWhite}}, or evenly spaced from 0 to 1:
// {kBlack, rgb(0xFF8000), kWhite}. To fade a colour out, end on colour.withAlpha(0); kClear would darken it on the way.
class Ramp {
public:
    struct Stop {
        double at;
        Colour colour;
    };

    Ramp(std::initializer_list<Stop> stops) : Ramp(std::vector<Stop>(stops)) {}
    Ramp(std::initializer_list<Colour> colours);

    Colour operator()(double at) const { return {red_(at), green_(at), blue_(at), alpha_(at)}; }

private:
    explicit Ramp(const std::vector<Stop>& stops);

    Curve red_, green_, blue_, alpha_;
};

// An amount of light. Unlike colours, lights add up and have no upper limit.
struct Light {
    float r = 0, g = 0, b = 0;

    friend constexpr Light operator+(Light p, Light q) { return {p.r + q.r, p.g + q.g, p.b + q.b}; }
    friend constexpr Light operator*(Light p, Light q) { return {p.r * q.r, p.g * q.g, p.b * q.b}; }
    friend constexpr Light operator*(Light p, double k) { return p * Light{float(k), float(k), float(k)}; }
    constexpr Light& operator+=(Light more) { return *this = *this + more; }
};

// The light that a colour stands for, taking gamma as 2.
constexpr Light lightOf(Colour colour) { return {colour.r * colour.r, colour.g * colour.g, colour.b * colour.b}; }
constexpr Light mix(Light from, Light to, double share) { return from * (1 - share) + to * share; }

enum class Blend { normal, multiply, screen, overlay, softLight, add, lighten, darken };

// `top` laid over `base`. Where the base is transparent, every mode is `normal`.
Colour blend(Colour base, Colour top, Blend mode);

}  // namespace ozve::painter
