/*
 * Keeps an animation's clock and computes its values at most once for each value of the timer. The
 * getters call update first, which announces the end when it is due and then lets the subclass
 * compute.
 */
#include "system/ui/animation/XAnimation.h"

#include "platform/Platform.h"
#include "system/utils/Utils.h"

#include <algorithm>

namespace tobrik {
namespace {

constexpr int MAX_PHASE_DELAY = 2000; // milliseconds

} // namespace

// The minimum of 1 keeps getProgress from dividing by 0.
XAnimation::XAnimation(std::uint32_t duration, bool loop) : mDuration(std::max(duration, 1u)), mLoop(loop) {
    start();
}

bool XAnimation::update() {
    // The time is stored before any event goes out, so a listener that reads the values doesn't
    // start a second update.
    if (std::exchange(mLastUpdateTime, Utils::timer) == Utils::timer) {
        return false;
    }
    // A listener of END_EVENT may drop the last other reference, and compute still has to run.
    const Ref hold(this);
    if (!mLoop && getProgress() >= 1) {
        stop();
    }
    compute();
    return true;
}

const M3D& XAnimation::getCurrentTransform() {
    update();
    return mTransformMatrix;
}

const M3D& XAnimation::getCurrentColor() {
    update();
    return mColorMatrix;
}

double XAnimation::getCurrentAlpha() {
    update();
    return mAlpha;
}

double XAnimation::getProgress() const {
    const double progress = getTimeSinceStart() / static_cast<double>(mDuration);
    // After 2500 ms of a 1000 ms duration, a loop is at 0.5, any other animation at 2.5.
    return mLoop ? Utils::fmod(progress, 1) : progress;
}

int XAnimation::getTimeSinceStart() const {
    // The signed cast makes a start 500 ms ahead read as -500.
    return static_cast<std::int32_t>(Utils::timer - mStartTime);
}

void XAnimation::start(int offset) {
    // Values already computed for this timer value stay until the timer changes.
    mStartTime = Utils::timer + offset;
    dispatchSimpleXEvent(START_EVENT);
}

void XAnimation::stop() {
    dispatchSimpleXEvent(END_EVENT);
}

void XAnimation::startOutOfPhase() {
    start(toInt(Platform::get().random() * MAX_PHASE_DELAY));
}

} // namespace tobrik
