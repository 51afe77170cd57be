#pragma once

#include "platform/base/Callback.h"

namespace tobrik::platform {

/// In radians.
struct EulerAngles {
    double azimuth = 0;
    double pitch = 0;
    double roll = 0;
};

/// Tells how the device is tilted.
class MotionSensor {
public:
    enum class Rate { FASTEST, GAME, UI, NORMAL };

    virtual ~MotionSensor() = default;

    /// Sends updates between frames from now on. Throws a `std::exception` if there is no sensor to start.
    virtual void start(Rate rate, const Callback<const EulerAngles&>& onUpdate) = 0;
};

} // namespace tobrik::platform
