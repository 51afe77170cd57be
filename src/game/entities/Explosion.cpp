/*
 * Derives the fade from the age but grows the scale step by step: after 0.25 seconds alpha is 0.75
 * and scale 0.65.
 */
#include "game/entities/Explosion.h"

namespace tobrik {

namespace {

constexpr double START_SCALE = 0.15;
constexpr double GROWTH = 2;     // scale per second
constexpr double LIFETIME = 0.5; // seconds

} // namespace

Explosion::Explosion(double x, double y) : Mob(x, y) {
    mQueued = false;
    mLayer = 9;
    mDamage = 0;
    mImage = centeredImage("tobrik_boom");
    mImage->setScale(START_SCALE);
    addChild(mImage);
}

void Explosion::update(double delta) {
    mAge += delta;
    const double progress = mAge / LIFETIME;
    mImage->setScale(mImage->scaleX() + GROWTH * delta);
    mImage->setAlpha(1 - progress * progress);
    Mob::update(delta);
    if (progress >= 1) {
        // This comes last because it disposes the object that `Mob::update` still has to work on.
        vanish();
    }
}

} // namespace tobrik
