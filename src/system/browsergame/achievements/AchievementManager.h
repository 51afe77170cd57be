#pragma once

#include "platform/base/StringMap.h"
#include "platform/base/WalkList.h"
#include "system/events/XEventDispatcher.h"
#include "system/utils/Json.h"

#include <optional>
#include <string_view>

namespace tobrik {

class Achievement;

/// Counts deeds by kind and announces the achievements that they solve. Nothing is stored: every achievement can be
/// earned again at the next start of the game.
class AchievementManager final : public XEventDispatcher {
public:
    static constexpr EventType ACHIEVEMENT_SOLVED = "achievementSolved"; ///< with the `Achievement`

    static AchievementManager& getInstance();

    void init() {}

    /// Adds the achievements of a configuration section: kind, then id, then `value` and `reward`.
    void fromObject(const Json& section);

    /// An id that its kind has already is ignored, or its reward would be paid twice.
    void addAchievement(const Ref<Achievement>& achievement);

    void increaseType(std::string_view type, double value);
    void setAbsoluteType(std::string_view type, double value);
    void checkAchievement(std::string_view type, double value);

private:
    std::optional<double> countOfType(std::string_view type) const;

    StringMap<WalkList<Ref<Achievement>>> mAchievementTypes;
    StringMap<double> mAchievementValues;
};

} // namespace tobrik
