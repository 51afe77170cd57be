#pragma once

#include "screens/TobrikScreen.h"

namespace tobrik {

class PleaseWait;

/// The account screen: logs in by password or through the social network, leads to the registration, and logs out.
class Login final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;
    void onDispose() override;

    void logInWithPassword();
    void onLogin(Request& request);
    void logOutOrRegister();
    /// Leaves the account for a new guest, and closes once the server has made it.
    void becomeGuest();
    void onGuest(Request& request);

    void signInToFacebook();
    void onFacebookSignIn();
    void onFacebookLogin(Request& request);
    void onFacebookRegisterAnswer(int result);
    void onFacebookRegistered(Request& request);

    Weak<PleaseWait> mPleaseWait;
};

} // namespace tobrik
