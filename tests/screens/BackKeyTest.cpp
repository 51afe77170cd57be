/*
 * Plays through the screens and checks which of them a Back answers, above all when it comes soon
 * after another input. Back on the main menu quits the game, so a second press that is wrongly
 * taken as a new step shows up in hasQuit(). Where timing matters, the tests send raw input and
 * move the clock with runFor(); otherwise tap() and press() are expected to have taken effect when
 * they return. The last tests check that the menu button's picture fits what Back or the button
 * would do on each screen.
 */
#include "screens/CannedServer.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/ingame/PauseMenu.h"
#include "screens/menu/MainMenu.h"
#include "screens/user/BuyItem.h"
#include "screens/user/Equipment.h"
#include "screens/user/IngameShop.h"
#include "screens/user/Register.h"
#include "screens/utils/Elements.h"
#include "screens/utils/Loading.h"
#include "screens/utils/PopUp.h"
#include "system/ui/XButton.h"
#include "system/ui/XUIManager.h"

#include <algorithm>
#include <functional>

namespace tobrik::test {
namespace {

class BackKeyTest : public ScreenFixture {
protected:
    // The exit status has a value only once the game has ended.
    bool hasQuit() { return host().application().exitStatus().has_value(); }

    /// Two presses of Backspace, this far apart on the game's clock, and then time to settle.
    void backTwice(std::uint32_t gap) {
        host().input.pressKey(Keyboard::BACKSPACE);
        // The clock moves by the gap alone, without settling, so the second press can come while
        // the first screen is still closing.
        host().runFor(gap);
        host().input.pressKey(Keyboard::BACKSPACE);
        settle();
    }
};

TEST_F(BackKeyTest, TwoQuickBacksCloseAScreenOverTheMenuAndLeaveTheGameRunning) {
    // The steps that lead from the main menu to each screen. Every round has to end on the menu
    // again, because all of them share one launch.
    const struct {
        const char* name;
        std::function<void()> open;
    } screens[] = {
        {"options", [this] { tapRoot("uiBtMenu"); }},
        {"highscores", [this] { tap("uiLevel01.uiBtHighscore"); }},
        {"shop", [this] { tap("uiBtShop"); }},
        {"equipment", [this] { tap("uiBtEquipment"); }},
        {"log in", [this] { tap("uiBtUser"); }},
        {"register",
         [this] {
             // The registration is reached through the log in, yet two quick presses must still
             // end on the menu, as with the other screens.
             tap("uiBtUser");
             tap("uiBtRegister");
         }},
    };
    launch();
    for (const auto& [name, open] : screens) {
        for (const std::uint32_t gap : {30u, 150u, 290u, 350u}) {
            SCOPED_TRACE(testing::Message() << name << ", " << gap << " ms apart");
            open();
            // If the screen had not opened, the first press would fall on the menu and quit, which
            // would look like a different failure.
            ASSERT_FALSE(topIs<MainMenu>());
            backTwice(gap);
            EXPECT_FALSE(hasQuit());
            ASSERT_TRUE(topIs<MainMenu>());
        }
    }
}

TEST_F(BackKeyTest, TwoQuickBacksOnTheGameOverScreenGoHomeAndNoFurther) {
    launch();
    for (const std::uint32_t gap : {30u, 150u, 290u, 350u}) {
        SCOPED_TRACE(testing::Message() << gap << " ms apart");
        // Each gap gets a run of its own, started from the menu that the round before went back
        // to.
        startRun();
        crash(10);
        backTwice(gap);
        EXPECT_FALSE(hasQuit());
        ASSERT_TRUE(topIs<MainMenu>());
    }
}

// A tap and the Back after it are two steps, however soon the Back comes: it answers the screen that stays.
TEST_F(BackKeyTest, ABackSoonAfterATapThatClosedAScreenIsAStepOfItsOwn) {
    // backWasTaken tells how the Back shows on the screen that stays. After the options that is
    // the menu, so the game quits. After Continue it is the running game, which pauses again.
    // After Register it is the registration, which closes and leaves the menu.
    const struct {
        const char* name;
        std::function<void()> open;
        const char* closingTap;
        std::function<bool()> backWasTaken;
    } cases[] = {
        {"the cross on the options", [this] { tapRoot("uiBtMenu"); }, "uiBtClose", [this] { return hasQuit(); }},
        {"Continue in the pause menu",
         [this] {
             startRun();
             press(Keyboard::BACKSPACE);
         },
         "uiBt1", [] { return game().getState() == Game::GAME_STATE_PAUSED && topIs<PauseMenu>(); }},
        {"Register on the log in",
         [this] {
             // Once before, so that the press cannot come while the registration's layout is still being read.
             tap("uiBtUser");
             tap("uiBtRegister");
             press(Keyboard::BACKSPACE);
             tap("uiBtUser");
         },
         "uiBtRegister", [this] { return topIs<MainMenu>() && !hasQuit(); }},
    };
    for (const auto& [name, open, closingTap, backWasTaken] : cases) {
        for (const std::uint32_t gap : {30u, 150u, 290u}) {
            SCOPED_TRACE(testing::Message() << name << ", then Back " << gap << " ms later");
            // Each round needs its own launch, since the first case ends the game.
            launch();
            open();
            // This is click() and not tap(), so that the gap counts from the tap itself.
            click(closingTap);
            host().runFor(gap);
            press(Keyboard::BACKSPACE);
            EXPECT_TRUE(backWasTaken());
            quit();
        }
    }
}

TEST_F(BackKeyTest, ATapBetweenTwoQuickBacksMakesThemTwoSteps) {
    launch();
    tap("uiBtEquipment"); // so that its layout is at hand when the tap below opens it again
    press(Keyboard::BACKSPACE);
    tap("uiBtShop");
    host().input.pressKey(Keyboard::BACKSPACE);
    host().runFor(100);
    // The shop is still fading out over the menu, whose button the player taps.
    const auto& screens = XUIManager::getInstance().getFocusScreens();
    // The menu is looked up among the focus screens because the fading shop may still be the top
    // one. An entry whose get() gives null is passed over, since the cast of a null pointer is
    // null.
    const auto menu = std::ranges::find_if(
        screens, [](const Weak<XScreen>& screen) { return dynamic_cast<MainMenu*>(screen.get()) != nullptr; });
    ASSERT_NE(menu, screens.end());
    host().input.click(centerOf(requireElement(**menu, "uiBtEquipment")));
    host().runFor(100);
    ASSERT_TRUE(topIs<Equipment>());
    // This press comes 100 + 100 = 200 ms after the first one. Without the tap in between, the two
    // would count as one step, as the gaps of 150 and 290 ms do in the first test.
    press(Keyboard::BACKSPACE);
    EXPECT_TRUE(topIs<MainMenu>()) << "the equipment, opened by the tap, closes";
    EXPECT_FALSE(hasQuit());
}

TEST_F(BackKeyTest, TheMenuButtonSoonAfterABackIsPartOfItsStep) {
    launch();
    tapRoot("uiBtMenu");
    host().input.pressKey(Keyboard::BACKSPACE);
    host().runFor(150);
    // The button is clicked directly, without settling first. The click lands 150 ms after the
    // Back, at a place where the button would open the options if it counted as a new step.
    host().input.click(centerOf(*Root::getInstance()->getChildByName("uiBtMenu")));
    settle();
    EXPECT_TRUE(topIs<MainMenu>()) << "the options, closed by Back, do not open again";
}

TEST_F(BackKeyTest, BackOnAPopupOverTheMenuClosesThePopupAlone) {
    launch();
    give(100, 0);
    // It takes the place of the local server from here on and records the calls, so an empty list
    // proves that the unlock was never asked for. It has to live until that check.
    CannedServer server(R"({"games/unlock": {"data": {}}})");
    tap("uiLevel01.uiBtLevel");
    ASSERT_TRUE(topIs<PopUp>());
    press(Keyboard::BACKSPACE);
    EXPECT_FALSE(hasQuit());
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_TRUE(server.callsTo("games/unlock").empty()) << "Back is the close button, not OK";

    // One without a callback, which only tells the player something, closes as well.
    tap("uiLevel02.uiBtLevel");
    ASSERT_TRUE(topIs<PopUp>());
    press(Keyboard::BACKSPACE);
    EXPECT_FALSE(hasQuit());
    EXPECT_TRUE(topIs<MainMenu>());

    // With both popups gone, Back reaches the menu itself and quits. A popup left behind would
    // have taken this press.
    press(Keyboard::BACKSPACE);
    EXPECT_TRUE(hasQuit());
}

TEST_F(BackKeyTest, BackOnAnItemsDetailsClosesTheDetailsAlone) {
    launch();
    tap("uiBtShop");
    tap("uiItem0");
    ASSERT_TRUE(topIs<BuyItem>());
    // The two presses here are full steps with time to settle, so each closes one screen.
    press(Keyboard::BACKSPACE);
    EXPECT_TRUE(topIs<IngameShop>());
    press(Keyboard::BACKSPACE);
    EXPECT_TRUE(topIs<MainMenu>());
}

TEST_F(BackKeyTest, TheMenuButtonShowsWhatBackDoes) {
    launch();
    tap("uiBtUser");
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_BACK);
    tap("uiBtRegister");
    ASSERT_TRUE(topIs<Register>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_BACK);
    press(Keyboard::BACKSPACE);
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);

