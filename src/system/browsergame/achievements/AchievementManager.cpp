/*
 * Keeps a running count and a list of achievements for each kind of deed. A new count is stored
 * and then offered to the unsolved achievements of its kind, which announce themselves through
 * this dispatcher.
 */
#include "system/browsergame/achievements/AchievementManager.h"

#include "platform/base/Singleton.h"
#include "system/browsergame/achievements/Achievement.h"

#include <nlohmann/json.hpp>

namespace tobrik {

AchievementManager& AchievementManager::getInstance() {
    return Singleton<AchievementManager>::get();
}

void AchievementManager::fromObject(const Json& section) {
    for (const auto& [type, entries] : section.items()) {
        for (const auto& [id, entry] : entries.items()) {
            // Without a threshold there is nothing to reach.
            if (const Json& value = json::member(entry, "value"); value.is_number()) {
                addAchievement(make<Achievement>(*this, id, type, value.get<double>(),
                                                 ResourceBundle(json::member(entry, "reward")), countOfType(type)));
            }
        }
    }
}

void AchievementManager::addAchievement(const Ref<Achievement>& achievement) {
    auto& achievements = mAchievementTypes[achievement->getType()];
    if (std::ranges::find(achievements, achievement->getID(), &Achievement::getID) == achievements.end()) {
        achievements.add(achievement);
    }
}

void AchievementManager::increaseType(std::string_view type, double value) {
    // A kind not counted before starts from 0: increases of 2 and 3 give 2, then 5.
    setAbsoluteType(type, countOfType(type).value_or(0) + value);
}

void AchievementManager::setAbsoluteType(std::string_view type, double value) {
    // Stored before the check, so that a listener that increases the same kind builds on the new
    // count. A lower count is taken too, but solved achievements stay solved.
    mAchievementValues[std::string(type)] = value;
    checkAchievement(type, value);
}

void AchievementManager::checkAchievement(std::string_view type, double value) {
    if (const auto achievements = mAchievementTypes.find(type); achievements != mAchievementTypes.end()) {
        achievements->second.walk([value](const Ref<Achievement>& achievement) {
            if (!achievement->isSolved()) {
                achievement->check(value);
            }
        });
    }
}

// Nothing differs from 0 here: with a threshold of 0, an achievement added at a count of 0 starts
// solved, but one added before any count does not.
std::optional<double> AchievementManager::countOfType(std::string_view type) const {
    const auto count = mAchievementValues.find(type);
    return count != mAchievementValues.end() ? std::optional(count->second) : std::nullopt;
}

} // namespace tobrik
