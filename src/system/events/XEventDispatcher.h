#pragma once

#include "platform/base/WalkList.h"
#include "system/basic/BaseObject.h"
#include "system/events/IXEventDispatcher.h"

#include <vector>

namespace tobrik {

/// An object that sends framework events. Dispatching allocates nothing, and a listener may do anything at all,
/// including disposing the dispatcher, which ends the dispatch.
class XEventDispatcher : public BaseObject, public virtual IXEventDispatcher {
public:
    /// Sends an event that has no fields of its own.
    void dispatchSimpleXEvent(EventType type, EventData data = {});

    void dispatchXEvent(XEvent& event) final;
    void addXEventListener(EventType type, const XEventCallback& callback) final;
    void removeXEventListener(EventType type, const XEventCallback& callback) final;
    bool hasXEventListener(EventType type) const final;

protected:
    /// Listeners are dropped here, so a subclass can still send a last event before it calls this.
    void onDispose() override;

private:
    struct Listener {
        EventType type;
        XEventCallback callback;

        bool operator==(const Listener&) const = default;
    };

    WalkList<Listener> mXEventListener;
    std::vector<EventType> mKnownTypes;
};

} // namespace tobrik
