/*
 * Plays whole stories through the game's screens and compares what the player sees with the
 * profile and the game's state. Each test starts the game itself, and is back at the main menu
 * before it redeems a code or restarts, since those helpers begin there. Names such as uiBt1 and
 * uiBtClose stand for a button of whichever screen is open, so the order of the taps matters. Many
 * expected amounts are worked out from values read just before.
 */
#include "game/entities/Hero.h"
#include "journeys/Journey.h"
#include "screens/Highscore.h"
#include "screens/ingame/Gameoverlay.h"
#include "screens/ingame/PauseMenu.h"
#include "screens/menu/MainMenu.h"
#include "screens/utils/PopUp.h"
#include "system/locale/Locale.h"

#include <fmt/format.h>

namespace tobrik::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Formatted by the locale, so that it can be compared with the labels as text.
std::string finalScore() {
    return Locale::number(Game::getInstance().getFinalScore());
}

TEST_F(Journey, ANewPlayerLearnsFliesCrashesContinuesAndIsRanked) {
    startGame();
    EXPECT_TRUE(profile().isLoggedIn());
    const int startTomatoes = tomatoes();

    tap("uiLevel00.uiBtLevel");
    awaitRun(0);
    passTutorialByTouch();
    EXPECT_EQ(tomatoes(), startTomatoes) << "the tutorial's dash is free";
    fly(2000);
    drift();
    const int firstScore = game().getFinalScore();
    EXPECT_GT(firstScore, 0);
    EXPECT_THAT(textOf("uiMessage"), AllOf(HasSubstr(finalScore()), HasSubstr("number 1.")));

    // The price is read off the game-over screen before the tap below leaves it.
    const int emeraldsLeft = emeralds() - std::stoi(textOf("uiMTXAmount"));
    tap("uiMTXResurrect");
    ASSERT_TRUE(topIs<Gameoverlay>());
    EXPECT_EQ(emeralds(), emeraldsLeft);
    drift();
    // The continued run keeps its score and adds to it, so it must end higher than the first
    // crash.
    EXPECT_GT(game().getFinalScore(), firstScore);

    tap("uiBtHighscore");
    EXPECT_EQ(textOf("uiC1.uiScore"), finalScore());
    EXPECT_FALSE(element("uiC2").visible()) << "one row for each player";
    // The first tap closes the highscore, the second the game-over screen from which it was
    // opened.
    tap("uiBtClose");
    tap("uiBtClose");
    ASSERT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(textOf("uiTomatoText"), fmt::format("{} X", tomatoes()));
}

TEST_F(Journey, TomatoesUnlockOneLevelAfterAnother) {
    startGame();
    const int startTomatoes = tomatoes();
    tap("uiLevel00.uiBtLevel");
    awaitRun(0);
    passTutorialByKeys();
    pickTomato();
    tapRoot("uiBtMenu");
    tap("uiBt3");
    // The code's 330 tomatoes are exactly the sum of the three prices below: 30, 100 and 200.
    redeem(TOMATO_CODE);
    EXPECT_EQ(tomatoes(), startTomatoes + 1 + CODE_TOMATOES) << "as the server counts them";

    for (const auto& [level, price] : {std::pair{1, 30}, {2, 100}, {3, 200}}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const std::string card = fmt::format("uiLevel0{}", level);
        // One tap to the right is taken to be enough to reach a card that is not enabled.
        if (!element(card).enabled()) {
            tap("uiBtRight");
        }
        // Read anew for each level, since the flight before may have added tomatoes.
        const int tomatoesLeft = tomatoes() - price;
        // While the level is locked, this tap leads to an offer that uiBt1 accepts. The same
        // button starts the run once the level is paid for.
        tap(card + ".uiBtLevel");
        tap("uiBt1");
        EXPECT_EQ(tomatoes(), tomatoesLeft);

        tap(card + ".uiBtLevel");
        awaitRun(level);
        fly(2000);
        drift();
        const std::string score = finalScore();
        tap("uiBtHighscore");
        // This run must lead its level's list even if an earlier level brought a higher score.
        EXPECT_EQ(textOf("uiC1.uiScore"), score);
        tap("uiBtClose");
        tap("uiBtClose");
    }

    restartGame();
    for (const char* card : {"uiLevel01", "uiLevel02", "uiLevel03"}) {
        EXPECT_FALSE(element(std::string(card) + ".uiLockContainer").visible()) << card;
    }
}

