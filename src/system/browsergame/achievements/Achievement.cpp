/*
 * Compares a count with a threshold and announces the achievement through its manager when that is
 * reached.
 */
#include "system/browsergame/achievements/Achievement.h"

#include "system/browsergame/achievements/AchievementManager.h"

namespace tobrik {

Achievement::Achievement(AchievementManager& manager, std::string id, std::string type, double value,
                         ResourceBundle reward, std::optional<double> currentValue)
    : mID(std::move(id)),
      mType(std::move(type)),
      mValue(value),
      mReward(std::move(reward)),
      mSolved(currentValue >= value),
      mAchievementManager(&manager) {}

void Achievement::check(double value) {
    if (value >= mValue) {
        solve();
    }
}

void Achievement::solve() {
    // Set first, so that a listener that raises the count again does not solve it twice.
    mSolved = true;
    if (mAchievementManager) {
        mAchievementManager->dispatchSimpleXEvent(AchievementManager::ACHIEVEMENT_SOLVED, *this);
    }
}

} // namespace tobrik
