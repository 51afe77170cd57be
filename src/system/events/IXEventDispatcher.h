#pragma once

#include "system/events/XEvent.h"

namespace tobrik {

/// A source of framework events.
class IXEventDispatcher {
public:
    virtual ~IXEventDispatcher() = default;

    /// Calls the listeners of the event's type, the newest first, until one sets `stop`. A listener added meanwhile
    /// waits for the next dispatch; one removed before its turn is skipped.
    virtual void dispatchXEvent(XEvent& event) = 0;

    /// A listener that is already there keeps its place.
    virtual void addXEventListener(EventType type, const XEventCallback& callback) = 0;
    virtual void removeXEventListener(EventType type, const XEventCallback& callback) = 0;

    /// Whether anybody has ever listened to the type.
    virtual bool hasXEventListener(EventType type) const = 0;
};

} // namespace tobrik
