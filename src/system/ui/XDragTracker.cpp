/*
 * Turns the moves of a touch into slide events for the one element being dragged. Starting a drag
 * registers the touch listeners, and both ways of ending it, a finished touch or a forgotten
 * element, release them through end(). The element is held weakly, so a drag does not keep it
 * alive.
 */
#include "system/ui/XDragTracker.h"

#include "system/input/InputManager.h"
#include "system/ui/XUIManager.h"
#include "system/ui/events/XSlideData.h"

namespace tobrik {

void XDragTracker::begin(XDisplayObject& element, double x) {
    if (mElement || !element.isValid()) {
        return;
    }
    mElement = &element;
    mLastX = x;
    InputManager& input = InputManager::getInstance();
    registerXEventListener(input, InputManager::TOUCH_MOVE_EVENT, {this, &XDragTracker::onMove});
    registerXEventListener(input, InputManager::TOUCH_FINISHED_EVENT, {this, &XDragTracker::onFinished});
}

void XDragTracker::forget(const XDisplayObject& element) {
    if (mElement == &element) {
        end();
    }
}

void XDragTracker::onMove(InputEvent& event) {
    const auto element = mElement.lock();
    if (element && event.getButtonDown()) {
        XUIManager& manager = XUIManager::getInstance();
        const double x = event.getX() / manager.scale();
        // The exchange stores the new position and yields the old one, so a move from 100 to 90
        // gives a slide of 10, positive to the left.
        const XSlideData slide{element.get(), std::exchange(mLastX, x) - x};
        manager.dispatchSimpleXEvent(XDisplayObject::SLIDE_EVENT, slide);
    }
}

void XDragTracker::onFinished() {
    // Ended first, so that a listener to the event finds no drag going on and can begin another.
    end();
    XUIManager::getInstance().dispatchSimpleXEvent(XDisplayObject::SLIDE_FINISHED_EVENT);
}

void XDragTracker::end() {
    mElement = nullptr;
    InputManager& input = InputManager::getInstance();
    releaseXEventListener(input, InputManager::TOUCH_MOVE_EVENT, {this, &XDragTracker::onMove});
    releaseXEventListener(input, InputManager::TOUCH_FINISHED_EVENT, {this, &XDragTracker::onFinished});
}

} // namespace tobrik
