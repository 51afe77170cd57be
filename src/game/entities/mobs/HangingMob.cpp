/*
 * Hangs a mob from its ropes and lets the hero cut it down by position alone. Each update compares
 * his place with the mob's, calls die() or miss(), and then moves a mob that has a Swing along a
 * sine. die() hides the ropes and reset() shows them again.
 */
#include "game/entities/mobs/HangingMob.h"

#include "game/Game.h"
#include "game/entities/Hero.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"

namespace tobrik {
namespace {

constexpr double CUT_REACH_SIDEWAYS = 20;   // units
constexpr double CUT_REACH_BELOW = 50;      // units
constexpr double MAX_SWING_OFFSET = 100000; // milliseconds

} // namespace

HangingMob::HangingMob(const Species& species, double x, double y) : Enemy(species, x, y) {}

HangingMob::HangingMob(const Species& species, double x, Swing swing)
    : Enemy(species, x, 0), mSwing(swing), mSwingOffset(toInt(Platform::get().random() * MAX_SWING_OFFSET)) {}

void HangingMob::reset() {
    showRopes(true);
    Enemy::reset();
}

void HangingMob::update(double delta) {
    Enemy::update(delta);

    const V3D hero = Game::tobrik().getPos();
    // Heights grow downward from the ceiling, so there is no upper limit: with the mob at 150, a
    // hero at 199 cuts it and one at 200 does not.
    if (mActive && !mFalling && std::abs(hero.x - mPos.x) < CUT_REACH_SIDEWAYS && hero.y - CUT_REACH_BELOW < mPos.y) {
        die();
    }
    if (hero.x - CUT_REACH_SIDEWAYS > mPos.x && !mFalling) {
        miss();
    }
    // The random offset, up to 100 radians, keeps mobs from bobbing in step.
    if (mSwing && isFreeToMove()) {
        mPos.y = mSwing->middle + std::sin(mSwingOffset * 0.001 + mDeltaSum) * mSwing->power;
    }
}

void HangingMob::addRope(const Ref<display::Image>& rope) {
    mRopes.push_back(rope);
    addChild(rope);
}

void HangingMob::die() {
    showRopes(false);
    setAnimSpeed(0);
    Enemy::die();
}

void HangingMob::showRopes(bool visible) {
    for (const auto& rope : mRopes) {
        rope->setVisible(visible);
    }
}

} // namespace tobrik
