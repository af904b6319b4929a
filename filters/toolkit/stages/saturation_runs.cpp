#include "filters/toolkit/stages/saturation_runs.h"

#include "filters/toolkit/stages/lanes.h"
#include "filters/toolkit/stages/saturation.h"

namespace ozve {
namespace {

constexpr auto kReciprocal = reciprocals<257>(65535);

// By the saturation that is to become full, plus one: how far the channels must move, in 1024ths of their distance.
constexpr auto kPushFactor = [] {
    auto factors = reciprocals<2050>(1 << 20);
    for (int& factor : factors) {
        factor -= 1024;
    }
    return factors;
}();

// Exact division by a number of 1 to 256 for each pixel.
class Divisors {
public:
    template <class Rule>
    Divisors(const LaneRun& pixels, Rule divisorOf) {
        pixels.forEach([&](int i) { divisors_.set(i, divisorOf(pixels.at(i))); });
        reciprocals_.lookUp(pixels.count(), kReciprocal, divisors_.values);
    }

    // For a value that is not negative. The product with the reciprocal is at most one short.
    Lanes divide(int index, Lanes value) const {
        const Lanes divisor = divisors_.at(index);
        const Lanes estimate = multiplyHigh(value, reciprocals_.at(index));
        return estimate - (value - estimate * divisor >= divisor);
    }

    // 1024 value / divisor, for a value up to the divisor: five bits at a time, so that it fits the lanes.
    Lanes fraction(int index, Lanes value) const {
        const Lanes upper = divide(index, 32 * value);
        return 32 * upper + divide(index, 32 * (32 * value - upper * divisors_.at(index)));
    }

private:
    LaneRow divisors_, reciprocals_;
};

LaneRow huesOf(const LaneRun& pixels) {
    const Divisors spreads(pixels, [](const LanePixels& p) { return greater(p.high() - p.low(), splat(1)); });
    LaneRow hues;
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes green = p.g == p.high(), blue = p.b == p.high();
        const Lanes rise = green ? p.b - p.r : blue ? p.r - p.g : p.g - p.b;
        const Lanes primary = green ? splat(120) : blue ? splat(240) : splat(0);
        const Lanes away = spreads.divide(i, 60 * greater(rise, -rise));
        const Lanes hue = rise < 0 ? primary - away : primary + away;
        hues.set(i, hue < 0 ? hue + 360 : hue);
    });
    return hues;
}

// distance * amount >> 10, for a distance of -255 to 255.
Lanes share(Lanes distance, Lanes amount) { return multiplyHigh<int16_t>(64 * distance, amount); }

// Turns each positive amount into the factor that pushes its pixel by so much.
void limitPushes(const LaneRun& pixels, LaneRow& amounts) {
    const Divisors widest(pixels, [](const LanePixels& p) {
        const Lanes sum = p.high() + p.low();
        return lesser(sum + 1, 512 - sum);
    });
    LaneRow factors;
    pixels.forEach([&](int i) {
        const Lanes saturation = widest.fraction(i, pixels.at(i).high() - pixels.at(i).low());
        factors.set(i, greater(saturation, 1024 - amounts.at(i)) + 1);
    });
    factors.lookUp(pixels.count(), kPushFactor);
    pixels.forEach([&](int i) { amounts.set(i, amounts.at(i) > 0 ? factors.at(i) : amounts.at(i)); });
}

void scaleSaturations(const LaneRun& pixels, const LaneRow& factors) {
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes centre = (p.high() + p.low()) >> 1;
        const auto scaled = [&](Lanes c) { return clampLanes(c + share(c - centre, factors.at(i))); };
        pixels.set(i, {scaled(p.r), scaled(p.g), scaled(p.b)});
    });
}

// turnHueExactly by each pixel's number of degrees. Where `keepUnturned`, a pixel to be turned by 0 is kept as it is.
void turnHues(const LaneRun& pixels, const LaneRow& degrees, bool keepUnturned) {
    const LaneRow hues = huesOf(pixels);
    const Divisors values(pixels, [](const LanePixels& p) { return greater(p.high(), splat(1)); });
    const auto sixtieths = [](Lanes value) { return multiplyHigh(value, splat(1093)); };  // exact up to 1500
    pixels.forEach([&](int i) {
        const Lanes sum = hues.at(i) + degrees.at(i);
        const Lanes hue = sum < 0 ? sum + 360 : sum >= 360 ? sum - 360 : sum;
        const Lanes sector = sixtieths(hue), into = hue - 60 * sector;
        const Lanes position = 17 * into + sixtieths(4 * into);  // in 1024ths of the sector
        const Lanes fall = (sector & 1) != 0 ? position : 1024 - position;

        // The middle channel lies value * saturation * fall / 2^20 below the value, rounded up. The product has 28
        // bits.
        const LanePixels p = pixels.at(i);
        const Lanes value = p.high();
        const Lanes kept = values.fraction(i, p.low());
        const Lanes saturation = 1024 - kept;
        const Lanes upper = multiplyHigh(saturation, fall), lower = wrappingProduct(saturation, fall);
        const Lanes sixteenths = value * upper + multiplyHigh(value, lower) - (wrappingProduct(value, lower) != 0);
        const LanePixels turned = inSector(sector, value, value - ((sixteenths + 15) >> 4), share(value, kept));
        if (!keepUnturned) return pixels.set(i, turned);
        const Lanes still = degrees.at(i) == 0;
        pixels.set(i, {still ? p.r : turned.r, still ? p.g : turned.g, still ? p.b : turned.b});
    });
}

}  // namespace

void SaturationPush::operator()(PixelRun& run) const {
    const LaneRun pixels(run);
    LaneRow factors;
    pixels.forEach([&](int i) { factors.set(i, splat(amount)); });
    limitPushes(pixels, factors);
    scaleSaturations(pixels, factors);
}

void ExactHueTurn::operator()(PixelRun& run) const {
    const LaneRun pixels(run);
    LaneRow turns;
    pixels.forEach([&](int i) { turns.set(i, splat(degrees)); });
    turnHues(pixels, turns, false);
}

void AmountByHue::turn(PixelRun& run) const {
    const LaneRun pixels(run);
    LaneRow turns = huesOf(pixels);
    turns.lookUp(pixels.count(), amounts_);
    turnHues(pixels, turns, true);
}

void AmountByHue::saturate(PixelRun& run) const {
    const LaneRun pixels(run);
    LaneRow amounts = huesOf(pixels);
    amounts.lookUp(pixels.count(), amounts_);
    if (pushes_) limitPushes(pixels, amounts);
    scaleSaturations(pixels, amounts);
}

void AmountByHue::darken(PixelRun& run) const {
    const LaneRun pixels(run);
    LaneRow amounts = huesOf(pixels);
    amounts.lookUp(pixels.count(), amounts_);
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const auto darkened = [&](Lanes c) { return c - share(c - p.low(), amounts.at(i)); };
        pixels.set(i, {darkened(p.r), darkened(p.g), darkened(p.b)});
    });
}

void desaturate(PixelRun& run, int amount) {
    const LaneRun pixels(run);
    const Lanes pull = splat(amount);
    pixels.forEach([&](int i) {
        const LanePixels p = pixels.at(i);
        const Lanes centre = (p.high() + p.low()) >> 1;
        const auto pulled = [&](Lanes x) { return x + multiplyHigh<int16_t>((centre - x) * 64, pull); };
        pixels.set(i, {pulled(p.r), pulled(p.g), pulled(p.b)});
    });
}

}  // namespace ozve
