/*
 * Boots the game against a local server and brings a level to its first moment of play. The
 * constructor runs the host until the main menu is recorded as open; start() then does the menu's
 * part and waits for the level's start event. Both throw with the host's failure text if that
 * point is not reached.
 */
#include "game/TestGame.h"

#include "game/AppManager.h"
#include "game/TutorialManager.h"
#include "game/gamemode/GameModePlay.h"
#include "game/level/Layer.h"
#include "system/config/ConfigManager.h"
#include "system/gamemode/GameModeManager.h"
#include "system/hardware/Device.h"
#include "system/network/ServerManager.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Globals.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tobrik::test {

namespace {

// Lives on the stack of TestGame::start(), which waits for the flag before it returns.
struct LevelStarter final : IDisposable {
    void onLevelStart() {
        Game::getInstance().setState(Game::GAME_STATE_START_PLAY);
        GameModeManager::getInstance().setGameMode(make<GameModePlay>());
        started = true;
    }

    bool started = false;
};

} // namespace

void EmptyLevel::load() {
    loadAtlas("items", "spritesheets/game/items.atf", "spritesheets/game/items.atlas");
}

void EmptyLevel::onAssetsReady() {
    // The third argument's base of 1 grows by a ten-millionth per layer, from 1 to 1.0000009, so
    // the ten values differ but are nearly equal.
    for (int index = 0; index < 10; ++index) {
        addLayer(make<Layer>(std::to_string(index), 1 + index * 1e-7, -300));
    }
    Level::onAssetsReady();
}

// The server's database lies in the host's user folder, so the host must be constructed first; the
// member order sees to that.
TestGame::TestGame(const HostOptions& options)
    : host(options),
      mServer({.database = host.userFolder() + "/server.sqlite", .hashCost = server::HashCost::MINIMAL}) {
    host.setRasterizing(false);
    Device::init();
    for (const auto& [name, value] : host.application().launchParameters()) {
        Globals::getInstance().setValue(name, value);
    }
    // The screens must be in place before AppManager starts, since the wait below looks for the
    // menu in them.
    IGameScreens::set(&screens);
    ServerManager::getInstance().setup(mServer.address(), AppManager::getInstance().getVersion());
    AppManager::getInstance().init();
    if (!host.runUntil([this] { return screens.open.contains("MainMenu"); })) {
        throw std::runtime_error("The game did not reach its menu. " + host.application().failure);
    }
    host.settle();
}

void TestGame::start(const Ref<Level>& level, Tutorial tutorial) {
    screens.open.erase("MainMenu");
    screens.showLoading();
    LevelStarter starter;
    // Index 0 puts the level behind the vignette and the tomato icon.
    XUIManager::getInstance().addChildAt(level->getXLayer(), 0);
    // Listening begins before load(), so that a start event cannot be missed.
    game().createLevel(level)->addEventListener(Level::START, {&starter, &LevelStarter::onLevelStart});
    level->load();
    if (!host.runUntil([&starter] { return starter.started; })) {
        throw std::runtime_error("The level did not start. " + host.application().failure);
    }
    if (tutorial == Tutorial::SKIP) {
        TutorialManager::getInstance().setStep(TutorialManager::STEP4);
        screens.open.erase("TutorialOverlay");
    }
    host.settle();
}

void TestGame::configure(const std::string& path, std::string_view json) {
    // For "/hero/hp" the second slash is at 5, so the section is "hero". For "/hero" find() gives
    // npos and substr() runs to the end, with the same result.
    const std::string section = path.substr(1, path.find('/', 1) - 1);
    // The section is wrapped under its own name so that the full path resolves in it.
    Json config{{section, ConfigManager::data(section)}};
    config[Json::json_pointer(path)] = Json::parse(json);
    ConfigManager::getInstance().setData(section, config[section]);
}

} // namespace tobrik::test
