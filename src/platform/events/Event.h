#pragma once

#include <string_view>

namespace tobrik {

/// The name of a kind of event. Always a constant: dispatchers keep the view, not a copy.
using EventType = std::string_view;

namespace platform {

/// Something that the device or a display object tells its listeners. It lives for one dispatch.
class Event {
public:
    explicit Event(EventType type) : mType(type) {}
    virtual ~Event() = default;

    EventType type() const { return mType; }

    /// Keeps the sender from doing what it does by default after this event.
    void preventDefault() { mDefaultPrevented = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

    /// Keeps the event from the remaining listeners.
    void stopImmediatePropagation() { mStopped = true; }
    bool isStopped() const { return mStopped; }

private:
    EventType mType;
    bool mDefaultPrevented = false;
    bool mStopped = false;
};

} // namespace platform
} // namespace tobrik
