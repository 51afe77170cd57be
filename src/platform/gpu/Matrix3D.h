#pragma once

#include "platform/gpu/GpuContext.h"

#include <array>

namespace tobrik::platform {

/// A vector in the GPU's precision: one constant register.
using Vector3D = Register;

/// A 4×4 matrix in the GPU's precision, a register for each column. It starts as the identity.
struct Matrix3D {
    std::array<Vector3D, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
};

} // namespace tobrik::platform
