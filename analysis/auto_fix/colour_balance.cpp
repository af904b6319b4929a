// Colour balance: the bright, nearly neutral pixels are taken to be white.
#include <algorithm>

#include "analysis/auto_fix/stages.h"
#include "analysis/auto_fix/yuv_view.h"

namespace ozve::analysis {
namespace {

// Sums up the pixels that pass for white and turns their average cast into three percentages. One
// object serves one estimate: consider sees the pixels first, then writeCorrections reads the
// sums.
class WhitePixels {
public:
    // The differences must already be centred, so that 0 is neutral; both estimates do this before
    // the call.
    void consider(int luma, int cb, int cr, Rgb pixel) {
        if (luma < 121 || !isNearNeutral(cb) || !isNearNeutral(cr)) return;
        ++count_;
        cb_ += cb;
        cr_ += cr;
        red_ += pixel.r;
        blue_ += pixel.b;
    }

    void writeCorrections(ZVEAutoFixParam& param) const {
        // Zeroed before the count is tested, so a picture without white pixels gets no correction
        // instead of keeping old values.
        param.colorBalanceR = param.colorBalanceG = param.colorBalanceB = 0;
        if (count_ == 0) return;

        // The gains that take both colour differences to 0, with green left as it is.
        const float blue = float((mean(cb_) + 0.3374 * mean(cr_)) / (-0.4726 * mean(blue_)) + 1.0);
        // Blue and red are solved together, since changing either moves both differences. With
        // mean differences cb -10 and cr 10 and a mean red of 180, red is 8.374 / -85.068 + 1,
        // about 0.90.
        const float red = float((mean(cr_) + 0.1626 * mean(cb_)) / (-0.4726 * mean(red_)) + 1.0);

        // If both go the same way, the one that moves less stays, and green moves the other way instead.
        float anchor = 1;
        // Gains of 1.2 for red and 1.1 for blue give an anchor of 1.1: red ends about 9% up, blue
        // at 0 and green about 9% down.
        if (red >= 1 && blue >= 1) anchor = std::min(red, blue);
        if (red < 1 && blue < 1) anchor = std::max(red, blue);

        // Dividing all three gains by the same anchor keeps their ratios, and so the hue
        // correction; only the overall brightness differs.
        const auto percent = [&](float gain) { return toInt((double(gain / anchor) - 1.0) * 100.0); };
        param.colorBalanceR = percent(red);
        param.colorBalanceG = percent(1);
        param.colorBalanceB = percent(blue);
    }

private:
    static bool isNearNeutral(int difference) { return difference >= -29 && difference <= 30; }

    // Needs a count above 0, which the early return in writeCorrections ensures.
    double mean(int64_t sum) const { return float(sum) / float(count_); }

    // 64 bits, because a 32-bit sum of levels near 255 would overflow after some 8.4 million
    // pixels.
    int64_t count_ = 0, cb_ = 0, cr_ = 0, red_ = 0, blue_ = 0;
};

// Writes the corrections as they come: the limits for skin in GetAutoColorBalancePara apply to RGB
// only.
void estimateYuv(const YuvView& work, ZVEAutoFixParam& param) {
    WhitePixels whites;
    work.forEachPixel([&](Yuv pixel) {
        whites.consider(pixel.y, pixel.u - kNeutralChroma, pixel.v - kNeutralChroma, toRgb127(pixel));
    });
    whites.writeCorrections(param);
}

bool changesNothing(const ZVEAutoFixParam& param) {
    return param.colorBalanceR == 0 && param.colorBalanceG == 0 && param.colorBalanceB == 0;
}

// -100 gives a gain of 0, 0 gives 1 and 25 gives 1.25.
float gainOf(int percent) { return float(percent / 100.0) + 1.0f; }

// The gain is in fixed point, where 1024 is 1: 25 per cent is 1280, which takes level 200 to 250.
Lut gainTable(int percent) {
    const int64_t gain = toInt(gainOf(percent) * 1024.0f);
    return tabulate([&](int level) { return (level * gain) >> 10; });
}

// One row of a matrix over Y and centred chroma.
class MatrixRow {
public:
    MatrixRow(double y, double u, double v) : y_(toInt(y * 1024.0)), u_(toInt(u * 1024.0)), v_(toInt(v * 1024.0)) {}

