#include "platform/Crypto.h"
#include "screens/CannedServer.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/menu/MainMenu.h"
#include "screens/user/EmailAddress.h"
#include "screens/user/Login.h"
#include "screens/user/Options.h"
#include "screens/user/Register.h"
#include "screens/utils/PleaseWait.h"
#include "screens/utils/PopUp.h"
#include "system/config/Settings.h"
#include "system/hardware/Device.h"
#include "system/locale/Locale.h"
#include "system/social/facebook/TinyFB.h"
#include "system/ui/XImage.h"

namespace tobrik::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountTest : public ScreenFixture {
protected:
    void type(std::string_view field, const std::string& text) {
        tap(field);
        host().input.type(text);
    }

    void openRegistration() {
        tap("uiBtUser");
        tap("uiBtRegister");
        ASSERT_TRUE(topIs<Register>());
    }

    /// Expects a popup with this message, and answers it with OK.
    void confirm(std::string_view message) {
        ASSERT_TRUE(topIs<PopUp>()) << message;
        EXPECT_EQ(textOf("uiMessage"), Locale::translate(message));
        expectTidy(message);
        tap("uiBt1");
    }
};

TEST(EmailAddress, FollowsThePattern) {
    for (const char* good : {"a@bc.de", "A.B-c_1@X-Y.CO.UK", "a@_-.de", "a@b..de", "a@bc.1de"}) {
        EXPECT_TRUE(isEmailAddress(good)) << good;
    }
    for (const char* bad : {"", "@", "a@", "@bc.de", "a@b.de", "a@.de", "a@-b.de", "a@bc.d", "a@bc.", "a@bc.de1",
                            "a@bcde", "a@b@cd.de", "a b@cd.de", "ä@bc.de", "a@bc.de\n"}) {
        EXPECT_FALSE(isEmailAddress(bad)) << bad;
    }
    EXPECT_TRUE(isEmailAddress("a@" + std::string(1'000'000, 'b') + ".de"));
}

TEST_F(AccountTest, RegistrationNamesTheTopmostProblemUntilThereIsNone) {
    launch();
    openRegistration();
    tap("uiBtRegister");
    confirm("IDS_REGISTER_INVALID_NAME");
    type("uiName", "Jö");
    tap("uiBtRegister");
    confirm("IDS_REGISTER_INVALID_NAME");
    type("uiName", "rg Müller-Lüdensch");
    tap("uiBtRegister");
    confirm("IDS_REGISTER_INVALID_MAIL");
    type("uiEmail", "joerg@example.org");
    tap("uiBtRegister");
    confirm("IDS_REGISTER_INVALID_PASSWORD");
    type("uiPassword", "geheim");
    tap("uiBtRegister");
    confirm("IDS_REGISTER_NOT_ACCEPTED_AGB");
    tap("uiAGB");
    EXPECT_EQ(element("uiBtRegister").alpha(), 1);

    type("uiName", "e");
    EXPECT_EQ(element("uiBtRegister").alpha(), 0.5) << "21 characters";
    press(Keyboard::BACKSPACE);
    tap("uiBtRegister");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(profile().getUserName(), "Jörg Müller-Lüdensch");
    EXPECT_EQ(profile().getPassword(), platform::md5("geheim"));
}

TEST_F(AccountTest, LogsOutIsRefusedATakenNameAndLogsInAgain) {
    launch();
    profile().registerUser("Ada", "ada@example.org", platform::md5("secret"));
    settle();
    const std::string id = profile().getID();
    tap("uiBtUser");
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_BACK);
    EXPECT_EQ(textOf("uiBtRegister.uiLabel"), "Log out");
    tap("uiBtRegister");
    ASSERT_TRUE(topIs<MainMenu>());
    EXPECT_FALSE(profile().isRegistered());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);

    openRegistration();
    for (const char* text : {"Ada", "other@example.org", "x"}) {
        press(Keyboard::TAB);
        host().input.type(text);
    }
    tap("uiAGB");
    tap("uiBtRegister");
    confirm("IDS_ERROR_USER_ALREADY_EXISTS");
    tapRoot("uiBtMenu");

    tap("uiBtUser");
    type("uiName", "ada@example.org");
    type("uiPassword", "secre");
    tap("uiBtOk");
    confirm("IDS_LOGIN_ERROR_MESSAGE");
    type("uiPassword", "t");
    tap("uiBtOk");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(profile().getID(), id);
}

