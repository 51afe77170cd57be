#include "game/entities/BrokenGlass.h"

#include "game/Game.h"

namespace tobrik {

namespace {

constexpr double START_SCALE = 0.15;
constexpr V3D START_VELOCITY{250, -250}; // units per second
constexpr double GRAVITY = 300;          // units per second squared
constexpr double SPIN = 12;              // radians per second
constexpr double GROWTH = 0.25;          // scale per second
constexpr double OUT_OF_SIGHT_Y = 700;

} // namespace

BrokenGlass::BrokenGlass(double x, double y) : Mob(x, y) {
    mQueued = false;
    mImage = centeredImage("bad_tobrik_glasses");
    mImage->setScale(START_SCALE);
    addChild(mImage);
}

// Showing a mob resets it, which would take the toss out of the glasses if the constructor gave it.
void BrokenGlass::reset() {
    Mob::reset();
    mDir = START_VELOCITY;
}

void BrokenGlass::update(double delta) {
    Game& game = Game::getInstance();
    if (game.getState() == Game::GAME_STATE_DEAD) {
        mPos.madd(mDir, delta);
        mDir.y += GRAVITY * delta;
        mImage->setRotation(mImage->rotation() + SPIN * delta);
        mImage->setScale(mImage->scaleX() + GROWTH * delta);
        if (mPos.y > OUT_OF_SIGHT_Y) {
            game.setState(Game::GAME_STATE_PLAY_AGAIN);
            vanish();
            return;
        }
    }
    Mob::update(delta);
}

} // namespace tobrik
