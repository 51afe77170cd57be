#pragma once

#include "platform/Platform.h"
#include "platform/SocialSdk.h"
#include "platform/Timers.h"

namespace tobrik::platform {

/// The social network has no SDK for the desktop, so every attempt to open a session is told that it is disabled.
class DesktopSocialSdk final : public SocialSdk {
public:
    bool canSignIn() const override { return false; }
    void initialise(const std::string&, bool) override {}
    bool isSessionOpen() const override { return false; }
    void closeSession() override {}

    void openSession(const std::vector<std::string>&) override {
        Platform::get().timers().setTimeout(0, {this, &DesktopSocialSdk::refuse});
    }

private:
    void refuse() { dispatchEvent(Event(SESSION_OPEN_DISABLED)); }
};

} // namespace tobrik::platform
