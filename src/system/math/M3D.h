#pragma once

#include "system/math/V3D.h"

namespace tobrik {

/// A 4×4 matrix for row vectors; the identity at first. A point is the row (x, y, z, 1) times the matrix, so the
/// translation lies in the fourth row, and the product A·B applies A first. `m23` is row 2, column 3.
struct M3D {
    /// res = m1·m2, where `res` may be either of the two.
    static M3D& MUL(M3D& res, const M3D& m1, const M3D& m2);

    template <class... Values>
    void setTo(Values... columnByColumn) {
        *this = {double(columnByColumn)...};
    }
    M3D& copyFrom(const M3D& m) { return *this = m; }
    void identity() { *this = {}; }

    /// `m` acts after what this matrix does, or before it.
    void mul(const M3D& m) { MUL(*this, *this, m); }
    void prepend(const M3D& m) { MUL(*this, m, *this); }

    void scale(double sx, double sy, double sz) { appendScale(sx, sy, sz); }

    /// Prepends a translation whose vector also stands in the fourth column.
    void translate(const V3D& v);

    /// The axis has the length 1.
    void appendRotation(const V3D& axis, double degrees) { mul(M3D().createRotationMatrix(axis, degrees)); }
    void appendTranslation(double x, double y, double z) { mul(M3D().createTranslationMatrix(x, y, z)); }
    void appendScale(double x, double y, double z) { mul(M3D().createScaleMatrix(x, y, z)); }

    M3D& createTranslationMatrix(double x, double y, double z);
    M3D& createRotationMatrix(const V3D& axis, double degrees);
    M3D& createScaleMatrix(double sx, double sy = 1, double sz = 1);

    double det() const;
    M3D& transpose();

    /// A singular matrix turns into one that maps every point to NaN.
    M3D& invert();

    bool operator==(const M3D&) const = default;

    double m11 = 1, m21 = 0, m31 = 0, m41 = 0;
    double m12 = 0, m22 = 1, m32 = 0, m42 = 0;
    double m13 = 0, m23 = 0, m33 = 1, m43 = 0;
    double m14 = 0, m24 = 0, m34 = 0, m44 = 1;
};

} // namespace tobrik
