#include "game/Game.h"

#include "display/Host.h"
#include "display/TextureAtlas.h"
#include "enums/Resources.h"
#include "game/AppManager.h"
#include "game/IGameScreens.h"
#include "game/entities/Hero.h"
#include "game/gamemode/GameModeMenu.h"
#include "game/level/Level.h"
#include "game/profile/ProfileManager.h"
#include "platform/Stage.h"
#include "platform/events/InputEvents.h"
#include "system/clock/ClockManager.h"
#include "system/config/ConfigManager.h"
#include "system/gamemode/GameModeManager.h"
#include "system/gfx/RenderManager.h"
#include "system/input/InputManager.h"
#include "system/load/LoadingManager.h"
#include "system/network/ServerManager.h"
#include "system/sound/SoundManager.h"
#include "system/utils/Utils.h"

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

constexpr double DISTANCE_PER_POINT = 10'000; // each frame scores a point for so many units flown
constexpr double BULBFLIES_TO_DOUBLE_SCORE = 50;
constexpr int FRAMES_PER_SCORE_UPDATE = 30;

// A delta is the mean of two intervals, and the first frame of a level is slow to draw.
constexpr int STALE_DELTAS = 3;
constexpr double LONGEST_STALE_DELTA = 1.0 / 30; // seconds

void resetItemTimer() {
    if (Level* level = Level::getInstance()) {
        level->resetItemTimer();
    }
}

} // namespace

bool Game::isMoving() {
    return getInstance().mState == GAME_STATE_PLAY && !sPaused;
}

Game::Game() : mContainer(make<display::Sprite>()) {
    const Json& config = ConfigManager::data("config");
    MIN_GAME_SPEED = json::numberAt(config, "minLevelSpeed");
    MAX_GAME_SPEED = json::numberAt(config, "maxLevelSpeed");
    Entity::readConfiguration();
    PowerUpSpawner::readConfiguration();
}

void Game::onCreated() {
    for (const std::string_view name : {"items", "tobrik"}) {
        addAtlas(name, LoadingManager::getInstance().getData<display::TextureAtlas>(name));
    }
    registerEventListener(*mContainer, display::Sprite::ADDED_TO_STAGE, {this, &Game::onAddedToStage});
    mTobrik = make<Hero>();
    registerXEventListener(AppManager::getInstance(), AppManager::ACTIVATE, {this, &Game::onActivate});
    registerXEventListener(AppManager::getInstance(), AppManager::DEACTIVATE, {this, &Game::onDeactivate});
    ClockManager::getInstance().addClockObject(this);
}

bool Game::isGameRunning() const {
    return mState >= GAME_STATE_PLAY && mState <= GAME_STATE_PLAY_AGAIN && !sPaused;
}

void Game::setState(State state) {
    const bool needsLevel = state == GAME_STATE_START_PLAY || state == GAME_STATE_PLAY;
    if (state == mState || (needsLevel && !Level::getInstance())) {
        return;
    }
    const State previous = std::exchange(mState, state);
    if (previous == GAME_STATE_PAUSED) {
        leavePause();
    }
    switch (state) {
    case GAME_STATE_STARTFLOW: break;
    case GAME_STATE_START_MENU: enterMenu(); break;
    case GAME_STATE_START_PLAY: startRun(); break;
    case GAME_STATE_PLAY: enterPlay(); break;
    case GAME_STATE_DEAD: enterDeath(); break;
    case GAME_STATE_PLAY_AGAIN: IGameScreens::get().showGameOver(); break;
    case GAME_STATE_PAUSED: enterPause(previous); break;
    }
}

void Game::resume() {
    if (mState != GAME_STATE_PAUSED) {
        return;
    }
    if (!mTobrik->isDead()) {
        setState(GAME_STATE_PLAY);
        return;
    }
    // The death has been dealt with already, and a game-over screen is still open, so the state is not entered anew.
    mState = mInterruptedState;
    leavePause();
}

void Game::enterMenu() {
    reset();
    Level::cleanUp(Level::getInstance());
    IGameScreens::get().closeGameOver();
    GameModeManager::getInstance().setGameMode(make<GameModeMenu>());
}

void Game::startRun() {
    ProfileManager::getInstance().start();
    ServerManager::getInstance().call("games/start");
    reset();
    setState(GAME_STATE_PLAY);
}

void Game::enterPlay() {
    ProfileManager::getInstance().stop();
    sPaused = false;
    mStaleDeltas = STALE_DELTAS;
    resetItemTimer();
    mTobrik->ignoreHeldKeys();
    registerXEventListener(InputManager::getInstance(), InputManager::KEY_DOWN, {this, &Game::onKeyDown});
}