TEST_F(AccountTest, ASocialLoginWaitsAndThenTakesOverTheAccount) {
    launch();
    profile().setSlot(0, "santa");
    host().socialSdk().accept("token", "77", "Ada");
    CannedServer server(R"({"user/facebook/login":
        {"data": {"_id": "9", "name": "Ada", "fbId": "77", "isRegistered": true}}})");
    server.holdBack(true);
    tap("uiBtUser");
    click("uiBtFacebook");
    ASSERT_TRUE(host().pumpUntil([&] { return !server.callsTo("user/facebook/login").empty(); }));
    EXPECT_TRUE(topIs<PleaseWait>());
    server.holdBack(false);
    settle();
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(profile().getUserName(), "Ada");
    EXPECT_EQ(profile().getID(), "9");
    EXPECT_EQ(profile().getSlot(0), "");

    // Without a token, the social account is left for a new guest.
    host().socialSdk().answer = platform::SocialSdk::SESSION_OPEN_DISABLED;
    TinyFB::getInstance().setToken({});
    tap("uiBtUser");
    tap("uiBtFacebook");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(server.callsTo("user/create").size(), 1u);
}

TEST_F(AccountTest, ARefusedSocialLoginOffersToRegister) {
    launch();
    const std::string id = profile().getID();
    tap("uiBtUser");
    tap("uiBtFacebook");
    EXPECT_TRUE(topIs<MainMenu>()) << "no token";
    EXPECT_EQ(profile().getID(), id);

    host().socialSdk().accept("token", "77", "Ada");
    tap("uiBtUser");
    tap("uiBtFacebook");
    tap("uiBtClose");
    ASSERT_TRUE(topIs<Login>());
    tap("uiBtFacebook");
    confirm("IDS_FACEBOOK_REGISTER_MESSAGE");
    confirm("IDS_ERROR_INVALID_FB_TOKEN");

    const CannedServer server(R"({"user/facebook/register": {"data": {"name": "Ada", "isRegistered": true}}})");
    tap("uiBtFacebook");
    tap("uiBt1");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_TRUE(profile().isRegistered());
}

TEST_F(AccountTest, AFireTVHasOnlyTheSocialLoginAndAnOldAndroidNotEvenThat) {
    launch({.fireTV = true});
    tap("uiBtUser");
    EXPECT_FALSE(element("uiBtOk").isShown());
    expectTidy("login-tv");

    host().hardware().becomeAndroid("GT-I9000", 10);
    Device::init();
    tap("uiBtFacebook");
    confirm("IDS_ANDROID_VERSION_TO_LOW");
    EXPECT_EQ(host().socialSdk().numOpenCalls, 0);
}

TEST_F(AccountTest, ABonusCodeWorksOnce) {
    launch({.bonusCodes = R"({"WELCOME": {"tomato": 50}})"});
    const double tomatoes = profile().getResource("tomato");
    tapRoot("uiBtMenu");
    ASSERT_TRUE(topIs<Options>());
    type("uiCode", "WELCOME");
    tap("uiBtRedeem");
    confirm("IDS_BONUSCODE_SUCCESS");
    EXPECT_EQ(profile().getResource("tomato"), tomatoes + 50);

    tap("uiBtRedeem");
    EXPECT_EQ(textOf("uiMessage"), Locale::translate("IDS_INTERNAL_ERROR", {Errors::INVALID_BONUS_CODE}));
    tapRoot("uiBtMenu");
    EXPECT_TRUE(topIs<Options>());
    tapRoot("uiBtMenu");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);
}

