/*
 * Plays the game with random input, frame times, window sizes and network trouble, and fails as
 * soon as the application reports a failure or the main menu cannot be reached. Each step draws a
 * weighted action, runs it on whatever screen is in front and then lets a few frames pass. Every
 * 250 steps calmDown undoes what the actions left behind in network, window and input, and goHome
 * closes screens until the menu shows. The actions draw from one Dice made from the seed, so one
 * draw more, or in another place, turns a known seed into a different run.
 */
#include "game/entities/Hero.h"
#include "game/level/Level.h"
#include "journeys/Dice.h"
#include "journeys/FaultyProxy.h"
#include "platform/Worker.h"
#include "screens/Root.h"
#include "screens/ScreenFixture.h"
#include "screens/ingame/PauseMenu.h"
#include "screens/menu/MainMenu.h"
#include "screens/user/Options.h"
#include "system/config/Settings.h"
#include "system/ui/XTextInput.h"
#include "system/ui/XUIManager.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

// TOBRIK_MONKEY_SEED and TOBRIK_MONKEY_STEPS choose another run; TOBRIK_MONKEY_VERBOSE=1 prints every step of it.

namespace tobrik::test {
namespace {

constexpr int DEFAULT_SEED = 1;
// Makes six outings: the menu is checked before steps 0, 250 and so on up to 1250, but not after
// the last step.
constexpr int DEFAULT_STEPS = 1500;
constexpr int STEPS_PER_OUTING = 250; // after which the menu must be reached again
// Bounds the way home, so that a screen that will not close ends in a failed assertion and not in
// an endless loop.
constexpr int MAX_STEPS_HOME = 60;

// Repeated values are drawn more often: 16 has three places in ten, 400 has one. With 0 a frame
// passes in which no time does.
constexpr std::uint32_t FRAME_TIMES[] = {0, 1, 16, 16, 16, 33, 50, 120, 120, 400}; // milliseconds
constexpr std::uint32_t KEYS[] = {Keyboard::LEFT,
                                  Keyboard::UP,
                                  Keyboard::RIGHT,
                                  Keyboard::DOWN,
                                  Keyboard::ENTER,
                                  Keyboard::ENTER,
                                  Keyboard::SPACE,
                                  Keyboard::TAB,
                                  Keyboard::BACK,
                                  Keyboard::ESCAPE,
                                  Keyboard::BACKSPACE,
                                  Keyboard::MENU,
                                  'P'};
// Pressed with and without Control, so that A, C, X and V come both as shortcuts and as plain
// keys.
constexpr const char* EDITING_KEYS[] = {"Home", "End", "Delete", "A", "C", "X", "V"};
// Text that tends to upset input fields: characters of several bytes, format placeholders, quotes
// and markup, a line break, and a word too wide to wrap.
constexpr const char* TEXTS[] = {"a",         " ",   "Größe 🦇", "{0}%s%n",
                                 "\"'\\<b>&", "a@b", "two\nlines",   "WWWWWWWWWWWWWWWWWWWWWWWW"};
// The first entry is the size that resize and calmDown go back to, so it has to stay first and be
// usable.
constexpr std::pair<int, int> WINDOW_SIZES[] = {{1280, 720}, {960, 720}, {1680, 720}, {480, 800}, {320, 200}, {1, 1}};

// A variable that is set but holds no number counts as 0 and not as the fallback:
// TOBRIK_MONKEY_STEPS=abc runs no steps.
int fromEnvironment(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

std::string classOf(const XScreen* screen) {
    if (!screen) {
        return "nothing";
    }
    // The demangled name is allocated with malloc, so it has to be released with free and not with
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, nullptr), std::free);
    // Cuts off the eight characters of the namespace, as std::size also counts the closing zero:
    // "tobrik::GameOver" becomes "GameOver". This relies on screen classes lying directly in
    // tobrik.
    return std::string(name.get()).substr(std::size("tobrik::") - 1);
}

/// Whether a tap on its middle would reach it.
bool isExposed(XDisplayObject& control) {
    const Point center = control.canvasBounds().center();
    auto& ui = XUIManager::getInstance();
    XDisplayObject* hit = XUIManager::findInBounds(ui, toInt(center.x), toInt(center.y));
    // The hit may be a part of the control, such as a label on a button, so its parents are
    // searched too. The loop ends at the control itself, or at null when something else is in the
    // way.
    while (hit && hit != &control) {
        hit = hit->parent();
    }
    return hit && center.x >= 0 && center.x < ui.bounds().right();
}

// Goes on into the children even where the element itself is covered or takes no focus, but an
// invisible child is skipped with all that is below it. Parents come before their children, in a
// fixed order, which keeps a pick from the list repeatable.
void collectControls(XDisplayObject& element, std::vector<Ref<XDisplayObject>>& controls) {
    if (element.isFocusable() && isExposed(element)) {
        controls.emplace_back(&element);
    }
    for (const auto& child : element.getChildren()) {
        if (child->visible()) {
            collectControls(*child, controls);
        }
    }
}

std::vector<Ref<XDisplayObject>> exposedControls() {
    std::vector<Ref<XDisplayObject>> controls;
    collectControls(*Root::getInstance(), controls);
    return controls;
}

/// A player who does anything at any moment, on a device and a network that do so too.
class MonkeyTest : public ScreenFixture {
protected:
    void start();
    void step();
    void calmDown();
    void goHome();

