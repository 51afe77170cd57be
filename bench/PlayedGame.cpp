/*
 * Drives the real game from the outside: it waits for screens, starts levels and hands the run to
 * an autopilot. Screen changes go through awaitScreen, which ticks the game until the wanted
 * screen has the focus. steer needs the autopilot that startLevel creates and returnToMenu takes
 * away.
 */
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

#include <GLES2/gl2.h>

#include <stdexcept>

namespace tobrik::bench {
namespace {

constexpr int FADE_TIME = 40;  // frames
constexpr int PATIENCE = 2000; // frames

// Null until the root exists, which awaitScreen takes as "not there yet".
XScreen* topScreen() {
    return Root::getInstance() ? XUIManager::getInstance().getFocusScreen() : nullptr;
}

} // namespace

// Gives up with an exception after 2000 ticks without the screen. Once it has come, 40 more ticks
// let the fade pass. Rasterizing is off during the wait and on afterwards, whatever it was before.
template <class Screen>
void PlayedGame::awaitScreen() {
    mHost.setRasterizing(false);
    for (int frame = 0; !dynamic_cast<Screen*>(topScreen()); ++frame) {
        if (frame == PATIENCE) {
            throw std::runtime_error("the game is stuck. " + mHost.application().failure);
        }
        mHost.settle();
        tick();
    }
    for (int frame = 0; frame < FADE_TIME; ++frame) {
        mHost.settle();
        tick();
    }
    mHost.setRasterizing(true);
}

PlayedGame::PlayedGame() : mMain(make<Main>(UserFolder(mHost.userFolder()))) {
    awaitScreen<MainMenu>();
}

PlayedGame::~PlayedGame() {
    // The autopilot was built on the host and goes first. mMain and mHost outlive this body, so
    // they still exist while the singletons shut down.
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
    // A run may have left drawing off.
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

// Unlike a window's swap, an offscreen one leaves the work with the driver, which would pile up frame upon frame.
void PlayedGame::tick() {
    mHost.tick();
    glFinish();
}

void PlayedGame::setDrawing(bool on) {
    RenderManager::getInstance().enable(on);
}

} // namespace tobrik::bench
