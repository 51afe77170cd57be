/*
 * Drops an enemy at a constant speed from a random height while its core picture turns. Its die
 * scores without calling drop, so the mob stays active and isFreeToMove keeps letting it fall.
 */
#include "game/entities/mobs/Fireball.h"

#include "platform/Platform.h"

namespace tobrik {
namespace {

constexpr double LOWEST_START = -500; // units
constexpr double START_SPREAD = 300;  // units
constexpr double FALL_SPEED = 200;    // units per second
constexpr double CORE_Y = 50;         // units of its pictures
constexpr double CORE_SPIN = 1;       // radians per second

const Enemy::Species SPECIES{
    .kind = "fireball",
    .scale = 0.6,
    .frames = {"Fireball_1", "Fireball_2", "Fireball_3", "Fireball_4"},
    .animationSpeed = 300,
    .killText = "IDS_BAT_KILLER",
};

} // namespace

// A random value of 0.5 puts the start at -650.
Fireball::Fireball(double x) : Enemy(SPECIES, x, LOWEST_START - Platform::get().random() * START_SPREAD) {}

void Fireball::update(double delta) {
    Enemy::update(delta);
    if (isFreeToMove()) {
        mPos.y += FALL_SPEED * delta;
        mCore->setRotation(mCore->rotation() + CORE_SPIN * delta);
    }
}

void Fireball::createImages() {
    // update turns the core without testing for it, so it has to be made here, before the ball
    // first moves.
    mCore = centeredImage("Fireball_core");
    mCore->setY(CORE_Y);
    addChild(mCore);
    Enemy::createImages();
}

void Fireball::die() {
    scoreKill();
}

} // namespace tobrik
