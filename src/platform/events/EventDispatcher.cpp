/*
 * Keeps the listeners sorted as they are added, so that a dispatch merely walks the list and picks
 * by type.
 */
#include "platform/events/EventDispatcher.h"

namespace tobrik::platform {

void EventDispatcher::addEventListener(EventType type, const EventCallback& callback, int priority) {
    const Listener added{type, callback, priority};
    if (!isValid() || mListeners.contains(added)) {
        return;
    }
    mListeners.removeIf([](const Listener& listener) { return !listener.callback; });
    // Equals stay in order of arrival: priority 3 added to 5, 3, 0 goes to index 2.
    const auto lower =
        std::ranges::find_if(mListeners, [&](const Listener& other) { return other.priority < priority; });
    mListeners.insert(lower - mListeners.begin(), added);
}

void EventDispatcher::removeEventListener(EventType type, const EventCallback& callback) {
    mListeners.remove(Listener{type, callback});
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // A listener may let go of the last other reference to this dispatcher while the walk is still
    // running.
    const Ref hold(this);
    mListeners.walk([&](const Listener& listener) {
        if (listener.type == event.type()) {
            listener.callback(event);
        }
        return !event.isStopped();
    });
    return !event.isDefaultPrevented();
}

void EventDispatcher::onDispose() {
    mListeners.clear();
}

} // namespace tobrik::platform
