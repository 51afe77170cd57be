/*
 * Plays the whole game without a player: the host supplies time, keys and window focus, and the
 * screens record which of them are open. Each test begins in the menu of a freshly booted game,
 * usually starts a level, lets time pass and then looks at the game, the hero and the open
 * screens. runFor() lets a stretch of time go by, while tick() makes a single frame of the given
 * length, which is how the tests produce hitches. Position and score are static members of Game,
 * so a new run has to reset them.
 */
#include "game/TestGame.h"
#include "game/TutorialManager.h"
#include "game/achievements/Achievements.h"
#include "game/level/Layer.h"
#include "game/profile/ProfileManager.h"
#include "platform/overlay/OverlayContainer.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

using testing::ElementsAre;

struct GameTest : testing::Test, TestGame {
    // Far more than the 100 hit points with which a run begins.
    void die() { hero().hit(1000); }

    void awaitGameOver() {
        ASSERT_TRUE(host.runUntil([] { return game().getState() == Game::GAME_STATE_PLAY_AGAIN; }, 4000));
    }

    // The long ticks pass while the focus is away, so a run that went on regardless would be
    // noticeably further afterwards.
    void switchAwayAndBack() {
        host.loseFocus();
        host.tick(1000);
        host.tick(1000);
        host.gainFocus();
    }
};

TEST_F(GameTest, BootsIntoTheMenuWhereNoRunCanStart) {
    EXPECT_THAT(screens.open, ElementsAre("MainMenu", "MenuBackground"));
    EXPECT_TRUE(ProfileManager::getInstance().isLoggedIn());
    EXPECT_EQ(host.stage().overlay().numChildren(), 0);

    // None of these may take effect: neither the direct requests for a run, nor the pause key, nor
    // the pause that a lost focus brings during play.
    game().setState(Game::GAME_STATE_START_PLAY);
    game().setState(Game::GAME_STATE_PLAY);
    host.input.pressKey(Keyboard::ESCAPE);
    switchAwayAndBack();
    EXPECT_EQ(game().getState(), Game::GAME_STATE_START_MENU);
}