    // Over a popup the button closes the popup, as Back does, rather than opening the options over it.
    tap("uiLevel01.uiBtLevel");
    ASSERT_TRUE(topIs<PopUp>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_X);
    tapRoot("uiBtMenu");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);

    // A tap() could miss the loading screen, so the click is followed by just 100 ms. The button
    // has to be hidden while there is nothing to go back to or pause.
    click("uiLevel00.uiBtLevel");
    host().runFor(100);
    ASSERT_TRUE(topIs<Loading>());
    EXPECT_FALSE(Root::getInstance()->findButton("uiBtMenu")->visible());
    ASSERT_TRUE(host().runUntil([] { return game().getState() == Game::GAME_STATE_PLAY; }));
    host().tick(); // the first frame of the run
    EXPECT_TRUE(Root::getInstance()->findButton("uiBtMenu")->visible());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_PAUSE);
}

// Each screen names the picture, and the button shows it whichever way the screen before it went.
TEST_F(BackKeyTest, TheMenuButtonShowsEachScreensPicture) {
    const auto back = [this] { press(Keyboard::BACKSPACE); };
    // The steps form one path and cannot be reordered: each starts on the screen where the one
    // before it ended. "The menu after options", for example, only presses Back and relies on the
    // options being open.
    const struct {
        const char* name;
        std::function<void()> reach;
        const char* picture;
    } steps[] = {
        {"the menu", [] {}, Root::MENU_BUTTON_OPTIONS},
        {"options", [this] { tapRoot("uiBtMenu"); }, Root::MENU_BUTTON_HOME},
        {"the menu after options", back, Root::MENU_BUTTON_OPTIONS},
        {"shop", [this] { tap("uiBtShop"); }, Root::MENU_BUTTON_HOME},
        {"the menu after the shop", back, Root::MENU_BUTTON_OPTIONS},
        {"equipment", [this] { tap("uiBtEquipment"); }, Root::MENU_BUTTON_HOME},
        {"the menu after the equipment", back, Root::MENU_BUTTON_OPTIONS},
        {"log in", [this] { tap("uiBtUser"); }, Root::MENU_BUTTON_BACK},
        {"the menu after log in", back, Root::MENU_BUTTON_OPTIONS},
        {"play", [this] { startRun(); }, Root::MENU_BUTTON_PAUSE},
        {"pause menu", [this] { press(Keyboard::ESCAPE); }, Root::MENU_BUTTON_X},
        {"play after Continue", [this] { tap("uiBt1"); }, Root::MENU_BUTTON_PAUSE},
        {"game over", [this] { crash(10); }, Root::MENU_BUTTON_HOME},
        {"pause over the game over",
         [this] {
             // Losing the focus brings up the pause menu even over the game over screen. Continue
             // must then lead back to that screen and its picture, not to the game.
             host().loseFocus();
             host().gainFocus();
             settle();
         },
         Root::MENU_BUTTON_X},
        {"the game over after Continue", [this] { tap("uiBt1"); }, Root::MENU_BUTTON_HOME},
        {"play after a continue", [this] { tap("uiMTXResurrect"); }, Root::MENU_BUTTON_PAUSE},
        {"play again",
         [this] {
             crash(10);
             tap("uiBtRestart");
             // A failed ASSERT in a lambda leaves only the lambda, so the picture is still
             // compared after it.
             ASSERT_TRUE(host().runUntil([] { return game().getState() == Game::GAME_STATE_PLAY; }));
             settle();
         },
         Root::MENU_BUTTON_PAUSE},
    };
    launch();
    give(0, 50);
    for (const auto& [name, reach, picture] : steps) {
        SCOPED_TRACE(name);
        reach();
        EXPECT_EQ(menuButtonImage(), picture);
    }
}

} // namespace

} // namespace tobrik::test
