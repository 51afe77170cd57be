#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace tobrik {

/// Cuts a number to a whole one, toward zero. NaN gives 0, and what is out of range gives the nearest limit.
template <std::integral Whole = int>
constexpr Whole toInt(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Whole>(value) : 0;
}

/// Rounds to the nearest whole number, halves upward.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

} // namespace tobrik
