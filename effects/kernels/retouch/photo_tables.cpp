#include "effects/kernels/retouch/photo_tables.h"

#include <cmath>

#include "effects/setup/tables/curves.h"

namespace ozve::retouch {
namespace {

// A straight line in 1024ths.
Lut line(int64_t slope, int64_t offset) {
    return tabulate([=](int x) { return (slope * x + offset) >> 10; });
}

// Every level is black or white long before the limit, which keeps the matrix's sums within an int.
float gainFactor(int percent) {
    constexpr int kFarthest = 100000;
    return float(clampTo(percent, -kFarthest, kFarthest)) / 100 + 1;
}

int64_t gammaStrength(const Effect5400Params& params) { return 3 * int64_t{std::max(params.brightness, -99)}; }

struct Levels {
    int64_t slope = 1024, offset = 0;

    explicit Levels(const Effect5400Params& params) {
        const double range = double(params.whiteLevel) - params.blackLevel;
        if (range == 0) return;
        slope = toInt(255 / range * 1024);
        offset = toInt(params.blackLevel * 255.0 / -range * 1024);
    }
};

// The shape of the lift and of the luma curve: it rises to a peak 33 levels from its start, and falls slowly.
class Hump {
public:
    explicit Hump(double twentieths) : scale_(toInt(double{float(twentieths / 20) * 256} + 0.5)) {}

    int64_t at(int distance) const {
        const int height = distance == 255 ? 0 : toInt(1024 * distance * std::exp(-0.03 * distance) + 0.5);
        return height * scale_ >> 18;
    }

    // What is left of `height`, some levels after the hump has been cut off there.
    static int64_t decayed(int64_t height, int distance) {
        return height * 1024 / toInt(256 * std::exp(distance / 100.0) + 0.5) >> 2;
    }

private:
    int64_t scale_;
};

int limitedChange(int64_t change) { return int(std::clamp<int64_t>(change, -255, 255)); }

int liftAt(const Effect5400Params& params, int level) {
    const Hump hump(params.liftAmount);
    const int start = params.liftStart & 255, end = clampByte(params.liftPeak);
    if (std::min(level, end) < start) return 0;
    return limitedChange(level <= end ? hump.at(level - start) : Hump::decayed(hump.at(end - start), level - end));
}

}  // namespace

ChannelTables gainTables(const Effect5400Params& params) {
    const auto gain = [](int percent) { return line(toInt(gainFactor(percent) * 1024), 0); };
    return {gain(params.redGain), gain(params.greenGain), gain(params.blueGain)};
}

ChannelTables toneTables(const Effect5400Params& params) {
    const Levels levels(params);
    ChannelTables tone =
        ChannelTables::all(BuildGammaCurve(gammaStrength(params)).then(line(levels.slope, levels.offset)));
    if (params.linearEnable) {
        tone = tone.then(ChannelTables{line(params.redScale, params.redOffset),
                                       line(params.greenScale, params.greenOffset),
                                       line(params.blueScale, params.blueOffset)});
    }
    return tone.then(tabulate([&](int level) { return level + liftAt(params, level); }));
}

std::array<int16_t, 256> lumaCurve(const Effect5400Params& params) {
    const Hump hump(-double(params.lumaCurveAmount));
    const int centre = params.lumaCurveCentre & 255, low = clampByte(params.lumaCurveLow);
    auto curve = tableOf<int16_t>([&](int luma) {
        const int64_t height = hump.at(std::abs(centre - std::max(luma, low)));
        return limitedChange(luma >= low ? height : Hump::decayed(height, low - luma));
    });

    // The notch between the two humps is filled from below. Below black lies the end of the lift.
    curve[centre] = centre > 0 ? curve[centre - 1] : int16_t(liftAt(params, 255));
    return curve;
}

// To RGB, by the gains, and back. Each sum is in the order that decides its rounding: without gains, Y gives 1023.
GainMatrix gainMatrix(const Effect5400Params& params) {
    const double r = gainFactor(params.redGain), g = gainFactor(params.greenGain), b = gainFactor(params.blueGain);
    const auto fixed = [](double y, double u, double v) {
        return Yuv{toInt(y * 1024), toInt(u * 1024), toInt(v * 1024)};
    };
    return {fixed(g * 0.587 + r * 0.299 + b * 0.114, g * -0.3313 + r * -0.1687 + b * 0.5,
                  g * -0.4187 + r * 0.5 + b * -0.0813),
            fixed(b * 0.202008 + g * -0.20200431, b * 0.886 + g * 0.114010269, b * -0.1440636 + g * 0.144087231),
            fixed(g * -0.41920018 + r * 0.419198, g * 0.236594582 + r * -0.2365174, g * 0.299010418 + r * 0.701)};
}

Lut lumaTone(const Effect5400Params& params) {
    const Levels levels(params);
    return BuildGammaCurve(gammaStrength(params)).then(line(levels.slope, levels.offset + 512));
}

Lut chromaTone(const Effect5400Params& params) {
    const auto aboutGrey = [](int64_t slope) { return line(slope, 127 * (1024 - slope) + 512); };
    const auto stretch = float(float(std::abs(gammaStrength(params))) / 600.0 + 1);
    return aboutGrey(toInt(stretch * 1024)).then(aboutGrey(Levels(params).slope));
}

}  // namespace ozve::retouch
