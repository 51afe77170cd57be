#pragma once

#include "app/Main.h"
#include "game/Game.h"
#include "game/profile/ProfileManager.h"
#include "platform/base/Numbers.h"
#include "server/GameServer.h"
#include "support/TestHost.h"
#include "system/ui/XScreen.h"

#include <gmock/gmock.h>

#include <optional>

namespace tobrik::test {

struct LaunchOptions {
    int width = 1280;
    int height = 720;
    std::string language = "en-US";
    bool fireTV = false;
    int touchPoints = 0;
    std::string minVersion = {};    ///< that the local server asks for
    std::string serverAddress = {}; ///< of another server than the local one
    std::string bonusCodes = "{}";  ///< that the local server knows, as JSON
    std::string userFolder = {};    ///< to keep between launches; the game then runs its own local server in it
};

/// The whole game against the local server, worked through its real layouts with real input.
///
/// A path names an element of the top screen: names to find one inside the other, as in "uiLevel01.uiBtLevel".
class ScreenFixture : public testing::Test {
protected:
    static constexpr const char* NO_SERVER = "http://127.0.0.1:1";

    static ProfileManager& profile() { return ProfileManager::getInstance(); }
    static Game& game() { return Game::getInstance(); }

    /// Starts the game and waits until it takes input: as a rule, in the main menu.
    void launch(const LaunchOptions& options = {});
    TestHost& host() { return *mHost; }

    /// Ends the game as the program does, after which it can be launched again.
    void quit();

    /// From here on every request fails for want of a connection.
    void stopServer() { mServer.reset(); }

    /// Lets requests and loads finish, and screens fade in and out.
    void settle();

    /// The screen that the keys work on.
    static XScreen& top();

    template <class Screen>
    static bool topIs() {
        return dynamic_cast<Screen*>(&top()) != nullptr;
    }

    /// Throws if the top screen has no such element.
    static XDisplayObject& element(std::string_view path);
    static std::string textOf(std::string_view path);
    static std::string imageOf(std::string_view path);

    /// Whether the price of a button made from "tMTXButton" is centred on its emerald, as tall as the button's label
    /// and clear of it.
    static testing::AssertionResult priceIsOnItsEmerald(std::string_view button);

    /// In stage pixels.
    static Point centerOf(XDisplayObject& element);

    /// These three settle afterwards.
    void tap(std::string_view path);
    void tapRoot(std::string_view name);
    void press(std::uint32_t keyCode);

    /// A tap after which no time passes, and so no reply arrives.
    void click(std::string_view path);

    static std::string menuButtonImage();

    /// Adds to what the player has, here and on the server.
    void give(int tomatoes, int emeralds);
    void registerAs(const std::string& name);

    /// From the main menu into the first level.
    void startRun();

    /// Ends the run with this score, and waits for the game-over screen.
    void crash(double score);

    /// Checks the top screen at 9:16, 4:3, 16:9 and 21:9: every text is whole and translated, no text or control lies
    /// off the canvas or under the root's buttons, nothing but a shade lies over the counters of the screens beneath,
    /// and the arrow keys reach every control. If the environment variable TOBRIK_SCREENSHOTS names a folder, a picture
    /// of each size goes there.
    void expectTidy(std::string_view screenshotName);

private:
    void expectKeysReachEverything();

    TemporaryFolder mServerFolder;
    std::optional<server::GameServer> mServer;
    std::optional<TestHost> mHost;
    Ref<Main> mMain;
    LaunchOptions mOptions;
};

} // namespace tobrik::test
