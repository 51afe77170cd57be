/*
 * Checks the dialogs that lie over the other screens, along with the sound button in the root. The
 * tests open popups and loading screens directly or through the menu's error handling, then press
 * their buttons and count the results. Launch options stand in for the surroundings, such as a
 * television or a server that demands a newer version. Listeners and the host's recorded events
 * show that each action is reported just once.
 */
#include "game/SoundController.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/VersionTooOld.h"
#include "screens/menu/MainMenu.h"
#include "screens/utils/Loading.h"
#include "screens/utils/PleaseWait.h"
#include "screens/utils/PopUp.h"
#include "support/Listener.h"
#include "system/config/Settings.h"
#include "system/network/Request.h"
#include "system/ui/XButton.h"

#include <nlohmann/json.hpp>

namespace tobrik::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using RootTest = ScreenFixture;
using DialogsTest = ScreenFixture;

TEST_F(RootTest, TheSoundButtonAndTheMenuKeyGoRoundTheSettings) {
    launch();
    // The button belongs to the root and not to a screen, so this reference serves for the whole
    // test.
    const auto& button = dynamic_cast<XButton&>(*Root::getInstance()->getChildByName("uiBtSound"));
    EXPECT_EQ(button.image(), "tobrik_sound_button_default3");
    tapRoot("uiBtSound");
    EXPECT_EQ(button.image(), "tobrik_sound_button_default");
    // The key moves the setting on by one step from where the button left it. The pictures go from
    // default3 to default, then default2, and back to default3.
    press(Keyboard::MENU);
    EXPECT_EQ(button.image(), "tobrik_sound_button_default2");
    tapRoot("uiBtSound");
    EXPECT_EQ(button.image(), "tobrik_sound_button_default3");
}

TEST_F(RootTest, OnATelevisionOnlyTheMainMenuHasASoundButton) {
    launch({.fireTV = true});
    EXPECT_FALSE(Root::getInstance()->getChildByName("uiBtMenu")->visible());
    EXPECT_FALSE(Root::getInstance()->getChildByName("uiBtSound")->visible());
    expectTidy("menu-tv");

    // The menu's own button is worked by focus and Enter here, without a pointer. One press has
    // the same effect as the first tap in the test above.
    element("uiBtSound").setFocus();
    press(Keyboard::ENTER);
    EXPECT_EQ(SoundController::getInstance().getState(), SoundController::STATE_SOUND);
    EXPECT_EQ(imageOf("uiBtSound"), "tobrik_sound_button_default");
}

TEST_F(DialogsTest, APopUpBlocksTheMenuAndReportsOneResult) {
    launch();
    // The place is taken before a popup opens, while the menu is still the top screen.
    const Point shopButton = centerOf(element("uiBtShop"));
    std::vector<int> results;
    Listener<int> onResult([&](int result) { results.push_back(result); });
    for (const char* button : {"uiBt1", "uiBtClose"}) {
        Root::addScreen(PopUp::createOkPopUp("IDS_ERROR", "A finished text", onResult));
        settle();
        host().input.click(shopButton);
        ASSERT_TRUE(topIs<PopUp>());
        EXPECT_EQ(textOf("uiMessage"), "A finished text");

        // The reference keeps the button alive after the popup has closed, so that it can be
        // triggered a second time.
        const Ref<XDisplayObject> chosen = &element(button);
        click(button);
        // This is a second press on a popup that has already been answered. If it counted, there
        // would be four results instead of two.
        chosen->onAction();
        settle();
        EXPECT_TRUE(topIs<MainMenu>());
    }
    EXPECT_THAT(results, ElementsAre(PopUp::RESULT_OK, PopUp::RESULT_CLOSE));
}

