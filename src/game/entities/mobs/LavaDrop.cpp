#include "game/entities/mobs/LavaDrop.h"

#include "game/achievements/Achievements.h"
#include "game/level/Level.h"

#include <algorithm>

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
    // Far along the course a drop sinks lower than the usual string is long. A longer one grows only at its upper end.
    const double gap = STRING_LENGTH * STRING_LIFT / string->height();
    const double length = std::max(STRING_LENGTH, (SWING_MIDDLE + power()) / scaleY() - gap);
    string->setPivot(string->width() / 2 + 1, string->height() + STRING_LIFT * STRING_LENGTH / length);
    string->setHeight(length);
    addRope(string);
}

} // namespace tobrik
