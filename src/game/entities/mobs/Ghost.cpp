/*
 * Drifts an enemy left along a sine wave and lets it pop when killed. die clears the active flag
 * and notes the time, from which update picks the pop pictures and finally hides the ghost. Since
 * die does not make it fall, it goes on drifting while it pops, and the active flag is what keeps
 * a killed ghost from counting as missed.
 */
#include "game/entities/mobs/Ghost.h"

#include "game/Game.h"
#include "game/achievements/Achievements.h"
#include "system/utils/Utils.h"

#include <array>

namespace tobrik {
namespace {

constexpr double SPEED = 50;                 // units per second
constexpr double WAVE_HEIGHT = 100;          // units
constexpr std::uint32_t POP_DURATION = 1000; // milliseconds

constexpr std::array<std::string_view, 4> POP_PICTURES{"the_ghost", "the_ghost_pop_1", "the_ghost_pop_2",
                                                       "the_ghost_pop_3"};

const Enemy::Species SPECIES{
    .kind = "ghost",
    .frames = {"the_ghost"},
    .killText = "IDS_GHOST_KILLER",
    .streakText = "IDS_GHOST_KILLER2",
    .killsInARow = &Ghost::sKillsInARow,
    .achievement = Achievements::FIREBIRD,
};

} // namespace

Ghost::Ghost(double x, double y) : Enemy(SPECIES, x, y) {}

void Ghost::reset() {
    mPopTime.reset();
    breakStreak();
    Enemy::reset();
}

void Ghost::update(double delta) {
    Enemy::update(delta);
    if (isFreeToMove()) {
        mPos.x -= SPEED * delta;
        // Worked out from the starting height each time, so the ghost stays within 100 units of it
        // and errors do not add up.
        mPos.y = mInitialPosY + WAVE_HEIGHT * std::sin(mDeltaSum);
    }
    if (mPopTime) {
        showPop();
    }
    if (Game::sGamePos > mPos.x && mActive) {
        miss();
    }
}

void Ghost::die() {
    mActive = false;
    mPopTime = Utils::timer;
    scoreKill();
}

void Ghost::showPop() {
    const std::uint32_t age = Utils::timer - *mPopTime;
    if (age < POP_DURATION) {
        // Splits the second into four equal parts: an age of 600 gives 600 * 4 / 1000 = 2, the
        // third picture. The test above keeps the index below 4.
        mImage->setTexture(getSpriteTexture(POP_PICTURES[age * POP_PICTURES.size() / POP_DURATION]));
    } else {
        setVisible(false);
    }
}

} // namespace tobrik
