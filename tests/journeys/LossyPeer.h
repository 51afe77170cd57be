#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace tobrik::test {

/// Stands in front of a real game server and passes every call on, but loses the replies to the function that it is
/// told of: the server has done what it was asked, and the game cannot know it.
class LossyPeer final {
public:
    enum class Loss {
        LATE,            ///< answers only once the game has stopped waiting
        CUT,             ///< breaks the connection off in the middle of the reply
        CUT_UNANNOUNCED, ///< the same, where the reply's length is not announced: the game cannot tell it from a whole
                         ///< one
        SERVER_ERROR,    ///< answers with status 500 and the server's reply
        GATEWAY_ERROR,   ///< answers with a 502 of its own, which says nothing of the server
        HELD,            ///< answers only once the test releases it
    };

    explicit LossyPeer(std::string serverAddress);
    ~LossyPeer();

    std::string address() const;

    /// Loses the next replies to this function. A call that does not reach the server is answered with a bare 500.
    void lose(const std::string& function, Loss loss, int times = 1, bool reachesServer = true);

    int callsTo(const std::string& function) const;

    /// Lets the oldest reply that is held go, or the next one to be held.
    void release();

    /// While off, the server is sent no idempotency keys, and so answers as one that does not know them.
    void passIdempotencyKeys(bool pass) { mPassesKeys = pass; }

    /// While on, every reply also carries the headers of its request, as some fronts do.
    void copyRequestHeaders(bool copy) { mCopiesHeaders = copy; }

private:
    struct Fault {
        Loss loss;
        int times;
        bool reachesServer;
    };

    static constexpr int HTTP_INTERNAL_SERVER_ERROR = 500;

    struct Reply {
        int status = HTTP_INTERNAL_SERVER_ERROR;
        std::string body = "<html>Internal Server Error</html>";
        std::string keptKey = {}; ///< the server's sign that it keeps the key of the call
    };

    void answer(const httplib::Request& request, httplib::Response& response);
    std::optional<Fault> takeFault(const std::string& function);
    Reply forward(const httplib::Request& request) const;
    void awaitEnd();
    void awaitRelease();

    const std::string mServerAddress;
    std::unique_ptr<httplib::Server> mHttp;
    int mPort = 0;
    std::thread mListener;

    mutable std::mutex mMutex;
    std::condition_variable mEnding;
    std::map<std::string, Fault, std::less<>> mFaults;
    std::map<std::string, int, std::less<>> mCalls;
    bool mIsEnding = false;
    int mReleases = 0;
    std::atomic<bool> mPassesKeys = true;
    std::atomic<bool> mCopiesHeaders = false;
};

} // namespace tobrik::test
