#include "system/browsergame/user/AuthenticationManager.h"

#include "enums/Errors.h"
#include "platform/Application.h"
#include "platform/Crypto.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "system/debug/Console.h"
#include "system/dwh/TrackingManager.h"
#include "system/network/Request.h"
#include "system/social/facebook/TinyFB.h"
#include "system/utils/Globals.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tobrik {
namespace {

constexpr const char* USER_NAME = "userName";
constexpr const char* USER_ID = "userID";
constexpr const char* IS_REGISTERED = "isRegistered";
constexpr const char* FACEBOOK_ID = "facebookID";

constexpr double MAX_GUEST_PASSWORD = 1'000'000;

Json textOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

std::string newGuestPassword() {
    return fmt::format("{:06}", toInt(roundHalfUp(platform::secureRandom() * MAX_GUEST_PASSWORD)));
}

/// Whether the request succeeded with all the texts that we are about to store, and with no session token that cannot
/// be used. A reply that lacks one is turned into a failure, so that it cannot overwrite a working login.
bool succeededWith(Request& request, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (request.succeeded() && json::textAt(request.getData(), key).empty()) {
            request.setErrorCode(Errors::NO_CONNECTION);
        }
    }
    if (request.succeeded() && request.sessionToken() == Request::SessionToken::UNUSABLE) {
        request.setErrorCode(Errors::NO_CONNECTION);
    }
    return request.succeeded();
}

void callBack(Request& request) {
    std::any_cast<RequestCallback>(request.getAdditional())(request);
}

} // namespace

AuthenticationManager::AuthenticationManager(std::string facebookAppID)
    : mFacebookAppID(std::move(facebookAppID)), mData(std::make_unique<Json>(Json::object())) {
    if (sContext.empty()) {
        throw std::logic_error("No app related context set");
    }
    AuthenticationManager::readLocalData();
}

AuthenticationManager::~AuthenticationManager() = default;

void AuthenticationManager::init(const Callback<>& callback) {
    writeLocalData();
    callback();
}

void AuthenticationManager::createUser(const RequestCallback& callback) {
    sendUserCreation({this, &AuthenticationManager::onUserCreated}, callback);
}

void AuthenticationManager::createUserInPlaceOfStored(const RequestCallback& callback) {
    sendUserCreation({this, &AuthenticationManager::onUserCreatedInPlaceOfStored}, callback);
}

void AuthenticationManager::sendUserCreation(const RequestCallback& onReply, const RequestCallback& callback) {
    Console::log("Create new user");
    call("user/create", {{"password", newGuestPassword()}}, onReply, callback);
}

void AuthenticationManager::onUserCreated(Request& request) {
    takeGuest(request, false);
}

void AuthenticationManager::onUserCreatedInPlaceOfStored(Request& request) {
    takeGuest(request, true);
}

void AuthenticationManager::takeGuest(Request& request, bool keepsRegistered) {
    // A failure leaves the account as it was: the player is still logged in to it.
    if (takesOver(request, {"name", "_id"}, keepsRegistered)) {
        TrackingManager::getInstance().trackEvent("account", "create", "playnow", 1);
        setUserName({});
        setRegistered(false);
        setFacebookID({});
        dropFacebookTokens();
        storeLogin(json::textAt(request.getData(), "name"), request);
    }
    callBack(request);
}

void AuthenticationManager::login(const std::string& emailOrName, const std::string& password,
                                  const RequestCallback& callback) {
    call("user/login", {{"emailOrName", emailOrName}, {"password", password}}, {this, &AuthenticationManager::onLogin},
         callback);
}

void AuthenticationManager::onLogin(Request& request) {
    if (takesOver(request, {"name", "_id"})) {
        const Json& reply = request.getData();
        setUserName(json::textAt(reply, "name"));
        setFacebookID(json::textAt(reply, "fbId"));
        dropFacebookTokens();
        setRegistered(json::booleanAt(reply, "isRegistered"));
        storeLogin(json::textAt(request.getParams(), "emailOrName"), request);
    }
    callBack(request);
}

