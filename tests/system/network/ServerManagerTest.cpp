#include "system/network/ServerManager.h"

#include "support/Listener.h"
#include "support/ScriptedServer.h"
#include "support/TestHost.h"
#include "system/config/Settings.h"
#include "system/network/Request.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace tobrik {
namespace {

using test::ScriptedServer;

// One function that changes nothing on the server, and one that changes the account.
constexpr const char* READS = "games/player";
constexpr const char* CHANGES = "games/start";

constexpr const char* IDEMPOTENCY_KEY = "Idempotency-Key";
constexpr const char* KEPT_KEY = "Idempotency-Kept";

/// An answer that tells the game that its server answers a repeat as the first.
ScriptedServer::Answer echoing(const ScriptedServer::Call& call, ScriptedServer::Answer answer) {
    answer.headers.emplace_back(KEPT_KEY, call.headers.at(IDEMPOTENCY_KEY));
    return answer;
}

/// Binds the socket to a free loopback port, and returns the port.
int listenOnLoopback(int socket) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), size);
    listen(socket, SOMAXCONN);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// Takes connections on a loopback port and drops them at once, so that a secure connection fails in its handshake,
/// before any of the request has been sent.
class HandshakeBreaker final {
public:
    HandshakeBreaker() {
        mPort = listenOnLoopback(mSocket);
        mListener = std::thread([this] {
            for (int connection; (connection = accept(mSocket, nullptr, nullptr)) >= 0; close(connection)) {
                ++mConnections;
            }
        });
    }

    ~HandshakeBreaker() {
        shutdown(mSocket, SHUT_RDWR); // which ends the wait in `accept`
        mListener.join();
        close(mSocket);
    }

    std::string address() const { return "https://127.0.0.1:" + std::to_string(mPort); }
    int connections() const { return mConnections; }

private:
    const int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    int mPort = 0;
    std::atomic<int> mConnections = 0;
    std::thread mListener;
};

/// Keeps its connections open and answers every request, unless it is told to die after a change: then it reads the
/// change but closes its connection instead of answering, as a server would that went down after it had done what was
/// asked.
class KeepingServer final {
public:
    struct Manner {
        bool echoesKeys = false;
        bool diesAfterAChange = false;
    };

    explicit KeepingServer(Manner manner) : mManner(manner) {
        mPort = listenOnLoopback(mSocket);
        mListener = std::thread([this] {
            for (int connection; (connection = accept(mSocket, nullptr, nullptr)) >= 0;) {
                const std::scoped_lock lock(mMutex);
                mConnections.push_back(connection);
                mServers.emplace_back([this, connection] { serve(connection); });
            }
        });
    }

    ~KeepingServer() {
        shutdown(mSocket, SHUT_RDWR); // which ends the wait in `accept`
        mListener.join();
        for (const int connection : mConnections) {
            shutdown(connection, SHUT_RDWR);
        }
        for (std::thread& server : mServers) {
            server.join();
        }
        for (const int connection : mConnections) {
            close(connection);
        }
        close(mSocket);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    int changes() const { return mChanges; }
    int connections() const {
        const std::scoped_lock lock(mMutex);
        return static_cast<int>(mConnections.size());
    }

private:
    /// The header's value in the request's head, or nothing.
    static std::string headerOf(std::string_view head, std::string_view name) {
        const std::size_t start = head.find(std::string("\r\n") + std::string(name) + ": ");
        if (start == std::string_view::npos) {
            return {};
        }
        const std::size_t value = start + name.size() + 4;
        return std::string(head.substr(value, head.find("\r\n", value) - value));
    }

    /// Serves one connection, a request after another; the requests' bodies are "{}".
    void serve(int connection) {
        std::string received;
        for (char buffer[4096];;) {
            const auto end = received.find("\r\n\r\n");
            if (end != std::string::npos && received.size() >= end + 6) {
                const std::string_view head = std::string_view(received).substr(0, end);
                const bool isChange = head.find(CHANGES) != std::string_view::npos;
                mChanges += isChange ? 1 : 0;
                if (isChange && mManner.diesAfterAChange) {
                    shutdown(connection, SHUT_RDWR);
                    return;
                }
                const std::string key = mManner.echoesKeys ? headerOf(head, IDEMPOTENCY_KEY) : "";
                const std::string answer =
                    "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 12\r\n" +
                    (key.empty() ? "" : std::string(KEPT_KEY) + ": " + key + "\r\n") + "\r\n{\"data\": {}}";
                received.erase(0, end + 6);
                send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
                continue;
            }
            const ssize_t length = recv(connection, buffer, sizeof buffer, 0);
            if (length <= 0) {
                return;
            }
            received.append(buffer, static_cast<std::size_t>(length));
        }
    }

    const Manner mManner;
    const int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    int mPort = 0;
    std::atomic<int> mChanges = 0;
    std::thread mListener;
    mutable std::mutex mMutex;
    std::vector<int> mConnections;
    std::vector<std::thread> mServers;
};

class ServerManagerTest : public testing::Test {
protected:
    ServerManagerTest() { manager().setup(mServer.address(), "1.07"); }

