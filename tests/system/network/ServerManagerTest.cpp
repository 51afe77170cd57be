#include "system/network/ServerManager.h"

#include "support/Listener.h"
#include "support/ScriptedServer.h"
#include "support/TestHost.h"
#include "system/config/Settings.h"
#include "system/network/Request.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

using test::ScriptedServer;

class ServerManagerTest : public testing::Test {
protected:
    ServerManagerTest() { manager().setup(mServer.address(), "1.07"); }

    static ServerManager& manager() { return ServerManager::getInstance(); }

    /// Makes one call, which the server answers like this, and returns how many tries reached the server.
    std::size_t exchange(ScriptedServer::Answer answer, const Json& params = {}) {
        mAnswer = std::move(answer);
        mCodes.clear();
        const std::size_t before = mServer.calls().size();
        manager().call("games/start", params, mCallback);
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
    EXPECT_EQ(calls[0].path, "/api/games/start");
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
        EXPECT_EQ(exchange(answer), tries);
        EXPECT_EQ(mCodes, std::vector{code});
        EXPECT_EQ(mData.dump(), data);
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

TEST_F(ServerManagerTest, SilentServerTimesOut) {
    Settings::get().requestTimeout = 0.02;
    mServer.holdBack(true);
    exchange({"{}"});
    EXPECT_EQ(mCodes, std::vector{Errors::NO_CONNECTION});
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
