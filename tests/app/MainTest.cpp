/*
 * Starts the whole game on a test host and checks which server it uses, how it copes with a
 * damaged database or a file size limit, and how it ends when a layout is broken. start() returns
 * once the shop button exists, which happens with or without a login, so settings and files must
 * be in place before it is called. The layout tests build Main themselves, as their game may fail
 * before that button appears.
 */
#include "app/Main.h"

#include "app/UserFolder.h"
#include "game/profile/ProfileManager.h"
#include "platform/Files.h"
#include "support/DataCopy.h"
#include "support/ScriptedServer.h"
#include "support/TestHost.h"
#include "system/config/Settings.h"
#include "system/ui/XUIManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/resource.h>

#include <filesystem>

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

using platform::Keyboard::DOWN;
using platform::Keyboard::ENTER;

struct MainTest : testing::Test {
    void start() {
        host.setRasterizing(false);
        main = make<Main>(user, server::HashCost::MINIMAL);
        // A fatal failure here leaves only start(); the calling test goes on.
        ASSERT_TRUE(host.runUntil([] { return XUIManager::getInstance().find("uiBtShop") != nullptr; }));
    }

    // The order of these members matters: the user folder comes from the host, and the game,
    // declared last, is destroyed first, while both still exist.
    TestHost host{{.launchParameters = {{"TrackerID", "from the command line"}}}};
    const UserFolder user{host.userFolder()};
    Ref<Main> main;
};

TEST_F(MainTest, LogsInOnTheBuiltInServer) {
    // The fixture's host also passes a TrackerID as a launch parameter, so the value expected
    // below shows that the setting wins.
    Settings::get().trackerID = "from the settings";
    start();
    EXPECT_TRUE(ProfileManager::getInstance().isLoggedIn());
    EXPECT_TRUE(exists(user.database()));
    EXPECT_EQ(host.analytics.propertyID, "from the settings");
}

TEST_F(MainTest, RunsNoServerOfItsOwnWhenAnotherIsNamed) {
    // An error is answer enough, since the test asks only who was called and with which header.
    const ScriptedServer other([](const auto&) { return ScriptedServer::Answer{R"({"error": {"code": 1}})"}; });
    Settings::get().gameServerUrl = other.address();
    start();
    ASSERT_FALSE(other.calls().empty());
    EXPECT_EQ(other.calls().front().headers.at("X-Version"), "1.07");
    // The built-in server would have left its database here, as the test above shows.
    EXPECT_FALSE(exists(user.database()));
}

TEST_F(MainTest, PlaysOfflineAndLeavesADamagedDatabaseAlone) {
    const std::string damaged(2000, 'x');
    ASSERT_TRUE(platform::writeFile(user.database(), damaged));
    start();
    EXPECT_FALSE(ProfileManager::getInstance().isLoggedIn());
    EXPECT_THAT(host.application().traceLines, testing::Contains(testing::HasSubstr("server.sqlite")));
    // Byte for byte the same: the file was neither repaired nor replaced by a new database.
    EXPECT_EQ(asText(platform::readFile(user.database()).bytes), damaged);
}

TEST_F(MainTest, PlaysWithoutSavingUnderAFileSizeLimit) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard one stays, because a process without privileges
    // could not raise it again. A write past the limit fails and also sends SIGXFSZ, which ends a
    // process that leaves it at its default.
    const rlimit none{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    start();
    // Lifted before the checks, so that the test program itself can write files again.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(ProfileManager::getInstance().isLoggedIn());
}

TEST_F(MainTest, TheBuiltInServerReportsOnTheGamesOutput) {
    // The code holds a terminal's command in its one-byte form, which JSON leaves as it is.
    ASSERT_TRUE(platform::writeFile(user.bonusCodes(), R"({"CSI\u009b2J": {"gold": 5}})"));
    start();
    EXPECT_THAT(host.application().traceLines,
                testing::Contains(testing::HasSubstr(R"(Server: the bonus code "CSI\xc2\x9b2J" is left out)")));
}

/// A layout damaged in a copy of the data, and whether it is read only once a level starts.
struct DamagedLayout {
    // Relative to the "ui" folder.
    std::string file;
    std::string piece;
    std::string replacement;
    std::string message; ///< after the file's name
    bool inLevel = false;
};

/// A layout in which an element has another name.
DamagedLayout lacking(const std::string& file, const std::string& element, bool inLevel = false) {
    // For "Root.xml" and "uiScreens" this turns name="uiScreens" into name="uiGone" and expects
    // "Element uiScreens not found".
    return {file, fmt::format(R"(name="{}")", element), R"(name="uiGone")",
            fmt::format("Element {} not found", element), inLevel};
}

class DamagedLayoutTest : public testing::TestWithParam<DamagedLayout> {
protected:
    // The host exists by now, but the damage is still in time, as the layouts are read only once
    // the test makes Main.
    DamagedLayoutTest() { data.damage("ui/" + GetParam().file, GetParam().piece, GetParam().replacement); }

    // Declared before the host, whose "root" parameter takes the path of this copy.
    const DataCopy data;
    TestHost host{{.launchParameters = {{"root", data.path()}}}};
    const UserFolder user{host.userFolder()};
};

TEST_P(DamagedLayoutTest, EndsTheGameWithAMessageThatNamesTheFile) {
    host.setRasterizing(false);
    const auto main = make<Main>(user, server::HashCost::MINIMAL);
    // These layouts are read when a level starts, so the game must first reach the menu, from
    // which the two keys start one.
    if (GetParam().inLevel) {
        ASSERT_TRUE(host.runUntil([] { return XUIManager::getInstance().find("uiBtShop") != nullptr; }));
        host.input.pressKey(DOWN);
        host.input.pressKey(ENTER);
    }
    ASSERT_TRUE(host.runUntil([this] { return !host.application().failure.empty(); }));
    // For the first case this reads "Cannot load ui/Root.xml: Element uiScreens not found".
    EXPECT_EQ(host.application().failure, fmt::format("Cannot load ui/{}: {}", GetParam().file, GetParam().message));
    EXPECT_EQ(host.application().exitStatus(), EXIT_FAILURE);
}

// The index keeps the names unique where cases share a file: MainMenu.xml gives "MainMenu1",
// "MainMenu5" and "MainMenu6".
INSTANTIATE_TEST_SUITE_P(
    , DamagedLayoutTest,
    testing::Values(lacking("Root.xml", "uiScreens"), lacking("MainMenu.xml", "uiBtUser"),
                    lacking("MenuBackground.xml", "uiBG"), lacking("Gameoverlay.xml", "uiScore", true),
                    lacking("TutorialOverlay.xml", "uiText", true),
                    DamagedLayout{"MainMenu.xml", "spritesheets/ui/startmenu.atlas", "ui/MainMenu.xml",
                                  "ui/MainMenu.xml is no sprite sheet"},
                    DamagedLayout{"MainMenu.xml", R"(name="tLevelCard" width="520")",
                                  R"(name="tLevelCard" width="nan")", R"(width="nan" is not a finite number)"}),
    [](const auto& info) { return fs::path(info.param.file).stem().string() + std::to_string(info.index); });

} // namespace
} // namespace tobrik::test
