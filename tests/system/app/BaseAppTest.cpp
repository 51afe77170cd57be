/*
 * Runs the application object on a simulated host and checks how it reacts to lost focus,
 * full-screen toggles and a change of game mode. Each test builds a TestHost first, takes the app
 * from its singleton and calls initSystem before it expects a reaction. The host supplies the
 * frame rate, idle mode and pixels that are compared, while listeners count the events the app
 * sends.
 */
#include "system/app/BaseApp.h"

#include "platform/Audio.h"
#include "support/AllocationCounter.h"
#include "support/Listener.h"
#include "support/TestHost.h"
#include "system/gamemode/GameModeManager.h"
#include "system/gfx/RenderManager.h"
#include "system/hardware/Device.h"
#include "system/sound/SoundManager.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

using IdleMode = platform::Application::IdleMode;

// Makes initSystem callable from the tests and notes both hooks in one list, so that their order
// shows as well as their arguments.
struct App final : BaseApp {
    using BaseApp::initSystem;

    void onLeaveGameMode(GameMode* mode) override { hookCalls.push_back(mode); }
    void onEnterGameMode(GameMode* mode) override { hookCalls.push_back(mode); }

    std::vector<GameMode*> hookCalls;
};

TEST(BaseApp, RestsInTheBackgroundAndComesBack) {
    TestHost host({.width = 32, .height = 32});
    host.hardware().becomeAndroid("AFTB");
    Device::init();
    App& app = Singleton<App>::get();
    app.initSystem();
    RenderManager& renderer = RenderManager::getInstance();
    renderer.init(nullptr, 0);
    // The graphics context arrives some time after init, so the host settles before drawing is
    // enabled.
    host.settle();
    renderer.enable();
    const auto music = SoundManager::getInstance().createStreamSound("sound/opener.mp3")->play();
    Listener<XEvent&> notices;
    app.addXEventListener(BaseApp::DEACTIVATE, notices);
    app.addXEventListener(BaseApp::ACTIVATE, notices);

    for (int round = 1; round <= 2; ++round) {
        host.runFor(100);
        EXPECT_EQ(host.application().idleMode, IdleMode::KEEP_AWAKE);

        host.loseFocus();
        host.tick(1000);
        EXPECT_EQ(host.stage().frameRate(), 1);
        EXPECT_EQ(host.application().idleMode, IdleMode::NORMAL);
        // The 1000 ms tick without focus must not move the music: about 100 is expected in round
        // one and 200 in round two, not 1100 and more.
        EXPECT_NEAR(music->getSoundChannel()->position(), 100 * round, 2);

        host.gainFocus();
        EXPECT_EQ(host.stage().frameRate(), 60);
        // One listener hears both events, so a round adds two calls.
        EXPECT_EQ(notices.calls(), 2 * round);
    }

    renderer.setClearColor(0x00FF00);
    host.tick();
    EXPECT_EQ(host.screenshot()->getPixel32(5, 5), 0xFF00FF00);
    // Counting starts after a frame and the screenshot, whose own allocations would otherwise
    // spoil the zero.
    const AllocationCounter allocations;
    host.runFor(500);
    EXPECT_EQ(allocations.count(), 0);
}

TEST(BaseApp, TogglesFullScreenFromHoweverTheWindowOpened) {
    TestHost host;
    host.stage().setDisplayState(platform::Stage::DisplayState::FULL_SCREEN);
    host.tick();
    App& app = Singleton<App>::get();
    app.initSystem();
    Listener<XEvent&> changes;
    Listener<XEvent&> acceptances;
    app.addXEventListener(BaseApp::FULLSCREEN_CHANGE, changes);
    app.addXEventListener(BaseApp::FULLSCREEN_CHANGE_ACCEPTED, acceptances);
    // The window is full screen before the app exists, so the first toggle has to leave that state
    // rather than enter it.
    for (const bool expected : {false, true}) {
        app.toggleFullScreen();
        host.tick();
        EXPECT_EQ(app.isFullScreen(), expected);
    }
    EXPECT_EQ(changes.calls(), 2);
    EXPECT_EQ(acceptances.calls(), 1);
}

TEST(BaseApp, KnowsItsVersionAndHearsOfGameModes) {
    TestHost host;
    App& app = Singleton<App>::get();
    EXPECT_EQ(app.getVersion(), "1.07");
    app.initSystem();
    const auto mode = make<GameMode>();
    GameModeManager::getInstance().setGameMode(mode);
    // There was no mode before this one, so the leaving hook gets null.
    EXPECT_THAT(app.hookCalls, testing::ElementsAre(nullptr, mode.get()));
}

} // namespace
} // namespace tobrik::test
