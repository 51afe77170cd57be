/*
 * Opens the first accelerometer that it can and turns each reading into pitch and roll when
 * polled. Until `start` has succeeded, `poll` does nothing.
 */
#include "platform/sdl/SdlMotionSensor.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

namespace tobrik::platform {

SdlMotionSensor::SdlMotionSensor() : mAccelerometer(nullptr, SDL_SensorClose) {}

void SdlMotionSensor::start(Rate, const Callback<const EulerAngles&>& onUpdate) {
    mOnUpdate = onUpdate;
    if (!mSensors) {
        mSensors.emplace(SDL_INIT_SENSOR);
    }
    // A second `start` keeps the open sensor and only replaces the callback.
    for (int i = 0; i < SDL_NumSensors() && !mAccelerometer; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            mAccelerometer.reset(SDL_SensorOpen(i));
        }
    }
    if (!mAccelerometer) {
        // While its sensors are running, SDL polls for events instead of sleeping.
        mSensors.reset();
        throw std::runtime_error("There is no accelerometer");
    }
}

void SdlMotionSensor::poll() {
    std::array<float, 3> gravity{};
    if (mAccelerometer && SDL_SensorGetData(mAccelerometer.get(), gravity.data(), gravity.size()) == 0) {
        const auto [x, y, z] = gravity;
        // Gravity of (0, 0, 9.8) gives no tilt; (-9.8, 0, 0) gives a roll of a quarter turn. As
        // `hypot` is not negative, pitch stays within a quarter turn either way.
        mOnUpdate({.pitch = std::atan2(-y, std::hypot(x, z)), .roll = std::atan2(-x, z)});
    }
}

} // namespace tobrik::platform
