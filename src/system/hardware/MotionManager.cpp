#include "system/hardware/MotionManager.h"

#include "platform/MotionSensor.h"
#include "platform/Platform.h"

#include <numbers>

namespace tobrik {

void MotionManager::init() {
    try {
        Platform::get().motionSensor().start(platform::MotionSensor::Rate::GAME, {this, &MotionManager::onUpdate});
    } catch (const std::exception&) {
        // The tilt is only an ornament, and most computers have no sensor.
    }
}

void MotionManager::onUpdate(const platform::EulerAngles& angles) {
    constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;
    mAzimuth = angles.azimuth * DEGREES_PER_RADIAN;
    mPitch = angles.pitch * DEGREES_PER_RADIAN;
    mRoll = angles.roll * DEGREES_PER_RADIAN;
}

} // namespace tobrik
