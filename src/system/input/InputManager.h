#pragma once

#include "platform/base/Rectangle.h"
#include "platform/base/Singleton.h"
#include "platform/events/InputEvents.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyEvent.h"
#include "system/input/TouchPoint.h"
#include "system/load/Task.h"

#include <optional>

namespace tobrik {

namespace Keyboard = platform::Keyboard;

/// Where the stage's pointer and key events enter the game. It turns touches or the mouse into touch and gesture
/// events, and keeps the table of held keys.
class InputManager final : public XEventDispatcher, public ITask {
public:
    // These come as an `InputEvent`. The move-out type is only passed on by the UI, never sent from here.
    static constexpr EventType TOUCH_EVENT = "InputManagerTouchEvent";
    static constexpr EventType TOUCH_MOVE_EVENT = "InputManagerTouchMoveEvent";
    static constexpr EventType TOUCH_FINISHED_EVENT = "InputManagerTouchFinishedEvent";
    static constexpr EventType TOUCH_MOVE_OUT_EVENT = "InputManagerTouchMoveOutEvent";
    static constexpr EventType SLIDE_EVENT = "InputManagerSlideEvent";
    static constexpr EventType ZOOM_EVENT = "InputManagerZoomEvent";
    static constexpr EventType ROTATION_EVENT = "InputManagerRotationEvent";

    // These come as a `KeyEvent`. A held key does not repeat.
    static constexpr EventType KEY_DOWN = "KeyDown";
    static constexpr EventType KEY_UP = "KeyUp";
    static constexpr EventType KEYS_RELEASED = "KeysReleased";

    static InputManager& getInstance() { return Singleton<InputManager>::get(); }

    /// Chooses between touch and mouse, starts listening, and sends `FINISHED_EVENT`.
    void init();
    void startTask() override { init(); }

    /// Lets Back and Menu through to the platform and to the stage's other listeners.
    void enableDefaultKeyHandling(bool enable) { mEnableDefaultKeyHandling = enable; }

    /// The mouse wheel zooms only once the zoom type has been enabled.
    void enableEvent(EventType type);
    void listenTo(EventType type, const XEventCallback& callback = nullptr);

    bool isGestureActive() const { return mGestureActive; }

    /// The milliseconds since the last gesture.
    std::uint32_t getLastGestureTime() const { return Utils::timer - mLastGestureTime; }

    /// How far the pointer has moved since it went down, in pixels.
    const Point& getAbsoluteSlideDelta() const { return mAbsoluteSlideDelta; }

    bool isKeyDown(std::uint32_t keyCode) const;
    bool isAnyKeyDown() const { return !mKeysDown.empty(); }

private:
    void onTouchBegin(platform::TouchEvent& event);
    void onTouchMove(platform::TouchEvent& event);
    void onTouchEnd(platform::TouchEvent& event);
    void removeTouchPoint(int id);
    void updateGesture();
    void slideWith(TouchPoint finger);
    void pinchWith(TouchPoint first, TouchPoint second);

    void onMouseDown(platform::MouseEvent& event);
    void onMouseUp(platform::MouseEvent& event);
    void onMouseMove(platform::MouseEvent& event);
    void onMouseWheel(platform::MouseEvent& event);

    void onKey(platform::KeyboardEvent& event);

    void stampGesture();
    void sendTouch(EventType type, double x, double y, bool buttonDown);
    void sendSlide(double pixelsX, double pixelsY);
    void sendZoom(double delta);
    void sendRotation(double degrees);
    void sendKey(EventType type, std::uint32_t keyCode);

    bool mGestureActive = false;
    std::uint32_t mLastGestureTime = 0;
    bool mLastButtonDown = false;
    bool mTouchSupported = false;
    bool mLastTouchEventBegin = false;
    bool mEnableDefaultKeyHandling = false;
    Point mAbsoluteSlideDelta;
    std::optional<Point> mOldMouse;
    std::vector<TouchPoint> mTouchPoints; // by rising id
    std::vector<std::uint32_t> mKeysDown;
};

} // namespace tobrik
