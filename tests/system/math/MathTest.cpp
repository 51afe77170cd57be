/*
 * Pins the numeric behaviour that callers of M3D, V3D and Random depend on: the order in which
 * transforms apply, what inversion and normalising do with degenerate input, and the exact numbers
 * drawn from a given seed. Matrix results that carry rounding go through a small tolerance, while
 * the random sequence must match to the last digit.
 */
#include "system/math/M3D.h"
#include "system/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

namespace tobrik {
namespace {

void expectNear(const V3D& actual, const V3D& expected) {
    EXPECT_LT(V3D::DISTANCE(actual, expected), 1e-9) << actual.toString();
}

TEST(M3D, ProductsApplyLeftToRight) {
    M3D matrix;
    matrix.appendTranslation(1, 0, 0);
    matrix.appendRotation(V3D::Z_AXIS, 90);
    matrix.appendScale(1, 3, 1);
    // The point is moved to (2, 0, 0), turned to (0, 2, 0), then stretched to (0, 6, 0). The
    // prepended scale below acts first instead: 1 becomes 2, moves to 3, and ends as 9.
    expectNear(V3D{1, 0, 0}.multiplyMatrix(matrix), {0, 6, 0});
    matrix.prepend(M3D().createScaleMatrix(2));
    expectNear(V3D{1, 0, 0}.multiplyMatrix(matrix), {0, 9, 0});
}

TEST(M3D, TranslateAlsoWritesTheFourthColumn) {
    M3D matrix;
    matrix.scale(2.1, 2.1, 1);
    matrix.translate({-0.5, -0.5, 0});
    EXPECT_EQ(matrix.transpose(), (M3D{2.1, 0, 0, -0.5, 0, 2.1, 0, -0.5, 0, 0, 1, 0, -1.05, -1.05, 0, 1}));
}

TEST(M3D, InverseUndoesAnyRegularMatrixAndASingularOneHitsNothing) {
    const M3D matrix{2, 7, 1, 8, 3, 1, 4, 1, 5, 9, 2, 6, -5, 3, 5, 8};
    M3D product = M3D(matrix).invert();
    // The product is both an operand and the destination, so MUL must not overwrite entries that
    // it still has to read.
    M3D::MUL(product, matrix, product);
    const auto entries = std::bit_cast<std::array<double, 16>>(product);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Indices 0, 5, 10 and 15 are the diagonal, where the comparison converts to 1.
        EXPECT_NEAR(entries[i], i % 5 == 0, 1e-12) << i;
    }
    EXPECT_EQ(M3D().createScaleMatrix(2, 3, 4).det(), 24);
    EXPECT_TRUE(std::isnan(V3D().multiplyMatrix(M3D().createScaleMatrix(0).invert()).x));
}

TEST(V3D, CrossIsRightHandedAndZeroStaysZero) {
    EXPECT_EQ(V3D().cross(V3D::X_AXIS, V3D::Y_AXIS), V3D::Z_AXIS);
    expectNear(V3D{3, 4, 0}.normalize(), {0.6, 0.8, 0});
    EXPECT_EQ(V3D().normalize(), V3D());
}

TEST(Random, SeedZeroGivesTheSequenceThatTheCoursesRestOn) {
    Random random(0);
    for (const int expected : {1559595546, 1755192844, 1649316166}) {
        EXPECT_EQ(random.randomInt(), expected);
    }
    // This is the first integer above, 1559595546, divided by 2147483647.
    EXPECT_EQ(Random(0).randomNumber(), 0.7262432699679598);
    EXPECT_EQ(Random().randomInt(), Random(1).randomInt());
    EXPECT_EQ(Random().seed(), 0);
}

TEST(Random, StaysInRangeForExtremeSeedsAndBounds) {
    for (const int seed : {INT32_MIN, -7, INT32_MAX}) {
        Random random(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_LT(random.nextMax(10), 10);
            ASSERT_EQ(random.nextMinMax(5, 5), 5);
            ASSERT_GT(random.nextMinMax(5, 2), 2);
            // This span is 4294967295, more than a 32-bit int can hold.
            ASSERT_LT(random.nextMinMax(INT32_MIN, INT32_MAX), INT32_MAX);
        }
    }
}

} // namespace
} // namespace tobrik
