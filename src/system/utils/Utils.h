#pragma once

#include "platform/base/Numbers.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace tobrik {

class Random;

namespace platform {
class OverlayContainer;
class OverlayObject;
class Stage;
} // namespace platform

/// The stage, the time of the current frame, the shared random generator, and a little arithmetic.
class Utils final {
public:
    Utils() = delete;

    /// The platform's milliseconds at the start of this tick. Whatever animates reads this, so a frame has one time.
    static inline std::uint32_t timer = 0;
    static void updateTimer();

    static platform::Stage& stage();

    /// These three work on the stage's overlay, and accept null.
    static void removeFromParent(platform::OverlayObject* object);
    static void removeChildren(platform::OverlayContainer* container);
    static int countChildren(const platform::OverlayContainer* container); ///< through all levels

    /// The generator that lays out the courses. It starts from the same seed at every launch.
    static Random& rand();

    static constexpr double fLerp(double start, double end, double factor) {
        return start * (1 - factor) + end * factor;
    }
    static constexpr double fClamp(double v, double a, double b) { return v < a ? a : v > b ? b : v; }
    static constexpr int iClamp(int v, int a, int b) { return v < a ? a : v > b ? b : v; }

    /// The remainder toward negative infinity: in [0, f) for a positive `f`.
    static double fmod(double val, double f) { return (val / f - std::floor(val / f)) * f; }

    /// The value with zeros in front, up to a length of `digits`.
    static std::string ndigits(double value, int digits);

    template <class Collection>
    static int arrayCount(const Collection& values) {
        return static_cast<int>(std::size(values));
    }
};

} // namespace tobrik
