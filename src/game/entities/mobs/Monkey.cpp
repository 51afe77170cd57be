/*
 * Hangs a monkey at a fixed height and lets it throw bananas in time with its arm. The arm's phase
 * comes from the shared timer, and both the arm pictures and the throw follow from it. Two
 * pictures take turns as the arm, one holding a banana and one empty. A throw is first scheduled
 * for the end of the cycle and then carried out by a later update.
 */
#include "game/entities/mobs/Monkey.h"

#include "game/Game.h"
#include "game/achievements/Achievements.h"
#include "game/entities/mobs/Banana.h"
#include "game/level/Level.h"
#include "system/sound/SoundManager.h"
#include "system/utils/Utils.h"

#include <numbers>

namespace tobrik {
namespace {

using std::numbers::pi;

constexpr double HEIGHT = 220;        // units
// One cycle of 2 * pi takes about 1047 milliseconds, which is also the time between throws.
constexpr double ARM_SPEED = 0.006;   // radians of the cycle per millisecond
constexpr double RELEASE_LEAD = 0.25; // radians of the cycle by which the hand opens before the throw

// From the monkey's centre: the first two in the units of its pictures, the last in those of the world.
constexpr Point LIANA_END{-2, -179};
constexpr Point SHOULDER{30, -30};
constexpr Point BANANA_START{-110, -40};

const Enemy::Species SPECIES{
    .kind = "monkey",
    .layer = 1,
    .scale = 0.7,
    .frames = {"monkey_body"},
    .hitPicture = "monkey_hit",
    .killText = "IDS_MONKEY_KILLER",
    .streakText = "IDS_MONKEY_KILLER2",
    .killsInARow = &Monkey::sKillsInARow,
    .achievement = Achievements::MONKEY,
};

} // namespace

Monkey::Monkey(double x) : HangingMob(SPECIES, x, HEIGHT) {}

void Monkey::reset() {
    // A time left from the run before would already be past and release a banana at once.
    mThrowTime = 0;
    HangingMob::reset();
}

void Monkey::update(double delta) {
    // This call may cut the monkey down, so the arms are set after it, by the state it leaves.
    HangingMob::update(delta);
    const double phase = Utils::fmod(Utils::timer * ARM_SPEED, 2 * pi);
    swingArms(phase);
    throwWhenDue(phase);
}

void Monkey::createImages() {
    HangingMob::createImages();

    const auto liana = createImage("liana");
    // With the pivot at its lower edge the liana reaches upward from LIANA_END.
    liana->setPivotY(liana->height());
    liana->setPosition(LIANA_END.x, LIANA_END.y);
    addRope(liana);

    mLoadedArm = addArm("monkey_arm_hold", {11, 96});
    mEmptyArm = addArm("monkey_arm_throw", {195, 61});
}

void Monkey::die() {
    SoundManager::getInstance().playSound("cut");
    mLoadedArm->setVisible(false);
    mEmptyArm->setVisible(false);
    HangingMob::die();
}

Ref<display::Image> Monkey::addArm(std::string_view picture, Point shoulder) {
    const auto arm = createImage(picture);
    // Both pictures have their own shoulder point as pivot and share one position, so either turns
    // about the same spot on the body.
    arm->setPivot(shoulder.x, shoulder.y);
    arm->setPosition(SHOULDER.x, SHOULDER.y);
    addChild(arm);
    return arm;
}

void Monkey::swingArms(double phase) {
    const double angle = 2 * std::cos(phase + 0.75 * pi) - 0.5 * pi;
    // The hand is empty from 0.25 radians, about 42 milliseconds, before the end of a cycle until
    // the middle of the next.
    const bool handIsEmpty = phase > 2 * pi - RELEASE_LEAD || phase <= pi;
    mLoadedArm->setRotation(angle);
    mLoadedArm->setVisible(!mFalling && !handIsEmpty);
    mEmptyArm->setRotation(angle + pi);
    mEmptyArm->setVisible(!mFalling && handIsEmpty);
}

void Monkey::throwWhenDue(double phase) {
    if (mThrowTime == 0) {
        // At a phase of pi, half a cycle is left, so the throw is due about 524 milliseconds from
        // now.
        mThrowTime = toInt<std::uint32_t>(Utils::timer + (2 * pi - phase) / ARM_SPEED);
    } else if (mThrowTime < Utils::timer && Game::getInstance().isGameRunning()) {
        // With 0 the next update schedules the next throw. While the game is not running the due
        // time is kept, and the banana comes with the first update after it resumes.
        mThrowTime = 0;
        Level::getInstance()->addEntity(Banana::create(mPos.x + BANANA_START.x, mPos.y + BANANA_START.y));
    }
}

} // namespace tobrik
