/*
 * Builds, multiplies and inverts 4×4 matrices whose entries lie column by column in memory. The
 * create functions overwrite the whole matrix, and the header's append helpers pass such a matrix
 * to MUL, where the order of the factors decides which acts first. Both det and invert start from
 * the same twelve 2×2 minors. Results are computed in full before the target is written, so a
 * matrix may be its own input.
 */
#include "system/math/M3D.h"

#include "system/math/MathUtil.h"

#include <array>
#include <bit>
#include <limits>

namespace tobrik {
namespace {

using Columns = std::array<std::array<double, 4>, 4>;

/// The 2×2 minors of the upper two rows and of the lower two, paired for Laplace's expansion.
struct Minors {
    explicit Minors(const M3D& m)
        : s{m.m11 * m.m22 - m.m21 * m.m12, m.m11 * m.m23 - m.m21 * m.m13, m.m11 * m.m24 - m.m21 * m.m14,
            m.m12 * m.m23 - m.m22 * m.m13, m.m12 * m.m24 - m.m22 * m.m14, m.m13 * m.m24 - m.m23 * m.m14},
          c{m.m33 * m.m44 - m.m43 * m.m34, m.m32 * m.m44 - m.m42 * m.m34, m.m32 * m.m43 - m.m42 * m.m33,
            m.m31 * m.m44 - m.m41 * m.m34, m.m31 * m.m43 - m.m41 * m.m33, m.m31 * m.m42 - m.m41 * m.m32} {}

    // s[i] and c[i] take complementary columns: s[0] uses 1 and 2, c[0] uses 3 and 4. The signs
    // belong to that pairing, so reordering either array breaks them.
    double det() const { return s[0] * c[0] - s[1] * c[1] + s[2] * c[2] + s[3] * c[3] - s[4] * c[4] + s[5] * c[5]; }

    std::array<double, 6> s;
    std::array<double, 6> c;
};

} // namespace

M3D& M3D::MUL(M3D& res, const M3D& m1, const M3D& m2) {
    // The cast needs M3D to be exactly sixteen doubles in column order. Working on copies is what
    // lets `res` be a factor.
    const auto left = std::bit_cast<Columns>(m1);
    auto product = std::bit_cast<Columns>(m2);
    for (auto& column : product) {
        // A copy, since the loop overwrites the column while all four old values are still needed.
        const auto [a, b, c, d] = column;
        for (int row = 0; row < 4; ++row) {
            column[row] = left[0][row] * a + left[1][row] * b + left[2][row] * c + left[3][row] * d;
        }
    }
    return res = std::bit_cast<M3D>(product);
}

void M3D::translate(const V3D& v) {
    prepend({.m41 = v.x, .m42 = v.y, .m43 = v.z, .m14 = v.x, .m24 = v.y, .m34 = v.z});
}

M3D& M3D::createTranslationMatrix(double x, double y, double z) {
    // Fields that are not named take their defaults, so the rest is the identity.
    return *this = {.m41 = x, .m42 = y, .m43 = z};
}

// For row vectors: 90° about Z gives m12 = 1 and m21 = -1, which takes (1, 0, 0) to (0, 1, 0), up
// to rounding.
M3D& M3D::createRotationMatrix(const V3D& axis, double degrees) {
    const double c = std::cos(MathUtil::RAD(degrees));
    const double s = std::sin(MathUtil::RAD(degrees));
    const double t = 1 - c;
    const auto [x, y, z, w] = axis;
    return *this = {.m11 = t * x * x + c,
                    .m21 = t * x * y - s * z,
                    .m31 = t * x * z + s * y,
                    .m12 = t * x * y + s * z,
                    .m22 = t * y * y + c,
                    .m32 = t * y * z - s * x,
                    .m13 = t * x * z - s * y,
                    .m23 = t * y * z + s * x,
                    .m33 = t * z * z + c};
}

M3D& M3D::createScaleMatrix(double sx, double sy, double sz) {
    return *this = {.m11 = sx, .m22 = sy, .m33 = sz};
}

double M3D::det() const {
    return Minors(*this).det();
}

M3D& M3D::transpose() {
    // The list fills columns, so naming the old rows in turn transposes.
    return *this = {m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44};
}

M3D& M3D::invert() {
    const Minors minors(*this);
    const auto& [s, c] = minors;
    // Only a determinant of exactly 0 counts as singular; the NaN then spreads to all sixteen
    // entries.
    const double f = minors.det() == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / minors.det();
    return *this = {
               f * (m22 * c[0] - m23 * c[1] + m24 * c[2]),  -f * (m21 * c[0] - m23 * c[3] + m24 * c[4]),
               f * (m21 * c[1] - m22 * c[3] + m24 * c[5]),  -f * (m21 * c[2] - m22 * c[4] + m23 * c[5]),

               -f * (m12 * c[0] - m13 * c[1] + m14 * c[2]), f * (m11 * c[0] - m13 * c[3] + m14 * c[4]),
               -f * (m11 * c[1] - m12 * c[3] + m14 * c[5]), f * (m11 * c[2] - m12 * c[4] + m13 * c[5]),

               f * (m42 * s[5] - m43 * s[4] + m44 * s[3]),  -f * (m41 * s[5] - m43 * s[2] + m44 * s[1]),
               f * (m41 * s[4] - m42 * s[2] + m44 * s[0]),  -f * (m41 * s[3] - m42 * s[1] + m43 * s[0]),

               -f * (m32 * s[5] - m33 * s[4] + m34 * s[3]), f * (m31 * s[5] - m33 * s[2] + m34 * s[1]),
               -f * (m31 * s[4] - m32 * s[2] + m34 * s[0]), f * (m31 * s[3] - m32 * s[1] + m33 * s[0]),
           };
}

} // namespace tobrik
