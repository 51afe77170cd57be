/*
 * Runs one level from loading to disposal. `loadAtlas` starts a batch whose end leads through
 * `onBatchLoaded` to `onAssetsReady`, which fires `START`. Each `update` brings entities from the
 * queue into `mEntities`, moves the game position, places the camera and then updates what is
 * shown. Queued entities that fall behind are kept as used ones until `reset` makes them wait
 * again. The scroll position lives in static fields of `Game` that the layers read too, so it has
 * to move before they update.
 */
#include "game/level/Level.h"

#include "display/TextureAtlas.h"
#include "game/Game.h"
#include "game/TutorialManager.h"
#include "game/bonus/BonusText.h"
#include "game/entities/Hero.h"
#include "game/entities/mobs/MobFactory.h"
#include "game/level/EntityQueue.h"
#include "game/level/Layer.h"
#include "game/profile/ProfileManager.h"
#include "system/debug/Console.h"
#include "system/load/BatchLoader.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/DisplayListAtlasLoader.h"
#include "system/math/Random.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Json.h"
#include "system/utils/Utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

constexpr double EXPECTED_BYTES = 100'000;
constexpr Point UI_LAYER_SIZE{10'000, 1536}; // UI units
constexpr int SESSIONS_WITH_TUTORIAL = 3;
constexpr int MAX_MOBS_OF_A_TYPE = 2000;

// In world units.
constexpr double SPAWN_MARGIN = 100;    // beyond the right edge of the view
constexpr double POWER_UP_MARGIN = 100; // beyond that
constexpr double DESPAWN_MARGIN = 300;  // beyond the left edge

constexpr double ACCELERATION = 0.5; // units per second squared
constexpr double RESTING_ANGLE = 45; // degrees

} // namespace

std::nullptr_t Level::cleanUp(const Ref<display::DisplayObject>& object) {
    return BaseObject::kill(object);
}

double Level::cameraY() {
    // The hero at y 0 gives no shift, and at `GAME_HEIGHT` or beyond the full difference between
    // world and view, upwards.
    const double depth = std::min<double>(Game::tobrik().y(), Game::GAME_HEIGHT) / Game::GAME_HEIGHT;
    return -depth * (Game::GAME_HEIGHT - Game::GAME_VIEW_HEIGHT);
}

double Level::tilt(double degrees) {
    // Exactly 0 is what a device without a sensor reads.
    return degrees == 0 ? 0 : std::min(std::abs(degrees) - RESTING_ANGLE, RESTING_ANGLE);
}

double Level::uiScale() {
    // With 0.5 pixels per world unit and 0.25 per UI unit, a world unit is 2 UI units.
    return Game::sScale / XUIManager::getInstance().scale();
}

Rectangle Level::viewBounds() {
    const Rectangle& view = Game::sViewPort;
    const double scale = XUIManager::getInstance().scale();
    return {view.x / scale, view.y / scale, view.width / scale, view.height / scale};
}

Level::Level()
    : mEntityQueue(make<EntityQueue>()), mXLayer(make<XDisplayObject>()), mLayerSprite(make<display::Sprite>()) {
    sInstance = this;
    mXLayer->setName("uiLayer");
    mXLayer->setWidth(UI_LAYER_SIZE.x);
    mXLayer->setHeight(UI_LAYER_SIZE.y);
    mXLayer->setClickable(false);
    addEventListener(ADDED_TO_STAGE, {this, &Level::onAddedToStage});
}

void Level::onAddedToStage() {
    removeEventListener(ADDED_TO_STAGE, {this, &Level::onAddedToStage});
    addChild(mLayerSprite);
}

void Level::loadAtlas(std::string_view name, std::string_view textureFile, std::string_view atlasFile) {
    mAtlasName = name;
    mBatch = make<BatchLoader>("", EXPECTED_BYTES);
    mBatch->addLoader(make<DisplayListAtlasLoader>(name, textureFile, atlasFile));
    // The exchange leaves the member empty, so a second call does not load the same files again.
    for (const auto& loader : std::exchange(mAdditionalFilesToLoad, {})) {
        mBatch->addLoader(loader);
    }
    // The listener is in place before the start, so that even a batch that finishes at once is
    // noticed.
    mBatch->addXEventListener(ITask::FINISHED_EVENT, {this, &Level::onBatchLoaded});
    mBatch->startTask();
}