    // Has to be declared before mDice, which is initialised from it.
    const int mSeed = fromEnvironment("TOBRIK_MONKEY_SEED", DEFAULT_SEED);
    const int mSteps = fromEnvironment("TOBRIK_MONKEY_STEPS", DEFAULT_STEPS);
    std::map<std::string, int> mStepsByScreen;

private:
    struct Action {
        const char* name;
        int weight;
        void (MonkeyTest::*run)();
    };

    const Action& chooseAction();
    void frame(std::uint32_t milliseconds);
    void note(std::string_view what) const;
    Point anywhere();
    bool tapIfExposed(std::string_view name);

    void tapControl();
    void tapAnywhere() { host().input.click(anywhere()); }
    void swipe();
    void moveFinger();
    void pressKey() { host().input.pressKey(mDice.pick(KEYS)); }
    void holdOrReleaseKey();
    void leaveScreen();
    void typeAnything();
    void fillInForm();
    void wait();
    void crashHero();
    void resize();
    void changeFocus();
    void loseGpuContext() { host().loseGpuContext(); }
    void changeNetwork();

    const bool mVerbose = fromEnvironment("TOBRIK_MONKEY_VERBOSE", 0) != 0;
    Dice mDice{static_cast<std::uint32_t>(mSeed)};
    // The order of these members matters: the server keeps its files in the folder and the proxy
    // needs the server's address. They are destroyed in reverse, so the folder outlives the
    // server.
    TemporaryFolder mFolder;
    server::GameServer mServer{{.database = mFolder.path("server.sqlite"),
                                .codes = mFolder.write("codes.json", R"({"BANANA": {"tomato": 500, "mtx": 20}})"),
                                .hashCost = server::HashCost::MINIMAL}};
    FaultyProxy mProxy{mServer.address()};
    // Mirrors what the proxy was last told by holdBack. The two are changed together, because
    // frame decides by this flag what it can wait for.
    bool mRepliesAreLate = false;
    // Controls of the same name on different screens share one count.
    std::map<std::string, int> mTaps; // by the name of the control
};

void MonkeyTest::start() {
    // The remainders combine the conditions differently from seed to seed: 1 is an English run
    // with a mouse and a steady network, while 15 has a faulty network, a Fire TV and two touch
    // points. The faults set here last only until the first calmDown, before step 0.
    if (mSeed % 3 == 0) {
        mProxy.misbehave(mSeed);
    }
    launch({.language = mSeed % 2 == 0 ? "de-DE" : "en-US",
            .fireTV = mSeed % 5 == 0,
            .touchPoints = mSeed % 4 == 3 ? 2 : 0,
            .serverAddress = mProxy.address()});
    // A build with its links, so that there are terms to accept.
    Settings::get().termsUrl = "https://example.org/terms";
    Settings::get().legalNoticeUrl = "https://example.org/legal";
}

void MonkeyTest::step() {
    const Action& action = chooseAction();
    // Counted before the action runs, so the step belongs to the screen that received the input
    // and not to the one it led to.
    ++mStepsByScreen[classOf(XUIManager::getInstance().getFocusScreen())];
    note(action.name);
    (this->*action.run)();
    // At times the next input comes within the same frame.
    for (int frames = mDice.below(4); frames > 0; --frames) {
        frame(mDice.pick(FRAME_TIMES));
    }
}

const MonkeyTest::Action& MonkeyTest::chooseAction() {
    // Static, because the caller gets a reference into the table.
    static constexpr Action ACTIONS[] = {
        {"tap a control", 160, &MonkeyTest::tapControl},
        {"tap anywhere", 28, &MonkeyTest::tapAnywhere},
        {"swipe", 20, &MonkeyTest::swipe},
        {"move a finger", 20, &MonkeyTest::moveFinger},
        {"press a key", 48, &MonkeyTest::pressKey},
        {"hold or release a key", 12, &MonkeyTest::holdOrReleaseKey},
        {"leave the screen", 14, &MonkeyTest::leaveScreen},
        {"type", 10, &MonkeyTest::typeAnything},
        {"fill in the form", 28, &MonkeyTest::fillInForm},
        {"wait", 10, &MonkeyTest::wait},
        {"crash", 30, &MonkeyTest::crashHero},
        {"resize", 5, &MonkeyTest::resize},
        {"change the focus", 10, &MonkeyTest::changeFocus},
        {"lose the GPU context", 1, &MonkeyTest::loseGpuContext},
        {"change the network", 20, &MonkeyTest::changeNetwork},
    };
    // An action is picked evenly and then kept with a chance of its weight out of the largest one.
    // At 160, "tap a control" is always kept, while "lose the GPU context" is kept once in 160
    // picks. The weights add up to 416, so these two make up about 38 and 0.24 percent of the
    // steps. The loop needs at least one weight above zero to end.
    const int maxWeight = std::ranges::max(ACTIONS, {}, &Action::weight).weight;
    while (true) {
        if (const Action& action = mDice.pick(ACTIONS); mDice.below(maxWeight) < action.weight) {
            return action;
        }
    }
}

/// Whatever can finish does so first, so that the run hangs on its seed and not on the speed of the machine.
void MonkeyTest::frame(std::uint32_t milliseconds) {
    if (mRepliesAreLate) {
        // Waits for the worker alone, so that frames go by while replies are still held back.
        EXPECT_TRUE(host().pumpUntil([this] { return !host().worker().isBusy(); }));
    } else {
        host().settle();
    }
    host().tick(milliseconds);
}

void MonkeyTest::note(std::string_view what) const {
    if (mVerbose) {
        fmt::print(stderr, "{} (state {}): {}\n", classOf(XUIManager::getInstance().getFocusScreen()),
                   static_cast<int>(game().getState()), what);
    }
}

/// Also a little outside the window.
Point MonkeyTest::anywhere() {
    constexpr int MARGIN = 20; // pixels
    // Values in braces are evaluated from left to right, so x is drawn before y with every
    // compiler. Arguments of a function call would not promise that.
    return {1.0 * mDice.between(-MARGIN, host().stage().stageWidth() + MARGIN),
            1.0 * mDice.between(-MARGIN, host().stage().stageHeight() + MARGIN)};
}

void MonkeyTest::tapControl() {
    const auto controls = exposedControls();
    if (controls.empty()) {
        return;
    }
    // A finger that is still down would be the mouse.
    if (!mDice.oneIn(4)) {
        // Lifts both fingers that moveFinger may have left down.
        host().input.touchUp({-1, -1}, 0);
        host().input.touchUp({-1, -1}, 1);
    }
    // What is new to it draws it more than the buttons that are on every screen, and the levels draw it most.
    XDisplayObject* choice = mDice.pick(controls).get();
    // The least tapped of three picks wins, and on a tie the earlier one stays. As a tap on
    // uiBtLevel adds 1 and any other adds 4, four visits to a level weigh as much as one tap
    // elsewhere.
    for (int looks = 0; looks < 2; ++looks) {
        XDisplayObject* other = mDice.pick(controls).get();
        choice = mTaps[other->name()] < mTaps[choice->name()] ? other : choice;
    }
    XDisplayObject& control = *choice;
    mTaps[control.name()] += control.name() == "uiBtLevel" ? 1 : 4;
    note(control.name());
    // Taken once, so that both clicks of a double tap go to the same point, whatever the first one
    // has changed there.
    const Point center = centerOf(control);
    for (int taps = mDice.oneIn(5) ? 2 : 1; taps > 0; --taps) {
        host().input.click(center);
    }
}

void MonkeyTest::swipe() {
    host().input.mouseDown(anywhere());
    for (int moves = mDice.between(1, 3); moves > 0; --moves) {
        host().input.mouseMove(anywhere());
        // Gives the game a frame between the moves, so that it sees a drag in stages. The button
        // goes up at yet another point.
        frame(TestHost::FRAME_TIME);
    }
    host().input.mouseUp(anywhere());
    host().input.turnWheel(mDice.between(-2, 2));
}

/// Fingers stay down across steps, and come and go in no sensible order.
void MonkeyTest::moveFinger() {
    // touchUp is listed twice, so that half of the moves lift a finger. It may also be one that
    // was never put down.
    constexpr std::array MOVES{&ScriptedInput::touchDown, &ScriptedInput::touchMove, &ScriptedInput::touchUp,
                               &ScriptedInput::touchUp};
    for (int finger = 0; finger < 2; ++finger) {
        const auto move = mDice.pick(MOVES);
        (host().input.*move)(anywhere(), finger);
    }
}

void MonkeyTest::holdOrReleaseKey() {
    // A key held here stays down over later steps, until its own keyUp is drawn or calmDown takes
    // the focus away.
    constexpr std::array MOVES{&ScriptedInput::keyDown, &ScriptedInput::keyRepeat, &ScriptedInput::keyUp};
    const auto move = mDice.pick(MOVES);
    (host().input.*move)(mDice.pick(KEYS));
}

void MonkeyTest::typeAnything() {
    host().input.type(mDice.pick(TEXTS));
    host().input.paste(mDice.pick(TEXTS));
    const bool withControl = mDice.oneIn(2);
    host().input.pressNamedKey(mDice.pick(EDITING_KEYS), withControl);
}

/// With entries that may well be accepted, which random typing would never find.
void MonkeyTest::fillInForm() {
    // With only three players the same names and addresses soon come round again, so forms are
    // also sent for accounts that already exist.
    const int player = mDice.below(3);
    const StringMap<std::string> entries{{"uiName", fmt::format("Monkey{}", player)},
                                         {"uiEmail", fmt::format("monkey{}@example.org", player)}};
    for (const auto& control : exposedControls()) {
        if (dynamic_cast<XTextInput*>(control.get())) {
            const auto entry = entries.find(control->name());
            host().input.click(centerOf(*control));
            // Lets the click take effect first, so that the keys that follow go to this field.
            frame(TestHost::FRAME_TIME);
            // Selects what the field holds, so that the new entry replaces it.
            host().input.pressNamedKey("A", true);
            // Every other field gets BANANA, which is the one code in the server's codes.json. A
            // field that is filled in again later thus gets the same entry as before.
            host().input.type(entry == entries.end() ? "BANANA" : entry->second);
        }
    }
    // The box is tapped before the button, as a registration needs the terms accepted. Without the
    // box, the form is sent only half of the time and otherwise left filled in.
    if (tapIfExposed("uiAGB")) {
        tapIfExposed("uiBtRegister");
    } else if (mDice.oneIn(2)) {
        tapIfExposed(topIs<Options>() ? "uiBtRedeem" : "uiBtOk");
    }
}

void MonkeyTest::wait() {
    // Between half a second and three seconds of game time.
    for (int frames = mDice.between(5, 30); frames > 0; --frames) {
        frame(100);
    }
}

/// Left to itself, the hero would seldom live to die between two pauses.
void MonkeyTest::crashHero() {
    if (game().getState() == Game::GAME_STATE_PLAY) {
        Game::tobrik().hit(10 * Game::tobrik().hitMaxPoints());
    }
}

void MonkeyTest::resize() {
    const auto [width, height] = mDice.pick(WINDOW_SIZES);
    host().resize(width, height);
    // Only the window of one pixel is undone at once, after a single frame. Other sizes stay until
    // the next resize or calmDown.
    if (width == 1) {
        frame(TestHost::FRAME_TIME);
        host().resize(WINDOW_SIZES[0].first, WINDOW_SIZES[0].second);
    }
}

void MonkeyTest::changeFocus() {
    // Gains are twice as likely as losses, and either can come several times in a row.
    if (mDice.oneIn(3)) {
        host().loseFocus();
    } else {
        host().gainFocus();
    }
}

void MonkeyTest::changeNetwork() {
    // What was held back is answered in the old way.
    mProxy.holdBack(false);
    // Has to come after the release and before the new settings, or replies to earlier requests
    // would meet the new faults.
    host().settle();
    mRepliesAreLate = mDice.oneIn(3);
    mProxy.holdBack(mRepliesAreLate);
    // Drawn apart from the delay, so replies can be both late and faulty.
    if (mDice.oneIn(3)) {
        mProxy.misbehave(mDice.below(1'000'000));
    } else {
        mProxy.behave();
    }
}

void MonkeyTest::calmDown() {
    mRepliesAreLate = false;
    // Held replies have to be let go before settling, and the faults end only after it, so that
    // requests already sent finish under the rules they were sent with.
    mProxy.holdBack(false);
    host().settle();
    mProxy.behave();
    host().resize(WINDOW_SIZES[0].first, WINDOW_SIZES[0].second);
    // The game may be without focus here. Gaining it first makes the loss that follows a real
    // change.
    host().gainFocus();
    host().loseFocus(); // lets go of all keys and fingers
    host().gainFocus();
    settle();
}

// Returns false where no such control is shown or something covers it. Of several with the same
// name, the first in the tree is tapped.
bool MonkeyTest::tapIfExposed(std::string_view name) {
    const auto controls = exposedControls();
    const auto control = std::ranges::find(controls, name, &XDisplayObject::name);
    if (control == controls.end()) {
        return false;
    }
    note(name);
    host().input.click(centerOf(**control));
    return true;
}

void MonkeyTest::leaveScreen() {
    // The pause menu is left by its own button. Where the button cannot be tapped, the back key
    // has to do.
    if (!tapIfExposed(topIs<PauseMenu>() ? "uiBt3" : "uiBtClose")) {
        host().input.pressKey(Keyboard::BACK);
    }
}

void MonkeyTest::goHome() {
    for (int steps = 0; steps < MAX_STEPS_HOME && !topIs<MainMenu>(); ++steps) {
        leaveScreen();
        settle();
    }
    // A failed ASSERT leaves only this function, so the caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test.
    ASSERT_TRUE(topIs<MainMenu>()) << "stuck in " << classOf(XUIManager::getInstance().getFocusScreen());
    ASSERT_TRUE(isExposed(element("uiBtShop"))) << "something covers the menu";
    ASSERT_EQ(game().getState(), Game::GAME_STATE_START_MENU);
    // Reaching the menu is not enough: no level may be left behind, and the menu may be there only
    // once.
    ASSERT_EQ(Level::getInstance(), nullptr);
    const auto& screens = top().parent()->getChildren();
    ASSERT_EQ(std::ranges::count_if(screens, [](auto& screen) { return dynamic_cast<MainMenu*>(screen.get()); }), 1);

    // A garbled reply may have cost the session, and the next outing needs money for the shop and the levels.
    if (profile().getLoginUserName().empty() || mDice.oneIn(4)) {
        profile().createUser();
    } else {
        profile().login(profile().getLoginUserName(), profile().getPassword());
    }
    settle();
    // Comes after settling, so that the gift goes to the account that was just entered. Sometimes
    // it is no tomatoes at all, so that an outing also starts poor.
    give(mDice.pick(std::array{0, 100, 100'000}), mDice.below(40));
}

TEST_F(MonkeyTest, NothingBreaksAndTheMenuCanAlwaysBeReached) {
    // Printed before anything can fail, so that a failed run can be repeated from its output.
    fmt::print(stderr, "TOBRIK_MONKEY_SEED={} TOBRIK_MONKEY_STEPS={}\n", mSeed, mSteps);
    ASSERT_NO_FATAL_FAILURE(start());
    for (int done = 0; done < mSteps; ++done) {
        SCOPED_TRACE(fmt::format("step {}", done));
        // True for step 0 as well, so the first outing also starts from a calm network and the
        // menu.
        if (done % STEPS_PER_OUTING == 0) {
            calmDown();
            ASSERT_NO_FATAL_FAILURE(goHome());
        }
        step();
        // Checked after each step, so that the trace names the step that caused the failure. The
        // test then ends without the summary below.
        ASSERT_EQ(host().application().failure, "");
    }
    // It quits wherever it is, so that the leak check sees every kind of ending.
    for (const auto& [screen, steps] : mStepsByScreen) {
        fmt::print("{:6} steps in {}\n", steps, screen);
    }
}

} // namespace
} // namespace tobrik::test