void Game::enterDeath() {
    ProfileManager::getInstance().stop();
    mFinalScore = toInt(roundHalfUp(sScore));
}

void Game::enterPause(State interrupted) {
    mInterruptedState = interrupted;
    resetItemTimer();
    sPaused = true;
    releaseXEventListener(InputManager::getInstance(), InputManager::KEY_DOWN, {this, &Game::onKeyDown});
    IGameScreens::get().showPauseMenu();
}

// Not only the pause menu ends a pause: the server's answer to a continue does, too.
void Game::leavePause() {
    sPaused = false;
    IGameScreens::get().closePauseMenu();
}

Ref<Level> Game::createLevel(const Ref<Level>& level) {
    mContainer->addChildAt(level, 0);
    return level;
}

void Game::addAtlas(std::string_view name, Ref<display::TextureAtlas> atlas) {
    if (atlas) {
        mAtlases[std::string(name)] = std::move(atlas);
    }
}

Ref<display::Texture> Game::getSpriteTexture(std::string_view name) const {
    for (const auto& [atlasName, atlas] : mAtlases) {
        if (auto texture = atlas->getTexture(name)) {
            return texture;
        }
    }
    return nullptr;
}

void Game::setGameSpeed(double value) {
    mGameSpeed = std::min(value, MAX_GAME_SPEED);
}

void Game::reset() {
    sGamePos = 0;
    sScore = 0;
    setGameSpeed(MIN_GAME_SPEED);
    if (const Ref<Level> level = Level::getInstance()) {
        level->reset();
    }
    ProfileManager::getInstance().setScore(0);
    dispatchSimpleXEvent(RESET_EVENT);
}

void Game::update(double delta) {
    // A level may finish loading, or a continue be granted, while the player is away.
    if (mInBackground && isGameRunning()) {
        setState(GAME_STATE_PAUSED);
    }
    const double played = playedTime(delta);
    if (const Ref<Level> level = Level::getInstance()) {
        level->update(played);
    }
    mTobrik->update(played);
    updateScore();
}

// The first deltas of play still hold time from before it: a level's loading, or the slow frames of the background.
// Flown in one step, that time would carry the hero into the next obstacle unseen.
double Game::playedTime(double delta) {
    if (mStaleDeltas == 0) {
        return delta;
    }
    --mStaleDeltas;
    return std::min(delta, LONGEST_STALE_DELTA);
}

void Game::updateScore() {
    ProfileManager& profile = ProfileManager::getInstance();
    if (isMoving()) {
        const double bonus = profile.getResource(Resources::BULBFLY) / BULBFLIES_TO_DOUBLE_SCORE;
        sScore += sGamePos / DISTANCE_PER_POINT * (1 + bonus);
    }
    if (mFrames++ % FRAMES_PER_SCORE_UPDATE == 0) {
        profile.setScore(sScore);
    }
}

void Game::onAddedToStage() {
    registerEventListener(Utils::stage(), platform::Stage::RESIZE, {this, &Game::onResize});
    // The render manager gives the host the whole stage again when it resizes its back buffer.
    registerXEventListener(RenderManager::getInstance(), RenderManager::RESIZE_EVENT, {this, &Game::onResize});
    onResize();
}

// A view narrower than 4:3 would hide what comes at the hero, who flies at a fixed distance from its left edge.
void Game::onResize() {
    const double width = Utils::stage().stageWidth();
    const double height = Utils::stage().stageHeight();
    sScale = std::min(height, width / NARROWEST_VIEW) / GAME_VIEW_HEIGHT;
    const double viewHeight = std::min(height, std::round(GAME_VIEW_HEIGHT * sScale));
    sViewPort = {0, std::floor((height - viewHeight) / 2), width, viewHeight};
    mContainer->setScale(sScale);
    display::Host::current()->setViewPort(sViewPort);
}

void Game::onKeyDown(KeyEvent& event) {
    if (mState == GAME_STATE_PLAY && event.getKeyCode() == platform::Keyboard::ESCAPE) {
        SoundManager::getInstance().playSound("click");
        setState(GAME_STATE_PAUSED);
    }
}

void Game::onActivate() {
    mInBackground = false;
}

void Game::onDeactivate() {
    mInBackground = true;
    if (isGameRunning()) {
        setState(GAME_STATE_PAUSED);
    }
}

void Game::onDispose() {
    mContainer->dispose();
    mTobrik->dispose();
    mAtlases.clear();
    XEventDispatcher::onDispose();
}

} // namespace tobrik
