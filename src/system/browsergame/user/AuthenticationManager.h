#pragma once

#include "system/browsergame/user/RecordStore.h"
#include "system/config/LocalRecord.h"
#include "system/events/XEventDispatcher.h"
#include "system/utils/Json.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

namespace tobrik {

/// The player's account on the game server, and its record on the device.
///
/// Every player has an account, at first as a guest; logging out means becoming a new guest. Each server operation
/// calls back once with its request, whatever the outcome. A text of the record that is missing reads as empty.
class AuthenticationManager : public XEventDispatcher {
public:
    static constexpr EventType CHANGE_USER_NAME_EVENT = "changeUserNameEvent"; ///< with a `std::string`, or nothing

    /// The key of the record in local storage. It must be set before the first account object is made.
    static inline std::string& sContext = LocalRecord::sContext;

    explicit AuthenticationManager(std::string facebookAppID);
    ~AuthenticationManager() override;

    virtual void init(const Callback<>& callback = nullptr);

    /// A failure changes nothing. Like the logins, it keeps a guest that it replaces in a copy of local storage; if
    /// that cannot be written, the new account is let go and the request reports no connection.
    void createUser(const RequestCallback& callback = nullptr);

    /// Like `createUser`, but for a player who has not asked to leave the stored account, whose login has failed: the
    /// account is kept aside first, registered or not.
    void createUserInPlaceOfStored(const RequestCallback& callback);

    /// The password is in its stored form: the digest of a typed one, or a guest's number.
    void login(const std::string& emailOrName, const std::string& password, const RequestCallback& callback = nullptr);
    void registerUser(const std::string& name, const std::string& email, const std::string& password,
                      const RequestCallback& callback = nullptr);

    /// Logs in with one of the logins that registrations kept, counted from the oldest, which the server may have taken
    /// up while the record could not be saved. Returns false, and calls nobody, if there is no such login.
    bool loginAsRegistered(std::size_t index, const RequestCallback& callback);

    /// `tryLogin` makes no difference: the login is always tried.
    void loginWithFacebook(const std::string& token, const RequestCallback& callback = nullptr, bool tryLogin = true);
    void registerWithFacebook(const RequestCallback& callback = nullptr);

    /// Once true, it stays so for the run.
    bool isLoggedIn() const { return mIsLoggedIn; }

    /// Whether the game runs inside a web page of the social network. Where there is no page around the game, as on
    /// a desktop, the launch parameter that says so is ignored.
    bool isInFacebookCanvas() const;

    /// Whether the stored record, its password and its social token could be read. If not, it tries again.
    bool canReadCredentials();

    /// The text id "IDS_NOT_REGISTERED" when there is no name.
    std::string getUserName() const;
    void setUserName(const std::string& name);

    bool isRegistered() const;
    void setRegistered(bool registered);
    std::string getLoginUserName() const;
    void setUserLoginName(const std::string& name);
    std::string getID() const;
    void setID(const std::string& id);
    std::string getPassword() const;
    void setPassword(const std::string& password);
    std::string getFacebookID() const;
    void setFacebookID(const std::string& id);
    std::string getFacebookToken() const;
    void setFacebookToken(const std::string& token);
    int getNumSessions() const;

    /// The setters above change only the record in memory; this saves it.
    virtual void writeLocalData();
    virtual void readLocalData();

protected:
    static constexpr const char* SESSION_COUNT = "sessionCount";

    virtual void onLoggedIn();

    Json& record() { return *mData; }
    const Json& record() const { return *mData; }

    const std::string mFacebookAppID;

private:
    void sendUserCreation(const RequestCallback& onReply, const RequestCallback& callback);
    void onUserCreated(Request& request);
    void onUserCreatedInPlaceOfStored(Request& request);
    void takeGuest(Request& request, bool keepsRegistered);
    void onLogin(Request& request);
    void onUserRegistered(Request& request);
    void onFacebookLogin(Request& request);
    void onFacebookRegistered(Request& request);

    bool takesOver(Request& request, std::initializer_list<const char*> keys, bool keepsRegistered = false);
    void storeLogin(const std::string& loginName, const Request& request);
    void storeFacebookAccount(const Json& reply);
    void dropFacebookTokens();

    std::unique_ptr<Json> mData;
    RecordStore mStore;
    bool mIsLoggedIn = false;
};

} // namespace tobrik
