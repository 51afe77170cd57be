#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>
#include <vector>

namespace tobrik::platform {

/// The social network's SDK. Its notices arrive between frames, and any call may throw a `std::exception`.
class SocialSdk : public EventDispatcher {
public:
    static constexpr EventType SESSION_OPENED = "sessionOpened";
    static constexpr EventType SESSION_CLOSED = "sessionClosed";
    static constexpr EventType SESSION_OPEN_DISABLED = "sessionOpenDisabled";
    static constexpr EventType SESSION_OPEN_ERROR = "sessionOpenError";
    static constexpr EventType DIALOG_COMPLETED = "dialogCompleted";
    static constexpr EventType DIALOG_CANCELLED = "dialogCancelled";
    static constexpr EventType DIALOG_ERROR = "dialogError";

    struct SessionOpenedEvent final : Event {
        SessionOpenedEvent() : Event(SESSION_OPENED) {}

        std::string accessToken;
        std::string userID;
        std::string userName;
    };

    /// Whether the player can sign in at all on this device.
    virtual bool canSignIn() const = 0;

    virtual void initialise(const std::string& applicationID, bool preferNativeDialog) = 0;
    virtual bool isSessionOpen() const = 0;
    virtual void closeSession() = 0;
    virtual void openSession(const std::vector<std::string>& readPermissions) = 0;
};

} // namespace tobrik::platform
