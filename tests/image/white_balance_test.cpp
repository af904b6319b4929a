/*
 * Pins white balance results to exact numbers and checks the small matrix and colour helpers.
 * transformOf turns a temperature and a tint into twelve plain words, so that a whole transform
 * compares in one step. The matrix tests pass the same array as input and output, which the
 * helpers must allow.
 */
#include <gtest/gtest.h>
#include <ozve/image.h>

#include <array>
#include <bit>

namespace {

using Words = std::array<int32_t, 12>;

Words transformOf(int32_t temperature, int32_t tint) {
    ZVEWhiteBalanceTransform transform{};
    EXPECT_EQ(SetWBTemperatureTint(&temperature, &tint, &transform), ZVE_OK);
    // Compiles only while the transform is trivially copyable and exactly 48 bytes long.
    return std::bit_cast<Words>(transform);
}

TEST(WhiteBalance, GivesTheWorkedValues) {
    // Words 0 to 8 are a matrix by rows in which 1024 stands for one, and words 9 to 11 are a
    // white that it maps to about 255. At 5000 and 0, the first row gives (1029 * 255 - 5 * 238) /
    // 1024 = 255.
    EXPECT_EQ(transformOf(5000, 10), (Words{1024, 0, 0, 0, 1024, 0, 0, 0, 1024, 255, 255, 255}));
    EXPECT_EQ(transformOf(5000, 0), (Words{1029, -5, 0, 1, 1093, 1, 0, -27, 1067, 255, 238, 250}));
    EXPECT_EQ(transformOf(6500, 0), (Words{1055, -36, -9, 8, 1436, -4, 20, 96, 1523, 255, 180, 156}));
    EXPECT_EQ(transformOf(3000, 0), (Words{3466, 158, 43, -35, 1812, 24, -94, -523, 1339, 65, 141, 255}));
    EXPECT_EQ(transformOf(6500, 50), (Words{1038, -12, -5, 1, 1112, -13, 18, 265, 1355, 255, 236, 142}));
    EXPECT_EQ(transformOf(10000, -40), (Words{1081, -103, -25, 25, 2241, 0, 46, 18, 2253, 255, 113, 109}));
}

TEST(WhiteBalance, KeepsWhiteInRangeForAnyLight) {
    for (const int32_t temperature : {INT32_MIN, -1, 0, 1, 1000, 2000, 12000, INT32_MAX}) {
        for (const int32_t tint : {INT32_MIN, -150, 150, INT32_MAX}) {
            const Words words = transformOf(temperature, tint);
            for (int i = 9; i < 12; ++i)
                EXPECT_TRUE(words[i] >= 0 && words[i] <= 255) << temperature << " K, tint " << tint;
        }
    }
}

TEST(Mat3x3, InvertsAndMultipliesInPlace) {
    using Matrix = std::array<double, 9>;
    const Matrix matrix = {1, 2, 3, 0, 1, 4, 5, 6, 0};
    Matrix result = matrix;
    ASSERT_EQ(Mat3x3Inverse(result.data(), result.data()), 1);
    EXPECT_EQ(result, (Matrix{-24, 18, 5, 20, -15, -4, -5, 4, 1}));

    const Matrix swapColumns = {0, 1, 0, 1, 0, 0, 0, 0, 2};
    Mat3x3Mul(result.data(), result.data(), swapColumns.data());
    EXPECT_EQ(result, (Matrix{18, -24, 10, -15, 20, -8, 4, -5, 2}));

    std::array<double, 3> vector = {1, 10, 100};
    Mat3x3MulVec(vector.data(), matrix.data(), vector.data());
    EXPECT_EQ(vector, (std::array<double, 3>{321, 410, 65}));

    // The determinant is -1e-9, which counts as singular: the result is 0 and the output keeps its
    // old contents.
    const Matrix nearlySingular = {1e-3, 0, 0, 0, 1e-3, 0, 0, 0, -1e-3};
    result = matrix;
    EXPECT_EQ(Mat3x3Inverse(result.data(), nearlySingular.data()), 0);
    EXPECT_EQ(result, matrix);
}

TEST(ChromaXYToXYZ, PullsAChromaticityInFromTheEdge) {
    const struct {
        // A sum above 0.99 is scaled back to it, so 0.5 and 0.6 shrink by 0.9 to 0.45 and 0.54.
        double given[2], x, y;
    } cases[] = {{{0.25, 0.5}, 0.25, 0.5}, {{0.5, 0.6}, 0.45, 0.54}, {{-1, 0}, 0.01, 0.01}};
    for (const auto& [given, x, y] : cases) {
        double xyz[3];
        ChromaXYToXYZ(xyz, given);
        EXPECT_NEAR(xyz[0], x / y, 1e-12);
        EXPECT_EQ(xyz[1], 1);
        EXPECT_NEAR(xyz[2], (1 - x - y) / y, 1e-12);
    }
}

}  // namespace
