#include "app/Main.h"

#include "app/UserFolder.h"
#include "game/profile/ProfileManager.h"
#include "platform/Files.h"
#include "support/ScriptedServer.h"
#include "support/TestHost.h"
#include "system/config/Settings.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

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

TEST_F(MainTest, TheBuiltInServerReportsOnTheGamesOutput) {
    // The code holds a terminal's command in its one-byte form, which JSON leaves as it is.
    ASSERT_TRUE(platform::writeFile(user.bonusCodes(), R"({"CSI\u009b2J": {"gold": 5}})"));
    start();
    EXPECT_THAT(host.application().traceLines,
                testing::Contains(testing::HasSubstr(R"(Server: the bonus code "CSI\xc2\x9b2J" is left out)")));
}

/// A layout that lacks an element, and whether it is read only once a level starts.
struct DamagedLayout {
    const char* file;
    const char* element;
    bool inLevel;
};

/// The bundled data but for one layout, in which an element has another name.
std::string copyWithout(const TemporaryFolder& folder, const DamagedLayout& damage) {
    const fs::path bundled = TestHost::bundledDataFolder();
    for (const auto& entry : fs::recursive_directory_iterator(bundled)) {
        if (!entry.is_directory()) {
            fs::create_directories(folder.path(fs::relative(entry.path().parent_path(), bundled).string()));
            fs::create_symlink(entry.path(), folder.path(fs::relative(entry.path(), bundled).string()));
        }
    }
    const std::string layout = "ui/" + std::string(damage.file);
    const std::string named = fmt::format(R"(name="{}")", damage.element);
    const std::string text = folder.read(layout);
    EXPECT_THAT(text, testing::HasSubstr(named));
    fs::remove(folder.path(layout));
    folder.write(layout, text::replaceAll(text, named, R"(name="uiGone")"));
    return folder.path();
}

class DamagedLayoutTest : public testing::TestWithParam<DamagedLayout> {
protected:
    TemporaryFolder data;
    TestHost host{{.launchParameters = {{"root", copyWithout(data, GetParam())}}}};
    const UserFolder user{host.userFolder()};
};

TEST_P(DamagedLayoutTest, EndsTheGameWithAMessageThatNamesTheFile) {
    host.setRasterizing(false);
    const auto main = make<Main>(user, server::HashCost::MINIMAL);
    if (GetParam().inLevel) {
        ASSERT_TRUE(host.runUntil([] { return XUIManager::getInstance().find("uiBtShop") != nullptr; }));
        host.input.pressKey(DOWN);
        host.input.pressKey(ENTER);
    }
    ASSERT_TRUE(host.runUntil([this] { return !host.application().failure.empty(); }));
    EXPECT_EQ(host.application().failure,
              fmt::format("Cannot load ui/{}: Element {} not found", GetParam().file, GetParam().element));
    EXPECT_EQ(host.application().exitStatus(), EXIT_FAILURE);
}

INSTANTIATE_TEST_SUITE_P(, DamagedLayoutTest,
                         testing::Values(DamagedLayout{"Root.xml", "uiScreens", false},
                                         DamagedLayout{"MainMenu.xml", "uiBtUser", false},
                                         DamagedLayout{"MenuBackground.xml", "uiBG", false},
                                         DamagedLayout{"Gameoverlay.xml", "uiScore", true},
                                         DamagedLayout{"TutorialOverlay.xml", "uiText", true}),
                         [](const auto& info) { return std::string(fs::path(info.param.file).stem()); });

} // namespace
} // namespace tobrik::test
