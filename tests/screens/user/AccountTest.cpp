/*
 * Takes the player through the account screens: registering, logging in and out, the social login,
 * bonus codes and the links to legal texts. Most tests start as a guest in the main menu and talk
 * to the local server; a CannedServer steps in for as long as it lives where a reply has to be
 * fixed, delayed or refused. Addresses of legal texts and the abilities of the device are set
 * before the screen that depends on them is opened. The forms are also run as a table, to show
 * that repeated taps send one request.
 */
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

class AccountTest : public ScreenFixture {
protected:
    // Adds to what the field already holds, since nothing is cleared. Tests use this to complete
    // an entry in two parts.
    void type(std::string_view field, const std::string& text) {
        tap(field);
        host().input.type(text);
    }

    // Starts from the main menu, and as a guest: for a registered player the same button logs out.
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
    // A matcher that goes one call deeper for each character would run out of stack on a domain of
    // a million letters.
    EXPECT_TRUE(isEmailAddress("a@" + std::string(1'000'000, 'b') + ".de"));
}

TEST_F(AccountTest, RegistrationNamesTheTopmostProblemUntilThereIsNone) {
    launch();
    // Has to be set before the form opens, because without an address there are no terms to accept
    // and the last of the problems could not occur.
    Settings::get().termsUrl = "https://example.org/terms";
    openRegistration();
    tap("uiBtRegister");
    confirm("IDS_REGISTER_INVALID_NAME");
    // Two characters, though three bytes in UTF-8, are too short. The rest typed below completes
    // the name to "Jörg Müller-Lüdensch", exactly 20 characters and 23 bytes, so the limits are
    // counted in characters.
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

    // One letter more makes 21, and the button dims. Backspace takes it off again, as the field
    // still has the focus.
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
    // Kept to show at the end that the login returns to this same account and not to a new one.
    const std::string id = profile().getID();
    tap("uiBtUser");
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_BACK);
    EXPECT_EQ(textOf("uiBtRegister.uiLabel"), "Log out");
    {
        // Logging out asks the server for a new guest. When that is refused, the player must stay
        // logged in. At the end of the block the local server answers again, and the second
        // attempt succeeds.
        const CannedServer down(R"({"user/create": {"error": {"code": 8}}})");
        tap("uiBtRegister");
        EXPECT_EQ(textOf("uiMessage"), Locale::translate("IDS_INTERNAL_ERROR", {Errors::NO_CONNECTION}));
        tap("uiBt1");
    }
    ASSERT_TRUE(topIs<Login>());
    EXPECT_EQ(textOf("uiBtRegister.uiLabel"), "Log out");
    EXPECT_EQ(profile().getUserName(), "Ada");
    tap("uiBtRegister");
    ASSERT_TRUE(topIs<MainMenu>());
    EXPECT_FALSE(profile().isRegistered());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);

    openRegistration();
    // Tab goes through name, address and password in this order, beginning with the name. No terms
    // are set here, so nothing has to be ticked.
    for (const char* text : {"Ada", "other@example.org", "x"}) {
        press(Keyboard::TAB);
        host().input.type(text);
    }
    tap("uiBtRegister");
    confirm("IDS_ERROR_USER_ALREADY_EXISTS");
    tapRoot("uiBtMenu");

    tap("uiBtUser");
    type("uiName", "ada@example.org");
    // One letter short, and therefore refused. The field keeps its text, so the "t" typed
    // afterwards completes "secret".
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
    // Something of the guest's own, to show that it does not survive the change: the account in
    // the reply has no slots, so this one must be empty afterwards.
    profile().setSlot(0, "santa");
    host().socialSdk().accept("token", "77", "Ada");
    CannedServer server(R"({"user/facebook/login":
        {"data": {"_id": "9", "name": "Ada", "fbId": "77", "isRegistered": true, "token": "t9"}},
        "user/create": {"data": {"_id": "10", "name": "guest10", "token": "t10"}}})");
    server.holdBack(true);
    tap("uiBtUser");
    // A click, because the reply is held back and the waiting screen must be seen before it
    // arrives. The request is awaited first, so PleaseWait is known to stand for a login that is
    // really under way.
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
    // The social service has not been told to accept anyone yet, so this attempt brings no token
    // and the guest stays as he is.
    tap("uiBtFacebook");
    EXPECT_TRUE(topIs<MainMenu>()) << "no token";
    EXPECT_EQ(profile().getID(), id);

    host().socialSdk().accept("token", "77", "Ada");
    tap("uiBtUser");
    tap("uiBtFacebook");
    // Declining the offer leads back to the login, from where it can be made again.
    tap("uiBtClose");
    ASSERT_TRUE(topIs<Login>());
    tap("uiBtFacebook");
    confirm("IDS_FACEBOOK_REGISTER_MESSAGE");
    // This second popup comes from accepting the offer: the registration is sent, and the local
    // server refuses the token.
    confirm("IDS_ERROR_INVALID_FB_TOKEN");

    // Now the registration is answered with success, so the same two taps end in the main menu
    // with a registered player.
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
    // The game read the device when it started, so the changed hardware counts only after this
    // call.
    Device::init();
    tap("uiBtFacebook");
    confirm("IDS_ANDROID_VERSION_TO_LOW");
    // The refusal has to come before the social service is opened, not after a failed attempt.
    EXPECT_EQ(host().socialSdk().numOpenCalls, 0);
}

