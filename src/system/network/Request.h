#pragma once

#include "enums/Errors.h"
#include "system/events/XEventDispatcher.h"
#include "system/utils/Json.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace tobrik {

namespace platform {
struct HttpReply;
}

/// One call to the game server. Unless it is cancelled it calls back exactly once, and is disposed right afterwards:
/// read what you need inside the callback.
///
/// A failed try is made again, up to five in all, if the request changes nothing on the server, if the try cannot have
/// reached it, or if the server recognises a repeat by the key that each try sends. Anything else ends at once without
/// a reply, since the server may have done what was asked; a second try could do it twice.
///
/// A request belongs to the session in which it was made: every try goes with that session's token, so that it reaches
/// the account that it was made for, even after a log-in to another.
class Request final : public XEventDispatcher {
public:
    static constexpr int IO_RETRIES = 5; // tries in all
    static constexpr EventType RESPONSE_EVENT = "responseEvent";
    static constexpr EventType IO_ERROR = "IOErrorEvent";

    /// What a successful reply's `token` did to the session.
    enum class SessionToken {
        NONE,    ///< the reply held none, and the session goes on as it was
        TAKEN,   ///< later requests send it
        UNUSABLE ///< it could not be sent, and was ignored
    };

    Request(int id, std::string_view functionName, const Json& params, const RequestCallback& responseCB,
            std::any additionalData = {});
    ~Request() override;

    void load();

    bool succeeded() const { return mErrorCode == Errors::DEFAULT; }
    SessionToken sessionToken() const { return mSessionToken; }
    int getErrorCode() const { return mErrorCode; }

    /// For a callback that finds a successful reply unusable, before it passes the request on. A session token that
    /// the reply handed out is given back, so that the game goes on with the session that it had.
    void setErrorCode(int errorCode);

    int getID() const { return mID; }

    /// Whether the request was made in the session that the game is in now, or in the one that its own reply ended.
    /// The reply to one made for another account must change nothing of this one.
    bool isOfCurrentSession() const;
    /// The token of the session that the request was made in; empty for none.
    const std::string& getSession() const { return mToken; }

    const std::string& getFunctionName() const { return mFunctionName; }
    const Json& getParams() const { return *mParams; }
    const std::any& getAdditional() const { return mAdditionalData; }

    /// The reply's data, or its error object; null if there was no reply.
    const Json& getData() const { return *mData; }
    const std::string& getBody() const { return mBodyString; }

    bool handleErrors() const { return mHandleErrors; }
    void stopErrorHandling() { mHandleErrors = false; }

private:
    void onReply(platform::HttpReply& reply);
    void readEnvelope(const Json& envelope);
    void readSessionToken(const Json& token);
    void failWithoutReply();
    void finish(EventType notice);
    void onDispose() override;

    int mID;
    std::string mIdempotencyKey; // for the server, which answers a repeat of it as it did the first time
    std::string mServerUrl;      // that the last try went to
    const std::string mToken;    // of the session that the request was made in, which every try sends
    std::string mFunctionName;
    std::unique_ptr<Json> mParams;
    RequestCallback mResponseCB;
    std::any mAdditionalData;
    std::unique_ptr<Json> mData;
    int mErrorCode = Errors::DEFAULT;
    int mIOCount = 0;             // failed tries
    bool mMayHaveArrived = false; // whether a failed try may have reached the server
    bool mHandleErrors = true;
    std::string mBodyString;
    SessionToken mSessionToken = SessionToken::NONE;
    std::optional<std::string> mTokenBefore; // if the reply's token was taken
};

} // namespace tobrik
