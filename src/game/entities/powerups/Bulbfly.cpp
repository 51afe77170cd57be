/*
 * Flies a bulbfly along the course while the game runs and counts each catch as a resource in the
 * profile. The moves are added to the position, not set from a starting point, so the magnet's
 * pull in PowerUp::update() is kept.
 */
#include "game/entities/powerups/Bulbfly.h"

#include "enums/Resources.h"
#include "game/Game.h"
#include "game/profile/ProfileManager.h"
#include "system/locale/Locale.h"
#include "system/sound/SoundManager.h"

namespace tobrik {
namespace {

constexpr double SPEED = 50;    // units per second
constexpr double FLUTTER = 0.5; // units per frame
// In this class it only fills in the text; the catch itself is booked as one BULBFLY.
constexpr int SCORE_BONUS = 2;  // percent

} // namespace

Bulbfly::Bulbfly(double x, double y) : PowerUp(x, y) {}

void Bulbfly::onShow() {
    // The pictures are set up on the first show and kept for later ones.
    if (!mImage) {
        setTexFrames(getSpriteTextures({"bulbfly_1", "bulbfly_2", "bulbfly_3", "bulbfly_2"}));
    }
    PowerUp::onShow();
}

void Bulbfly::update(double delta) {
    PowerUp::update(delta);
    if (Game::getInstance().isGameRunning()) {
        mPos.x += SPEED * delta;
        mPos.y += FLUTTER * std::sin(mDeltaSum + mTimerOffset);
    }
}

void Bulbfly::onCollision(Hero& hero) {
    ProfileManager::getInstance().addResource(Resources::BULBFLY, 1);
    showText(Locale::translate("IDS_BONUS_BULBFLY", {SCORE_BONUS}));
    SoundManager::getInstance().playSound("collect2");
    PowerUp::onCollision(hero);
}

} // namespace tobrik