TEST_F(AccountTest, ABonusCodeWorksOnce) {
    launch({.bonusCodes = R"({"WELCOME": {"tomato": 50}})"});
    // What the player starts with is kept, so that the test looks only at the 50 added by the
    // code.
    const double tomatoes = profile().getResource("tomato");
    tapRoot("uiBtMenu");
    ASSERT_TRUE(topIs<Options>());
    type("uiCode", "WELCOME");
    tap("uiBtRedeem");
    confirm("IDS_BONUSCODE_SUCCESS");
    EXPECT_EQ(profile().getResource("tomato"), tomatoes + 50);

    // The code is still in the field, so the same one is sent again, and this time it is refused.
    tap("uiBtRedeem");
    EXPECT_EQ(textOf("uiMessage"), Locale::translate("IDS_INTERNAL_ERROR", {Errors::INVALID_BONUS_CODE}));
    // The menu button closes the popup first and leaves the options only when tapped once more.
    tapRoot("uiBtMenu");
    EXPECT_TRUE(topIs<Options>());
    tapRoot("uiBtMenu");
    EXPECT_TRUE(topIs<MainMenu>());
    EXPECT_EQ(menuButtonImage(), Root::MENU_BUTTON_OPTIONS);
}

// Declared ahead because Form holds a pointer to one of its methods, while the class itself takes
// Form as its parameter.
class EachForm;

/// A form of the account screens, and the one request that its button sends.
struct Form {
    const char* name;
    // Leads from the main menu to the form and fills it in, up to the point where only the button
    // is left to tap.
    void (EachForm::*fillIn)();
    const char* button;
    const char* function;
    // Whether success leads back to the main menu; the bonus code leaves its screen open.
    bool closes;
};

class EachForm : public AccountTest, public testing::WithParamInterface<Form> {
public:
    // Types no code: an empty one is sent as well, and only the number of requests matters. These
    // methods are public because the table below takes their addresses from outside the class.
    void fillInCode() { tapRoot("uiBtMenu"); }

    void fillInLogin() {
        tap("uiBtUser");
        type("uiName", "ada@example.org");
        type("uiPassword", "secret");
    }

    void fillInLogOut() {
        // A guest would find the way to registration on this button, so there has to be a
        // registered player first.
        registerAs("Ada");
        tap("uiBtUser");
    }

    void fillInRegistration() {
        Settings::get().termsUrl = "https://example.org/terms";
        openRegistration();
        for (const char* text : {"Ada", "ada@example.org", "secret"}) {
            press(Keyboard::TAB);
            host().input.type(text);
        }
        tap("uiAGB");
    }
};

const Form FORMS[] = {
    {"BonusCode", &EachForm::fillInCode, "uiBtRedeem", "shop/code", false},
    {"Login", &EachForm::fillInLogin, "uiBtOk", "user/login", true},
    {"LogOut", &EachForm::fillInLogOut, "uiBtRegister", "user/create", true},
    {"Registration", &EachForm::fillInRegistration, "uiBtRegister", "user/register", true},
};

TEST_P(EachForm, SendsOneRequestHoweverOftenItIsTapped) {
    const Form& form = GetParam();
    launch();
    (this->*form.fillIn)();
    // Made only after the form is filled in, as the steps before it, such as registering for the
    // log-out, need the local server.
    const CannedServer server(R"({"shop/code": {"data": {}},
        "user/login": {"data": {"_id": "9", "name": "Ada", "isRegistered": true, "token": "t9"}},
        "user/create": {"data": {"_id": "10", "name": "guest10", "token": "t10"}},
        "user/register": {"data": {"_id": "10", "isRegistered": true}}})");
    // No time passes after the first two clicks, so both the second and the third tap meet a
    // request without a reply. The tap at the end then lets the reply come in.
    click(form.button);
    click(form.button);
    tap(form.button);

    EXPECT_EQ(server.callsTo(form.function).size(), 1u);
    EXPECT_EQ(topIs<MainMenu>(), form.closes);
    // A request or reply that went wrong unnoticed would show up among the reported events.
    for (const auto& event : host().analytics.events) {
        EXPECT_NE(event.category, "error") << event.action;
    }
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, EachForm, testing::ValuesIn(FORMS), [](const auto& info) { return info.param.name; });

