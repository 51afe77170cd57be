/*
 * Stands between a client and a real server, counts the calls to each function and loses chosen
 * replies in a chosen way. lose() sets a fault; answer(), which runs on the HTTP server's threads,
 * takes it with takeFault(), forwards the request if the fault lets it through, and then spoils
 * the reply. The mutex guards the faults, the counts, the releases and the ending flag, but is not
 * held while a request is forwarded.
 */
#include "journeys/LossyPeer.h"

#include <httplib.h>
#include <strings.h>

namespace tobrik::test {
namespace {

constexpr std::string_view PREFIX = "/api/";
constexpr const char* IDEMPOTENCY_KEY = "Idempotency-Key";
constexpr const char* KEPT_KEY = "Idempotency-Kept";
constexpr int HTTP_BAD_GATEWAY = 502;

/// The headers of a request that a front which copies the others into its reply leaves out.
bool isAboutTheConnection(const std::string& name) {
    for (const char* own : {"Connection", "Content-Length", "Content-Type", "Expect", "Transfer-Encoding"}) {
        // Header names ignore case. Copied into a reply, these could contradict its own length and
        // type.
        if (strcasecmp(name.c_str(), own) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

LossyPeer::LossyPeer(std::string serverAddress)
    : mServerAddress(std::move(serverAddress)), mHttp(std::make_unique<httplib::Server>()) {
    mHttp->Post(".*",
                [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
    // A connection used again could hide a lost reply behind the HTTP client's own second try.
    mHttp->set_keep_alive_max_count(1);
    // Bound before the thread starts, so that address() knows the port once the constructor
    // returns.
    mPort = mHttp->bind_to_any_port("127.0.0.1");
    mListener = std::thread([this] { mHttp->listen_after_bind(); });
    while (!mHttp->is_running()) {
        std::this_thread::yield();
    }
}

LossyPeer::~LossyPeer() {
    {
        // Set under the lock, so that an answer about to wait cannot miss it. Waiting answers must
        // be woken before join(), which would otherwise wait for them for ever.
        const std::lock_guard lock(mMutex);
        mIsEnding = true;
    }
    mEnding.notify_all();
    mHttp->stop();
    mListener.join();
}

std::string LossyPeer::address() const {
    return "http://127.0.0.1:" + std::to_string(mPort);
}

void LossyPeer::lose(const std::string& function, Loss loss, int times, bool reachesServer) {
    const std::lock_guard lock(mMutex);
    // A new fault replaces the function's old one, along with what was left of its count.
    mFaults.insert_or_assign(function, Fault{loss, times, reachesServer});
}

int LossyPeer::callsTo(const std::string& function) const {
    const std::lock_guard lock(mMutex);
    const auto calls = mCalls.find(function);
    return calls == mCalls.end() ? 0 : calls->second;
}

void LossyPeer::answer(const httplib::Request& request, httplib::Response& response) {
    // Drops the first five characters, so "/api/login" gives "login"; min() keeps substr() from
    // throwing on a shorter path.
    const std::string function = request.path.substr(std::min(PREFIX.size(), request.path.size()));
    const std::optional<Fault> fault = takeFault(function);
    const std::optional<Loss> loss = fault ? std::optional(fault->loss) : std::nullopt;
    // The server is asked before any waiting below, so it may have acted long before the client
    // hears of it.
    Reply reply = !fault || fault->reachesServer ? forward(request) : Reply{};
    if (loss == Loss::LATE) {
        awaitEnd();
    } else if (loss == Loss::HELD) {
        awaitRelease();
    } else if (loss == Loss::SERVER_ERROR) {
        reply.status = HTTP_INTERNAL_SERVER_ERROR;
    } else if (loss == Loss::GATEWAY_ERROR) {
        // Replaces the whole reply, kept key included, whereas the server error above changes only
        // the status.
        reply = {.status = HTTP_BAD_GATEWAY, .body = "<html>Bad Gateway</html>"};
    }
    response.status = reply.status;
    if (!reply.keptKey.empty()) {
        response.set_header(KEPT_KEY, reply.keptKey);
    }
    if (mCopiesHeaders) {
        for (const auto& [name, value] : request.headers) {
            if (!response.has_header(name) && !isAboutTheConnection(name)) {
                response.set_header(name, value);
            }
        }
    }
    // The body is copied into the lambda, because it is sent after this method has returned.
    const auto cut = [body = reply.body](std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false; // which drops the connection
    };
    // No length is announced here, so the headers do not show that half is missing. In the next
    // case, a body of 100 bytes is announced and 50 come.
    if (loss == Loss::CUT_UNANNOUNCED) {
        response.set_content_provider("application/json", cut);
    } else if (loss == Loss::CUT) {
        response.set_content_provider(reply.body.size(), "application/json",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false; // which drops the connection
                                      });
    } else {
        response.set_content(reply.body, "application/json");
    }
}

std::optional<LossyPeer::Fault> LossyPeer::takeFault(const std::string& function) {
    const std::lock_guard lock(mMutex);
    // Counts each arrival, even one that is not passed on to the server.
    ++mCalls[function];
    const auto fault = mFaults.find(function);
    if (fault == mFaults.end()) {
        return std::nullopt;
    }
    // Copied, because erase() invalidates the iterator. With a count of 2, two calls get the fault
    // and the third goes through.
    const Fault taken = fault->second;
    if (--fault->second.times == 0) {
        mFaults.erase(fault);
    }
    return taken;
}

LossyPeer::Reply LossyPeer::forward(const httplib::Request& request) const {
    httplib::Headers headers;
    for (const auto& header : request.headers) {
        if (header.first.starts_with("X-") || (mPassesKeys && header.first == IDEMPOTENCY_KEY)) {
            headers.insert(header);
        }
    }
    const auto reply = httplib::Client(mServerAddress).Post(request.path, headers, request.body, "application/json");
    return reply ? Reply{reply->status, reply->body, reply->get_header_value(KEPT_KEY)} : Reply{};
}

void LossyPeer::release() {
    {
        const std::lock_guard lock(mMutex);
        // Counted, so that a release which comes before the held request is not lost.
        ++mReleases;
    }
    // Answers that wait for the end share this condition, so waking just one could pick the wrong
    // one.
    mEnding.notify_all();
}

void LossyPeer::awaitRelease() {
    std::unique_lock lock(mMutex);
    mEnding.wait(lock, [this] { return mIsEnding || mReleases > 0; });
    // Each release lets one answer go. When the end wakes it instead, the count may be zero
    // already and must not fall below.
    mReleases = std::max(0, mReleases - 1);
}

void LossyPeer::awaitEnd() {
    std::unique_lock lock(mMutex);
    mEnding.wait(lock, [this] { return mIsEnding; });
}

} // namespace tobrik::test
