/*
 * Turns a species record into a mob that can be touched, killed and scored. When a dashing hero
 * touches it, die runs and his dashes end; the base class handles the collision in either case.
 * Streaks are counted through a pointer in the species, so mobs of one species share a count, and
 * a kill by any of them lengthens it.
 */
#include "game/entities/mobs/Enemy.h"

#include "game/Game.h"
#include "game/achievements/Achievements.h"
#include "game/bonus/BonusText.h"
#include "game/entities/EntityBalance.h"
#include "game/entities/Hero.h"
#include "game/level/Level.h"
#include "system/locale/Locale.h"

namespace tobrik {
namespace {

constexpr int LONG_STREAK = 3; // kills

} // namespace

// Only a reference to the species is kept, so the record must outlive the mob.
Enemy::Enemy(const Species& species, double x, double y) : Mob(x, y), mSpecies(species) {
    const EntityBalance& balance = EntityBalance::of(species.kind);
    mDamage = species.damageKind.empty() ? balance.damage : EntityBalance::of(species.damageKind).damage;
    mLayer = species.layer;
    setScale(species.scale);
}

void Enemy::onShow() {
    if (!mImage) {
        createImages();
    }
    Mob::onShow();
}

void Enemy::reset() {
    mMissed = false;
    setAnimSpeed(mSpecies.animationSpeed);
    Mob::reset();
}

void Enemy::onCollision(Hero& hero) {
    if (hero.isSwooshing()) {
        // Dying comes before the base class's handling: the default die makes the mob fall, so
        // getDamage already returns 0 by then.
        die();
        hero.endModes();
    }
    Mob::onCollision(hero);
}

void Enemy::createImages() {
    setTexFrames(getSpriteTextures(mSpecies.frames));
    if (!mSpecies.hitPicture.empty()) {
        mHitImage = centeredImage(mSpecies.hitPicture);
    }
}

void Enemy::die() {
    drop();
    scoreKill();
}

void Enemy::drop() {
    overrideImage(mHitImage);
    fall();
}

void Enemy::scoreKill() {
    // A species without a counter stays at a streak of 1 and shows its kill text. A counter at 2
    // becomes 3 here, which reaches LONG_STREAK and selects the streak text.
    const int streak = mSpecies.killsInARow ? ++*mSpecies.killsInARow : 1;
    if (!mSpecies.achievement.empty()) {
        Achievements::increase(mSpecies.achievement, 1);
    }
    const int points = EntityBalance::of(mSpecies.kind).pointsFor(streak);
    Game::sScore += points;
    const std::string text =
        Locale::translate(streak < LONG_STREAK ? mSpecies.killText : mSpecies.streakText, {points});
    Level::getInstance()->addBonusText(make<KillerBonusText>(text, x(), y()));
}

void Enemy::miss() {
    // The exchange returns the old flag, so repeated calls on later updates do nothing until a
    // reset.
    if (!std::exchange(mMissed, true)) {
        breakStreak();
    }
}

// Only for species that have a counter, as the pointer is not tested.
void Enemy::breakStreak() {
    *mSpecies.killsInARow = 0;
}

bool Enemy::isFreeToMove() const {
    return Game::getInstance().isGameRunning() && !mFalling;
}

Ref<display::Image> Enemy::createImage(std::string_view picture) {
    return make<display::Image>(getSpriteTexture(picture));
}

} // namespace tobrik
