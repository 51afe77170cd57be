#pragma once

#include "platform/base/ByteArray.h"
#include "platform/base/Callback.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tobrik::platform {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    /// With a body the request is a POST that may hold secrets: it follows no redirect, and goes over plain http
    /// only to this machine. Without one it is a GET.
    std::optional<std::string> body;
    std::size_t maxReplyBytes = 0;
    double timeout = 0; // seconds
    /// A transfer that moves less than a kilobyte a second for this long has stalled, and fails as if it had timed
    /// out. 0 lets it crawl for as long as `timeout` allows.
    double stallTimeout = 0; // seconds
    /// The client never sends it a second time by itself, as it otherwise may over a new connection when the one that
    /// it kept from an earlier request turns out closed: the server may have done the request before it closed.
    bool atMostOnce = false;
};

struct HttpReply {
    enum class Outcome {
        ANSWERED, ///< with any status
        IO_ERROR, ///< worth another try
        REFUSED,  ///< an address, certificate or reply size that we do not accept
    };

    bool isSuccess() const { return outcome == Outcome::ANSWERED && status / 100 == 2; }

    Outcome outcome = Outcome::IO_ERROR;
    int status = 0;
    Bytes body;
    std::string error;
    /// False only when none of the request can have reached the server, as when no connection could be made. Otherwise
    /// the server may have done what was asked, whatever came back; an answered request always counts as arrived.
    bool mayHaveArrived = true;
    /// The reply's "Idempotency-Kept" header, by which a game server tells that it answers a request sent again with
    /// the same key as it did the first time; empty without one. No request carries a header of that name, so no front
    /// that copies a request's headers into its reply can make it up. It may have come even when the transfer then
    /// failed.
    std::string keptKey;
};

/// The HTTP client. It calls back between frames, never from inside `send`.
class Http {
public:
    /// Receives the bytes loaded so far and the total, which is 0 while unknown.
    using ProgressCallback = Callback<std::size_t, std::size_t>;

    virtual ~Http() = default;

    /// The transfer is dropped as soon as the object behind `onReply` is disposed.
    virtual void send(HttpRequest request, const Callback<HttpReply&>& onReply,
                      const ProgressCallback& onProgress = nullptr) = 0;

    /// Asks for a host's leave to load its pictures, on a platform that needs one.
    virtual void loadPolicyFile(const std::string& url) = 0;
};

} // namespace tobrik::platform
