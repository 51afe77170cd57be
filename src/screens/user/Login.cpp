/*
 * Handles the account screen's buttons: a password login, a logout or the way to the registration
 * form, and a sign-in through Facebook. The server's answers arrive in callbacks that close the
 * screen on success, and otherwise show a pop-up or pass the request to the default error
 * handling. The Facebook path runs in stages: the sign-in, then a login with its token behind a
 * wait notice, and, if that login fails, an offer to register.
 */
#include "screens/user/Login.h"

#include "game/profile/ProfileManager.h"
#include "platform/Crypto.h"
#include "screens/Root.h"
#include "screens/user/FormField.h"
#include "screens/user/Register.h"
#include "screens/utils/Elements.h"
#include "screens/utils/PleaseWait.h"
#include "screens/utils/PopUp.h"
#include "system/dwh/TrackingManager.h"
#include "system/hardware/Device.h"
#include "system/network/Request.h"
#include "system/social/facebook/TinyFB.h"
#include "system/ui/XButton.h"
#include "system/ui/XTextInput.h"
#include "system/utils/Text.h"

namespace tobrik {
namespace {

constexpr int MIN_ANDROID_SDK_LEVEL = 11; // for the social network's sign-in

constexpr const char* WITHOUT_SOCIAL = "withoutSocial"; // the layout's state for a device without that sign-in

bool isAndroidTooOld() {
    // A version that cannot be read as a number counts as 0 and so as too old. Level 10 is too
    // old, level 11 is not, and on other systems the level is not looked at.
    return Device::getOS() == Device::OS_ANDROID &&
           text::toNumber(Device::getAndroidSdkVersion()).value_or(0) < MIN_ANDROID_SDK_LEVEL;
}

} // namespace

void Login::onCreated() {
    mDefaultInTransitionClass = nullptr;
    block();
    load("Login.xml");
}

void Login::onLoadComplete() {
    setMenuButton(Root::MENU_BUTTON_BACK);
    TrackingManager::getInstance().trackPageView("Login");
    addWobble(requireElement(*this, "uiBtOk"), GENTLE_WOBBLE);

    // On a Fire TV model the login form gives way to a decoration, and the sign-in by password is
    // left out.
    const bool canType = !Device::isAmazonFireTVModel();
    requireElement(*this, "uiEmailLogin").setVisible(canType);
    requireElement(*this, "uiBatdeco").setVisible(!canType);
    if (!TinyFB::getInstance().canSignIn()) {
        requireElement(*this, "uiBtFacebook").setVisible(false);
        requireElement(*this, "uiDialog").setState(WITHOUT_SOCIAL);
    }
    // The same button serves both cases. Its click asks the profile again, so this text and the
    // test in logOutOrRegister must agree.
    if (ProfileManager::getInstance().isRegistered()) {
        requireElement<XButton>(*this, "uiBtRegister").setText("IDS_LOGOUT");
    }
    // The input fields are attached only where the form is visible; Tab goes from the name to the
    // password.
    if (canType) {
        setTabItems({&FormField::attach(*this, "uiName"), &FormField::attach(*this, "uiPassword")});
    }
    TobrikScreen::onLoadComplete();
}

void Login::onDispose() {
    // The notice was added to Root and not as a child, so it does not close with this screen and
    // has to be removed here.
    mPleaseWait = kill(mPleaseWait.lock());
    TobrikScreen::onDispose();
}

void Login::onButtonClick(XButton& button) {
    if (button.name() == "uiBtOk") {
        logInWithPassword();
    } else if (button.name() == "uiBtRegister") {
        logOutOrRegister();
    } else if (button.name() == "uiBtFacebook") {
        signInToFacebook();
    }
    TobrikScreen::onButtonClick(button);
}

void Login::logInWithPassword() {
    // The request is sent only if replyOnce yields a callback. The password goes out as its MD5
    // digest; Register forms it in the same way, so the two must change together.
    if (const RequestCallback reply = replyOnce({this, &Login::onLogin})) {
        ProfileManager::getInstance().login(requireElement<XText>(*this, "uiName").text(),
                                            platform::md5(requireElement<XText>(*this, "uiPassword").text()), reply);
    }
}

void Login::onLogin(Request& request) {
    if (request.succeeded()) {
        close();
    } else {
        addChild(PopUp::createOkPopUp("IDS_LOGIN_ERROR", "IDS_LOGIN_ERROR_MESSAGE"));
    }
}

void Login::logOutOrRegister() {
    ProfileManager& profile = ProfileManager::getInstance();
    // A registered player stays on this screen until the server has made the guest. A guest leaves
    // at once for the form.
    if (profile.isRegistered()) {
        becomeGuest();
    } else {
        close();
        Root::addScreen(make<Register>());
    }
}

void Login::becomeGuest() {
    if (const RequestCallback reply = replyOnce({this, &Login::onGuest})) {
        ProfileManager::getInstance().createUser(reply);
    }
}

void Login::onGuest(Request& request) {
    // The game still holds the account that the player meant to leave, so say so and let them try again.
    if (request.succeeded()) {
        close();
    } else {
        defaultErrorCodeHandling(request);
    }
}

void Login::signInToFacebook() {
    if (isAndroidTooOld()) {
        Root::addScreen(PopUp::createOkPopUp("IDS_ERROR", "IDS_ANDROID_VERSION_TO_LOW"));
    } else {
        TinyFB::getInstance().login({this, &Login::onFacebookSignIn});
    }
}

void Login::onFacebookSignIn() {
    ProfileManager& profile = ProfileManager::getInstance();
    // Three cases: with a token, the profile logs in with it. Without one, a profile that still
    // has a Facebook id is changed for a guest, and a profile without such an id has nothing to
    // leave, so the screen just closes.
    if (const std::string& token = TinyFB::getInstance().getToken(); !token.empty()) {
        // mPleaseWait can follow one notice, so an earlier one is removed before it is replaced.
        kill(mPleaseWait.lock());
        const auto pleaseWait = make<PleaseWait>("IDS_WAIT_FOR_FACEBOOK_LOGIN");
        mPleaseWait = pleaseWait;
        Root::addScreen(pleaseWait);
        profile.loginWithFacebook(token, {this, &Login::onFacebookLogin});
    } else if (!profile.getFacebookID().empty()) {
        becomeGuest();
    } else {
        close();
    }
}

void Login::onFacebookLogin(Request& request) {
    // The notice goes first, whatever the outcome, so that it does not stay above the pop-up or
    // outlast the login.
    mPleaseWait = kill(mPleaseWait.lock());
    if (!request.succeeded()) {
        addChild(PopUp::createOkPopUp("IDS_FACEBOOK_REGISTER", "IDS_FACEBOOK_REGISTER_MESSAGE",
                                      {this, &Login::onFacebookRegisterAnswer}));
        return;
    }
    // The profile has taken over the account's name and ids, and is fetching what its hero wears.
    ProfileManager& profile = ProfileManager::getInstance();
    // Empties each slot from 0 to SLOT_COUNT - 1 before the local data is written, so that no
    // choice made under the previous profile stays in them.
    for (int slot = 0; slot < ProfileManager::SLOT_COUNT; ++slot) {
        profile.setSlot(slot, {});
    }
    profile.writeLocalData();
    close();
}

void Login::onFacebookRegisterAnswer(int result) {
    // RESULT_OK is 0, so the result must be compared and not tested as a truth value. After any
    // other result the login screen stays open for another try.
    if (result == PopUp::RESULT_OK) {
        ProfileManager::getInstance().registerWithFacebook({this, &Login::onFacebookRegistered});
    }
}

void Login::onFacebookRegistered(Request& request) {
    if (request.succeeded()) {
        close();
    } else {
        defaultErrorCodeHandling(request);
    }
}

} // namespace tobrik
