#pragma once

#include "system/events/XEventDispatcher.h"
#include "system/utils/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

/// The player's session with the social network: it signs in, and holds what the sign-in gave.
class TinyFB : public XEventDispatcher {
public:
    /// Receives the web API's answer, or null if there was none.
    using ReplyCallback = Callback<const Json&>;

    static TinyFB& getInstance();

    /// Where a user's square profile picture of 128 pixels can be loaded; empty while no graph address is set.
    static std::string getPictureURL(std::string_view userID);

    virtual void init(const std::string& applicationID, const Callback<>& callback = nullptr);

    /// Whether there is a way to sign in on this device; without one, `login` always ends without a token.
    virtual bool canSignIn() const = 0;

    /// Asks the player to sign in, and calls back once whatever the outcome. `getToken` tells which it was.
    virtual void login(const Callback<>& callback = nullptr) = 0;

    /// Asks the network's web API, in the name of the player.
    void request(std::string_view path, const ReplyCallback& callback);
    void requestFriends(const ReplyCallback& callback);
    void requestUserName(std::string_view userID, const ReplyCallback& callback);

    const std::string& getApplicationID() const { return mApplicationID; }
    const std::vector<std::string>& getPermissions() const { return mPermissions; }
    void addPermission(std::string permission) { mPermissions.push_back(std::move(permission)); }

    /// Empty until a sign-in succeeds.
    const std::string& getToken() const { return mToken; }
    void setToken(std::string token) { mToken = std::move(token); }
    const std::string& getUserID() const { return mUserID; }
    void setUserID(std::string id) { mUserID = std::move(id); }
    const std::string& getUserName() const { return mUserName; }
    void setUserName(std::string name) { mUserName = std::move(name); }

private:
    std::string mApplicationID;
    std::vector<std::string> mPermissions;
    std::string mToken;
    std::string mUserID;
    std::string mUserName;
};

} // namespace tobrik
