/*
 * Plays the game by touches and keys, on a user folder that lasts as long as the fixture. A test
 * starts the game, works from the main menu, enters a run, waits for it with awaitRun(), and then
 * passes the tutorial, flies or drifts. Progress is read from the game's own state: its position,
 * its top screen and the profile's resources. A failed ASSERT leaves only the helper it stands in,
 * so the test that called it goes on.
 */
#include "journeys/Journey.h"

#include "enums/Resources.h"
#include "game/TutorialManager.h"
#include "game/level/Level.h"
#include "screens/ingame/GameOver.h"
#include "screens/ingame/Gameoverlay.h"
#include "screens/menu/MainMenu.h"
#include "support/play/Autopilot.h"
#include "system/config/Settings.h"
#include "system/locale/Locale.h"
#include "system/ui/XUIManager.h"

#include <nlohmann/json.hpp>

#include <map>

namespace tobrik::test {
namespace {

constexpr std::uint32_t HOLD_TIME = 100;         // milliseconds
// This limit and the two below turn an endless wait into a failed test.
constexpr std::uint32_t LONGEST_DRIFT = 180'000; // milliseconds
constexpr double LONGEST_SEARCH = 30'000;        // units
constexpr int MOST_ARROW_PRESSES = 500;

} // namespace

Journey::Journey() {
    const Json codes{{TOMATO_CODE, {{Resources::TOMATO, CODE_TOMATOES}}},
                     {EMERALD_CODE, {{Resources::MTX, CODE_EMERALDS}}}};
    mUserFolder.write("codes.json", codes.dump());
}

// Members are destroyed before the base class's destructor runs, so ending the game cannot be left
// to that one.
Journey::~Journey() {
    quit(); // while its folder is still there
}

// A user folder given in the options is overwritten.
void Journey::startGame(LaunchOptions options) {
    options.userFolder = mUserFolder.path();
    launch(options);
    // A build with its links, so that there are terms to accept.
    Settings::get().termsUrl = "https://example.org/terms";
    Settings::get().legalNoticeUrl = "https://example.org/legal";
    ASSERT_TRUE(topIs<MainMenu>());
}

// Options are not carried over from the last start: a game that ran without a server gets the
// default ones unless they are passed again.
void Journey::restartGame(const LaunchOptions& options) {
    host().input.pressKey(Keyboard::BACK);
    EXPECT_EQ(host().application().exitStatus(), EXIT_SUCCESS);
    quit();
    startGame(options);
}

void Journey::fillIn(std::string_view field, const std::string& text) {
    tap(field);
    host().input.type(text);
}

void Journey::select(std::string_view path) {
    // Leaving each control by the four arrows in turn comes to every control that the keys can reach at all.
    constexpr std::array ARROWS{Keyboard::DOWN, Keyboard::RIGHT, Keyboard::UP, Keyboard::LEFT};
    // Counts how often each control was left: the first time by Down, the second by Right, the
    // fifth by Down again. Having no focus counts as a control of its own, under the null pointer.
    std::map<const XDisplayObject*, std::size_t> visits;
    XDisplayObject& target = element(path);
    for (int presses = 0; !target.hasFocus(); ++presses) {
        ASSERT_LT(presses, MOST_ARROW_PRESSES) << "the arrow keys do not lead to " << path;
        host().input.pressKey(ARROWS[visits[XUIManager::getInstance().getFocusElement()]++ % ARROWS.size()]);
    }
    press(Keyboard::ENTER);
}

void Journey::redeem(const std::string& code) {
    tapRoot("uiBtMenu");
    fillIn("uiCode", code);
    tap("uiBtRedeem");
    EXPECT_EQ(textOf("uiMessage"), Locale::translate("IDS_BONUSCODE_SUCCESS"));
    tap("uiBt1");
    tap("uiBtClose");
    ASSERT_TRUE(topIs<MainMenu>());
}

void Journey::awaitRun(int level) {
    ASSERT_TRUE(host().runUntil([] { return Game::isMoving() && topIs<Gameoverlay>(); }));
    settle();
    EXPECT_EQ(Level::getInstance()->getLevelID(), level);
}

void Journey::passTutorialByTouch() {
    constexpr Point FINGER{500, 400};
    constexpr int SWIPE_STEP = 40; // pixels
    awaitTutorialStep(TutorialManager::STEP1_FLY_UP);
    host().input.touchDown(FINGER);
    host().runFor(HOLD_TIME);
    host().input.touchUp(FINGER);

    awaitTutorialStep(TutorialManager::STEP2_WOOSH);
    Point finger = FINGER;
    host().input.touchDown(finger);
    // Six steps of 40 pixels take the finger from x 500 to 740, with a tick after each so that the
    // game sees a drag and not one jump.
    for (int step = 0; step < 6; ++step) {
        finger.x += SWIPE_STEP;
        host().input.touchMove(finger);
        host().tick();
    }
    host().input.touchUp(finger);
    awaitEndOfTutorial();
}

void Journey::passTutorialByKeys() {
    for (const auto& [step, key] :
         {std::pair{TutorialManager::STEP1_FLY_UP, Keyboard::ENTER}, {TutorialManager::STEP2_WOOSH, Keyboard::RIGHT}}) {
        awaitTutorialStep(step);
        host().input.keyDown(key);
        host().runFor(HOLD_TIME);
        host().input.keyUp(key);
    }
    awaitEndOfTutorial();
}

void Journey::awaitTutorialStep(int step) {
    // The step must match exactly, so the steps have to be awaited in their order.
    ASSERT_TRUE(host().runUntil([step] { return TutorialManager::getInstance().getCurrentStep() == step; }))
        << "the tutorial does not reach step " << step;
}

void Journey::awaitEndOfTutorial() {
    awaitTutorialStep(TutorialManager::STEP4);
    EXPECT_TRUE(Game::isMoving());
}

// The distance counts from the present position: at 350, fly(2000) steers to 2350.
void Journey::fly(double distance) {
    ASSERT_TRUE(Autopilot(host()).flyTo(Game::sGamePos + distance)) << "the run ended at " << Game::sGamePos;
}

void Journey::pickTomato() {
    const int before = tomatoes();
    Autopilot autopilot(host());
    while (tomatoes() == before) {
        // Checked before each tick, so that a crash ends the search. The limit is a position in
        // the run, not a distance from where the search began.
        ASSERT_TRUE(Game::isMoving() && Game::sGamePos < LONGEST_SEARCH) << "no tomato up to " << Game::sGamePos;
        autopilot.steer();
        host().settle();
        host().tick();
    }
}

void Journey::drift() {
    ASSERT_TRUE(host().runUntil([] { return topIs<GameOver>(); }, LONGEST_DRIFT));
    settle();
}

int Journey::tomatoes() {
    return toInt(profile().getResource(Resources::TOMATO));
}

int Journey::emeralds() {
    return toInt(profile().getResource(Resources::MTX));
}

} // namespace tobrik::test
