#pragma once

#include "platform/base/Singleton.h"
#include "system/clock/IClockObject.h"
#include "system/events/XEventDispatcher.h"

#include <cstdint>

namespace tobrik {

/// The frame clock. On each of the stage's frames it sets `Utils::timer` and updates the clock objects in the order in
/// which they were added, with the mean of the last two frame intervals.
class ClockManager final : public XEventDispatcher, public IClockObject {
public:
    /// Sent after the clock objects have been updated, with the delta as a `double`.
    static constexpr EventType UPDATE_EVENT = "updateEvent";

    static ClockManager& getInstance() { return Singleton<ClockManager>::get(); }

    ClockManager();

    /// An object added during a tick is first updated in the next.
    void addClockObject(Ref<IClockObject> object) { mClockObjects.add(std::move(object)); }

    void update(double delta) override;

private:
    void onEnterFrame();
    void onDispose() override;

    std::uint32_t mLastTick = 0; // milliseconds
    double mDelta1 = 0;          // the latest frame interval, in milliseconds
    double mDelta2 = 0;          // the one before
    WalkList<Ref<IClockObject>> mClockObjects;
};

} // namespace tobrik
