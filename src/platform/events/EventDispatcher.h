#pragma once

#include "platform/base/Callback.h"
#include "platform/base/WalkList.h"
#include "platform/events/Event.h"

namespace tobrik::platform {

using EventCallback = Callback<Event&>;

/// Sends events to listeners, by falling priority and then oldest first. It does not keep its listeners alive.
class EventDispatcher : public IDisposable {
public:
    /// A listener that is already there keeps its place.
    void addEventListener(EventType type, const EventCallback& callback, int priority = 0);
    void removeEventListener(EventType type, const EventCallback& callback);

    /// Returns false if a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    void onDispose() override;

private:
    struct Listener {
        EventType type;
        EventCallback callback;
        int priority = 0;

        bool operator==(const Listener& other) const { return type == other.type && callback == other.callback; }
    };

    WalkList<Listener> mListeners;
};

} // namespace tobrik::platform
