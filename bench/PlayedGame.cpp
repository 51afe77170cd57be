#include "PlayedGame.h"

#include "app/UserFolder.h"
#include "game/Game.h"
#include "game/TutorialManager.h"
#include "game/entities/Hero.h"
#include "screens/Root.h"
#include "screens/ingame/Gameoverlay.h"
#include "screens/menu/LevelStarter.h"
#include "screens/menu/MainMenu.h"
#include "system/gfx/RenderManager.h"
#include "system/ui/XUIManager.h"

#include <stdexcept>

namespace tobrik::bench {
namespace {

constexpr std::uint32_t FADE_TIME = 600; // milliseconds

XScreen* topScreen() {
    return Root::getInstance() ? XUIManager::getInstance().getFocusScreen() : nullptr;
}

} // namespace

template <class Screen>
void PlayedGame::awaitScreen() {
    mHost.setRasterizing(false);
    if (!mHost.runUntil([] { return dynamic_cast<Screen*>(topScreen()) != nullptr; })) {
        throw std::runtime_error("the game is stuck. " + mHost.application().failure);
    }
    mHost.settle();
    mHost.runFor(FADE_TIME);
    mHost.settle();
    mHost.setRasterizing(true);
}

PlayedGame::PlayedGame() : mMain(make<Main>(UserFolder(mHost.userFolder()))) {
    awaitScreen<MainMenu>();
}

PlayedGame::~PlayedGame() {
    mAutopilot.reset();
    Singletons::shutDown();
}

void PlayedGame::startLevel(int level) {
    topScreen()->close();
    LevelStarter::start(level);
    awaitScreen<Gameoverlay>();
    if (TutorialManager& tutorial = TutorialManager::getInstance(); tutorial.isTutorial()) {
        tutorial.setStep(TutorialManager::STEP4);
    }
    mAutopilot.emplace(mHost);
}

void PlayedGame::returnToMenu() {
    mAutopilot.reset();
    setDrawing(true);
    Game::getInstance().setState(Game::GAME_STATE_START_MENU);
    awaitScreen<MainMenu>();
}

void PlayedGame::steer() {
    if (Game::tobrik().isDead()) {
        Game::tobrik().resurrect();
    }
    if (!Game::isMoving()) {
        throw std::runtime_error("the run has come to a halt");
    }
    mAutopilot->steer();
}

void PlayedGame::setDrawing(bool on) {
    RenderManager::getInstance().enable(on);
}

} // namespace tobrik::bench
