/*
 * Keeps a table of what is pressed, mouse button and fingers alike, and reports it to the stage as
 * touch events, mouse events or both. Each SDL event is brought to stage pixels and then goes
 * through `press`, `move` or `release`. At most one contact acts as the mouse at a time. The table
 * is updated before the touch and button events go out, so listeners see the state that the event
 * describes.
 */
#include "platform/sdl/SdlPointers.h"

#include "platform/events/InputEvents.h"
#include "platform/overlay/NativeTextField.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <limits>

namespace tobrik::platform {
namespace {

// The mouse shares the contact table with the fingers, so it needs an id of its own.
constexpr std::int64_t MOUSE_ID = std::numeric_limits<std::int64_t>::min();
constexpr int LINES_PER_WHEEL_STEP = 3;

// Asked for the type of a device that it does not know, SDL starts a search for it.
bool isTouchPad(SDL_TouchID device) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == device) {
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
        }
    }
    return false;
}

} // namespace

void SdlPointers::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Point position = toStage(event.button.x, event.button.y);
            event.type == SDL_MOUSEBUTTONDOWN ? press(MOUSE_ID, position) : release(MOUSE_ID, position);
        }
        break;
    case SDL_MOUSEMOTION: move(MOUSE_ID, toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
        // One step up gives 3 lines, two steps down give -6. The event carries the last mouse
        // position sent, which may have come from a finger.
        sendMouse(MouseEvent::MOUSE_WHEEL, mMousePosition.value_or(Point{}), event.wheel.y * LINES_PER_WHEEL_STEP);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event); break;
    default: break;
    }
}

void SdlPointers::releaseAll() {
    // The table has a fixed size and `release` only empties slots, so it may be changed during the
    // loop. Id and position are passed by value and outlive the contact.
    for (const std::optional<Contact>& contact : mContacts) {
        if (contact) {
            release(contact->id, contact->position);
        }
    }
}

void SdlPointers::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad already moves the mouse pointer; its fingers do not point at places in the
    // window.
    if (isTouchPad(finger.touchId)) {
        return;
    }
    // SDL gives fractions of the window as floats; rounding keeps a whole pixel from arriving just short of itself.
    const Point position{std::round(finger.x * static_cast<double>(mStage.stageWidth())),
                         std::round(finger.y * static_cast<double>(mStage.stageHeight()))};
    if (event.type == SDL_FINGERDOWN) {
        press(finger.fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        move(finger.fingerId, position);
    } else {
        release(finger.fingerId, position);
    }
}

Point SdlPointers::toStage(int x, int y) const {
    // The mouse is reported in window units and the stage counts pixels: with a ratio of 2, x =
    // 100 becomes 200.
    const Point ratio = mWindow.pixelRatio();
    return {x * ratio.x, y * ratio.y};
}

int SdlPointers::slotOf(std::int64_t id) const {
    const auto found =
        std::ranges::find_if(mContacts, [&](const auto& contact) { return contact && contact->id == id; });
    return found == mContacts.end() ? -1 : static_cast<int>(found - mContacts.begin());
}

bool SdlPointers::isButtonDown() const {
    return std::ranges::any_of(mContacts, [](const auto& contact) { return contact && contact->actsAsMouse; });
}

void SdlPointers::press(std::int64_t id, Point position) {
    // The lowest free slot becomes the touch point id, so ids are reused: if 0 is lifted while 1
    // stays down, the next finger is 0 again. A press beyond the last slot, or of an id already
    // down, is dropped.
    const auto free = std::ranges::find_if(mContacts, [](const auto& contact) { return !contact; });
    if (free == mContacts.end() || slotOf(id) >= 0) {
        return;
    }
    if (NativeTextField* field = mStage.focus()) {
        field->pointAt(position);
    }
    // Must be worked out before the contact is stored, or the contact could count as the button
    // that is already down. A second finger gets false and stays out of the mouse events.
    const bool actsAsMouse = (mMode == Stage::InputMode::MOUSE || mMapTouchToMouse) && !isButtonDown();
    if (actsAsMouse && mMousePosition != position) {
        // A finger gets there unseen, and the jump must not be taken for a drag.
        sendMouse(MouseEvent::MOUSE_MOVE, position);
    }
    *free = Contact{id, position, actsAsMouse};
    sendTouch(TouchEvent::TOUCH_BEGIN, slotOf(id), position);
    // The contact is in the table by now, so MOUSE_DOWN carries `buttonDown` as true.
    if (actsAsMouse) {
        sendMouse(MouseEvent::MOUSE_DOWN, position);
    }
}

void SdlPointers::move(std::int64_t id, Point position) {
    const int slot = slotOf(id);
    // While a finger acts as the mouse, the real one does not hover, or the position would jump
    // between the two.
    const bool hovers = id == MOUSE_ID && mMode == Stage::InputMode::MOUSE && !isButtonDown();
    const bool drags = slot >= 0 && mContacts[slot]->actsAsMouse;
    if (slot >= 0) {
        mContacts[slot]->position = position;
        sendTouch(TouchEvent::TOUCH_MOVE, slot, position);
    }
    if (hovers || drags) {
        sendMouse(MouseEvent::MOUSE_MOVE, position);
    }
}

void SdlPointers::release(std::int64_t id, Point position) {
    const int slot = slotOf(id);
    if (slot < 0) {
        return;
    }
    // Emptied first, so that MOUSE_UP carries `buttonDown` as false. The role was fixed at the
    // press, so a change of mode in between does not lose the MOUSE_UP.
    const bool actedAsMouse = std::exchange(mContacts[slot], std::nullopt)->actsAsMouse;
    sendTouch(TouchEvent::TOUCH_END, slot, position);
    if (actedAsMouse) {
        sendMouse(MouseEvent::MOUSE_UP, position);
    }
}

void SdlPointers::sendTouch(EventType type, int slot, Point position) {
    // Contacts are tracked in every mode; only the sending depends on it.
    if (mMode == Stage::InputMode::TOUCH_POINT) {
        TouchEvent event(type);
        event.touchPointID = slot;
        event.stageX = position.x;
        event.stageY = position.y;
        mStage.dispatchEvent(event);
    }
}

void SdlPointers::sendMouse(EventType type, Point position, int wheelLines) {
    // Remembered for fingers too: `press` compares against it to decide whether a move must come
    // first.
    mMousePosition = position;
    MouseEvent event(type);
    event.stageX = position.x;
    event.stageY = position.y;
    event.buttonDown = isButtonDown();
    event.altKey = SDL_GetModState() & KMOD_ALT;
    event.delta = wheelLines;
    mStage.dispatchEvent(event);
}

} // namespace tobrik::platform
