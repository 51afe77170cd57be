#include "game/entities/mobs/FireBird.h"

#include "game/Game.h"
#include "game/achievements/Achievements.h"

namespace tobrik {
namespace {

constexpr double CRUISE_SPEED = 90; // units per second
constexpr double DIVE_SPEED = 450;  // units per second
constexpr double DIVE_LINE = 650;   // units from the view's left edge

const Enemy::Species SPECIES{
    .kind = "firebird",
    .frames = {"firebird_1", "firebird_2", "firebird_3", "firebird_2"},
    .animationSpeed = 1000,
    .hitPicture = "firebird_hit",
    .killText = "IDS_FIREBIRD_KILLER",
    .streakText = "IDS_FIREBIRD_KILLER2",
    .killsInARow = &FireBird::sKillsInARow,
    .achievement = Achievements::FIREBIRD,
};

} // namespace

FireBird::FireBird(double x, double y) : Enemy(SPECIES, x, y) {}

void FireBird::update(double delta) {
    Enemy::update(delta);
    if (isFreeToMove()) {
        fly(delta);
    }
    if (Game::sGamePos > mPos.x && !mFalling) {
        miss();
    }
}

void FireBird::createImages() {
    Enemy::createImages();
    mDiveImage = centeredImage("firebird_woosh");
    // The reset that follows takes it off again, and leaves room for it: the dive then allocates nothing.
    overrideImage(mDiveImage);
}

void FireBird::fly(double delta) {
    if (mPos.x >= Game::sGamePos + DIVE_LINE) {
        mPos.x += CRUISE_SPEED * delta;
        return;
    }
    if (mOverrideImage != mDiveImage) {
        overrideImage(mDiveImage);
    }
    mPos.x -= DIVE_SPEED * delta;
}

} // namespace tobrik
