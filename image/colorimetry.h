// The colour science that white balance needs in both directions: from a light to its correction, and back.
#pragma once

#include <array>
#include <cmath>
#include <optional>

namespace ozve {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<double, 9>;  // row by row

constexpr Vector3 multiply(const Matrix3& m, const Vector3& v) {
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

constexpr Matrix3 multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 product{};
    for (int j = 0; j < 3; ++j) {
        const Vector3 column = multiply(a, Vector3{b[j], b[3 + j], b[6 + j]});
        for (int i = 0; i < 3; ++i)
            product[3 * i + j] = column[i];
    }
    return product;
}

// Nothing for a matrix that is singular, or nearly so.
constexpr std::optional<Matrix3> inverse(const Matrix3& m) {
    constexpr double kSmallestDeterminant = 1e-8;
    Matrix3 adjugate = {
        m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
        m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
        m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3],
    };
    const double determinant = m[0] * adjugate[0] + m[1] * adjugate[3] + m[2] * adjugate[6];
    if (determinant > -kSmallestDeterminant && determinant < kSmallestDeterminant) return std::nullopt;
    for (double& entry : adjugate)
        entry /= determinant;
    return adjugate;
}

// CIE 1931.
struct Chromaticity {
    double x, y;
};

inline constexpr Chromaticity kD50 = {0.3457, 0.3585};

// The XYZ colour with Y = 1. A chromaticity too near the edge of the diagram is pulled in first.
constexpr Vector3 toXyz(Chromaticity colour) {
    constexpr double kLeast = 0.01;
    constexpr double kMostTogether = 0.99;
    double x = colour.x <= kLeast ? kLeast : colour.x;
    double y = colour.y <= kLeast ? kLeast : colour.y;
    if (x + y > kMostTogether) {
        const double scale = kMostTogether / (x + y);
        x *= scale;
        y *= scale;
    }
    return {x / y, 1, (1 - x - y) / y};
}

// Linear sRGB to XYZ under D50.
inline constexpr Matrix3 kSrgbToXyz = {0.4361, 0.3851, 0.1431, 0.2225, 0.7169, 0.0606, 0.0139, 0.0971, 0.7141};

// A point or a direction in the CIE 1960 diagram.
struct Uv {
    double u, v;
};

// weight * a + (1 - weight) * b
constexpr Uv mix(Uv a, Uv b, double weight) {
    return {(1 - weight) * b.u + weight * a.u, (1 - weight) * b.v + weight * a.v};
}

inline Uv normalised(Uv direction) {
    const double length = std::sqrt(direction.u * direction.u + direction.v * direction.v);
    return {direction.u / length, direction.v / length};
}

// The colours of one temperature: a line across the black-body locus, along which the tint is measured.
struct Isotherm {
    double mired;  // a million over the temperature in kelvin
    Uv onLocus;
    double slope;

    Uv direction() const { return normalised({1, slope}); }
};

// Steps of tint to a unit of distance along an isotherm.
inline constexpr double kTintScale = -3000;

// Robertson's table.
inline constexpr std::array<Isotherm, 31> kIsotherms = {{
    {0, {0.18006, 0.26352}, -0.24341},   {10, {0.18066, 0.26589}, -0.25479},  {20, {0.18133, 0.26846}, -0.26876},
    {30, {0.18208, 0.27119}, -0.28539},  {40, {0.18293, 0.27407}, -0.30470},  {50, {0.18388, 0.27709}, -0.32675},
    {60, {0.18494, 0.28021}, -0.35156},  {70, {0.18611, 0.28342}, -0.37915},  {80, {0.18740, 0.28668}, -0.40955},
    {90, {0.18880, 0.28997}, -0.44278},  {100, {0.19032, 0.29326}, -0.47888}, {125, {0.19462, 0.30141}, -0.58204},
    {150, {0.19962, 0.30921}, -0.70471}, {175, {0.20525, 0.31647}, -0.84901}, {200, {0.21142, 0.32312}, -1.0182},
    {225, {0.21807, 0.32909}, -1.2168},  {250, {0.22511, 0.33439}, -1.4512},  {275, {0.23247, 0.33904}, -1.7298},
    {300, {0.24010, 0.34308}, -2.0637},  {325, {0.24702, 0.34655}, -2.4681},  {350, {0.25591, 0.34951}, -2.9641},
    {375, {0.26400, 0.35200}, -3.5814},  {400, {0.27218, 0.35407}, -4.3633},  {425, {0.28039, 0.35577}, -5.3762},
    {450, {0.28863, 0.35714}, -6.7262},  {475, {0.29685, 0.35823}, -8.5955},  {500, {0.30505, 0.35907}, -11.324},
    {525, {0.31320, 0.35968}, -15.628},  {550, {0.32129, 0.36011}, -23.325},  {575, {0.32931, 0.36038}, -40.770},
    {600, {0.33724, 0.36051}, -116.45},
}};

}  // namespace ozve
