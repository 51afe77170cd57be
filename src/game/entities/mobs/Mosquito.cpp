/*
 * Moves a mosquito on a small looping path and lets any touch end it. The place is worked out anew
 * each frame from the initial position, the shared timer and the mosquito's own random offset, so
 * errors don't add up and two mosquitos rarely move alike.
 */
#include "game/entities/mobs/Mosquito.h"

#include "game/entities/Hero.h"
#include "platform/Platform.h"
#include "system/utils/Utils.h"

namespace tobrik {
namespace {

constexpr double MAX_OFFSET = 100;         // radians
constexpr Point DANCE_REACH{10, 15};       // units
constexpr Point DANCE_SPEED{0.006, 0.005}; // radians per millisecond
constexpr double LEAN = 0.5;               // radians
constexpr double LEAN_SPEED = 0.001;       // radians per millisecond

const Enemy::Species SPECIES{
    .kind = "mosquito",
    .scale = 0.75,
    .frames = {"Skito_1", "Skito_2", "Skito_3", "Skito_2"},
    .animationSpeed = 600,
    .hitPicture = "Skito_hit",
    .killText = "IDS_MOSQUITO_KILLER",
};

} // namespace

Mosquito::Mosquito(double x, double y) : Enemy(SPECIES, x, y), mOffset(Platform::get().random() * MAX_OFFSET) {}

void Mosquito::update(double delta) {
    Enemy::update(delta);
    if (isFreeToMove()) {
        // The path stays within 10 units sideways and 15 up or down of the initial position.
        mPos.x = mInitialPosX + DANCE_REACH.x * std::cos(2 * mOffset + DANCE_SPEED.x * Utils::timer);
        mPos.y = mInitialPosY + DANCE_REACH.y * std::sin(mOffset + DANCE_SPEED.y * Utils::timer);
    }
    mImage->setRotation(LEAN * std::sin(mOffset + LEAN_SPEED * Utils::timer));
}

void Mosquito::onCollision(Hero& hero) {
    // Only a dash scores a kill. Either way the mosquito drops, and Mob's handler is called
    // directly, past Enemy's.
    if (hero.isSwooshing()) {
        mActive = false;
        scoreKill();
    }
    Mob::onCollision(hero);
    drop();
}

} // namespace tobrik