    static ServerManager& manager() { return ServerManager::getInstance(); }

    /// Makes one call, which the server answers like this, and returns how many tries reached the server.
    std::size_t exchange(ScriptedServer::Answer answer, const Json& params = {}, std::string_view function = READS) {
        mAnswer = std::move(answer);
        return exchangeWith(mServer, function, params);
    }

    /// The same with a server of the test's own, which answers as its script says.
    std::size_t exchangeWith(const ScriptedServer& server, std::string_view function, const Json& params = {}) {
        mCodes.clear();
        const std::size_t before = server.calls().size();
        manager().call(function, params, mCallback);
        mHost.settle();
        return server.calls().size() - before;
    }

    test::TestHost mHost;
    ScriptedServer::Answer mAnswer{R"({"data": {}})"};
    ScriptedServer mServer{[this](const ScriptedServer::Call&) { return mAnswer; }};
    std::vector<int> mCodes;
    Json mData;
    test::Listener<Request&> mCallback{[this](Request& request) {
        mCodes.push_back(request.getErrorCode());
        mData = request.getData();
    }};
};

TEST_F(ServerManagerTest, SendsVersionBodyAndTheTokenThatAReplyHandedOut) {
    exchange({R"({"data": {"token": "t1"}})"});
    exchange({R"({"data": {"token": null}})"}, {{"name", "broken \xFF"}});
    // None of these can be sent as it is, so the session goes on with the last token that can.
    const std::string unsendable[] = {
        R"("")",        "7",        R"("t2\r\nX-Evil: 1")", R"("t\u0001")",
        R"("t\u007f")", R"("t 2")", R"("\u00e9t\u00e9")",   '"' + std::string(1025, 'a') + '"',
    };
    for (const std::string& token : unsendable) {
        exchange({R"({"data": {"token": )" + token + "}}"});
        EXPECT_EQ(mCodes, std::vector{0}) << token;
    }
    exchange({"{}"});

    auto calls = mServer.calls();
    EXPECT_EQ(calls[0].path, "/api/games/player");
    EXPECT_EQ(calls[0].body, "{}");
    EXPECT_EQ(calls[0].headers["X-Version"], "1.07");
    EXPECT_EQ(calls[0].headers["Content-Type"], "application/json");
    EXPECT_FALSE(calls[0].headers.contains("X-Auth-Token"));
    EXPECT_EQ(calls[1].body, "{\"name\":\"broken \uFFFD\"}");
    for (std::size_t index = 1; index < calls.size(); ++index) {
        EXPECT_EQ(calls[index].headers["X-Auth-Token"], "t1") << index;
        EXPECT_FALSE(calls[index].headers.contains("X-Evil"));
    }
    exchange({R"({"data": {"token": ")" + std::string(1024, 'b') + R"("}})"});
    exchange({"{}"});
    EXPECT_EQ(mServer.calls().back().headers["X-Auth-Token"], std::string(1024, 'b'));
}

TEST_F(ServerManagerTest, EveryKindOfReplyCallsBackOnce) {
    const std::string deep = R"({"data":)" + std::string(50000, '[') + std::string(50000, ']') + "}";
    const std::string huge = R"({"data":")" + std::string(2 << 20, 'x') + "\"}";
    const struct {
        ScriptedServer::Answer answer;
        int code;
        std::size_t tries;
        const char* data = "null";
    } cases[] = {
        {{R"({"data": [1]})"}, 0, 1, "[1]"},
        {{R"({"data": 0, "other": 1})"}, 0, 1, R"({"data":0,"other":1})"},
        {{R"({"error": {"code": 4}})"}, 4, 1, R"({"code":4})"},
        {{R"({"error": {"code": 6}})", 403}, 6, 1, R"({"code":6})"},
        {{R"({"error": {"code": "4"}})"}, 8, 1, R"({"code":"4"})"},
        {{R"({"error": {"code": 0}})"}, 8, 1, R"({"code":0})"},
        {{R"({"error": "oops"})"}, 8, 1, R"("oops")"},
        {{"<html>"}, 8, 5},
        {{"[]"}, 8, 5},
        {{deep}, 8, 5},
        {{huge}, 8, 1},
        {{R"({"data": {}})", 500}, 8, 5},
        {{"", 307, "/elsewhere"}, 8, 5},
    };
    for (const auto& [answer, code, tries, data] : cases) {
        SCOPED_TRACE(answer.body.substr(0, 40));
        // Each of them has reached the server, which may have done what was asked.
        for (const auto& [function, expectedTries] : {std::pair{READS, tries}, {CHANGES, std::size_t{1}}}) {
            EXPECT_EQ(exchange(answer, {}, function), expectedTries) << function;
            EXPECT_EQ(mCodes, std::vector{code});
            EXPECT_EQ(mData.dump(), data);
        }
    }
}

