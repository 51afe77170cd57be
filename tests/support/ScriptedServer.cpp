/*
 * Runs an HTTP server on its own threads and answers each GET or POST through the test's script. A
 * request is recorded first, then waits while the server holds back, and only then reaches the
 * script. One mutex guards the record and the holding flag.
 */
#include "support/ScriptedServer.h"

#include <httplib.h>

namespace tobrik::test {
namespace {

// A held or trickling call occupies a thread, so with ten of them an eleventh is not even recorded
// until one ends.
constexpr std::size_t NUM_THREADS = 10;

} // namespace

ScriptedServer::ScriptedServer(Script script) : mScript(std::move(script)), mHttp(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // The bindings go by position and must follow the order of the fields in `Answer`.
        const auto [body, status, location, bytesPerSecond, headers] =
            answer({request.target, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = status;
        if (bytesPerSecond > 0) {
            // Runs after the handler has returned, hence the copied body. 2500 bytes at 1000 a
            // second go out as 1000, 1000 and 500.
            const auto trickle = [this, body, bytesPerSecond](std::size_t offset, std::size_t,
                                                              httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                return !mStopping && sink.write(body.data() + offset, std::min(bytesPerSecond, body.size() - offset));
            };
            response.set_content_provider(body.size(), "application/octet-stream", trickle);
        } else {
            response.set_content(body, "application/octet-stream");
        }
        if (!location.empty()) {
            response.set_header("Location", location);
        }
        for (const auto& [name, value] : headers) {
            response.set_header(name, value);
        }
    };
    mHttp->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    // The server takes ownership of the raw pointer.
    mHttp->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(NUM_THREADS).release(); };
    mPort = mHttp->bind_to_any_port("127.0.0.1");
    mListener = std::thread([this] { mHttp->listen_after_bind(); });
    while (!mHttp->is_running()) {
        std::this_thread::yield();
    }
}

ScriptedServer::~ScriptedServer() {
    // Trickles and held calls must be let go first, or the listener would wait for their threads
    // and the join would hang.
    mStopping = true;
    holdBack(false);
    mHttp->stop();
    mListener.join();
}

std::string ScriptedServer::address() const {
    return "http://127.0.0.1:" + std::to_string(mPort);
}

std::vector<ScriptedServer::Call> ScriptedServer::calls() const {
    const std::lock_guard lock(mMutex);
    return mCalls;
}

void ScriptedServer::holdBack(bool hold) {
    const std::lock_guard lock(mMutex);
    mHolding = hold;
    mReleased.notify_all();
}

ScriptedServer::Answer ScriptedServer::answer(const Call& call) {
    std::unique_lock lock(mMutex);
    mCalls.push_back(call);
    mReleased.wait(lock, [this] { return !mHolding; });
    // Still under the lock, so scripts run one at a time and must not call `calls` or `holdBack`,
    // which would deadlock.
    return mScript(call);
}

} // namespace tobrik::test
