#pragma once

#include <chrono>

namespace tobrik::platform {

/// Says when the next frame is due. Frames keep to an even beat however late each wake-up is, and time that was lost
/// to a long frame is not made up for by a burst.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point nextFrame(int frameRate) const { return mBeat + periodOf(frameRate); }

    /// Returns whether a frame is due, and if so counts it as begun.
    bool beginFrame(Clock::time_point now, int frameRate) {
        const Clock::time_point due = nextFrame(frameRate);
        if (now < due) {
            return false;
        }
        mBeat = now - due < periodOf(frameRate) ? due : now;
        return true;
    }

private:
    static Clock::duration periodOf(int frameRate) { return Clock::duration(std::chrono::seconds(1)) / frameRate; }

    Clock::time_point mBeat;
};

} // namespace tobrik::platform
