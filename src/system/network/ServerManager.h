#pragma once

#include "enums/Errors.h"
#include "platform/base/Singleton.h"
#include "system/events/XEventDispatcher.h"

#include <deque>
#include <map>
#include <string>

namespace tobrik {

/// The client of the game server. It holds the address and the session token, runs a few requests at a time and
/// queues the rest in order.
class ServerManager final : public XEventDispatcher {
public:
    static constexpr int IO_ERROR_CODE = Errors::NO_CONNECTION;
    static constexpr int MAX_SIMULTANEOUS_REQUESTS = 5;

    /// Sent when the server hands out a session token.
    static constexpr EventType CONNECTION_EVENT = "connectionEvent";

    /// Sent when a request that changes the account has failed after a try that may have reached the server, which may
    /// then have done what was asked: what the game knows of the account may no longer be what the server holds.
    static constexpr EventType UNKNOWN_OUTCOME_EVENT = "unknownOutcomeEvent";

    /// Sent when the server has refused a request that changes the account. What the game showed of the account may not
    /// have been what the server holds, as when another game of the same account has spent what this one shows.
    static constexpr EventType CHANGE_REFUSED_EVENT = "changeRefusedEvent";

    static ServerManager& getInstance() { return Singleton<ServerManager>::get(); }

    /// Throws if there already is one.
    ServerManager();

    /// The address has a scheme and a host, and no slash at its end.
    void setGameServerURL(std::string_view url);
    const std::string& getGameServerURL() const { return mGameServerUrl; }
    void setVersion(std::string_view version) { mVersion = version; }
    const std::string& getVersion() const { return mVersion; }
    void setup(std::string_view url, std::string_view version);

    void setToken(std::string_view token);
    const std::string& getToken() const { return mToken; }
    bool isConnected() const { return !mToken.empty(); }

    /// Whether the latest of the server's own replies from this address showed that it answers a request sent again
    /// with the same key as it did the first time, instead of doing it twice: then even a change may be tried again.
    /// What a front answers by itself, as its own 502, tells nothing of the server behind it, and changes nothing here.
    bool recognisesRepeats() const { return mRecognisesRepeats; }
    /// For a reply of the server at `url`, which may no longer be the one that requests go to.
    void noteRepeats(std::string_view url, bool recognised) {
        if (url == mGameServerUrl) {
            mRecognisesRepeats = recognised;
        }
    }

    /// A request made here has no owner, so nothing cancels it.
    Ref<Request> call(std::string_view functionName, const nlohmann::ordered_json& params,
                      const RequestCallback& responseCB = nullptr, std::any additionalData = {}) override;
    using BaseObject::call;

    void finishRequest(Request& request) { releaseRequest(request); }

    /// Disposes the request, whether it runs or waits, and gives its place to the next.
    void releaseRequest(Request& request);

private:
    void startWaitingRequests();
    void onDispose() override;

    int mNumCurrentCalls = 0;
    int mNextRequestID = 1;
    std::string mGameServerUrl;
    std::string mVersion;
    std::string mToken;
    bool mRecognisesRepeats = false; // by the server at mGameServerUrl
    std::map<int, Ref<Request>> mRequests;
    std::deque<Ref<Request>> mWaitRequests;
};

} // namespace tobrik
