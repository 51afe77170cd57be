/*
 * Moves an enemy left at a constant speed without touching its height, and stops doing so once it
 * falls or the game is not running.
 */
#include "game/entities/mobs/BadBat.h"

namespace tobrik {
namespace {

constexpr double SPEED = 100; // units per second

const Enemy::Species SPECIES{
    .kind = "badbat",
    .frames = {"Bad_bat_1", "Bad_bat_2", "Bad_bat_3", "Bad_bat_2"},
    .hitPicture = "Bad_bat_hit",
    .killText = "IDS_BAT_KILLER",
};

} // namespace

BadBat::BadBat(double x, double y) : Enemy(SPECIES, x, y) {}

void BadBat::update(double delta) {
    Enemy::update(delta);
    if (isFreeToMove()) {
        mPos.x -= SPEED * delta;
    }
}

} // namespace tobrik
