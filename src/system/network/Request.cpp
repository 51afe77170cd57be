#include "system/network/Request.h"

#include "platform/Crypto.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "system/config/Settings.h"
#include "system/network/ServerManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace tobrik {
namespace {

constexpr std::size_t MAX_REPLY_BYTES = 256 << 10;

// Enough that nobody can guess another player's key, or two of one player's ever meet.
constexpr std::size_t IDEMPOTENCY_KEY_BYTES = 16;

constexpr const char* IDEMPOTENCY_KEY = "Idempotency-Key";

// Far longer than the tokens of any server, and far below the limits that servers set to the headers of a request.
constexpr std::size_t MAX_TOKEN_BYTES = 1024;

/// The functions that may be sent again after a try that may have reached the server: they change nothing that a second
/// time would make worse, as a guest made twice is merely one that nobody uses. Whatever is not named here, a function
/// added later included, is taken to change the account.
constexpr std::string_view REPEATABLE_FUNCTIONS[] = {
    "config/data", "games/player", "scores/list", "shop/items", "user/login", "user/facebook/login", "user/create",
};

bool isRepeatable(std::string_view function) {
    return std::ranges::find(REPEATABLE_FUNCTIONS, function) != std::end(REPEATABLE_FUNCTIONS);
}

/// Whether a token reaches the server as it is. A server would refuse a header that is too long, and trim or break
/// one at spaces and control characters; a request's headers could even be forged by a line break.
bool canBeSent(std::string_view token) {
    return !token.empty() && token.size() <= MAX_TOKEN_BYTES &&
           std::ranges::all_of(token, [](unsigned char c) { return c > ' ' && c < 0x7F; });
}

/// Whether a reply's body is one of the server's: data, or an error.
bool isEnvelope(const Json& body) {
    return body.is_object() && (json::isSet(json::member(body, "data")) || json::isSet(json::member(body, "error")));
}

} // namespace

Request::Request(int id, std::string_view functionName, const Json& params, const RequestCallback& responseCB,
                 std::any additionalData)
    : mID(id),
      mIdempotencyKey(platform::secureRandomHex(IDEMPOTENCY_KEY_BYTES)),
      mToken(ServerManager::getInstance().getToken()),
      mFunctionName(functionName),
      mParams(std::make_unique<Json>(params)),
      mResponseCB(responseCB),
      mAdditionalData(std::move(additionalData)),
      mData(std::make_unique<Json>()) {}

Request::~Request() = default;

void Request::load() {
    const ServerManager& server = ServerManager::getInstance();
    platform::HttpRequest request;
    mServerUrl = server.getGameServerURL();
    request.url = mServerUrl + "/api/" + mFunctionName;
    request.headers.emplace_back("Content-Type", "application/json");
    if (canBeSent(mToken)) {
        request.headers.emplace_back("X-Auth-Token", mToken);
    }
    request.headers.emplace_back("X-Version", server.getVersion());
    request.headers.emplace_back(IDEMPOTENCY_KEY, mIdempotencyKey);
    request.body = mParams->is_null() ? "{}" : json::dump(*mParams);
    request.maxReplyBytes = MAX_REPLY_BYTES;
    request.timeout = Settings::get().requestTimeout;
    // To a server that answers a repeat as the first, the client's own second try over a new connection does no harm.
    request.atMostOnce = !isRepeatable(mFunctionName) && !server.recognisesRepeats();
    Platform::get().http().send(std::move(request), {this, &Request::onReply});
}

void Request::onReply(platform::HttpReply& reply) {
    using Outcome = platform::HttpReply::Outcome;
    ServerManager& server = ServerManager::getInstance();
    mBodyString = asText(reply.body);
    mMayHaveArrived = mMayHaveArrived || reply.mayHaveArrived;
    const Json envelope = json::parse(mBodyString).value_or(Json());
    // A front's own 502, a body cut short or a time-out tells nothing of the server behind, which may well have done
    // what was asked and may answer the next try as it did this one.
    const bool isServersOwn = reply.outcome == Outcome::ANSWERED && isEnvelope(envelope);
    if (isServersOwn) {
        server.noteRepeats(mServerUrl, reply.keptKey == mIdempotencyKey);
    }
    const bool reportsError = isServersOwn && json::isSet(json::member(envelope, "error"));
    const bool mayTryAgain = !reply.mayHaveArrived || isRepeatable(mFunctionName) || server.recognisesRepeats();

    // A success whose body is no reply of ours, as one cut short where its length was not announced, is a failed try.
    if (envelope.is_object() && (reply.isSuccess() || reportsError)) {
        readEnvelope(envelope);
        if (!succeeded() && !isRepeatable(mFunctionName)) {
            server.dispatchSimpleXEvent(ServerManager::CHANGE_REFUSED_EVENT);
        }
        finish(RESPONSE_EVENT);
    } else if (reply.outcome == Outcome::REFUSED || !mayTryAgain || ++mIOCount >= IO_RETRIES) {
        failWithoutReply();
    } else {
        load();
    }
}

void Request::readEnvelope(const Json& envelope) {
    const Json& data = json::member(envelope, "data");
    const Json& error = json::member(envelope, "error");
    if (json::isSet(data)) {
        *mData = data;
        readSessionToken(json::member(data, "token"));
    } else if (json::isSet(error)) {
        *mData = error;
        const int code = json::integerAt(error, "code");
        mErrorCode = code == Errors::DEFAULT ? ServerManager::IO_ERROR_CODE : code;
    } else {
        *mData = envelope;
    }
}

// A token that cannot be sent would leave every later request without a session, and so refused.
void Request::readSessionToken(const Json& token) {
    if (token.is_null()) {
        return;
    }
    const std::string text = token.is_string() ? token.get<std::string>() : "";
    if (!canBeSent(text)) {
        mSessionToken = SessionToken::UNUSABLE;
        return;
    }
    ServerManager& server = ServerManager::getInstance();
    mTokenBefore = server.getToken();
    server.setToken(text);
    mSessionToken = SessionToken::TAKEN;
}

bool Request::isOfCurrentSession() const {
    return mToken == mTokenBefore.value_or(ServerManager::getInstance().getToken());
}

void Request::setErrorCode(int errorCode) {
    ServerManager& server = ServerManager::getInstance();
    if (succeeded() && errorCode != Errors::DEFAULT && mTokenBefore &&
        server.getToken() == json::textAt(*mData, "token")) {
        server.setToken(*std::exchange(mTokenBefore, std::nullopt));
    }
    mErrorCode = errorCode;
}

void Request::failWithoutReply() {
    mErrorCode = ServerManager::IO_ERROR_CODE;
    if (mMayHaveArrived && !isRepeatable(mFunctionName)) {
        ServerManager::getInstance().dispatchSimpleXEvent(ServerManager::UNKNOWN_OUTCOME_EVENT);
    }
    finish(IO_ERROR);
}

void Request::finish(EventType notice) {
    mResponseCB.callOnce(*this);
    dispatchSimpleXEvent(notice);
    ServerManager::getInstance().finishRequest(*this);
}

// The reply stays readable, for a callback that disposes the request's owner and then looks at it.
void Request::onDispose() {
    mResponseCB = nullptr;
    ServerManager::getInstance().releaseRequest(*this);
    XEventDispatcher::onDispose();
}

} // namespace tobrik
