#pragma once

#include "platform/Hardware.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <string>

namespace tobrik::platform {

class NativeTextField;
class OverlayContainer;
class Typesetter;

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
    enum class ScaleMode { NO_SCALE };
    enum class Align { TOP_LEFT };
    enum class Quality { LOW, MEDIUM, HIGH };
    enum class InputMode { MOUSE, TOUCH_POINT };

    /// The size in real pixels; never zero.
    virtual int stageWidth() const = 0;
    virtual int stageHeight() const = 0;

    virtual int frameRate() const = 0;
    virtual void setFrameRate(int framesPerSecond) = 0;

    /// The background, as 0xRRGGBB.
    virtual std::uint32_t color() const = 0;
    virtual void setColor(std::uint32_t color) = 0;

    /// How content is fitted to the window, on a platform that would otherwise scale or centre it.
    virtual void setScaleMode(ScaleMode mode) = 0;
    virtual void setAlign(Align align) = 0;

    /// At the lowest quality the overlay's pictures are not smoothed.
    virtual void setQuality(Quality quality) = 0;

    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;

    virtual bool isFullScreen() const = 0;
    virtual void setDisplayState(DisplayState state) = 0;

    /// Hides the system's bars on a device that has them.
    virtual void enterImmersiveMode() = 0;

    /// Chooses between mouse events and touch events. Either kind of pointing device works in both modes.
    virtual void setInputMode(InputMode mode) = 0;

    /// Whether, in touch mode, the first finger also sends mouse events. It does at first.
    virtual void setMapTouchToMouse(bool map) = 0;

    /// The stage's own display list. It lies over the game's frames, and on the stage colour until the first of them.
    virtual OverlayContainer& overlay() = 0;
    virtual Typesetter& typesetter() = 0;

    /// Makes a TrueType file available to the overlay's texts. Returns its family; the empty text if it is unreadable.
    virtual std::string registerFont(const std::string& path) = 0;

    /// The field that takes the typing, or null. A field loses the focus as it leaves the overlay.
    virtual NativeTextField* focus() const = 0;
    virtual void setFocus(NativeTextField* field) = 0;

    /// Shows the on-screen keyboard, if there is one, for as long as a field has the focus.
    virtual void requestSoftKeyboard() = 0;
};

} // namespace tobrik::platform
