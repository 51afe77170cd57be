/*
 * Keeps the listeners of all types in one list and picks the matching ones by type during a
 * dispatch.
 */
#include "system/events/XEventDispatcher.h"

namespace tobrik {

void XEventDispatcher::dispatchSimpleXEvent(EventType type, EventData data) {
    XEvent event(type, data);
    dispatchXEvent(event);
}

void XEventDispatcher::dispatchXEvent(XEvent& event) {
    // A listener may drop the last other reference, and the walk still needs the list afterwards.
    const Ref hold(this);
    // Read once up front, because a listener may change or dispose the event, and the rest of the
    // walk must still match the type first sent.
    const EventType type = event.getType();
    event.setStop(false);
    mXEventListener.walkBackwards([&](const Listener& listener) {
        if (listener.type == type) {
            // A nested dispatch of a reused event has cleared the target.
            event.setTarget(this);
            listener.callback(event);
        }
        return !event.stop();
    });
    event.setTarget(nullptr);
}

void XEventDispatcher::addXEventListener(EventType type, const XEventCallback& callback) {
    const Listener added{type, callback};
    if (!isValid() || mXEventListener.contains(added)) {
        return;
    }
    // Entries whose callback tests false are swept out whenever a new listener goes in, so they
    // don't pile up.
    mXEventListener.removeIf([](const Listener& listener) { return !listener.callback; });
    mXEventListener.add(added);
    if (!hasXEventListener(type)) {
        mKnownTypes.push_back(type);
    }
}

void XEventDispatcher::removeXEventListener(EventType type, const XEventCallback& callback) {
    mXEventListener.remove(Listener{type, callback});
}

bool XEventDispatcher::hasXEventListener(EventType type) const {
    return std::ranges::find(mKnownTypes, type) != mKnownTypes.end();
}

void XEventDispatcher::onDispose() {
    mXEventListener.clear();
    mKnownTypes.clear();
    BaseObject::onDispose();
}

} // namespace tobrik
