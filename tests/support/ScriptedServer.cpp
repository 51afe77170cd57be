#include "support/ScriptedServer.h"

#include <httplib.h>

namespace tobrik::test {
namespace {

constexpr std::size_t NUM_THREADS = 10;

} // namespace

ScriptedServer::ScriptedServer(Script script) : mScript(std::move(script)), mHttp(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const auto [body, status, location] =
            answer({request.target, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = status;
        response.set_content(body, "application/octet-stream");
        if (!location.empty()) {
            response.set_header("Location", location);
        }
    };
    mHttp->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    mHttp->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(NUM_THREADS).release(); };
    mPort = mHttp->bind_to_any_port("127.0.0.1");
    mListener = std::thread([this] { mHttp->listen_after_bind(); });
    while (!mHttp->is_running()) {
        std::this_thread::yield();
    }
}

ScriptedServer::~ScriptedServer() {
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
    return mScript(call);
}

} // namespace tobrik::test
