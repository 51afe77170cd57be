#pragma once

#include "platform/base/StringMap.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace tobrik::test {

/// A real HTTP server on a free loopback port, which answers as the test says and remembers what it was asked.
class ScriptedServer final {
public:
    struct Call {
        std::string path;
        StringMap<std::string> headers;
        std::string body;
    };

    struct Answer {
        std::string body;
        int status = 200;
        std::string location = {};
        std::size_t bytesPerSecond = 0; ///< 0 sends the body at once
        std::vector<std::pair<std::string, std::string>> headers = {};
    };

    /// Runs on the server's threads.
    using Script = std::function<Answer(const Call&)>;

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    std::string address() const;
    std::vector<Call> calls() const;

    /// While the server holds back, calls are noted but wait for their answers.
    void holdBack(bool hold);

private:
    Answer answer(const Call& call);

    const Script mScript;
    std::unique_ptr<httplib::Server> mHttp;
    int mPort = 0;
    std::thread mListener;

    mutable std::mutex mMutex;
    std::condition_variable mReleased;
    std::vector<Call> mCalls;
    bool mHolding = false;
    std::atomic<bool> mStopping = false;
};

} // namespace tobrik::test
