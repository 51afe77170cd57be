/*
 * Hands a deed's type and amount straight to the one AchievementManager, without checking either.
 */
#include "game/achievements/Achievements.h"

#include "system/browsergame/achievements/AchievementManager.h"

namespace tobrik::Achievements {

void increase(std::string_view type, double value) {
    AchievementManager::getInstance().increaseType(type, value);
}

} // namespace tobrik::Achievements