void Level::onBatchLoaded() {
    mLevelAtlas = LoadingManager::getInstance().getData<display::TextureAtlas>(mAtlasName);
    onAssetsReady();
}

void Level::onAssetsReady() {
    addChild(mLayerSprite);
    // The flag is static: one run of the program starts the tutorial here once at most, however
    // many levels it loads.
    if (!sTutorialStarted && ProfileManager::getInstance().getNumSessions() < SESSIONS_WITH_TUTORIAL) {
        sTutorialStarted = true;
        TutorialManager::getInstance().start();
    }
    dispatchEvent(platform::Event(START));
}

Ref<display::Texture> Level::getTexture(std::string_view name) const {
    return mLevelAtlas ? mLevelAtlas->getTexture(name) : nullptr;
}

void Level::addLayer(const Ref<Layer>& layer) {
    // The number of layers at least as deep is the child index of the new one. With depths 3, 2
    // and 1 present, another 2 gets index 2, in front of its equal and behind the 1. This holds as
    // long as `mLayerSprite` has no children but the layers.
    const auto behind = std::ranges::count_if(
        mVecLayer, [&layer](const Ref<Layer>& other) { return other->depth() >= layer->depth(); });
    mVecLayer.push_back(layer);
    mLayerSprite->addChildAt(layer, static_cast<int>(behind));
}

Layer* Level::getLayer(std::string_view name) const {
    const auto found = std::ranges::find_if(mVecLayer, [name](const auto& layer) { return layer->name() == name; });
    return found == mVecLayer.end() ? nullptr : found->get();
}

void Level::registerMob(Ref<Entity> entity) {
    mEntityQueue->addEntity(std::move(entity));
}

void Level::addMobData(const Json& data) {
    if (data.is_object()) {
        for (const auto& [type, placement] : data.items()) {
            placeMobs(type, placement);
        }
    }
}

void Level::placeMobs(std::string_view type, const Json& placement) {
    const double rangeMin = json::integerAt(placement, "rangeMin");
    const int rangeMax = json::integerAt(placement, "rangeMax");
    // The average step counts: a range of 0 to 1 gives 0.5 and is skipped. Without this, mobs
    // could pile up on one spot until the count limit ends the loop.
    if ((rangeMin + rangeMax) / 2 < 1) {
        Console::log("Skipped the mobs \"" + std::string(type) + "\": their ranges give no step forward");
        return;
    }
    int x = json::integerAt(placement, "start");
    for (int count = 0; x < LEVEL_LENGTH && count < MAX_MOBS_OF_A_TYPE; ++count) {
        // The step comes first, so no mob is placed at `start` unless the step is 0. From 1000, a
        // range of 500 to 900 and a draw of 0.25 lead to 1600. The last mob may lie up to one step
        // beyond `LEVEL_LENGTH`.
        x = toInt(x + rangeMin + Utils::rand().randomNumber() * (rangeMax - rangeMin));
        if (Ref<Entity> mob = createMob(type, x, rangeMax)) {
            registerMob(std::move(mob));
        }
    }
}

void Level::addEntity(const Ref<Entity>& entity) {
    entity->onShow();
    putIntoLayer(*entity);
    mEntities.add(entity);
}

void Level::putIntoLayer(Entity& entity) const {
    // Entity layers are found by their number as a name. Without such a layer the entity's parent
    // is left as it was.
    if (Layer* layer = getLayer(std::to_string(entity.getLayer()))) {
        entity.setParent(*layer);
    }
}

// Takes its own reference, which keeps the entity alive once the list has let go of it. Removing
// an entity that is not shown does nothing, so it cannot enter the queue twice.
void Level::removeEntity(Ref<Entity> entity) {
    if (mEntities.remove(entity)) {
        entity->removeFromParent();
        if (entity->queued()) {
            mEntityQueue->recycle(std::move(entity));
        }
    }
}

