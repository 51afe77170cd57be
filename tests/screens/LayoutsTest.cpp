/*
 * Puts the menu, its dialogs and a whole run into states with long names and large numbers, and
 * checks each state with expectTidy, once per language. SetUp launches the game in the language of
 * the parameter, so a test body starts in the main menu. The steps build on each other: the pause
 * screen is opened over the running level, and the crash comes after it has been answered.
 */
#include "game/TutorialManager.h"
#include "game/entities/Hero.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/VersionTooOld.h"
#include "screens/utils/Loading.h"
#include "screens/utils/PleaseWait.h"
#include "screens/utils/PopUp.h"
#include "system/locale/Locale.h"
#include "system/ui/XText.h"

#include <fmt/format.h>

namespace tobrik::test {
namespace {

/// The menu, the dialogs and the screens of a run, with long names and numbers, in each language.
class LayoutsTest : public ScreenFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { launch({.language = GetParam()}); }

    // Needs a dialog that is not on show yet. It has to fade in before it is measured, as the tree
    // check skips whatever has an alpha of 0, and it is disposed of so that the next one does not
    // open over it.
    void expectTidyDialog(const Ref<XScreen>& dialog, std::string_view name) {
        Root::addScreen(dialog);
        settle();
        expectTidy(name);
        dialog->dispose();
    }
};

TEST_P(LayoutsTest, MenuAndDialogs) {
    element("uiLevel00.uiBtLevel").setFocus();
    expectTidy("menu-guest");
    give(987'654, 987'654);
    registerAs("Wilhelmine Wunderbar");
    tap("uiBtRight");
    expectTidy("menu");

    const std::pair<const char*, const char*> popUps[] = {
        {"IDS_UNLOCK_TITLE", "IDS_UNLOCK_PREVIOUS"},          {"IDS_UNLOCK_TITLE", "IDS_UNLOCK_MESSAGE"},
        {"IDS_NOT_ENOUGH_MTX", "IDS_NOT_ENOUGH_MTX_MESSAGE"}, {"IDS_TOKEN_EXPIRED", "IDS_TOKEN_EXPIRED_MESSAGE"},
        {"IDS_ERROR", "IDS_ERROR_INVALID_FB_TOKEN"},          {"IDS_ERROR", "IDS_INTERNAL_ERROR"}};
    for (const auto& [title, message] : popUps) {
        expectTidyDialog(PopUp::createOkPopUp(title, Locale::translate(message, {"200 tomatoes"})), message);
    }
    expectTidyDialog(make<PleaseWait>("IDS_WAIT_FOR_FACEBOOK_LOGIN"), "wait");
    expectTidyDialog(make<VersionTooOld>(), "too-old");
    // Closes the menu, which would otherwise stay beneath and have its counters compared with what
    // Loading shows.
    top().close();
    expectTidyDialog(make<Loading>(), "loading");
}

TEST_P(LayoutsTest, Run) {
    give(1234, 56);
    startRun();
    // Looked up from the root and kept as a reference, so the same text has to outlive the changes
    // of step.
    XText& advice = *Root::getInstance()->findText("uiText");
    for (const int step : {TutorialManager::STEP1_FLY_UP, TutorialManager::STEP2_WOOSH, TutorialManager::STEP3}) {
        TutorialManager::getInstance().setStep(step);
        expectTidy(fmt::format("tutorial-{}", step));
        EXPECT_FALSE(advice.isCut()) << advice.text();
    }
    TutorialManager::getInstance().setStep(TutorialManager::STEP4);
    Game::sScore = 8'888'888;
    Game::tobrik().setHitPoints(60);
    profile().setResource("bulbfly", 12);
    settle();
    // Frames pass in settle, so the profile receives the score as it stands after them.
    profile().setScore(Game::sScore);
    expectTidy("hud");

    press(Keyboard::ESCAPE);
    element("uiBt2").setFocus();
    expectTidy("pause");
    tap("uiBt1");

    crash(8'888'888);
    element("uiMTXResurrect").setFocus();
    expectTidy("game-over");
    XText& message = *top().findText("uiMessage");
    for (const char* result : {"IDS_NEW_HIGHSCORE", "IDS_NO_HIGHSCORE", "IDS_NEW_HIGHSCORE_NOT_REGISTERED",
                               "IDS_NEW_HIGHSCORE_NOT_CONNECTED"}) {
        // After expectTidy the canvas is back at its launch size, so these four texts are checked
        // at that size only.
        message.setText(Locale::translate(result, {8'888'888, 888'888}));
        EXPECT_FALSE(message.isCut()) << message.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutsTest, testing::Values("en-US", "de-DE"));

} // namespace

} // namespace tobrik::test
