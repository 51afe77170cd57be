#pragma once

#include "platform/base/Singleton.h"
#include "system/basic/BaseObject.h"

namespace tobrik {

namespace platform {
struct EulerAngles;
}

/// The device's tilt in degrees, for the backgrounds' parallax. Without a sensor the angles stay 0.
class MotionManager final : public BaseObject {
public:
    static MotionManager& getInstance() { return Singleton<MotionManager>::get(); }

    void init();

    double azimuth() const { return mAzimuth; }
    double pitch() const { return mPitch; }
    double roll() const { return mRoll; }

private:
    void onUpdate(const platform::EulerAngles& angles);

    double mAzimuth = 0;
    double mPitch = 0;
    double mRoll = 0;
};

} // namespace tobrik
