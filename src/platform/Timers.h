#pragma once

#include "platform/base/Callback.h"
#include "platform/base/WalkList.h"

#include <cstdint>

namespace tobrik::platform {

/// A call that lies ahead. Disposing the timer, or the object behind its callback, calls it off.
class Timer final : public IDisposable {
public:
    enum class Kind { ONE_SHOT, INTERVAL };

    Timer(Kind kind, std::uint32_t delay, const Callback<>& callback);

    /// In milliseconds; 0 once it is due.
    std::uint32_t timeLeft() const;

    void fireIfDue();

private:
    const Kind mKind;
    const std::uint32_t mDelay;
    const Callback<> mCallback;
    std::uint32_t mStart;
};

/// Runs timers on the platform's clock, between frames. Nobody has to hold on to a timer to keep it running.
class Timers final {
public:
    Ref<Timer> setTimeout(std::uint32_t milliseconds, const Callback<>& callback);

    /// Calls that were missed while the program stood still are not made up for.
    Ref<Timer> setInterval(std::uint32_t milliseconds, const Callback<>& callback);

    void poll();

    /// The milliseconds until `poll` has work, but at most `limit`.
    std::uint32_t timeLeft(std::uint32_t limit) const;

private:
    Ref<Timer> add(Ref<Timer> timer);

    WalkList<Ref<Timer>> mTimers;
};

} // namespace tobrik::platform
