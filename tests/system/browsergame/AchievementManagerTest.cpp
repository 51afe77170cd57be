/*
 * Feeds the achievement manager a section of good and malformed entries, raises the counters step
 * by step, and records through a listener which achievements are announced, in what order and with
 * what reward.
 */
#include "system/browsergame/achievements/AchievementManager.h"

#include "support/Listener.h"
#include "system/browsergame/achievements/Achievement.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tobrik {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(AchievementManager, AnnouncesEachAchievementOnceInOrderHoweverOftenItIsLoaded) {
    // The text value, the bare 7 and the bare 1 are malformed on purpose: loading has to get past
    // them without announcing anything.
    const Json section = Json::parse(R"({
        "spider": {"ten": {"value": 10, "reward": {"mtx": 1}}, "five": {"value": 5}, "many": {"value": 20},
                   "broken": {"value": "1"}, "worse": 7},
        "monkey": {"late": {"value": 3}},
        "ghost": 1})");
    std::vector<std::pair<std::string, double>> solved;
    test::Listener<XEvent&> listener([&](XEvent& event) {
        const Achievement& achievement = *event.getData<Achievement>();
        solved.emplace_back(achievement.getID(), achievement.getReward().getResource("mtx"));
    });
    const auto manager = make<AchievementManager>();
    manager->addXEventListener(AchievementManager::ACHIEVEMENT_SOLVED, listener);

    manager->increaseType("monkey", 3); // reached before it is known, so never announced
    manager->fromObject(section);
    manager->fromObject(section);
    manager->increaseType("monkey", 1);
    manager->increaseType("spider", 4);
    EXPECT_TRUE(solved.empty());

    // 4 + 6 = 10 reaches two goals at once. They are announced in the order of the section, ten
    // before five, not by value.
    manager->increaseType("spider", 6);
    // Setting replaces the count instead of adding to it, so 19 + 1 then reaches exactly 20.
    manager->setAbsoluteType("spider", 19);
    manager->increaseType("spider", 1);
    EXPECT_THAT(solved, ElementsAre(Pair("ten", 1), Pair("five", 0), Pair("many", 0)));
}

} // namespace
} // namespace tobrik