TEST_F(GameTest, SpeedGrowsWithTimeUpToItsCapAndScoreWithEachFrame) {
    configure("/config/minLevelSpeed", "900"); // too late to count
    startLevel();
    EXPECT_THAT(screens.open, ElementsAre("Gameoverlay"));
    host.runFor(4000);
    // The speed starts at 200 and gains 0.5 per second, so it is 202 after four seconds. The mean
    // of 201 over that time gives the position of 804.
    EXPECT_NEAR(game().getGameSpeed(), 202, 0.05);
    EXPECT_NEAR(Game::sGamePos, 804, 4);

    ProfileManager::getInstance().setResource("bulbfly", 25);
    const double before = Game::sScore;
    host.tick(100);
    // The gain depends on the position after the frame and not on the frame's length. At about 824
    // it is 0.0824, and the 25 bulbflies raise it by half.
    EXPECT_NEAR(Game::sScore - before, Game::sGamePos / 10'000 * 1.5, 1e-9);

    game().setGameSpeed(1000);
    game().setExtraSpeed(50);
    // The set speed is cut down to the cap; it does not add up to 1050 with the extra speed.
    EXPECT_EQ(game().getGameSpeed(), 450);
}

TEST_F(GameTest, APauseFreezesTheRunHoweverItBegan) {
    startLevel();
    const std::function<void()> causes[] = {[this] { host.input.pressKey(Keyboard::ESCAPE); },
                                            [this] { screens.pressMenuButton(); }, [this] { switchAwayAndBack(); }};
    host.input.pressKey(Keyboard::SPACE);
    for (const auto& pause : causes) {
        host.runFor(100);
        const auto before = std::tuple(Game::sGamePos, Game::sScore, hero().getPos());
        // The second time, the same cause must neither end the pause nor open another menu.
        pause();
        pause();
        host.runFor(500);
        EXPECT_THAT(screens.open, ElementsAre("Gameoverlay", "PauseMenu"));
        EXPECT_EQ(std::tuple(Game::sGamePos, Game::sScore, hero().getPos()), before);
        game().resume();
        EXPECT_TRUE(Game::isMoving());
    }
}

TEST_F(GameTest, TimeSpentInTheBackgroundIsNeverFlown) {
    host.loseFocus();
    startLevel();
    host.tick(1000);
    ASSERT_EQ(game().getState(), Game::GAME_STATE_PAUSED) << "a run that starts behind the player's back waits";

    // The click that brings the window back lands on the continue button.
    host.gainFocus();
    game().resume();
    // A single frame of 900 milliseconds would carry the hero 180 units at the starting speed.
    // Less than 30 shows that the hitch is not made up for; the 48 milliseconds after it account
    // for about 10.
    host.tick(900);
    host.runFor(48);
    EXPECT_LT(Game::sGamePos, 30);
}

TEST_F(GameTest, ADeathLeadsToOneGameOverScreenThroughAnyPause) {
    startLevel();
    Game::sScore = 12.5;
    die();
    // The final score is rounded, and a half goes up.
    EXPECT_EQ(game().getFinalScore(), 13);
    // Neither the key nor the button may pause a dying hero, but the loss of focus below does.
    host.input.pressKey(Keyboard::ESCAPE);
    screens.pressMenuButton();
    EXPECT_EQ(game().getState(), Game::GAME_STATE_DEAD);

    switchAwayAndBack();
    // Longer than the whole death takes, so the game over screen would appear here if the pause
    // did not hold it back.
    host.runFor(4000);
    EXPECT_THAT(screens.open, ElementsAre("Gameoverlay", "PauseMenu"));
    game().resume();
    const std::uint32_t resumed = host.milliseconds();
    awaitGameOver();
    EXPECT_NEAR(host.milliseconds() - resumed, 2670, 100) << "the glasses are tossed up before they fall";

    switchAwayAndBack();
    // Coming back to the game over screen must not run the end a second time and open another one.
    game().resume();
    host.runFor(4000);
    EXPECT_THAT(screens.open, ElementsAre("GameOver", "Gameoverlay"));
    EXPECT_TRUE(game().isGameRunning());
}

TEST_F(GameTest, LeavingFromAPauseOverTheGameOverScreenClosesEverythingButSparesTheHero) {
    // A weak reference does not keep the level alive, so it shows below whether the level is
    // really gone.
    const Weak<Level> level = startLevel();
    die();
    awaitGameOver();
    switchAwayAndBack();
    game().setState(Game::GAME_STATE_START_MENU);
    EXPECT_THAT(screens.open, ElementsAre("MainMenu", "MenuBackground"));
    EXPECT_FALSE(level);
    screens.pressMenuButton();
    EXPECT_EQ(game().getState(), Game::GAME_STATE_START_MENU);

    // The hero outlives the level and moves into layer "0" of the next one, so closing the old
    // level must not dispose of him.
    const auto next = startLevel();
    host.tick();
    EXPECT_TRUE(hero().isValid());
    EXPECT_FALSE(hero().isDead());
    EXPECT_EQ(hero().getParent(), next->getLayer("0"));
}

TEST_F(GameTest, AContinueGrantedDuringAPauseClosesThePauseMenu) {
    startLevel();
    die();
    awaitGameOver();
    switchAwayAndBack();
    // Reviving the hero has to end the pause as well, without a call of resume().
    hero().resurrect();
    EXPECT_TRUE(Game::isMoving());
    EXPECT_FALSE(screens.open.contains("PauseMenu"));
}

TEST_F(GameTest, PlayingAgainStartsFromScratch) {
    startLevel();
    host.runFor(2000);
    die();
    awaitGameOver();
    // Goes straight from the game over screen into the next run, without the menu in between.
    game().setState(Game::GAME_STATE_START_PLAY);
    EXPECT_TRUE(Game::isMoving());
    EXPECT_EQ(Game::sGamePos, 0);
    EXPECT_EQ(Game::sScore, 0);
    EXPECT_EQ(game().getGameSpeed(), 200);
    EXPECT_EQ(hero().deathsThisRound(), 0);
    EXPECT_EQ(hero().hitPoints(), 100);
}

TEST_F(GameTest, ASolvedAchievementPaysItsReward) {
    const ProfileManager& profile = ProfileManager::getInstance();
    const double before = profile.getResource("tomato");
    // Three at once are enough to solve a stage of this achievement. The test asks only for a
    // gain, not for its amount.
    Achievements::increase(Achievements::SPIDER, 3);
    EXPECT_GT(profile.getResource("tomato"), before);
}

TEST_F(GameTest, AnyHitchLeavesEveryNumberFinite) {
    startLevel();
    host.input.keyDown(Keyboard::SPACE);
    host.runFor(100);
    // Two frames without any duration would expose a division by the elapsed time; a whole minute
    // in one frame would expose a step that grows without bounds.
    for (const std::uint32_t interval : {0U, 0U, 60'000U, 16U, 16U}) {
        host.tick(interval);
        host.input.keyUp(Keyboard::SPACE);
        // One value that is infinite or not a number spoils the whole sum, so a single check
        // covers all four.
        EXPECT_TRUE(std::isfinite(hero().y() + hero().hitPoints() + Game::sGamePos + Game::sScore));
    }
    EXPECT_FALSE(hero().isDead());
}

TEST_F(GameTest, ASteadyFrameAllocatesNothing) {
    startLevel();
    // Sets off the flash, so its frames are counted too. The 100 milliseconds that follow let
    // anything that is allocated once happen before the counting starts.
    hero().hit(1);
    host.input.keyDown(Keyboard::SPACE);
    host.runFor(100);

    // Longer than a flash and than the time between two score updates, but over before the first power-up is drawn.
    const AllocationCounter allocations;
    host.runFor(800);
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(GameTest, TheTutorialWaitsForEachDeedWhileTheCourseStands) {
    const TutorialManager& tutorial = TutorialManager::getInstance();
    const double tomatoes = ProfileManager::getInstance().getResource("tomato");
    const auto stepAfter = [&](std::uint32_t milliseconds) {
        host.runFor(milliseconds);
        return tutorial.getCurrentStep();
    };
    const auto level = startLevel(Tutorial::PLAY);
    EXPECT_EQ(stepAfter(1100), TutorialManager::STEP0_START);
    EXPECT_EQ(stepAfter(5000), TutorialManager::STEP1_FLY_UP);
    host.input.keyDown(Keyboard::SPACE);
    // Holding the key is not enough: the step ends only after it has been released.
    EXPECT_EQ(stepAfter(2000), TutorialManager::STEP1_FLY_UP);
    host.input.keyUp(Keyboard::SPACE);
    EXPECT_EQ(stepAfter(550), TutorialManager::STEP2_WOOSH);
    // However long the player waits, the step stays, and the level creates no entities meanwhile.
    EXPECT_EQ(stepAfter(20'000), TutorialManager::STEP2_WOOSH);
    EXPECT_TRUE(level->getEntities().empty());

    // It goes on in the next level.
    game().setState(Game::GAME_STATE_START_MENU);
    // The new level takes up the tutorial at the step where the old one was left, not at the
    // beginning.
    startLevel(Tutorial::PLAY);
    EXPECT_EQ(screens.open.count("TutorialOverlay"), 1);
    hero().startMode(TobrikMode::MODE_SPEED);
    EXPECT_TRUE(hero().isSwooshing());
    // The swoosh that the tutorial asks for costs no tomatoes.
    EXPECT_EQ(ProfileManager::getInstance().getResource("tomato"), tomatoes);
    EXPECT_EQ(stepAfter(4400), TutorialManager::STEP3);
    // Neither course nor score has moved through all the steps so far; they start only with the
    // next one.
    EXPECT_EQ(Game::sGamePos + Game::sScore, 0);

    EXPECT_EQ(stepAfter(300), TutorialManager::STEP4);
    EXPECT_GT(Game::sScore, 0);
    // The hero's position is relative to the level, which moves the other way. Together they keep
    // him at 300 on the screen.
    EXPECT_NEAR(hero().x() + Level::getInstance()->x(), 300, 1e-6);
}

TEST_F(GameTest, ATutorialStepSolvedInAdvanceIsShownOnlyBriefly) {
    const TutorialManager& tutorial = TutorialManager::getInstance();
    startLevel(Tutorial::PLAY);
    // The deed is done before the step that asks for it. The step still appears, but gives way
    // after about half a second instead of waiting for another press.
    host.input.keyDown(Keyboard::SPACE);
    host.tick();
    host.input.keyUp(Keyboard::SPACE);
    ASSERT_TRUE(host.runUntil([&] { return tutorial.getCurrentStep() == TutorialManager::STEP1_FLY_UP; }));
    host.runFor(520);
    EXPECT_EQ(tutorial.getCurrentStep(), TutorialManager::STEP2_WOOSH);
}

} // namespace
} // namespace tobrik::test