TEST_F(ServerManagerTest, SecretsGoOverPlainHttpOnlyToLoopback) {
    // The first address would reach the server if it were tried.
    const std::string port = mServer.address().substr(mServer.address().rfind(':'));
    for (const std::string& address : {"http://0.0.0.0" + port, "ftp://127.0.0.1" + port, std::string()}) {
        manager().setGameServerURL(address);
        EXPECT_EQ(exchange({"{}"}), 0U) << address;
        EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    }
}

TEST_F(ServerManagerTest, OnlyWhatChangesNothingIsSentAgainAfterATryThatMayHaveArrived) {
    test::Listener<XEvent&> unknownOutcomes;
    manager().addXEventListener(ServerManager::UNKNOWN_OUTCOME_EVENT, unknownOutcomes);
    Settings::get().requestTimeout = 0.02;
    mServer.holdBack(true);
    for (const auto& [function, tries] : {std::pair{READS, Request::IO_RETRIES}, {CHANGES, 1}}) {
        EXPECT_EQ(exchange({"{}"}, {}, function), tries) << function;
        EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    }
    EXPECT_EQ(unknownOutcomes.calls(), 1);

    const HandshakeBreaker breaker;
    manager().setGameServerURL(breaker.address());
    for (const char* function : {READS, CHANGES}) {
        const int before = breaker.connections();
        exchange({"{}"}, {}, function);
        EXPECT_EQ(breaker.connections() - before, Request::IO_RETRIES) << function;
        EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    }
    EXPECT_EQ(unknownOutcomes.calls(), 1);
}