TEST_F(Journey, WhatIsBoughtAndWornOutlastsARestart) {
    const auto buy = [this](std::string_view icon) {
        // Cards are named by their place on the page, so place 4 is uiItem1 one page further on.
        // Counting begins at the page that is open, and thirty places make ten pages.
        constexpr int CARDS_PER_PAGE = 3;
        for (int place = 0; place < 30; ++place) {
            const std::string card = fmt::format("uiItem{}", place % CARDS_PER_PAGE);
            if (element(card).visible() && imageOf(card + ".uiIcon") == icon) {
                tap(card);
                tap("uiBtBuy");
                return;
            }
            if ((place + 1) % CARDS_PER_PAGE == 0) {
                tap("uiBtRight");
            }
        }
        FAIL() << "the shop has no " << icon;
    };
    startGame();
    redeem(EMERALD_CODE);
    const int emeraldsBefore = emeralds();
    tap("uiBtShop");
    buy("Heartomato");
    buy("icon_santa");
    tap("uiBtClose");
    tap("uiBtEquipment");
    tap("uiSlot0.uiBtRight");
    tap("uiBtOK");
    const int emeraldsLeft = emeralds();
    EXPECT_LT(emeraldsLeft, emeraldsBefore);

    // The second start has no server, so the goods must then come from what the game keeps in its
    // user folder.
    for (const char* server : {"", NO_SERVER}) {
        SCOPED_TRACE(server);
        restartGame({.serverAddress = server});
        EXPECT_EQ(textOf("uiDiamondText"), fmt::format("X {}", emeraldsLeft));
        EXPECT_THAT(profile().getItems(), testing::UnorderedElementsAre("hp-0", "santa-0"));
        EXPECT_EQ(profile().getSlot(0), "santa");

        tap("uiLevel00.uiBtLevel");
        awaitRun(0);
        EXPECT_EQ(textOf("uiHitPoints"), "150") << "100, and 10 for the upgrade and 40 for the hat";
        press(Keyboard::ESCAPE);
        // Back to the main menu, where the next restartGame() has to begin.
        tap("uiBt3");
    }
}

TEST_F(Journey, AnAccountKeepsItsGoodsThroughLoggingOutAndIn) {
    startGame();
    const int startTomatoes = tomatoes();
    const int startEmeralds = emeralds();
    // Redeemed before there is an account, so the sums at the end also show that registering keeps
    // what the player had.
    redeem(TOMATO_CODE);
    tap("uiBtUser");
    tap("uiBtRegister");
    fillIn("uiName", "Ada");
    fillIn("uiEmail", "ada@example.org");
    fillIn("uiPassword", "secret");
    tap("uiAGB");
    tap("uiBtRegister");
    EXPECT_EQ(textOf("uiBtUser.uiLabel"), "Ada");

    tap("uiBtUser");
    tap("uiBtRegister"); // which now logs out
    EXPECT_NE(textOf("uiBtUser.uiLabel"), "Ada");
    // After logging out, the player is a new one with the starting amount.
    EXPECT_EQ(textOf("uiTomatoText"), fmt::format("{} X", startTomatoes));

    tap("uiBtUser");
    fillIn("uiName", "Ada");
    fillIn("uiPassword", "secret");
    tap("uiBtOk");
    redeem(EMERALD_CODE);

    // The first pass checks the fresh login, the second that it outlasts a restart.
    for (const bool restarted : {false, true}) {
        if (restarted) {
            restartGame();
        }
        EXPECT_EQ(textOf("uiBtUser.uiLabel"), "Ada");
        EXPECT_EQ(textOf("uiTomatoText"), fmt::format("{} X", startTomatoes + CODE_TOMATOES));
        EXPECT_EQ(textOf("uiDiamondText"), fmt::format("X {}", startEmeralds + CODE_EMERALDS));
    }
}

TEST_F(Journey, TheFirstRunNeedsNoServer) {
    startGame({.serverAddress = NO_SERVER});
    tap("uiLevel00.uiBtLevel");
    awaitRun(0);
    passTutorialByTouch();
    fly(2000);
    drift();
    EXPECT_THAT(textOf("uiMessage"), AllOf(HasSubstr(finalScore()), HasSubstr("Without a connection")));

    // Without a server, the offer to continue brings up a message instead of the run.
    tap("uiMTXResurrect");
    ASSERT_TRUE(topIs<PopUp>());
    tap("uiBt1");
    tap("uiBtHighscore");
    ASSERT_TRUE(topIs<Highscore>());
    EXPECT_FALSE(element("uiC1").isShown());
    tap("uiBtClose");
    tap("uiBtRestart");
    // This second run is flown with no tutorial to pass first.
    fly(500);
    tapRoot("uiBtMenu");
    tap("uiBt3");
    ASSERT_TRUE(topIs<MainMenu>());

    // The default options apply again here, so NO_SERVER no longer holds.
    restartGame();
    EXPECT_TRUE(profile().isLoggedIn()) << "once the server is there";
}

TEST_F(Journey, AFireTVNeedsOnlyItsRemote) {
    startGame({.fireTV = true});
    select("uiLevel00.uiBtLevel");
    awaitRun(0);
    passTutorialByKeys();

    // Back pauses the run, and uiBt1 resumes it, so that drift() can let it end.
    press(Keyboard::BACK);
    ASSERT_TRUE(topIs<PauseMenu>());
    select("uiBt1");
    drift();
    select("uiMTXResurrect");
    ASSERT_TRUE(topIs<Gameoverlay>());
    drift();
    select("uiBtHighscore");
    EXPECT_EQ(textOf("uiC1.uiScore"), finalScore());
    press(Keyboard::BACK);
    press(Keyboard::BACK);
    ASSERT_TRUE(topIs<MainMenu>());

    const int tomatoesBefore = tomatoes();
    select("uiBtShop");
    select("uiItem0");
    select("uiBtBuy");
    EXPECT_EQ(tomatoes(), tomatoesBefore + 8);
    press(Keyboard::BACK);
    ASSERT_TRUE(topIs<MainMenu>());

    // No further start follows, so the key is pressed here without restartGame(), and the
    // fixture's destructor does the rest.
    host().input.pressKey(Keyboard::BACK);
    EXPECT_EQ(host().application().exitStatus(), EXIT_SUCCESS);
}

} // namespace
} // namespace tobrik::test
