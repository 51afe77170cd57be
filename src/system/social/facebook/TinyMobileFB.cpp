/*
 * Connects the client to the platform's SDK and chains a sign-out and a sign-in into one login.
 * Both operations are created up front as children, and the logout's callback is the login's
 * `start`, so the login follows whether or not a session was open.
 */
#include "system/social/facebook/TinyMobileFB.h"

#include "platform/Platform.h"
#include "platform/SocialSdk.h"
#include "system/debug/Console.h"
#include "system/social/facebook/MobileFBOperations.h"

namespace tobrik {

void TinyMobileFB::init(const std::string& applicationID, const Callback<>& callback) {
    TinyFB::init(applicationID);
    try {
        Platform::get().socialSdk().initialise(applicationID, /*preferNativeDialog=*/true);
    } catch (const std::exception& error) {
        // An SDK error is logged and goes no further, so the callback below still runs.
        Console::log(error.what());
    }
    callback();
}

bool TinyMobileFB::canSignIn() const {
    return Platform::get().socialSdk().canSignIn();
}

void TinyMobileFB::login(const Callback<>& callback) {
    // Signing out first makes the SDK ask the player again.
    const auto signIn = registerChild(make<MobileFBLogin>(callback));
    registerChild(make<MobileFBLogout>(Callback<>(signIn.get(), &MobileFBLogin::start)))->start();
}

} // namespace tobrik
