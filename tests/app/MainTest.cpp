#include "app/Main.h"

#include "app/UserFolder.h"
#include "game/profile/ProfileManager.h"
#include "platform/Files.h"
#include "support/ScriptedServer.h"
#include "support/TestHost.h"
#include "system/config/Settings.h"
#include "system/ui/XUIManager.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

struct MainTest : testing::Test {
    void start() {
        host.setRasterizing(false);
        main = make<Main>(user, server::HashCost::MINIMAL);
        ASSERT_TRUE(host.runUntil([] { return XUIManager::getInstance().find("uiBtShop") != nullptr; }));
    }

    TestHost host{{.launchParameters = {{"TrackerID", "from the command line"}}}};
    const UserFolder user{host.userFolder()};
    Ref<Main> main;
};

TEST_F(MainTest, LogsInOnTheBuiltInServer) {
    Settings::get().trackerID = "from the settings";
    start();
    EXPECT_TRUE(ProfileManager::getInstance().isLoggedIn());
    EXPECT_TRUE(exists(user.database()));
    EXPECT_EQ(host.analytics.propertyID, "from the settings");
}

TEST_F(MainTest, RunsNoServerOfItsOwnWhenAnotherIsNamed) {
    const ScriptedServer other([](const auto&) { return ScriptedServer::Answer{R"({"error": {"code": 1}})"}; });
    Settings::get().gameServerUrl = other.address();
    start();
    ASSERT_FALSE(other.calls().empty());
    EXPECT_EQ(other.calls().front().headers.at("X-Version"), "1.07");
    EXPECT_FALSE(exists(user.database()));
}

TEST_F(MainTest, PlaysOfflineAndLeavesADamagedDatabaseAlone) {
    const std::string damaged(2000, 'x');
    ASSERT_TRUE(platform::writeFile(user.database(), damaged));
    start();
    EXPECT_FALSE(ProfileManager::getInstance().isLoggedIn());
    EXPECT_THAT(host.application().traceLines, testing::Contains(testing::HasSubstr("server.sqlite")));
    EXPECT_EQ(asText(platform::readFile(user.database()).bytes), damaged);
}

} // namespace
} // namespace tobrik::test
