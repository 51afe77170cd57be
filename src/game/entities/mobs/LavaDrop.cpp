#include "game/entities/mobs/LavaDrop.h"

#include "game/achievements/Achievements.h"
#include "game/level/Level.h"

namespace tobrik {
namespace {

constexpr double SWING_MIDDLE = 195;  // units
constexpr double STRING_LENGTH = 900; // units of the drop's picture
constexpr double STRING_LIFT = 20;    // units of the string's picture

const Enemy::Species SPECIES{
    .kind = "lavadrop",
    .damageKind = "spider",
    .layer = 1,
    .killText = "IDS_LAVADROP_KILLER",
    .streakText = "IDS_LAVADROP_KILLER2",
    .killsInARow = &LavaDrop::sKillsInARow,
    .achievement = Achievements::SPIDER,
};

} // namespace

LavaDrop::LavaDrop(double x, double power) : HangingMob(SPECIES, x, Swing{SWING_MIDDLE, power}) {
    mFallRotation = 0;
}

void LavaDrop::reset() {
    breakStreak();
    HangingMob::reset();
}

// Its pictures are on the level's own sheet.
void LavaDrop::createImages() {
    const Level& level = *Level::getInstance();
    setTexFrames({level.getTexture("lava_drop_256")});

    const auto string = make<display::Image>(level.getTexture("lava_string_256"));
    string->setPivot(string->width() / 2 + 1, string->height() + STRING_LIFT);
    string->setHeight(STRING_LENGTH);
    addRope(string);
}

} // namespace tobrik
