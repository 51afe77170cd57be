/*
 * Switches modes and forwards the clock's updates to the current one, starting with the
 * registration in the constructor.
 */
#include "system/gamemode/GameModeManager.h"

#include "system/clock/ClockManager.h"

namespace tobrik {

GameModeManager::GameModeManager() {
    ClockManager::getInstance().addClockObject(this);
}

void GameModeManager::setGameMode(Ref<GameMode> mode) {
    GameModeChangeEvent event(mode, mGameMode);
    if (mGameMode) {
        mGameMode->onExit();
    }
    mGameMode = mode;
    if (mode) {
        mode->onEnter();
    }
    dispatchXEvent(event);
}

void GameModeManager::update(double delta) {
    // The local reference keeps the mode alive when its own update switches to another mode.
    if (const Ref<GameMode> mode = mGameMode) {
        mode->update(delta);
    }
}

void GameModeManager::onDispose() {
    mGameMode = kill(mGameMode);
    XEventDispatcher::onDispose();
}

} // namespace tobrik
