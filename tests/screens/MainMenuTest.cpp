/*
 * Works the main menu by finger and keys and follows what it leads to: the other screens, the
 * carousel of level cards, the unlocking of levels, the start of a level and the end of the game.
 * Taps that settle are used where the outcome counts; bare clicks and key presses are used where
 * something must happen in the middle of a fade or before a reply. The carousel has two resting
 * places, container x 0 and -600, which expectRestingAt tells apart.
 */
#include "screens/menu/MainMenu.h"

#include "game/level/Level.h"
#include "screens/CannedServer.h"
#include "screens/Highscore.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/user/Equipment.h"
#include "screens/user/IngameShop.h"
#include "screens/user/Login.h"
#include "screens/user/Options.h"
#include "screens/utils/Loading.h"
#include "screens/utils/PopUp.h"
#include "support/Listener.h"
#include "system/gfx/RenderManager.h"
#include "system/ui/XUIManager.h"
#include "system/ui/events/XSlideData.h"

namespace tobrik::test {
namespace {

using testing::HasSubstr;

class MainMenuTest : public ScreenFixture {
protected:
    static bool isLocked(const std::string& card) { return element(card + ".uiLockContainer").visible(); }

    // Sends the slide event directly, so that the distance is exact and no pointer movement comes
    // into it.
    static void slide(double delta) {
        XUIManager::getInstance().dispatchSimpleXEvent(XDisplayObject::SLIDE_EVENT, XSlideData{nullptr, delta});
    }

    // At 0 the first card takes input, the last is transparent and disabled, and only the right
    // arrow shows. At any other x the opposite is expected, so a container that stops halfway
    // fails too.
    static void expectRestingAt(double x) {
        const bool showsFirst = x == 0;
        EXPECT_EQ(element("uiItemContainer").x(), x);
        EXPECT_EQ(element("uiLevel00").enabled(), showsFirst);
        EXPECT_EQ(element("uiLevel03").enabled(), !showsFirst);
        EXPECT_EQ(element("uiLevel03").alpha(), showsFirst ? 0 : 1);
        EXPECT_EQ(element("uiBtRight").visible(), showsFirst);
        EXPECT_EQ(element("uiBtLeft").visible(), !showsFirst);
    }

