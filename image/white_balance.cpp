/*
 * Turns a colour temperature and tint into a fixed-point RGB matrix and a white triple that undo
 * the cast of that light. The temperature and tint become a chromaticity, the chromaticity an
 * adaptation in cone space, and the inverse of the lit RGB transform the correction. The exported
 * matrix calls at the end wrap the same arithmetic for plain double arrays. Nothing is kept
 * between calls.
 */
#include <ozve/image.h>

#include <algorithm>

#include "image/colorimetry.h"
#include "platform/arithmetic.h"

namespace ozve {
namespace {

constexpr int kD50Temperature = 5000;
constexpr int kD50Tint = 10;
constexpr int kOne = 1024;
constexpr ZVEWhiteBalanceTransform kNoCorrection = {{kOne, 0, 0, 0, kOne, 0, 0, 0, kOne}, {255, 255, 255}};

constexpr Vector3 kD50White = toXyz(kD50);
constexpr Matrix3 kXyzToCones = {0.8951, 0.2664, -0.1614, -0.7502, 1.7135,
                                 0.0367, 0.0389, -0.0685, 1.0296};  // Bradford
// Dereferencing in a constant expression makes a singular matrix a compile error, so no check is
// needed at run time.
constexpr Matrix3 kConesToXyz = *inverse(kXyzToCones);
constexpr Matrix3 kXyzToSrgb = *inverse(kSrgbToXyz);
constexpr Matrix3 kXyzToSrgbFiveDigits =
    *inverse({0.43607, 0.38515, 0.14307, 0.22249, 0.71687, 0.06061, 0.01392, 0.09708, 0.7141});

// Interpolates between the two isotherms around the temperature, then moves along them by the tint.
Chromaticity chromaticityOf(int temperature, int tint) {
    const double mired = 1e6 / temperature;
    size_t index = 0;
    // Stopping at the last pair keeps index + 1 inside the table. Temperatures beyond either end
    // use the outermost pair, with a weight outside 0 to 1.
    while (index + 2 < kIsotherms.size() && mired >= kIsotherms[index + 1].mired)
        ++index;
    const Isotherm& hotter = kIsotherms[index];
    const Isotherm& cooler = kIsotherms[index + 1];

    // 1 at the hotter isotherm, 0 at the cooler: between 200 and 225 mired, 210 gives 15 / 25 =
    // 0.6.
    const double weight = (cooler.mired - mired) / (cooler.mired - hotter.mired);
    const Uv onLocus = mix(hotter.onLocus, cooler.onLocus, weight);
    // Normalised after blending, so that the tint moves the point by exactly `offset`, whatever
    // the weight.
    const Uv direction = normalised(mix(hotter.direction(), cooler.direction(), weight));
    const double offset = tint * (1 / kTintScale);
    const double u = onLocus.u + offset * direction.u;
    const double v = onLocus.v + offset * direction.v;
    return {1.5 * u / (u - 4 * v + 2), v / (u - 4 * v + 2)};
}

// Takes XYZ under D50 to XYZ under the light.
Matrix3 adaptationTo(Chromaticity light) {
    // Keeps each gain positive, so that an extreme light cannot make the diagonal matrix singular
    // or flip a cone's sign.
    constexpr double kLeastGain = 0.1;
    const Vector3 from = multiply(kXyzToCones, kD50White);
    const Vector3 to = multiply(kXyzToCones, toXyz(light));
    Matrix3 gains{};
    for (int cone = 0; cone < 3; ++cone)
        gains[3 * cone + cone] = std::max(to[cone] / from[cone], kLeastGain);
    return multiply(multiply(kConesToXyz, gains), kXyzToCones);
}

ZVEWhiteBalanceTransform correctionFor(Chromaticity light) {
    // From XYZ under D50 to RGB under the light, scaled so that the brightest channel of white is 1.
    Matrix3 toLitRgb = multiply(kXyzToSrgb, adaptationTo(light));
    Vector3 white = multiply(toLitRgb, kD50White);
    const double brightest = std::ranges::max(white);
    for (double& entry : toLitRgb)
        entry *= 1 / brightest;
    for (double& channel : white)
        channel /= brightest;  // a true division, so that the brightest is never a hair below 255

    // If the inverse fails, kSrgbToXyz cancels the other factor, leaving nearly the identity.
    const Matrix3 correction = multiply(kXyzToSrgbFiveDigits, inverse(toLitRgb).value_or(kSrgbToXyz));

    // Read backwards, both are in the order blue, green, red.
    ZVEWhiteBalanceTransform transform;
    // Reversing nine row-major entries flips rows and columns together: red from blue moves from
    // index 2 to 6.
    std::transform(correction.rbegin(), correction.rend(), transform.matrix, [](double m) { return toInt(m * kOne); });
    std::transform(white.rbegin(), white.rend(), transform.white, [](double w) { return toByte(w * 255); });
    return transform;
}

}  // namespace
}  // namespace ozve

using namespace ozve;

ZVEResult SetWBTemperatureTint(const int32_t* temperature, const int32_t* tint, ZVEWhiteBalanceTransform* out) {
    if (!temperature || !tint || !out) return ZVE_ERR_INVALID;
    const bool isD50 = *temperature == kD50Temperature && *tint == kD50Tint;
    *out = isD50 ? kNoCorrection : correctionFor(chromaticityOf(*temperature, *tint));
    return ZVE_OK;
}

// Returns 1, or 0 for a singular matrix, which leaves `out` untouched. The result is complete
// before it is stored, so `out` may be `matrix` itself.
int32_t Mat3x3Inverse(double out[9], const double matrix[9]) {
    const std::optional<Matrix3> inverted = inverse(loadUnaligned<Matrix3>(matrix));
    if (inverted) storeUnaligned(out, *inverted);
    return inverted.has_value();
}

void Mat3x3Mul(double out[9], const double a[9], const double b[9]) {
    storeUnaligned(out, multiply(loadUnaligned<Matrix3>(a), loadUnaligned<Matrix3>(b)));
}

void Mat3x3MulVec(double out[3], const double matrix[9], const double vector[3]) {
    storeUnaligned(out, multiply(loadUnaligned<Matrix3>(matrix), loadUnaligned<Vector3>(vector)));
}

void ChromaXYToXYZ(double out[3], const double xy[2]) { storeUnaligned(out, toXyz({xy[0], xy[1]})); }
