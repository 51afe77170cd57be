/*
 * Checks how a bonus adds up its entries and puts them into words.
 */
#include "game/bonus/Bonus.h"

#include "game/TestGame.h"
#include "system/locale/Locale.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tobrik::test {
namespace {

TEST(BonusTest, DescribesItsSumsWithOneSignEach) {
    const TestGame game;
    // With the second set, hp comes to 10 - 30 = -20 and up to 0. The text leaves out the zero and
    // the nameless entry, and bulb takes the singular.
    Bonus bonus(Json{{"hp", 10}, {"up", 5}, {"nameless", 3}, {"bulb", 1}});
    bonus.addBonus({{"hp", -30}, {"up", -5}});
    EXPECT_EQ(bonus.toString(), Locale::translate("IDS_BONUS_HP_PLURAL", {"-", 20}) + ", " +
                                    Locale::translate("IDS_BONUS_BULB_SINGULAR", {"+", 1}));

    bonus.reset({{"up", 2}});
    EXPECT_EQ(bonus.getBonus("hp"), 0);
    EXPECT_EQ(bonus.getBonus("up"), 2);
}

} // namespace
} // namespace tobrik::test