void AuthenticationManager::registerUser(const std::string& name, const std::string& email, const std::string& password,
                                         const RequestCallback& callback) {
    const Json params = {{"email", email}, {"password", password}, {"username", name}};
    // Once the server has it, the stored login no longer works; a kill or a lost reply before the record is saved must
    // not lose both. So nothing is sent that a stored record cannot follow.
    if (!mStore.keepPendingLogin(record(), {email, password}) && mStore.isStored()) {
        const auto refused = make<Request>(0, "user/register", params, nullptr, callback);
        refused->setErrorCode(Errors::NO_CONNECTION);
        callBack(*refused);
        refused->dispose();
        return;
    }
    call("user/register", params, {this, &AuthenticationManager::onUserRegistered}, callback);
}

void AuthenticationManager::onUserRegistered(Request& request) {
    // A server that answers with a refusal has not taken the login, which must then never be tried in its place;
    // unless it may have taken a try before, for then it refuses every other. The record knows the tries.
    const RecordStore::Login login{json::textAt(request.getParams(), "email"),
                                   json::textAt(request.getParams(), "password")};
    if (!request.succeeded() && request.getErrorCode() != Errors::NO_CONNECTION &&
        mStore.forgetRefusedLogin(record(), login)) {
        writeLocalData();
    }
    if (succeededWith(request, {"_id"})) {
        TrackingManager::getInstance().trackEvent("account", "registerEmail", "registration", 1);
        setUserName(json::textAt(request.getParams(), "username"));
        setFacebookID({});
        dropFacebookTokens();
        setRegistered(json::booleanAt(request.getData(), "isRegistered"));
        storeLogin(json::textAt(request.getParams(), "email"), request);
    }
    callBack(request);
}

bool AuthenticationManager::loginAsRegistered(std::size_t index, const RequestCallback& callback) {
    const auto pending = mStore.pendingLogins(record());
    if (index < pending.size()) {
        login(pending[index].name, pending[index].password, callback);
    }
    return index < pending.size();
}

void AuthenticationManager::loginWithFacebook(const std::string& token, const RequestCallback& callback,
                                              bool /*tryLogin*/) {
    call("user/facebook/login", {{"token", textOrNull(token)}}, {this, &AuthenticationManager::onFacebookLogin},
         callback);
}

void AuthenticationManager::onFacebookLogin(Request& request) {
    if (takesOver(request, {"name", "_id"})) {
        storeFacebookAccount(request.getData());
        setID(json::textAt(request.getData(), "_id"));
        writeLocalData();
        onLoggedIn();
    }
    callBack(request);
}

void AuthenticationManager::registerWithFacebook(const RequestCallback& callback) {
    call("user/facebook/register", {{"token", textOrNull(TinyFB::getInstance().getToken())}},
         {this, &AuthenticationManager::onFacebookRegistered}, callback);
}

void AuthenticationManager::onFacebookRegistered(Request& request) {
    if (succeededWith(request, {"name"})) {
        TrackingManager::getInstance().trackEvent("account", "registerFacebook", "registration", 1);
        storeFacebookAccount(request.getData());
        writeLocalData();
    }
    callBack(request);
}

/// Whether the account of a successful reply may take the record's place. A guest's login exists nowhere else, so a
/// guest that makes way for another account is first kept aside, credentials and all; if that fails, the guest stays.
/// So is a registered one that the player has not asked to leave.
bool AuthenticationManager::takesOver(Request& request, std::initializer_list<const char*> keys, bool keepsRegistered) {
    if (!succeededWith(request, keys)) {
        return false;
    }
    // Without a session of its own, the account would be named while the requests went on in the guest's.
    if (request.sessionToken() != Request::SessionToken::TAKEN) {
        request.setErrorCode(Errors::NO_CONNECTION);
        return false;
    }
    const bool isKept = !getLoginUserName().empty() && (keepsRegistered || !isRegistered());
    if (isKept && json::textAt(request.getData(), "_id") != getID() && !mStore.setAside(record(), getID())) {
        request.setErrorCode(Errors::NO_CONNECTION);
    }
    return request.succeeded();
}

