/*
 * Swaps the menu's screens for the HUD when play begins and pauses the game on the menu button.
 * The button's listener lives exactly as long as the mode.
 */
#include "game/gamemode/GameModePlay.h"

#include "game/Game.h"
#include "game/IGameScreens.h"
#include "game/SoundController.h"
#include "game/entities/Hero.h"
#include "game/level/Level.h"

namespace tobrik {

void GameModePlay::onEnter() {
    // Without a level the music stays as it is.
    if (const Level* level = Level::getInstance()) {
        SoundController::crossFadeMusic("loop", level->getMusicFile());
    }
    IGameScreens& screens = IGameScreens::get();
    screens.showGameoverlay();
    screens.closeLoading();
    screens.closeMenuBackground();
    registerXEventListener(screens.menuEvents(), IGameScreens::MENU_BUTTON_EVENT, {this, &GameModePlay::onMenuButton});
}

void GameModePlay::onExit() {
    IGameScreens& screens = IGameScreens::get();
    // Names the same source, event and method as the registration in onEnter(), so the two must be
    // changed together.
    releaseXEventListener(screens.menuEvents(), IGameScreens::MENU_BUTTON_EVENT, {this, &GameModePlay::onMenuButton});
    screens.closeGameoverlay();
}

void GameModePlay::onMenuButton() {
    // A dead hero's run can't be paused.
    if (!Game::tobrik().isDead()) {
        Game::getInstance().setState(Game::GAME_STATE_PAUSED);
    }
}

} // namespace tobrik
