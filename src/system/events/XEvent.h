#pragma once

#include "platform/base/Callback.h"
#include "platform/events/Event.h"

#include <typeinfo>

namespace tobrik {

class IXEventDispatcher;

/// The payload of an event: a look at a value of any type that the sender keeps alive during the dispatch.
class EventData final {
public:
    EventData() = default;
    template <class T>
    EventData(const T& value) : mValue(&value), mType(&typeid(T)) {}

    /// The value if it is exactly a `T`, else null.
    template <class T>
    const T* as() const {
        return mType && *mType == typeid(T) ? static_cast<const T*>(mValue) : nullptr;
    }

private:
    const void* mValue = nullptr;
    const std::type_info* mType = nullptr;
};

/// An event of the framework. Listeners read it during the dispatch and keep nothing of it.
class XEvent {
public:
    explicit XEvent(EventType type, EventData data = {}) : mData(data), mType(type) {}
    virtual ~XEvent() = default;

    /// Whether the event is being dispatched.
    bool isValid() const { return mTarget != nullptr; }

    EventType getType() const { return mType; }
    void setType(EventType type) { mType = type; }

    template <class T>
    const T* getData() const {
        return mData.as<T>();
    }
    void setData(EventData data) { mData = data; }

    IXEventDispatcher* target() const { return mTarget; }
    void setTarget(IXEventDispatcher* target) { mTarget = target; }

    /// A listener sets this to keep the event from all older listeners.
    bool stop() const { return mStop; }
    void setStop(bool stop) { mStop = stop; }

    void dispose() { *this = XEvent({}); }

private:
    EventData mData;
    EventType mType;
    IXEventDispatcher* mTarget = nullptr;
    bool mStop = false;
};

using XEventCallback = Callback<XEvent&>;

} // namespace tobrik