/// Makes the account of the reply, with the password that was sent, the one that the next start logs in to. Whatever
/// registrations kept is settled by then: the account that was registered, or that no registration has changed, or
/// another one, which has taken the place of the guest and its kept logins.
void AuthenticationManager::storeLogin(const std::string& loginName, const Request& request) {
    setUserLoginName(loginName);
    setPassword(json::textAt(request.getParams(), "password"));
    setID(json::textAt(request.getData(), "_id"));
    record().erase(RecordStore::PENDING_LOGINS);
    writeLocalData();
    onLoggedIn();
}

void AuthenticationManager::storeFacebookAccount(const Json& reply) {
    setUserName(json::textAt(reply, "name"));
    setFacebookID(json::textAt(reply, "fbId"));
    setRegistered(json::booleanAt(reply, "isRegistered"));
    setFacebookToken(json::textAt(reply, "fbToken"));
}

void AuthenticationManager::dropFacebookTokens() {
    setFacebookToken({});
    TinyFB::getInstance().setToken({});
}

void AuthenticationManager::onLoggedIn() {
    mIsLoggedIn = true;
}

bool AuthenticationManager::isInFacebookCanvas() const {
    return Platform::get().application().hasHostPage() && Globals::getInstance().getValue("canvas") == "true";
}

bool AuthenticationManager::canReadCredentials() {
    return mStore.completeCredentials(record());
}

std::string AuthenticationManager::getUserName() const {
    const std::string name = json::textAt(record(), USER_NAME);
    return name.empty() ? "IDS_NOT_REGISTERED" : name;
}

void AuthenticationManager::setUserName(const std::string& name) {
    record()[USER_NAME] = textOrNull(name);
    dispatchSimpleXEvent(CHANGE_USER_NAME_EVENT, name.empty() ? EventData() : EventData(name));
}

bool AuthenticationManager::isRegistered() const {
    return json::booleanAt(record(), IS_REGISTERED);
}

void AuthenticationManager::setRegistered(bool registered) {
    record()[IS_REGISTERED] = registered;
}

std::string AuthenticationManager::getLoginUserName() const {
    return json::textAt(record(), RecordStore::USER_LOGIN_NAME);
}

void AuthenticationManager::setUserLoginName(const std::string& name) {
    record()[RecordStore::USER_LOGIN_NAME] = textOrNull(name);
}

std::string AuthenticationManager::getID() const {
    return json::textAt(record(), USER_ID);
}

void AuthenticationManager::setID(const std::string& id) {
    record()[USER_ID] = textOrNull(id);
}

std::string AuthenticationManager::getPassword() const {
    return json::textAt(record(), RecordStore::PASSWORD);
}

void AuthenticationManager::setPassword(const std::string& password) {
    record()[RecordStore::PASSWORD] = textOrNull(password);
}

std::string AuthenticationManager::getFacebookID() const {
    return json::textAt(record(), FACEBOOK_ID);
}

void AuthenticationManager::setFacebookID(const std::string& id) {
    record()[FACEBOOK_ID] = textOrNull(id);
}

std::string AuthenticationManager::getFacebookToken() const {
    return json::textAt(record(), RecordStore::FACEBOOK_TOKEN);
}

void AuthenticationManager::setFacebookToken(const std::string& token) {
    record()[RecordStore::FACEBOOK_TOKEN] = textOrNull(token);
}

int AuthenticationManager::getNumSessions() const {
    return json::integerAt(record(), SESSION_COUNT);
}

void AuthenticationManager::writeLocalData() {
    mStore.write(record());
}

void AuthenticationManager::readLocalData() {
    mStore.read(record());
}

} // namespace tobrik
