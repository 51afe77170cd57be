/*
 * Turns each stage frame into one tick: the measured interval is averaged with the one before,
 * converted to seconds and passed to the clock objects, then to the event's listeners.
 */
#include "system/clock/ClockManager.h"

#include "platform/Stage.h"
#include "system/utils/Utils.h"

namespace tobrik {

ClockManager::ClockManager() {
    Utils::updateTimer();
    mLastTick = Utils::timer;
    registerEventListener(Utils::stage(), platform::Stage::ENTER_FRAME, {this, &ClockManager::onEnterFrame});
}

void ClockManager::update(double delta) {
    mClockObjects.walk([delta](const Ref<IClockObject>& object) { object->update(delta); });
    dispatchSimpleXEvent(UPDATE_EVENT, delta);
}

void ClockManager::onEnterFrame() {
    Utils::updateTimer();
    mDelta2 = mDelta1;
    mDelta1 = Utils::timer - mLastTick;
    // Intervals of 16 and 20 ms give 0.018. The first frame counts half, as mDelta2 is still 0.
    update((0.5 * mDelta2 + 0.5 * mDelta1) * 0.001);
    mLastTick = Utils::timer;
}

void ClockManager::onDispose() {
    mClockObjects.clear();
    XEventDispatcher::onDispose();
}

} // namespace tobrik
