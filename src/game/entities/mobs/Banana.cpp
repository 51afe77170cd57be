/*
 * Throws a spinning banana on a curved path and keeps it for reuse. create takes one from the
 * shared pool or makes a new one, onShow gives it a random velocity, and update moves it until it
 * is left of the view or below it. recycle then returns it to the pool and takes it out of the
 * level.
 */
#include "game/entities/mobs/Banana.h"

#include "game/Game.h"
#include "game/entities/EntityBalance.h"
#include "game/level/Level.h"
#include "platform/Platform.h"
#include "platform/base/Singleton.h"
#include "system/utils/Utils.h"

#include <numbers>

namespace tobrik {
namespace {

constexpr Point FASTEST_THROW{-400, -100}; // units per second
constexpr Point THROW_SPREAD{100, 30};     // units per second
constexpr double GRAVITY = 250;            // units per second squared
constexpr double SPIN = -0.007;            // radians per millisecond
constexpr double MAX_OFFSET = 100;         // radians
constexpr int POOL_ROOM = 32;              // bananas

using BananaPool = Singleton<std::vector<Ref<Banana>>>;

} // namespace

Ref<Banana> Banana::create(double x, double y) {
    auto& pool = BananaPool::get();
    if (pool.empty()) {
        return make<Banana>(x, y);
    }
    const Ref<Banana> banana = std::move(pool.back());
    pool.pop_back();
    banana->setPos(x, y);
    return banana;
}

Banana::Banana(double x, double y) : Mob(x, y), mOffset(Platform::get().random() * MAX_OFFSET) {
    mQueued = false;
    mDamage = EntityBalance::of("banana").damage;
    mLayer = 2;
    setScale(0.6);
    // Room to come back to, so that the frame in which it leaves allocates nothing.
    BananaPool::get().reserve(POOL_ROOM);
}

void Banana::onShow() {
    // A banana from the pool still has its image, so only the first throw sets the frames.
    if (!mImage) {
        setTexFrames({getSpriteTexture("monkey_banana")});
    }
    Mob::onShow();
    mImage->setRotation(std::numbers::pi);
    // The spread takes speed away from the fastest throw: if both random values are 0.5, the
    // velocity is (-350, -85).
    mDir.x = FASTEST_THROW.x + Platform::get().random() * THROW_SPREAD.x;
    mDir.y = FASTEST_THROW.y + Platform::get().random() * THROW_SPREAD.y;
}

void Banana::update(double delta) {
    Mob::update(delta);
    if (Game::getInstance().isGameRunning()) {
        mDir.y += GRAVITY * delta;
        mPos.madd(mDir, delta);
        // The angle comes from the clock instead of being added up; the offset, drawn once per
        // banana, keeps several in the air from turning in step.
        mImage->setRotation(mOffset + SPIN * Utils::timer);
    }
    if (mPos.x < Game::sGamePos || mPos.y > Game::GAME_HEIGHT) {
        recycle();
    }
}

void Banana::recycle() {
    // The pool takes its reference before the level lets go, so the banana cannot be destroyed in
    // the middle of its own call.
    BananaPool::get().emplace_back(this);
    Level::getInstance()->removeEntity(this);
}

} // namespace tobrik
