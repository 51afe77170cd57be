#pragma once

#include "platform/events/EventDispatcher.h"

#include <cstdint>

namespace tobrik::platform {

struct FullScreenEvent final : Event {
    FullScreenEvent(EventType type, bool isFullScreen) : Event(type), fullScreen(isFullScreen) {}

    bool fullScreen;
};

/// The window or screen that the game runs on. Besides the events below it sends those of InputEvents.h.
class Stage : public EventDispatcher {
public:
    static constexpr EventType ENTER_FRAME = "enterFrame";
    static constexpr EventType RESIZE = "resize";
    static constexpr EventType ACTIVATE = "activate";
    static constexpr EventType DEACTIVATE = "deactivate";
    static constexpr EventType FULL_SCREEN = "fullScreen";
    static constexpr EventType FULL_SCREEN_INTERACTIVE_ACCEPTED = "fullScreenInteractiveAccepted";

    enum class DisplayState { NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE };

    /// The size in real pixels; never zero.
    virtual int stageWidth() const = 0;
    virtual int stageHeight() const = 0;

    virtual int frameRate() const = 0;
    virtual void setFrameRate(int framesPerSecond) = 0;

    /// The background, as 0xRRGGBB.
    virtual std::uint32_t color() const = 0;
    virtual void setColor(std::uint32_t color) = 0;

    virtual void setDisplayState(DisplayState state) = 0;

    /// Hides the system's bars on a device that has them.
    virtual void enterImmersiveMode() = 0;
};

} // namespace tobrik::platform