    // Call it right after the tap that opens the screen. It ends in the menu again, so several
    // trips can follow one another in a test.
    template <class Screen>
    void expectRoundTrip() {
        EXPECT_TRUE(topIs<Screen>());
        press(Keyboard::BACK);
        EXPECT_TRUE(topIs<MainMenu>());
        EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);
    }
};

TEST_F(MainMenuTest, FollowsTheProfile) {
    launch();
    EXPECT_EQ(host().analytics.pageViews.back(), "MainMenu");
    // What the new player already has is subtracted, so the counters come to exactly 1,234 and 56
    // whatever the game starts with.
    give(1234 - toInt(profile().getResource("tomato")), 56 - toInt(profile().getResource("mtx")));
    registerAs("Vlad");
    EXPECT_EQ(textOf("uiTomatoText"), "1,234 X");
    EXPECT_EQ(textOf("uiDiamondText"), "X 56");
    EXPECT_EQ(textOf("uiBtUser.uiLabel"), "Vlad");
    EXPECT_EQ(textOf("uiLevel02.uiLevelCost"), "100");
    EXPECT_FALSE(isLocked("uiLevel00"));
    EXPECT_TRUE(isLocked("uiLevel01"));
}

TEST_F(MainMenuTest, LeadsToEveryOtherScreenAndBack) {
    launch();
    tap("uiBtShop");
    expectRoundTrip<IngameShop>();
    tap("uiBtEquipment");
    expectRoundTrip<Equipment>();
    tap("uiBtUser");
    expectRoundTrip<Login>();
    tap("uiLevel01.uiBtHighscore");
    expectRoundTrip<Highscore>();
    tapRoot("uiBtMenu");
    expectRoundTrip<Options>();
}

TEST_F(MainMenuTest, TheCarouselFollowsTheFingerAndSnaps) {
    launch();
    expectRestingAt(0);
    Point finger = centerOf(element("uiLevel02"));
    host().input.mouseDown(finger);
    // Thirty steps of 20 pixels move the finger by 600, and the container has to follow one to
    // one, to -600, before the finger is lifted.
    for (int step = 0; step < 30; ++step) {
        finger.x -= 20;
        host().input.mouseMove(finger);
    }
    EXPECT_EQ(element("uiItemContainer").x(), -600);
    EXPECT_FALSE(element("uiBtLeft").visible() || element("uiBtRight").visible());
    host().input.mouseUp(finger);
    settle();
    ASSERT_TRUE(topIs<MainMenu>());
    expectRestingAt(-600);

    tap("uiBtLeft");
    // The border lies at half of the 600 between the resting places: 300 falls back to 0, while
    // 301 goes on to -600. The first slide returns to 0, so both start from the same place.
    for (const auto& [distance, rest] : {std::pair{300, 0}, {301, -600}}) {
        slide(distance);
        XUIManager::getInstance().dispatchSimpleXEvent(XDisplayObject::SLIDE_FINISHED_EVENT);
        expectRestingAt(rest);
    }
}

TEST_F(MainMenuTest, TheKeysGoAlongTheCardsToTheLast) {
    launch();
    element("uiLevel00.uiBtLevel").setFocus();
    // The third step to the right leaves the cards for the arrow. Pressing that one scrolls, and
    // the focus moves on to the card that has come into view.
    for (const char* next : {"uiLevel01.uiBtLevel", "uiLevel02.uiBtLevel", "uiBtRight"}) {
        press(Keyboard::RIGHT);
        EXPECT_TRUE(element(next).hasFocus()) << next;
    }
    press(Keyboard::ENTER);
    expectRestingAt(-600);
    EXPECT_TRUE(element("uiLevel03.uiBtLevel").hasFocus());
}

TEST_F(MainMenuTest, LevelsUnlockInOrderAndForTomatoes) {
    launch();
    // Brings the player to exactly 18 tomatoes. The first level costs 30, hence the 12 that are
    // missing below; 20 more make 38, and 8 are left after the purchase.
    give(18 - toInt(profile().getResource("tomato")), 0);
    tap("uiLevel02.uiBtLevel");
    EXPECT_THAT(textOf("uiMessage"), HasSubstr("the level before"));
    tap("uiBt1");

    tap("uiLevel01.uiBtLevel");
    EXPECT_THAT(textOf("uiMessage"), HasSubstr("for 30 tomatoes"));
    tap("uiBt1");
    EXPECT_THAT(textOf("uiMessage"), HasSubstr("still need 12 tomatoes"));
    tap("uiBt1");

    give(20, 0);
    tap("uiLevel01.uiBtLevel");
    // Closing the offer must not buy anything, although there is now enough to pay with.
    tap("uiBtClose");
    EXPECT_TRUE(isLocked("uiLevel01"));

    tap("uiLevel01.uiBtLevel");
    tap("uiBt1");
    EXPECT_FALSE(isLocked("uiLevel01"));
    EXPECT_EQ(textOf("uiTomatoText"), "8 X");
    expectRestingAt(0);

    // With 8 + 100 tomatoes the price of 100 is covered and the level before is open, so only the
    // missing connection can stop the purchase.
    give(100, 0);
    stopServer();
    tap("uiLevel02.uiBtLevel");
    tap("uiBt1");
    EXPECT_THAT(textOf("uiMessage"), HasSubstr("still need a connection"));
}

TEST_F(MainMenuTest, AnUnlockOnItsWayIsNotSentAgain) {
    launch();
    give(100, 0);
    CannedServer server(R"({"games/unlock": {"data": {}}})");
    server.holdBack(true);
    for (int offer = 0; offer < 2; ++offer) {
        // Clicks and fixed times take the place of tap here, because the reply is held back until
        // both offers have been accepted. The offer does open a second time: element would throw
        // if there were no uiBt1.
        click("uiLevel01.uiBtLevel");
        host().runFor(1000);
        click("uiBt1");
        host().runFor(1000);
    }
    server.holdBack(false);
    settle();
    EXPECT_EQ(server.callsTo("games/unlock").size(), 1u);
}

TEST_F(MainMenuTest, ACardStartsItsLevelLongAfterTheMenuIsGone) {
    launch();
    const int renderObjects = RenderManager::getInstance().getNumChildren();
    // The second round starts from the menu that the first one came back to, so it also shows that
    // a return from a level leaves a working menu.
    for (const int level : {2, 1}) {
        profile().unlockLevel(level, true);
        // A weak reference does not keep the menu alive. It has to be empty once Loading is on
        // top, so the start of the level cannot depend on the menu.
        const Weak<XScreen> menu = &top();
        tap("uiLevel0" + std::to_string(level) + ".uiBtLevel");
        EXPECT_TRUE(topIs<Loading>());
        EXPECT_FALSE(menu);
        EXPECT_EQ(Level::getInstance(), nullptr);

        ASSERT_TRUE(host().runUntil([] { return game().getState() == Game::GAME_STATE_PLAY; }));
        settle();
        EXPECT_EQ(Level::getInstance()->getLevelID(), level);
        // The level's layer is the first child, which puts the overlay and later screens above it.
        EXPECT_EQ(Root::getInstance()->find("uiScreens")->getChildAt(0), Level::getInstance()->getXLayer().get());
        EXPECT_EQ(top().name(), "Gameoverlay");

        press(Keyboard::BACK);
        tap("uiBt3");
        ASSERT_TRUE(topIs<MainMenu>());
        // The number of render objects must return to its value before the level, or each run
        // would leave some behind.
        EXPECT_EQ(RenderManager::getInstance().getNumChildren(), renderObjects);
    }
}

TEST_F(MainMenuTest, BackWhileTheMenuFadesOutNeitherQuitsNorStopsTheLevel) {
    launch();
    const Weak<XScreen> menu = &top();
    // A click lets no time pass, so the menu is closed but still there when the key arrives. With
    // tap it would be gone by then.
    click("uiLevel00.uiBtLevel");
    ASSERT_TRUE(menu && menu->isClosed());
    host().input.pressKey(Keyboard::BACK);
    EXPECT_FALSE(host().application().exitStatus());
    EXPECT_TRUE(host().runUntil([] { return game().getState() == Game::GAME_STATE_PLAY; }));
}

TEST_F(MainMenuTest, QuittingDuringTheLoadingScreenStartsNoLevel) {
    launch();
    tap("uiLevel00.uiBtLevel");
    Singletons::shutDown();
    EXPECT_EQ(Level::getInstance(), nullptr);
}

TEST_F(MainMenuTest, BackEndsTheGameUnlessThatIsPrevented) {
    launch();
    {
        // The listener lives as long as this block. After it nothing objects, and the same key
        // ends the game.
        Listener<platform::Event&> objection([](platform::Event& event) { event.preventDefault(); });
        host().application().addEventListener(platform::Application::EXITING, objection);
        press(Keyboard::BACK);
        EXPECT_FALSE(host().application().exitStatus());
    }
    host().input.pressKey(Keyboard::BACK);
    EXPECT_TRUE(host().application().exitStatus());
}

} // namespace

} // namespace tobrik::test