TEST_F(AccountTest, AFieldIsWorkedWithKeysAloneAndShowsItsFocus) {
    launch({.bonusCodes = R"({"KEYS": {"tomato": 1}})"});
    tapRoot("uiBtMenu");
    // The frame around the field shows its state by its picture: "slot" at rest, "slot_focused"
    // when the keys have reached it, and "field" while text is being entered.
    const auto& box = dynamic_cast<XImage&>(*element("uiCode").parent());
    element("uiBtRedeem").setFocus();
    press(Keyboard::UP);
    EXPECT_EQ(box.image(), "slot_focused");
    press(Keyboard::ENTER);
    EXPECT_EQ(box.image(), "field");
    host().input.type("KEYS");
    // The first Enter ends the typing, so that the arrow key moves the focus on to the button; the
    // second one presses it.
    press(Keyboard::ENTER);
    press(Keyboard::RIGHT);
    EXPECT_EQ(box.image(), "slot");
    press(Keyboard::ENTER);
    EXPECT_EQ(textOf("uiMessage"), Locale::translate("IDS_BONUSCODE_SUCCESS"));
}

TEST_F(AccountTest, OffersOnlyTheLinksAndTheSignInThatLeadSomewhere) {
    launch();
    // Set before the login screen is opened. The addresses of the legal notice and the terms are
    // left as launched, and their buttons must be missing too.
    host().socialSdk().signsIn = false;
    tapRoot("uiBtMenu");
    EXPECT_FALSE(element("uiBtImpressum").isShown());
    tap("uiBtClose");
    tap("uiBtUser");
    EXPECT_FALSE(element("uiBtFacebook").isShown());
    tap("uiBtRegister");
    EXPECT_FALSE(element("uiBtAGB").isShown());
    EXPECT_FALSE(element("uiAGB").isShown()) << "no terms to accept";
    type("uiName", "Ada");
    type("uiEmail", "ada@example.org");
    type("uiPassword", "secret");
    // Without terms the three fields are enough to light up the button.
    EXPECT_EQ(element("uiBtRegister").alpha(), 1);
    tap("uiBtClose");

    // The same screens are opened anew after the change, and now the buttons are there and lead to
    // their links.
    host().socialSdk().signsIn = true;
    Settings::get().legalNoticeUrl = "https://example.org/legal";
    Settings::get().termsUrl = "https://example.org/terms";
    tapRoot("uiBtMenu");
    tap("uiBtImpressum");
    tap("uiBtClose");
    tap("uiBtUser");
    EXPECT_TRUE(element("uiBtFacebook").isShown());
    tap("uiBtRegister");
    tap("uiBtAGB");
    EXPECT_THAT(host().application().openedLinks,
                ElementsAre("https://example.org/legal", "https://example.org/terms"));
}

class AccountLooks : public AccountTest, public testing::WithParamInterface<const char*> {};

TEST_P(AccountLooks, AreTidy) {
    launch({.language = GetParam()});
    Settings::get().legalNoticeUrl = "https://example.org/legal";
    Settings::get().termsUrl = "https://example.org/terms";
    tapRoot("uiBtMenu");
    expectTidy("options");
    tap("uiBtClose");
    tap("uiBtUser");
    expectTidy("login");
    tap("uiBtRegister");
    expectTidy("register-empty");
    // Exactly 20 characters, the longest name that the form accepts.
    type("uiName", "Wilhelmine von Bauer");
    type("uiEmail", "wilhelmine.von.bauer@mail.example.org");
    type("uiPassword", "secret");
    tap("uiAGB");
    expectTidy("register");
    tap("uiBtClose");

    // The form takes the place of the social sign-in where the device has none.
    host().socialSdk().signsIn = false;
    tap("uiBtUser");
    expectTidy("login-without-social");
    // Cleared before the form opens again, so that it is laid out without the terms.
    Settings::get().termsUrl.clear();
    tap("uiBtRegister");
    expectTidy("register-without-terms");
}

INSTANTIATE_TEST_SUITE_P(Languages, AccountLooks, testing::Values("de-DE", "en-US"));

} // namespace
} // namespace tobrik::test