TEST_F(ServerManagerTest, AChangeIsSentAgainWithItsKeyWhileTheServerAtTheAddressEchoesIt) {
    test::Listener<XEvent&> unknownOutcomes;
    manager().addXEventListener(ServerManager::UNKNOWN_OUTCOME_EVENT, unknownOutcomes);
    ScriptedServer server([](const ScriptedServer::Call& call) { return echoing(call, {R"({"data": {}})", 500}); });
    manager().setGameServerURL(server.address());
    for (int request = 0; request < 2; ++request) {
        exchange({}, {}, CHANGES);
        EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    }
    EXPECT_EQ(unknownOutcomes.calls(), 2);
    const std::vector<ScriptedServer::Call> calls = server.calls();
    ASSERT_EQ(calls.size(), 2U * Request::IO_RETRIES);
    const std::string first = calls[0].headers.at(IDEMPOTENCY_KEY);
    EXPECT_EQ(first.size(), 32U);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    for (int index = 0; index < Request::IO_RETRIES; ++index) {
        EXPECT_EQ(calls[index].headers.at(IDEMPOTENCY_KEY), first) << index;
        EXPECT_NE(calls[Request::IO_RETRIES + index].headers.at(IDEMPOTENCY_KEY), first) << index;
    }

    // What held for that server does not for the next, even where its echo comes only after the change of address.
    server.holdBack(true);
    manager().call(READS, {}, mCallback);
    ASSERT_TRUE(mHost.pumpUntil([&] { return server.calls().size() > calls.size(); }));
    manager().setGameServerURL(mServer.address());
    server.holdBack(false);
    mHost.settle();
    EXPECT_EQ(exchange({R"({"data": {}})", 500}, {}, CHANGES), 1U);
    EXPECT_EQ(unknownOutcomes.calls(), 3);
}

// Some fronts copy the request's headers into their replies, the key among them, before a server that knows no keys.
// And a front's own reply without the server's envelope, as its 502, tells nothing of the server behind it: a server
// that has shown that it answers repeats is taken at its word until a reply of its own says otherwise.
TEST_F(ServerManagerTest, OnlyTheServersOwnWordLetsAChangeBeSentAgain) {
    enum class Answerer { COPYING_FRONT, FRONTS_OWN_502, KEEPING_SERVER, FORGETFUL_SERVER };
    std::atomic<Answerer> answerer = Answerer::COPYING_FRONT;
    ScriptedServer server([&](const ScriptedServer::Call& call) {
        ScriptedServer::Answer copied{R"({"data": {}})", 500}; // of a server that knows no keys
        for (const auto& [name, value] : call.headers) {
            copied.headers.emplace_back(name, value);
        }
        switch (answerer.load()) {
        case Answerer::COPYING_FRONT: return copied;
        case Answerer::FRONTS_OWN_502: return ScriptedServer::Answer{.body = "<html>Bad Gateway</html>", .status = 502};
        case Answerer::KEEPING_SERVER: return echoing(call, {R"({"data": {}})"});
        case Answerer::FORGETFUL_SERVER: break;
        }
        return ScriptedServer::Answer{R"({"data": {}})", 500};
    });
    manager().setGameServerURL(server.address());
    EXPECT_EQ(exchangeWith(server, CHANGES), 1U);
    EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    EXPECT_FALSE(manager().recognisesRepeats());

    answerer = Answerer::KEEPING_SERVER;
    exchangeWith(server, READS);
    ASSERT_TRUE(manager().recognisesRepeats());
    answerer = Answerer::FRONTS_OWN_502;
    EXPECT_EQ(exchangeWith(server, CHANGES), static_cast<std::size_t>(Request::IO_RETRIES));
    EXPECT_TRUE(manager().recognisesRepeats());

    answerer = Answerer::FORGETFUL_SERVER;
    EXPECT_EQ(exchangeWith(server, CHANGES), 1U);
    EXPECT_FALSE(manager().recognisesRepeats());
}

