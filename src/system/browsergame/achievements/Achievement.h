#pragma once

#include "platform/base/Ref.h"
#include "system/browsergame/resources/ResourceBundle.h"

#include <optional>
#include <string>

namespace tobrik {

class AchievementManager;

/// A reward for bringing the count of one kind of deed up to a threshold.
class Achievement final : public RefCounted {
public:
    /// If the count is there already, the achievement starts solved and is never announced.
    Achievement(AchievementManager& manager, std::string id, std::string type, double value, ResourceBundle reward,
                std::optional<double> currentValue);

    const std::string& getID() const { return mID; }
    const std::string& getType() const { return mType; }
    const ResourceBundle& getReward() const { return mReward; }
    bool isSolved() const { return mSolved; }

    void check(double value);
    void solve();

private:
    const std::string mID;
    const std::string mType;
    const double mValue;
    const ResourceBundle mReward;
    bool mSolved;
    const Weak<AchievementManager> mAchievementManager;
};

} // namespace tobrik
