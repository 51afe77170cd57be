/*
 * Holds the longer vector operations, which all write through setTo. Its arguments are computed
 * before it assigns, so cross may take its own target as an operand.
 */
#include "system/math/V3D.h"

#include "system/math/M3D.h"

#include <fmt/core.h>

namespace tobrik {

V3D& V3D::cross(const V3D& a, const V3D& b) {
    return setTo(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, w);
}

V3D& V3D::normalize() {
    if (const double size = length(); size > 0) {
        scale(1 / size);
    }
    return *this;
}

V3D& V3D::multiplyMatrix(const M3D& m) {
    // `w` receives the fourth column's result; x, y and z are not divided by it.
    return setTo(x * m.m11 + y * m.m21 + z * m.m31 + m.m41, x * m.m12 + y * m.m22 + z * m.m32 + m.m42,
                 x * m.m13 + y * m.m23 + z * m.m33 + m.m43, x * m.m14 + y * m.m24 + z * m.m34 + m.m44);
}

std::string V3D::toString() const {
    return fmt::format("x: {} y: {} z: {}", x, y, z);
}

} // namespace tobrik
