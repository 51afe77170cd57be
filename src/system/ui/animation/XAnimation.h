#pragma once

#include "system/events/XEventDispatcher.h"
#include "system/math/M3D.h"

#include <cstdint>
#include <optional>

namespace tobrik {

/// A small motion of an element: a transform about its pivot, a colour matrix and an alpha factor that follow the
/// frame's timer. It starts when it is made and advances when it is read, so only while its element is drawn.
class XAnimation : public XEventDispatcher {
public:
    static constexpr EventType START_EVENT = "animationStartEvent";

    /// Sent once a frame from the end on, for as long as anybody reads the animation.
    static constexpr EventType END_EVENT = "animationEndEvent";

    static constexpr std::uint32_t DEFAULT_DURATION = 1000; // milliseconds

    explicit XAnimation(std::uint32_t duration = DEFAULT_DURATION, bool loop = false);

    /// Computes the values, unless it already has for this value of the timer. Returns whether it did.
    bool update();

    const M3D& getCurrentTransform();
    const M3D& getCurrentColor();
    double getCurrentAlpha();

    /// Below 0 before the start and above 1 after the end; a loop keeps to [0, 1).
    double getProgress() const;

    /// In milliseconds; negative before a delayed start.
    int getTimeSinceStart() const;

    /// `offset` delays the start, in milliseconds.
    void start(int offset = 0);
    void stop();

protected:
    /// Sets the three values for the present time.
    virtual void compute() {}

    /// Delays the start by a random time, so that neighbours don't move in step.
    void startOutOfPhase();

    double mAlpha = 1;
    M3D mTransformMatrix;
    M3D mColorMatrix;

private:
    std::uint32_t mStartTime = 0;
    std::optional<std::uint32_t> mLastUpdateTime;
    const std::uint32_t mDuration;
    const bool mLoop;
};

} // namespace tobrik
