/*
 * Runs sign-out and sign-in as one-shot operations on the platform's SDK. `start` hands the SDK to
 * the subclass's `ask`, which registers for the notices that can finish the operation and then
 * makes the SDK call. The callback carries no result, so the outcome of a login has to be read
 * from `TinyFB`.
 */
#include "system/social/facebook/MobileFBOperations.h"

#include "platform/Platform.h"
#include "platform/SocialSdk.h"
#include "system/debug/Console.h"
#include "system/social/facebook/TinyFB.h"

#include <fmt/format.h>

namespace tobrik {

using platform::SocialSdk;

void MobileFBOperation::start() {
    // `end` may dispose the operation before `ask` returns, so this reference keeps it alive until
    // then.
    const Ref hold(this);
    try {
        ask(Platform::get().socialSdk());
    } catch (const std::exception& error) {
        Console::log(error.what());
        end();
    }
}

void MobileFBOperation::endOn(SocialSdk& sdk, std::initializer_list<EventType> notices) {
    for (const EventType notice : notices) {
        registerEventListener(sdk, notice, {this, &MobileFBOperation::end});
    }
}

void MobileFBOperation::end() {
    dispose();
    mCallback.callOnce();
}

void MobileFBLogout::ask(SocialSdk& sdk) {
    if (!sdk.isSessionOpen()) {
        // The callback can therefore run before `start` returns.
        end();
        return;
    }
    // Listening starts before the call, so a notice sent from within `closeSession` is not missed.
    endOn(sdk, {SocialSdk::SESSION_CLOSED, SocialSdk::SESSION_OPEN_DISABLED});
    sdk.closeSession();
}

void MobileFBLogin::ask(SocialSdk& sdk) {
    registerEventListener(sdk, SocialSdk::SESSION_OPENED, {this, &MobileFBLogin::onSessionOpened});
    endOn(sdk, {SocialSdk::SESSION_CLOSED, SocialSdk::SESSION_OPEN_DISABLED, SocialSdk::SESSION_OPEN_ERROR,
                SocialSdk::DIALOG_COMPLETED, SocialSdk::DIALOG_CANCELLED, SocialSdk::DIALOG_ERROR});
    sdk.openSession({fmt::format("{}", fmt::join(TinyFB::getInstance().getPermissions(), ","))});
}

void MobileFBLogin::onSessionOpened(platform::Event& event) {
    const auto& session = dynamic_cast<SocialSdk::SessionOpenedEvent&>(event);
    TinyFB& client = TinyFB::getInstance();
    client.setToken(session.accessToken);
    client.setUserID(session.userID);
    client.setUserName(session.userName);
    // Comes last, so that the callback finds the new token and user in `TinyFB`.
    end();
}

} // namespace tobrik
