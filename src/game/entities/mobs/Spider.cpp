/*
 * Lets a spider bob on a thread that reaches up to the ceiling at any height. HangingMob moves the
 * body first, and the thread is then fitted to the new height. As a rope, it is hidden when the
 * spider is cut down.
 */
#include "game/entities/mobs/Spider.h"

#include "game/achievements/Achievements.h"
#include "system/sound/SoundManager.h"

namespace tobrik {
namespace {

constexpr double SCALE = 0.45;
constexpr double SWING_MIDDLE = 150; // units

/// The thread ends this share of the body's height above its centre.
constexpr double THREAD_END = 1 / 3.4;

const Enemy::Species SPECIES{
    .kind = "spider",
    .layer = 1,
    .scale = SCALE,
    .frames = {"Bad_spider_1", "Bad_spider_2"},
    .killText = "IDS_SPIDER_KILLER",
    .streakText = "IDS_SPIDER_KILLER2",
    .killsInARow = &Spider::sKillsInARow,
    .achievement = Achievements::SPIDER,
};

} // namespace

Spider::Spider(double x, double power) : HangingMob(SPECIES, x, Swing{SWING_MIDDLE, power}) {}

void Spider::update(double delta) {
    HangingMob::update(delta);
    if (mFaden && isFreeToMove()) {
        // The thread is a child of the scaled body, so world units are divided by SCALE. At a
        // height of 150 the ceiling is 333 units up, and with a body picture 102 high the thread
        // is 333 - 30 = 303 long.
        const double toCeiling = mPos.y / SCALE;
        mFaden->setY(-toCeiling);
        mFaden->setHeight(toCeiling - mImage->height() * THREAD_END);
    }
}

void Spider::createImages() {
    HangingMob::createImages();
    mFaden = createImage("spinnenfaden");
    mFaden->setPivotX(mFaden->width() / 2 + 1);
    // Undoes the body's scale, so that the thread is as wide as its picture.
    mFaden->setScale(1 / SCALE);
    mFaden->setHeight(1);
    addRope(mFaden);
}

void Spider::die() {
    SoundManager::getInstance().playSound("cut");
    HangingMob::die();
}

} // namespace tobrik
