/*
 * Converts angles between degrees and radians: 180 degrees correspond to π radians.
 */
#pragma once

#include <numbers>

namespace tobrik::MathUtil {

constexpr double RAD(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

constexpr double DEG(double radians) {
    return radians * (180 / std::numbers::pi);
}

} // namespace tobrik::MathUtil
