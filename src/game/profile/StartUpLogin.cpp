#include "game/profile/StartUpLogin.h"

#include "enums/Errors.h"
#include "game/profile/IProfileScreens.h"
#include "platform/Application.h"
#include "platform/Platform.h"
#include "system/browsergame/user/AuthenticationManager.h"
#include "system/config/Settings.h"
#include "system/debug/Console.h"
#include "system/network/Request.h"
#include "system/social/facebook/TinyFB.h"

namespace tobrik {
namespace {

/// Only a server that says the login is wrong or the account gone has spoken against the account.
bool isRefused(const Request& request) {
    const int code = request.getErrorCode();
    return code == Errors::WRONG_CREDENTIALS || code == Errors::ENTITY_NOT_FOUND;
}

} // namespace

StartUpLogin::StartUpLogin(AuthenticationManager& account, const Weak<IProfileScreens>& screens,
                           const Callback<>& callback)
    : mAccount(&account), mScreens(screens), mCallback(callback) {}

void StartUpLogin::start() {
    const std::string loginName = mAccount->getLoginUserName();

    if (mAccount->isInFacebookCanvas()) {
        TinyFB::getInstance().login({this, &StartUpLogin::onCanvasSignIn});
    } else if (!mAccount->canReadCredentials()) {
        // Going on without them would end in a new guest, who would replace the account.
        Console::log("The stored login cannot be read just now");
        finish();
    } else if (const std::string token = mAccount->getFacebookToken(); !token.empty()) {
        mAccount->loginWithFacebook(token, {this, &StartUpLogin::onStoredTokenLogin});
    } else if (!loginName.empty()) {
        mAccount->login(loginName, mAccount->getPassword(), {this, &StartUpLogin::onStoredLogin});
    } else {
        mAccount->createUserInPlaceOfStored({this, &StartUpLogin::finish});
    }
}

void StartUpLogin::onStoredTokenLogin(Request& request) {
    if (request.getErrorCode() != Errors::INVALID_FB_TOKEN || !mScreens) {
        finish();
        return;
    }
    Console::log("INVALID_FB_TOKEN");
    mScreens->showPleaseWait("IDS_WAIT_FOR_FACEBOOK_LOGIN");
    mScreens->showOkPopUp("IDS_TOKEN_EXPIRED", "IDS_TOKEN_EXPIRED_MESSAGE",
                          {this, &StartUpLogin::onTokenExpiredAnswer});
}

void StartUpLogin::onTokenExpiredAnswer(int result) {
    if (result == IProfileScreens::RESULT_OK) {
        TinyFB::getInstance().login({this, &StartUpLogin::onSignedInAgain});
    } else {
        stopWaiting();
    }
}

void StartUpLogin::onSignedInAgain() {
    mAccount->loginWithFacebook(TinyFB::getInstance().getToken(), {this, &StartUpLogin::stopWaiting});
}

void StartUpLogin::stopWaiting() {
    if (mScreens) {
        mScreens->closePleaseWait();
    }
    finish();
}

void StartUpLogin::onCanvasSignIn() {
    mCanvasToken = TinyFB::getInstance().getToken();
    if (mCanvasToken.empty()) {
        // The host page leaves the game, so nobody is called back.
        Platform::get().application().openLink(Settings::get().facebookPageUrl);
        dispose();
    } else {
        mAccount->loginWithFacebook(mCanvasToken, {this, &StartUpLogin::onCanvasLogin});
    }
}

void StartUpLogin::onCanvasLogin(Request& request) {
    // A server that did not answer has said nothing against the account.
    if (request.succeeded() || request.getErrorCode() == Errors::NO_CONNECTION) {
        finish();
    } else {
        mAccount->createUserInPlaceOfStored({this, &StartUpLogin::onCanvasGuest});
    }
}

void StartUpLogin::onCanvasGuest(Request& request) {
    if (request.succeeded()) {
        TinyFB::getInstance().setToken(mCanvasToken); // making a guest has cleared it
        mAccount->registerWithFacebook({this, &StartUpLogin::finish});
    } else {
        finish();
    }
}

void StartUpLogin::onStoredLogin(Request& request) {
    // A registration may have reached the server, but not the record; the server has taken one of them at most.
    if (!isRefused(request) ||
        !mAccount->loginAsRegistered(mNextPendingLogin++, {this, &StartUpLogin::onStoredLogin})) {
        onLastLogin(request);
    }
}

void StartUpLogin::onLastLogin(Request& request) {
    if (isRefused(request)) {
        mAccount->createUserInPlaceOfStored({this, &StartUpLogin::finish});
    } else {
        finish();
    }
}

void StartUpLogin::finish() {
    dispose();
    mCallback.callOnce();
}

} // namespace tobrik
