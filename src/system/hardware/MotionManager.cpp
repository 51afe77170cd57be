#include "system/hardware/MotionManager.h"

#include "platform/MotionSensor.h"
#include "platform/Platform.h"
#include "system/math/MathUtil.h"

namespace tobrik {

void MotionManager::init() {
    try {
        Platform::get().motionSensor().start(platform::MotionSensor::Rate::GAME, {this, &MotionManager::onUpdate});
    } catch (const std::exception&) {
        // The tilt is only an ornament, and most computers have no sensor.
    }
}

void MotionManager::onUpdate(const platform::EulerAngles& angles) {
    mAzimuth = MathUtil::DEG(angles.azimuth);
    mPitch = MathUtil::DEG(angles.pitch);
    mRoll = MathUtil::DEG(angles.roll);
}

} // namespace tobrik
