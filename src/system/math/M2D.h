#pragma once

namespace tobrik {

/// A 3×3 matrix, column by column; the identity at first.
struct M2D {
    double m11 = 1, m21 = 0, m31 = 0;
    double m12 = 0, m22 = 1, m32 = 0;
    double m13 = 0, m23 = 0, m33 = 1;
};

} // namespace tobrik
