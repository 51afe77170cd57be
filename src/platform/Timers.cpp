/*
 * Fires timers by polling the platform's clock. setTimeout and setInterval put a timer into
 * mTimers, poll fires those that are due and then drops the disposed ones, and timeLeft finds the
 * shortest wait.
 */
#include "platform/Timers.h"

#include "platform/Platform.h"

namespace tobrik::platform {

// The delay is at least 1, because fireIfDue takes a remainder by it.
Timer::Timer(Kind kind, std::uint32_t delay, const Callback<>& callback)
    : mKind(kind), mDelay(std::max(delay, 1U)), mCallback(callback), mStart(Platform::get().milliseconds()) {}

std::uint32_t Timer::timeLeft() const {
    return mDelay - std::min(mDelay, Platform::get().milliseconds() - mStart);
}

void Timer::fireIfDue() {
    if (!isValid() || timeLeft() > 0) {
        return;
    }
    const std::uint32_t now = Platform::get().milliseconds();
    // Keeps to the interval's beat: with delay 100 and start 0, a poll at 250 sets the start to
    // 200, so the next call is due at 300.
    mStart = now - (now - mStart) % mDelay;
    if (mKind == Kind::ONE_SHOT || !mCallback) {
        dispose();
    }
    mCallback();
}

Ref<Timer> Timers::setTimeout(std::uint32_t milliseconds, const Callback<>& callback) {
    return add(make<Timer>(Timer::Kind::ONE_SHOT, milliseconds, callback));
}

Ref<Timer> Timers::setInterval(std::uint32_t milliseconds, const Callback<>& callback) {
    return add(make<Timer>(Timer::Kind::INTERVAL, milliseconds, callback));
}

void Timers::poll() {
    mTimers.walk([](const Ref<Timer>& timer) { timer->fireIfDue(); });
    mTimers.removeIf([](const Ref<Timer>& timer) { return !timer->isValid(); });
}

std::uint32_t Timers::timeLeft(std::uint32_t limit) const {
    for (const Ref<Timer>& timer : mTimers) {
        limit = std::min(limit, timer->timeLeft());
    }
    return limit;
}

Ref<Timer> Timers::add(Ref<Timer> timer) {
    mTimers.add(timer);
    return timer;
}

} // namespace tobrik::platform
