/*
 * Gives pickups their common behaviour: the magnet pulls them while the game runs, and a touch
 * hides them. The random timer offset is for derived classes, which use it to keep their motions
 * out of step.
 */
#include "game/entities/powerups/PowerUp.h"

#include "game/Game.h"
#include "game/bonus/BonusText.h"
#include "game/entities/Hero.h"
#include "game/level/Level.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"

namespace tobrik {
namespace {

constexpr double MAX_TIMER_OFFSET = 10000; // milliseconds
constexpr Point MAGNET_SPEED{75, 50};      // units per second

} // namespace

PowerUp::PowerUp(double x, double y) : Mob(x, y), mTimerOffset(toInt(Platform::get().random() * MAX_TIMER_OFFSET)) {
    mQueued = false;
    mDamage = 0;
    mLayer = 5;
    setScale(SCALE);
}

void PowerUp::update(double delta) {
    if (Game::tobrik().hasMagnet() && Game::getInstance().isGameRunning()) {
        // The pull comes before Mob::update(), which thus works with the new place.
        followMagnet(delta);
    }
    Mob::update(delta);
}

void PowerUp::onCollision(Hero& hero) {
    Mob::onCollision(hero);
    setVisible(false);
}

void PowerUp::showText(const std::string& text) {
    Level::getInstance()->addBonusText(make<CollectBonusText>(text, x(), y()));
}

void PowerUp::followMagnet(double delta) {
    V3D direction;
    // Only the direction counts, not the distance: toward (0.6, 0.8) the pickup moves 45 units a
    // second sideways and 40 in height.
    direction.diff(Game::tobrik().getPos(), mPos).normalize();
    mPos.x += MAGNET_SPEED.x * direction.x * delta;
    mPos.y += MAGNET_SPEED.y * direction.y * delta;
}

} // namespace tobrik