TEST_F(AccountTest, EachFormSendsOneRequestHoweverOftenItIsTapped) {
    launch();
    const CannedServer server(R"({"shop/code": {"data": {}},
        "user/login": {"data": {"_id": "9", "name": "Ada", "isRegistered": true}},
        "user/create": {"data": {"_id": "10", "name": "guest10"}},
        "user/register": {"data": {"_id": "10", "isRegistered": true}}})");
    const auto tapThrice = [&](std::string_view button, std::string_view function) {
        click(button);
        click(button);
        tap(button);
        EXPECT_EQ(server.callsTo(function).size(), 1u) << function;
    };

    tapRoot("uiBtMenu");
    tapThrice("uiBtRedeem", "shop/code");
    EXPECT_EQ(textOf("uiMessage"), Locale::translate("IDS_BONUSCODE_SUCCESS"));
    tap("uiBt1");
    EXPECT_TRUE(topIs<Options>());
    tapRoot("uiBtMenu");

    tap("uiBtUser");
    type("uiName", "ada@example.org");
    type("uiPassword", "secret");
    tapThrice("uiBtOk", "user/login");
    ASSERT_TRUE(topIs<MainMenu>());

    tap("uiBtUser");
    tapThrice("uiBtRegister", "user/create");
    ASSERT_TRUE(topIs<MainMenu>());

    openRegistration();
    for (const char* text : {"Ada", "ada@example.org", "secret"}) {
        press(Keyboard::TAB);
        host().input.type(text);
    }
    tap("uiAGB");
    tapThrice("uiBtRegister", "user/register");
    EXPECT_TRUE(topIs<MainMenu>());
    for (const auto& event : host().analytics.events) {
        EXPECT_NE(event.category, "error") << event.action;
    }
}

TEST_F(AccountTest, AFieldIsWorkedWithKeysAloneAndShowsItsFocus) {
    launch({.bonusCodes = R"({"KEYS": {"tomato": 1}})"});
    tapRoot("uiBtMenu");
    const auto& box = dynamic_cast<XImage&>(*element("uiCode").parent());
    element("uiBtRedeem").setFocus();
    press(Keyboard::UP);
    EXPECT_EQ(box.image(), "slot_focused");
    press(Keyboard::ENTER);
    EXPECT_EQ(box.image(), "field");
    host().input.type("KEYS");
    press(Keyboard::ENTER);
    press(Keyboard::RIGHT);
    EXPECT_EQ(box.image(), "slot");
    press(Keyboard::ENTER);
    EXPECT_EQ(textOf("uiMessage"), Locale::translate("IDS_BONUSCODE_SUCCESS"));
}

TEST_F(AccountTest, LinksOpenOnlyOnceTheyAreSet) {
    launch();
    tapRoot("uiBtMenu");
    tap("uiBtImpressum");
    EXPECT_THAT(host().application().openedLinks, IsEmpty());

    Settings::get().legalNoticeUrl = "https://example.org/legal";
    Settings::get().termsUrl = "https://example.org/terms";
    tap("uiBtImpressum");
    tap("uiBtClose");
    openRegistration();
    tap("uiBtAGB");
    EXPECT_THAT(host().application().openedLinks,
                ElementsAre("https://example.org/legal", "https://example.org/terms"));
}

class AccountLooks : public AccountTest, public testing::WithParamInterface<const char*> {};

TEST_P(AccountLooks, AreTidy) {
    launch({.language = GetParam()});
    tapRoot("uiBtMenu");
    expectTidy("options");
    tap("uiBtClose");
    tap("uiBtUser");
    expectTidy("login");
    tap("uiBtRegister");
    expectTidy("register-empty");
    type("uiName", "Wilhelmine von Bauer");
    type("uiEmail", "wilhelmine.von.bauer@mail.example.org");
    type("uiPassword", "secret");
    tap("uiAGB");
    expectTidy("register");
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountLooks, testing::Values("de-DE", "en-US"));

} // namespace
} // namespace tobrik::test