void Level::addBonusText(Ref<BonusText> text) {
    // The place is sought before the text joins the list, so it is not compared with itself.
    text->findPlace(mBonusTexts);
    mBonusTexts.add(std::move(text));
}

void Level::reset() {
    resetKillStreaks();
    Game::tobrik().reset();
    // Shown entities have to be recycled before the queue is reset, or they would miss the new
    // run.
    mEntities.walkBackwards([this](const Ref<Entity>& entity) { removeEntity(entity); });
    mEntityQueue->reset();
    putIntoLayer(Game::tobrik());
}

void Level::update(double delta) {
    spawn();
    advance(delta);
    mLayerSprite->setY(cameraY() * CAMERA_FOLLOW);
    // The view stands before anything happens in this frame, so that a kill's text finds its place in the window that
    // shows it.
    setX(-(Game::sGamePos + Game::sExtraScrollPos));
    mXLayer->setX(x() * uiScale());
    // Where the stage is narrower than the view, the view stands between bars.
    mXLayer->setY((Game::sViewPort.y / Game::sScale + mLayerSprite->y()) * uiScale());

    updateEntities(delta);
    updateBonusTexts(delta);
    for (const auto& layer : mVecLayer) {
        layer->update(delta);
    }
}

void Level::spawn() {
    const double viewWidth = Game::sViewPort.width / Game::sScale;
    const int spawnLine = toInt(Game::sGamePos + viewWidth + SPAWN_MARGIN);
    // At most one entity enters per frame. If several are due, they follow in the next frames.
    if (const Ref<Entity> entity = mEntityQueue->getEntity(spawnLine)) {
        addEntity(entity);
    }
    if (Game::isMoving() && !TutorialManager::getInstance().isTutorial()) {
        if (const Ref<Entity> powerUp = mPowerUps.draw(spawnLine + POWER_UP_MARGIN, mEntities)) {
            addEntity(powerUp);
        }
    }
}

void Level::advance(double delta) {
    if (!Game::isMoving()) {
        return;
    }
    Game& game = Game::getInstance();
    const double step = delta * game.getGameSpeed();
    if (TutorialManager::getInstance().isTutorial()) {
        // In the tutorial just the extra scroll grows. The view moves on while the spawn and
        // despawn lines, which depend on `sGamePos`, stand still.
        Game::sExtraScrollPos += step;
    } else {
        Game::sGamePos += step;
        // The step above still used the old speed. Ten seconds of flight add 5 to the speed.
        game.addGameSpeed(ACCELERATION * delta);
    }
}

void Level::updateEntities(double delta) {
    // Walks backwards because the callback may remove the entity it is given.
    mEntities.walkBackwards([this, delta](const Ref<Entity>& entity) {
        entity->update(delta);
        if (entity->getPos().x < Game::sGamePos - DESPAWN_MARGIN) {
            entity->onHide();
            removeEntity(entity);
        }
    });
}

void Level::updateBonusTexts(double delta) {
    mBonusTexts.walkBackwards([this, delta](const Ref<BonusText>& text) {
        text->update(delta);
        if (text->alpha() <= 0) {
            text->dispose();
            mBonusTexts.remove(text);
        }
    });
}

void Level::onDispose() {
    // A newer level may already have taken over `sInstance` in its constructor. Then the hero and
    // the pointer belong to that one and are left alone.
    const bool current = sInstance == this;
    if (current) {
        Game::tobrik().removeFromParent(); // he lives on
    }
    mBatch = BaseObject::kill(mBatch);
    Sprite::onDispose();
    BaseObject::killArray(mVecLayer);
    // This covers the shown entities. The waiting and passed ones are disposed by the queue.
    mEntities.walk([](const Ref<Entity>& entity) { entity->dispose(); });
    mEntities.clear();
    mEntityQueue->dispose();
    mBonusTexts.walk([](const Ref<BonusText>& text) { text->dispose(); });
    mBonusTexts.clear();
    mXLayer->dispose();
    if (current) {
        sInstance = nullptr;
    }
}

} // namespace tobrik