TEST_F(DialogsTest, AServerErrorBecomesAPopUpAndAnAnalyticsEvent) {
    launch();
    auto& menu = dynamic_cast<MainMenu&>(top());
    const auto request = make<Request>(1, "games/unlock", Json::object(), nullptr);
    // The launch may have recorded events of its own. The request carries no error yet, so
    // handling it must add neither an event nor a popup.
    host().analytics.events.clear();
    menu.defaultErrorCodeHandling(*request);
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_THAT(host().analytics.events, IsEmpty());

    // Code 77 stands for one the game does not know: it still gets a popup with a general text,
    // but its event has an empty action.
    const struct {
        int code;
        const char* action;
        const char* message;
        const char* icon;
    } cases[] = {{8, "NO_CONNECTION", "(Error 8)", "tobrik_error"},
                 {3, "USER_ALREADY_EXISTS", "already taken", "tomato"},
                 {11, "INVALID_PAYMENT_TRANSACTION", "payment", "tomato"},
                 {77, "", "Error", "tomato"}};
    for (const auto& [code, action, message, icon] : cases) {
        request->setErrorCode(code);
        menu.defaultErrorCodeHandling(*request);
        settle();
        EXPECT_THAT(textOf("uiMessage"), HasSubstr(message));
        EXPECT_EQ(imageOf("uiIcon"), icon);
        // The popup hangs on the menu that handled the error, and closing it below makes the menu
        // ready for the next code.
        EXPECT_EQ(top().parent(), &menu);
        EXPECT_EQ(host().analytics.events.back(), (Analytics::TrackedEvent{"error", action, "games/unlock", 1}));
        tap("uiBt1");
    }
}

TEST_F(DialogsTest, AVersionThatIsTooOldHoldsTheGameAtItsScreen) {
    launch({.minVersion = "99.0"});
    ASSERT_TRUE(topIs<VersionTooOld>());
    press(Keyboard::BACK);
    ASSERT_TRUE(topIs<VersionTooOld>()) << "it has no close button, and so no answer to Back";
    EXPECT_FALSE(Root::getInstance()->getChildByName("uiBtMenu")->visible());
    EXPECT_FALSE(element("uiBt1").isShown()) << "without the store's address it leads nowhere";
    expectTidy("too-old");
}

TEST_F(DialogsTest, AVersionThatIsTooOldLeadsToTheStoreWhereThereIsOne) {
    // The address is set before the launch, so that it is known by the time the screen is built.
    // Following the link must not close the screen.
    Settings::get().storeUrl = "https://store.example.org/tobrik";
    launch({.minVersion = "99.0"});
    ASSERT_TRUE(topIs<VersionTooOld>());
    tap("uiBt1");
    EXPECT_THAT(host().application().openedLinks, ElementsAre("https://store.example.org/tobrik"));
    EXPECT_TRUE(topIs<VersionTooOld>());
}

TEST_F(DialogsTest, TheLoadingScreenJugglesAndCallsBackOnce) {
    launch();
    Listener<> first;
    Listener<> second;
    Root::addScreen(make<Loading>(first));
    Root::addScreen(make<Loading>(second));
    // The second loading screen replaces the first, whose callback must come at once rather than
    // be lost.
    EXPECT_EQ(first.calls(), 1);

    // Each of the seven pictures lasts 200 ms. At 199 ms it is still the first, at 199 + 591 + 609
    // = 1399 ms the seventh, and one millisecond later the first again. The callback comes after
    // 790 ms and no later than 1399 ms.
    host().runFor(199);
    EXPECT_EQ(imageOf("uiRotator"), "Ketchup_Bottle_1");
    host().runFor(591);
    EXPECT_EQ(second.calls(), 0);
    host().runFor(609);
    EXPECT_EQ(second.calls(), 1);
    EXPECT_EQ(imageOf("uiRotator"), "Ketchup_Bottle_7");
    host().runFor(1);
    EXPECT_EQ(imageOf("uiRotator"), "Ketchup_Bottle_1");

    Loading::hide();
    settle();
    EXPECT_TRUE(topIs<MainMenu>());
    // Hiding the screen must not call anyone back again.
    EXPECT_EQ(first.calls() + second.calls(), 2);
}

} // namespace

} // namespace tobrik::test