    // Shifting once, after the 64-bit sum, rounds the result a single time instead of once for
    // each term.
    int64_t times(Yuv pixel) const {
        return (int64_t{y_} * pixel.y + int64_t{u_} * pixel.u + int64_t{v_} * pixel.v) >> 10;
    }

private:
    int y_, u_, v_;
};

void adjustYuv(const YuvView& work, const ZVEAutoFixParam& param) {
    if (changesNothing(param)) return;
    const double r = gainOf(param.colorBalanceR);
    const double g = gainOf(param.colorBalanceG);
    const double b = gainOf(param.colorBalanceB);

    // To RGB, the gains, and back, multiplied out.
    const MatrixRow toY(0.299 * r + 0.587 * g + 0.114 * b, 0.202008 * b - 0.20200431 * g,
                        0.419198 * r - 0.41920018 * g);
    const MatrixRow toU(-0.1687 * r - 0.3313 * g + 0.5 * b, 0.886 * b + 0.114010269 * g,
                        0.236594582 * g - 0.2365174 * r);
    // With all gains at 1 the three rows come to the identity. A red gain of 1.1 makes the Y term
    // here 0.05, or 51 of 1024, so a grey of luma 200 has its V raised by 9.
    const MatrixRow toV(0.5 * r - 0.4187 * g - 0.0813 * b, 0.144087231 * g - 0.1440636 * b,
                        0.701 * r + 0.299010418 * g);
    work.adjustPixels([&](Yuv pixel) {
        constexpr int kCentre = 128;
        // The rows hold for chroma around 0, so the centre is taken off first and added back
        // before clamping; clamping earlier would lose the negative differences.
        const Yuv centred = {pixel.y, pixel.u - kCentre, pixel.v - kCentre};
        return Yuv{clampByte(toY.times(centred)), clampByte(toU.times(centred) + kCentre),
                   clampByte(toV.times(centred) + kCentre)};
    });
}

}  // namespace

void GetAutoColorBalancePara(const MBitmap& work, ZVEAutoFixParam& param) {
    WhitePixels whites;
    forEachPixel(work, [&](Rgb pixel) {
        // The differences carry 8 fractional bits; adding 128 before the shift rounds to the
        // nearest whole level.
        whites.consider(luma150(pixel), (blueDifference(pixel) + 128) >> 8, (redDifference(pixel) + 128) >> 8, pixel);
    });
    whites.writeCorrections(param);

    // Added red and any change of green soon show on skin, and are held back.
    if (param.colorBalanceR > 6) param.colorBalanceR = std::min(param.colorBalanceR - 6, 40);
    // -20 becomes -14, values from -10 to 8 stay, and 15 becomes 8.
    param.colorBalanceG = param.colorBalanceG < -10 ? param.colorBalanceG + 6 : std::min(param.colorBalanceG, 8);
}

void AutoColorBalancePara(const MBitmap& work, ZVEAutoFixParam& param) { estimateYuv(YuvView::ofI420(work), param); }

void AutoColorBalancePara_NV21(const MBitmap& work, ZVEAutoFixParam& param) {
    estimateYuv(YuvView::ofNv21(work), param);
}

// Acts only if blue is not lowered and red is not raised. Red -20, green 9 and blue 10 become -8,
// 3 and 4.
void softenCooling(ZVEAutoFixParam& param) {
    if (param.colorBalanceB < 0 || param.colorBalanceR > 0) return;
    param.colorBalanceR = toInt(param.colorBalanceR / 2.5);
    param.colorBalanceG /= 3;
    param.colorBalanceB = toInt(param.colorBalanceB / 2.5);
}

void AutoColorBalanceProcess(const MBitmap& work, const ZVEAutoFixParam& param) {
    if (changesNothing(param)) return;
    mapChannels(work, gainTable(param.colorBalanceR), gainTable(param.colorBalanceG), gainTable(param.colorBalanceB));
}

void ColorBalanceAdjust(const MBitmap& work, const ZVEAutoFixParam& param) { adjustYuv(YuvView::ofI420(work), param); }

void ColorBalanceAdjust_NV21(const MBitmap& work, const ZVEAutoFixParam& param) {
    adjustYuv(YuvView::ofNv21(work), param);
}

}  // namespace ozve::analysis

using namespace ozve::analysis;

// Estimates straight from the caller's bitmap, without a working copy, because nothing is
// adjusted. The corrections are percentages for red, green and blue, and stay untouched on an
// error.
ZVEResult ZVE_GetAutoWhiteBalancePara(const MBitmap* bitmap, int32_t corrections[3]) {
    if (!bitmap || !corrections) return ZVE_ERR_INVALID;
    if (!isCommonRgb(bitmap->format)) return ZVE_ERR_UNSUPPORTED;
    if (!isReadable(*bitmap)) return ZVE_ERR_INVALID;

    ZVEAutoFixParam param{};
    GetAutoColorBalancePara(*bitmap, param);
    softenCooling(param);
    corrections[0] = limitPercent(param.colorBalanceR);
    corrections[1] = limitPercent(param.colorBalanceG);
    corrections[2] = limitPercent(param.colorBalanceB);
    return ZVE_OK;
}
