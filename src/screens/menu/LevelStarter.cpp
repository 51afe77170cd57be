/*
 * Chains the steps of starting a level through callbacks: the loading screen calls loadLevel(),
 * the level's START event calls onLevelStart(), and there the starter switches the game to play
 * and disposes of itself.
 */
#include "screens/menu/LevelStarter.h"

#include "game/Game.h"
#include "game/gamemode/GameModePlay.h"
#include "game/level/Level.h"
#include "game/level/LevelFactory.h"
#include "screens/Root.h"
#include "screens/utils/Elements.h"
#include "screens/utils/Loading.h"
#include "system/gamemode/GameModeManager.h"

namespace tobrik {

void LevelStarter::start(int levelID) {
    // The game owns it, so that quitting during the loading screen calls the start off.
    const auto starter = Game::getInstance().registerChild(make<LevelStarter>(levelID));
    Root::addScreen(make<Loading>(Callback<>(starter.get(), &LevelStarter::loadLevel)));
}

void LevelStarter::loadLevel() {
    const Ref<Level> level = createTheme(mLevelID);
    requireElement(*Root::getInstance(), "uiScreens").addChildAt(level->getXLayer(), 0);
    Game::getInstance().createLevel(level);
    // Has to come before load(), or a START sent during loading would find no listener and the
    // starter would stay.
    registerEventListener(*level, Level::START, {this, &LevelStarter::onLevelStart});
    level->load();
}

void LevelStarter::onLevelStart() {
    Game::getInstance().setState(Game::GAME_STATE_START_PLAY);
    GameModeManager::getInstance().setGameMode(make<GameModePlay>());
    dispose();
}

} // namespace tobrik
