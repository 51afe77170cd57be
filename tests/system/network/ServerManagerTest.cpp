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

/// Keeps its connections open, answers what changes nothing, and reads a change but closes its connection instead of
/// answering, as a server would that went down after it had done what was asked.
class ServerThatDiesAfterAChange final {
public:
    ServerThatDiesAfterAChange() {
        mPort = listenOnLoopback(mSocket);
        mListener = std::thread([this] {
            for (int connection; (connection = accept(mSocket, nullptr, nullptr)) >= 0;) {
                const std::scoped_lock lock(mMutex);
                mConnections.push_back(connection);
                mServers.emplace_back([this, connection] { serve(connection); });
            }
        });
    }

    ~ServerThatDiesAfterAChange() {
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

private:
    /// Serves one connection, a request after another, until it reads a change; the requests' bodies are "{}".
    void serve(int connection) {
        static const std::string ANSWER =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 12\r\n\r\n{\"data\": {}}";
        std::string received;
        for (char buffer[4096];;) {
            const auto end = received.find("\r\n\r\n");
            if (end != std::string::npos && received.size() >= end + 6) {
                if (received.find(CHANGES) < end) {
                    ++mChanges;
                    shutdown(connection, SHUT_RDWR);
                    return;
                }
                received.erase(0, end + 6);
                send(connection, ANSWER.data(), ANSWER.size(), MSG_NOSIGNAL);
                continue;
            }
            const ssize_t length = recv(connection, buffer, sizeof buffer, 0);
            if (length <= 0) {
                return;
            }
            received.append(buffer, static_cast<std::size_t>(length));
        }
    }

    const int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    int mPort = 0;
    std::atomic<int> mChanges = 0;
    std::thread mListener;
    std::mutex mMutex;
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
        mCodes.clear();
        const std::size_t before = mServer.calls().size();
        manager().call(function, params, mCallback);
        mHost.settle();
        return mServer.calls().size() - before;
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
        {{"<html>"}, 8, 1},
        {{"[]"}, 8, 1},
        {{deep}, 8, 1},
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

TEST_F(ServerManagerTest, AChangeIsSentAgainWithItsIdWhileTheServerAtTheAddressEchoesIt) {
    test::Listener<XEvent&> unknownOutcomes;
    manager().addXEventListener(ServerManager::UNKNOWN_OUTCOME_EVENT, unknownOutcomes);
    ScriptedServer echoing([](const ScriptedServer::Call& call) {
        return ScriptedServer::Answer{
            .body = R"({"data": {}})", .status = 500, .requestId = call.headers.at("X-Request-Id")};
    });
    manager().setGameServerURL(echoing.address());
    for (int request = 0; request < 2; ++request) {
        exchange({}, {}, CHANGES);
        EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    }
    EXPECT_EQ(unknownOutcomes.calls(), 2);
    const std::vector<ScriptedServer::Call> calls = echoing.calls();
    ASSERT_EQ(calls.size(), 2U * Request::IO_RETRIES);
    const std::string first = calls[0].headers.at("X-Request-Id");
    EXPECT_EQ(first.size(), 32U);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    for (int index = 0; index < Request::IO_RETRIES; ++index) {
        EXPECT_EQ(calls[index].headers.at("X-Request-Id"), first) << index;
        EXPECT_NE(calls[Request::IO_RETRIES + index].headers.at("X-Request-Id"), first) << index;
    }

    // What held for that server does not for the next, even where its echo comes only after the change of address.
    echoing.holdBack(true);
    manager().call(READS, {}, mCallback);
    ASSERT_TRUE(mHost.pumpUntil([&] { return echoing.calls().size() > calls.size(); }));
    manager().setGameServerURL(mServer.address());
    echoing.holdBack(false);
    mHost.settle();
    EXPECT_EQ(exchange({R"({"data": {}})", 500}, {}, CHANGES), 1U);
    EXPECT_EQ(unknownOutcomes.calls(), 3);
}

// A client may send a request again by itself over a new connection when the one that it kept from an earlier request
// turns out closed, which is what a server looks like that has done the request and then gone down.
TEST_F(ServerManagerTest, AChangeIsNotSentAgainWhenTheConnectionThatItWentOverCloses) {
    const ServerThatDiesAfterAChange server;
    manager().setGameServerURL(server.address());
    exchange({}, {}, READS);
    ASSERT_EQ(mCodes, std::vector{0}) << "over a connection that stays open";
    exchange({}, {}, CHANGES);
    EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
    EXPECT_EQ(server.changes(), 1);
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
