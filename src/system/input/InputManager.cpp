/*
 * Turns the stage's raw touch, mouse and key events into the game's own events. `init` picks one
 * pointer path: touches go through a list of held fingers to `updateGesture`, where one finger
 * slides and two pinch, while the mouse path takes its steps from the last position. Both end in
 * the send methods and share the slide total and the gesture state that callers can query. Keys
 * pass through `onKey`, which also keeps the table of held keys.
 */
#include "system/input/InputManager.h"

#include "platform/Platform.h"
#include "platform/Stage.h"
#include "system/math/MathUtil.h"

namespace tobrik {
namespace {

using platform::KeyboardEvent;
using platform::MouseEvent;
using platform::Stage;
using platform::TouchEvent;

// Scales pixel distances before they go into an event: a drag of 50 pixels is a slide of 0.05.
constexpr double GESTURE_UNITS_PER_PIXEL = 0.001;
// A pinch that widens by 100 pixels zooms by 20 * 100 * 0.001 = 2.
constexpr double PINCH_ZOOM_FACTOR = 20;
constexpr double DRAG_ZOOM_FACTOR = 30;
constexpr double FULL_TURN = 360; // degrees

// Anything shorter and slower is a tap, not a gesture.
constexpr std::uint32_t MAX_TAP_TIME = 200; // milliseconds
// On a stage 800 pixels wide, a single move of more than 40 pixels counts as a gesture.
constexpr double MAX_TAP_STEP = 0.05;       // of the stage's width

constexpr std::size_t USUAL_MAX_HELD = 16; // fingers or keys

double angleOf(Point vector) {
    return vector.x == 0 ? 0 : MathUtil::DEG(std::atan2(vector.y, vector.x));
}

Point vectorOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

void InputManager::init() {
    mTouchPoints.reserve(USUAL_MAX_HELD);
    mKeysDown.reserve(USUAL_MAX_HELD);

    Stage& stage = Utils::stage();
    // A device with a single touch point takes the mouse path, as a pinch needs two; there an Alt
    // drag zooms and rotates.
    mTouchSupported = Platform::get().hardware().maxTouchPoints() > 1;
    stage.setMapTouchToMouse(false);
    if (mTouchSupported) {
        stage.setInputMode(Stage::InputMode::TOUCH_POINT);
        registerEventListener(stage, TouchEvent::TOUCH_BEGIN, {this, &InputManager::onTouchBegin});
        registerEventListener(stage, TouchEvent::TOUCH_MOVE, {this, &InputManager::onTouchMove});
        registerEventListener(stage, TouchEvent::TOUCH_END, {this, &InputManager::onTouchEnd});
    } else {
        registerEventListener(stage, MouseEvent::MOUSE_DOWN, {this, &InputManager::onMouseDown});
        registerEventListener(stage, MouseEvent::MOUSE_UP, {this, &InputManager::onMouseUp});
        registerEventListener(stage, MouseEvent::MOUSE_MOVE, {this, &InputManager::onMouseMove});
    }
    registerEventListener(stage, KeyboardEvent::KEY_DOWN, {this, &InputManager::onKey});
    registerEventListener(stage, KeyboardEvent::KEY_UP, {this, &InputManager::onKey});
    dispatchSimpleXEvent(FINISHED_EVENT);
}

void InputManager::enableEvent(EventType type) {
    if (type == ZOOM_EVENT) {
        registerEventListener(Utils::stage(), MouseEvent::MOUSE_WHEEL, {this, &InputManager::onMouseWheel});
    }
}

void InputManager::listenTo(EventType type, const XEventCallback& callback) {
    if (callback) {
        addXEventListener(type, callback);
    }
    enableEvent(type);
}

bool InputManager::isKeyDown(std::uint32_t keyCode) const {
    return std::ranges::find(mKeysDown, keyCode) != mKeysDown.end();
}

void InputManager::onTouchBegin(TouchEvent& event) {
    // A begin for an id that is still in the list replaces the old entry, so no finger is counted
    // twice.
    removeTouchPoint(event.touchPointID);
    // Keeps the list sorted by id, so the two fingers of a pinch stay in the same order. If they
    // swapped, the span between them would turn by 180 degrees.
    mTouchPoints.emplace(std::ranges::lower_bound(mTouchPoints, event.touchPointID, {}, &TouchPoint::getID),
                         toInt(event.stageX), toInt(event.stageY), event.touchPointID);
    mAbsoluteSlideDelta = {};
    // A second finger that lands before any move or end sends no touch event of its own.
    if (!mLastTouchEventBegin) {
        sendTouch(TOUCH_EVENT, event.stageX, event.stageY, true);
    }
    mLastTouchEventBegin = true;
    updateGesture();
}

void InputManager::onTouchMove(TouchEvent& event) {
    const auto point = std::ranges::find(mTouchPoints, event.touchPointID, &TouchPoint::getID);
    if (point == mTouchPoints.end()) {
        return;
    }
    point->setPos(toInt(event.stageX), toInt(event.stageY));
    sendTouch(TOUCH_MOVE_EVENT, event.stageX, event.stageY, true);
    mLastTouchEventBegin = false;
    updateGesture();
}

void InputManager::onTouchEnd(TouchEvent& event) {
    removeTouchPoint(event.touchPointID);
    // Sent before `updateGesture`, so listeners still see the gesture as active when the last
    // finger lifts.
    sendTouch(TOUCH_FINISHED_EVENT, event.stageX, event.stageY, false);
    mLastTouchEventBegin = false;
    updateGesture();
}

void InputManager::removeTouchPoint(int id) {
    std::erase_if(mTouchPoints, [id](const TouchPoint& point) { return point.getID() == id; });
}

void InputManager::updateGesture() {
    if (mTouchPoints.empty()) {
        mGestureActive = false;
    } else if (mTouchPoints.size() == 1) {
        slideWith(mTouchPoints[0]);
    } else {
        pinchWith(mTouchPoints[0], mTouchPoints[1]);
    }
}

void InputManager::slideWith(TouchPoint finger) {
    sendSlide(finger.getDeltaX(), finger.getDeltaY());
    // A single held finger makes the gesture active even before it moves, but only a long hold or
    // a big step renews the time of the last gesture.
    mGestureActive = true;
    if (finger.getLifeTime() > MAX_TAP_TIME || finger.getDeltaLength() > MAX_TAP_STEP * Utils::stage().stageWidth()) {
        stampGesture();
    }
}

void InputManager::pinchWith(TouchPoint first, TouchPoint second) {
    if (first.getOldX() == TouchPoint::NO_POSITION) {
        return;
    }
    const Point oldSpan = vectorOf(first.getOldX() - second.getOldX(), first.getOldY() - second.getOldY());
    const Point newSpan = vectorOf(first.getX() - second.getX(), first.getY() - second.getY());
    const double newAngle = angleOf(newSpan);
    double oldAngle = angleOf(oldSpan);
    // The angle jumps at 180 degrees. From 170 to -170 the raw difference is 340, so the old angle
    // becomes -190 and the rotation sent is -20.
    if (std::abs(oldAngle - newAngle) > FULL_TURN / 2) {
        oldAngle += oldAngle < newAngle ? FULL_TURN : -FULL_TURN;
    }
    if (oldAngle != newAngle) {
        sendRotation(oldAngle - newAngle);
        stampGesture();
    }
    sendZoom(PINCH_ZOOM_FACTOR * (newSpan.length() - oldSpan.length()) * GESTURE_UNITS_PER_PIXEL);
    stampGesture();
}

void InputManager::onMouseDown(MouseEvent& event) {
    // A click may follow a drag with no move between them, and must not be taken for part of that drag.
    mAbsoluteSlideDelta = {};
    sendTouch(TOUCH_EVENT, event.stageX, event.stageY, true);
}

void InputManager::onMouseUp(MouseEvent& event) {
    // The end of a drag restarts the clock of `getLastGestureTime`, so it counts from the release
    // and not from the last move. A plain click leaves it alone.
    if (std::exchange(mGestureActive, false)) {
        mLastGestureTime = Utils::timer;
    }
    sendTouch(TOUCH_FINISHED_EVENT, event.stageX, event.stageY, false);
}

void InputManager::onMouseMove(MouseEvent& event) {
    const Point position{event.stageX, event.stageY};
    // The first move has no predecessor and yields a step of zero.
    const Point old = mOldMouse.value_or(position);
    // The first move after a button change starts the slide total afresh, before its own step is
    // added.
    if (std::exchange(mLastButtonDown, event.buttonDown) != event.buttonDown) {
        mAbsoluteSlideDelta = {};
    }
    if (event.buttonDown && position != old) {
        const Point step{position.x - old.x, position.y - old.y};
        if (event.altKey) {
            // With Alt, a step of 100 in x rotates by 36 degrees, and a step of -100 in y zooms by
            // 3.
            sendRotation(FULL_TURN * step.x * GESTURE_UNITS_PER_PIXEL);
            sendZoom(DRAG_ZOOM_FACTOR * -step.y * GESTURE_UNITS_PER_PIXEL);
        } else {
            sendSlide(step.x, step.y);
        }
        stampGesture();
    }
    sendTouch(TOUCH_MOVE_EVENT, position.x, position.y, event.buttonDown);
    mOldMouse = position;
}

void InputManager::onMouseWheel(MouseEvent& event) {
    sendZoom(event.delta);
}

void InputManager::onKey(KeyboardEvent& event) {
    const std::uint32_t code = event.keyCode;
    if ((code == Keyboard::MENU || code == Keyboard::BACK) && !mEnableDefaultKeyHandling) {
        event.preventDefault();
        event.stopImmediatePropagation();
    }
    const bool down = event.type() == KeyboardEvent::KEY_DOWN;
    // Drops the repeats of a held key, and an up whose down was never recorded.
    if (down == isKeyDown(code)) {
        return;
    }
    // Sent before the table changes: during `KEY_DOWN`, `isKeyDown` is still false for this key,
    // and during `KEY_UP` it is still true.
    sendKey(down ? KEY_DOWN : KEY_UP, code);
    if (down) {
        mKeysDown.push_back(code);
    } else {
        std::erase(mKeysDown, code);
    }
    if (mKeysDown.empty()) {
        sendKey(KEYS_RELEASED, code);
    }
}

void InputManager::stampGesture() {
    mGestureActive = true;
    mLastGestureTime = Utils::timer;
}

void InputManager::sendTouch(EventType type, double x, double y, bool buttonDown) {
    InputEvent event(type);
    event.setX(x);
    event.setY(y);
    event.setButtonDown(buttonDown);
    dispatchXEvent(event);
}

void InputManager::sendSlide(double pixelsX, double pixelsY) {
    // The total stays in pixels and is updated first, so a listener of the slide event reads a
    // total that includes this step.
    mAbsoluteSlideDelta.x += pixelsX;
    mAbsoluteSlideDelta.y += pixelsY;
    InputEvent event(SLIDE_EVENT);
    event.setDeltaSlide(pixelsX * GESTURE_UNITS_PER_PIXEL, pixelsY * GESTURE_UNITS_PER_PIXEL);
    dispatchXEvent(event);
}

void InputManager::sendZoom(double delta) {
    InputEvent event(ZOOM_EVENT);
    event.setDeltaZoom(delta);
    dispatchXEvent(event);
}

void InputManager::sendRotation(double degrees) {
    InputEvent event(ROTATION_EVENT);
    event.setDeltaRotation(degrees);
    dispatchXEvent(event);
}

void InputManager::sendKey(EventType type, std::uint32_t keyCode) {
    KeyEvent event(type, keyCode);
    dispatchXEvent(event);
}

} // namespace tobrik