// A success cut short where its length was not announced reads like a whole one whose body does not parse.
TEST_F(ServerManagerTest, ASuccessThatDoesNotParseIsAFailedTry) {
    std::atomic<bool> isCut = false;
    ScriptedServer server([&](const ScriptedServer::Call& call) {
        return echoing(call, {isCut ? R"({"data": {"po)" : R"({"data": {}})"});
    });
    manager().setGameServerURL(server.address());
    exchangeWith(server, READS);
    ASSERT_TRUE(manager().recognisesRepeats());
    isCut = true;
    EXPECT_EQ(exchangeWith(server, CHANGES), static_cast<std::size_t>(Request::IO_RETRIES));
    EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
}

// Even one that waits for its turn while a log-in to another account goes through.
TEST_F(ServerManagerTest, EveryTryOfARequestGoesWithTheSessionThatItWasMadeIn) {
    ScriptedServer server([](const ScriptedServer::Call& call) { return echoing(call, {R"({"data": {}})", 500}); });
    manager().setGameServerURL(server.address());
    manager().setToken("first");
    exchangeWith(server, READS);
    ASSERT_TRUE(manager().recognisesRepeats());
    server.holdBack(true);
    for (int running = 0; running < ServerManager::MAX_SIMULTANEOUS_REQUESTS; ++running) {
        manager().call(READS, {}, mCallback);
    }
    const Ref<Request> waiting = manager().call(CHANGES, {}, mCallback);
    manager().setToken("second"); // as a log-in to another account would
    EXPECT_FALSE(waiting->isOfCurrentSession());
    server.holdBack(false);
    mHost.settle();
    std::size_t changes = 0;
    for (const ScriptedServer::Call& call : server.calls()) {
        changes += call.path.ends_with(CHANGES) ? 1 : 0;
        EXPECT_EQ(call.headers.at("X-Auth-Token"), "first") << call.path;
    }
    EXPECT_EQ(changes, static_cast<std::size_t>(Request::IO_RETRIES));
}

// A client may send a request again by itself over a new connection when the one that it kept from an earlier request
// turns out closed, which is what a server looks like that has done the request and then gone down. Only a server that
// answers a repeat as the first may see that.
TEST_F(ServerManagerTest, AChangeGoesOverAKeptConnectionOnlyToAServerThatAnswersRepeats) {
    const KeepingServer dying({.diesAfterAChange = true});
    manager().setGameServerURL(dying.address());
    exchange({}, {}, READS);
    ASSERT_EQ(mCodes, std::vector{0}) << "over a connection that stays open";
    exchange({}, {}, CHANGES);
    EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    EXPECT_EQ(dying.changes(), 1);

    const KeepingServer echoingKeys({.echoesKeys = true});
    manager().setGameServerURL(echoingKeys.address());
    exchange({}, {}, READS);
    exchange({}, {}, CHANGES);
    EXPECT_EQ(mCodes, std::vector{0});
    EXPECT_EQ(echoingKeys.connections(), 1);
}

TEST_F(ServerManagerTest, RunsFiveAtATimeAndCancelsWithTheOwner) {
    const auto runningOwner = make<BaseObject>();
    const auto waitingOwner = make<BaseObject>();
    mServer.holdBack(true);
    EXPECT_EQ(runningOwner->call("first", mCallback)->getID(), 2);
    for (int i = 0; i < 4; ++i) {
        manager().call("filler", mCallback);
    }
    waitingOwner->call("cancelled", mCallback);
    manager().call("next", mCallback);
    manager().call("last", mCallback);
    ASSERT_TRUE(mHost.pumpUntil([&] { return mServer.calls().size() >= 5; }));

    waitingOwner->dispose();
    runningOwner->dispose();
    ASSERT_TRUE(mHost.pumpUntil([&] { return mServer.calls().size() >= 6; }));
    EXPECT_EQ(mServer.calls().size(), 6U);
    EXPECT_EQ(mServer.calls().back().path, "/api/next");

    mServer.holdBack(false);
    mHost.settle();
    EXPECT_EQ(mServer.calls().back().path, "/api/last");
    EXPECT_EQ(mCallback.calls(), 6);
}

} // namespace
} // namespace tobrik
