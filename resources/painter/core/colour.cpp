/*
 * Builds colours from hue angles, colour ramps and blend modes. A ramp is four separate curves,
 * one for each channel, that share the positions of the stops, so Curve's checks on its points
 * serve as the ramp's own. blend() does the alpha arithmetic and leaves the mode to blendLevels(),
 * one channel at a time.
 */
#include "resources/painter/core/colour.h"

namespace ozve::painter {
namespace {

Curve channelCurve(const std::vector<Ramp::Stop>& stops, float Colour::*channel) {
    Path points;
    for (const Ramp::Stop& stop : stops) {
        points.push_back({stop.at, stop.colour.*channel});
    }
    return Curve(points);
}

std::vector<Ramp::Stop> evenlySpaced(std::initializer_list<Colour> colours) {
    std::vector<Ramp::Stop> stops;
    for (Colour colour : colours) {
        // size() is read before the push, so three colours land at 0, 0.5 and 1. A lone colour is
        // refused later, by Curve.
        stops.push_back({double(stops.size()) / double(colours.size() - 1), colour});
    }
    return stops;
}

double blendLevels(double base, double top, Blend mode) {
    switch (mode) {
    case Blend::normal: break;
    case Blend::multiply: return base * top;
    case Blend::screen: return base + top - base * top;
    case Blend::overlay: return base < 0.5 ? 2 * base * top : 1 - 2 * (1 - base) * (1 - top);
    case Blend::softLight: return base + (2 * top - 1) * base * (1 - base);
    case Blend::add: return std::min(base + top, 1.0);
    case Blend::lighten: return std::max(base, top);
    case Blend::darken: return std::min(base, top);
    }
    return top;
}

}  // namespace

Colour hue(double degrees, double saturation, double value) {
    const auto level = [&](double primary) {
        // remainder() takes the short way round the wheel, so angles beyond 0 to 360 work too. At
        // 30 degrees red is 0.5 sixths away and full, green 1.5 away and at half, blue 2.5 away
        // and at 0.
        const double sixthsAway = std::abs(std::remainder(degrees - primary, 360)) / 60;
        return value * mix(1, saturate(2 - sixthsAway), saturation);
    };
    return {level(0), level(120), level(240)};
}

Ramp::Ramp(std::initializer_list<Colour> colours) : Ramp(evenlySpaced(colours)) {}

Ramp::Ramp(const std::vector<Stop>& stops)
    : red_(channelCurve(stops, &Colour::r)),
      green_(channelCurve(stops, &Colour::g)),
      blue_(channelCurve(stops, &Colour::b)),
      alpha_(channelCurve(stops, &Colour::a)) {}

Colour blend(Colour base, Colour top, Blend mode) {
    const double opacity = saturate(top.a);
    // Half opaque over half opaque gives an alpha of 0.75, and the new colour a share of 0.5 /
    // 0.75, two thirds.
    const double alpha = mix(base.a, 1, opacity);
    // Where nothing shows the new colour is kept all the same: no dark fringe appears when a look scales the texture.
    const double share = alpha > 0 ? opacity / alpha : 1;
    const auto channel = [&](double under, double over) {
        over = saturate(over);
        return mix(under, mix(over, blendLevels(under, over, mode), base.a), share);
    };
    return {channel(base.r, top.r), channel(base.g, top.g), channel(base.b, top.b), alpha};
}

}  // namespace ozve::painter
