/*
 * Lets an entity be knocked out of the air: fall clears the active flag, which brings its damage
 * to 0, and while the game runs each update then adds gravity and spin until a reset.
 */
#include "game/entities/Mob.h"

#include "game/Game.h"

namespace tobrik {

namespace {

constexpr double GRAVITY = 250; // units per second squared

} // namespace

void Mob::fall() {
    mFalling = true;
    mActive = false;
}

void Mob::reset() {
    overrideImage(nullptr);
    mFalling = false;
    mDir = {};
    Entity::reset();
}

double Mob::getDamage() const {
    return mActive ? Entity::getDamage() : 0;
}

void Mob::update(double delta) {
    Entity::update(delta);
    if (mFalling && Game::getInstance().isGameRunning()) {
        mDir.y += GRAVITY * delta;
        mPos.y += mDir.y * delta;
        setRotation(rotation() + mFallRotation * delta);
    }
}

} // namespace tobrik
