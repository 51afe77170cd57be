#pragma once

#include "platform/MotionSensor.h"
#include "platform/sdl/SdlSubsystem.h"

#include <optional>

struct _SDL_Sensor; // NOLINT(bugprone-reserved-identifier): the library's name

namespace tobrik::platform {

/// Reads the tilt off the direction of gravity. That says nothing of the azimuth, which stays 0.
class SdlMotionSensor final : public MotionSensor {
public:
    SdlMotionSensor();

    /// Updates come with every `poll`, whatever the rate.
    void start(Rate rate, const Callback<const EulerAngles&>& onUpdate) override;
    void poll();

private:
    std::optional<SdlSubsystem> mSensors;
    std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> mAccelerometer;
    Callback<const EulerAngles&> mOnUpdate;
};

} // namespace tobrik::platform
