#pragma once

#include "system/basic/BaseObject.h"

#include <cstddef>
#include <string>

namespace tobrik {

class AuthenticationManager;
class IProfileScreens;

/// One attempt to get the player logged in without asking for a password: with the social network if the account
/// belongs to it, else with the stored login, else as a new guest. It ends by disposing itself and calling back.
class StartUpLogin final : public BaseObject {
public:
    StartUpLogin(AuthenticationManager& account, const Weak<IProfileScreens>& screens, const Callback<>& callback);

    void start();

private:
    // With the token that the game server issued last time.
    void onStoredTokenLogin(Request& request);
    void onTokenExpiredAnswer(int result);
    void onSignedInAgain();
    void stopWaiting();

    // Inside a web page of the social network.
    void onCanvasSignIn();
    void onCanvasLogin(Request& request);
    void onCanvasGuest(Request& request);

    // With the stored name and password, and then with each that registrations kept.
    void onStoredLogin(Request& request);
    void onLastLogin(Request& request);

    void finish();

    const Weak<AuthenticationManager> mAccount;
    const Weak<IProfileScreens> mScreens;
    Callback<> mCallback;
    std::string mCanvasToken;
    std::size_t mNextPendingLogin = 0;
};

} // namespace tobrik
