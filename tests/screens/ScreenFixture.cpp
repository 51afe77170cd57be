/*
 * Runs the game inside a test host and gives the screen tests their means of working and judging
 * it. launch builds a server, a host and the game in that order, and the helpers then act through
 * the input of the host and let time pass with settle. Elements are looked up in the screen that
 * has the focus, so a helper acts on whatever is on top at that moment. expectTidy walks the same
 * tree at several canvas sizes and tries the arrow keys on it.
 */
#include "screens/ScreenFixture.h"

#include "app/UserFolder.h"
#include "enums/Resources.h"
#include "game/entities/Hero.h"
#include "screens/Root.h"
#include "screens/TobrikScreen.h"
#include "screens/ingame/GameOver.h"
#include "screens/utils/Elements.h"
#include "system/config/Settings.h"
#include "system/ui/XButton.h"
#include "system/ui/XImage.h"
#include "system/ui/XText.h"
#include "system/ui/XUIManager.h"
#include "system/utils/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

namespace tobrik::test {
namespace {

constexpr std::uint32_t FADE_STEP = 120; // milliseconds; four of them see a screen in or out

// The canvas starts at 0, 0, and touching its edge is allowed. The two buttons belong to the root
// and not to the screen, and they count only while they are visible.
void expectInView(XDisplayObject& element) {
    const Rectangle area = element.canvasBounds();
    const Rectangle canvas = XUIManager::getInstance().bounds();
    EXPECT_TRUE(area.left() >= 0 && area.top() >= 0 && area.right() <= canvas.right() &&
                area.bottom() <= canvas.bottom())
        << element.name() << " leaves the canvas";
    for (const char* name : {"uiBtMenu", "uiBtSound"}) {
        XDisplayObject& button = *Root::getInstance()->getChildByName(name);
        EXPECT_FALSE(button.visible() && area.overlaps(button.canvasBounds()))
            << element.name() << " is under " << name;
    }
}

constexpr std::array COUNTER_ICONS{"uiDiamondIcon", "uiTomatoIcon"};
constexpr std::array COUNTER_TEXTS{"uiDiamondText", "uiTomatoText"};

/// What shows the emeralds and tomatoes on the screens beneath the top one.
std::vector<Rectangle> countersBeneath(const XScreen& top) {
    std::vector<Rectangle> counters;
    for (const auto& screen : Root::getInstance()->getChildByName("uiScreens")->getChildren()) {
        // Leaves out the top screen itself, whose own content may lie where it likes, and screens
        // that are hidden.
        if (screen.get() == &top || !screen->visible()) {
            continue;
        }
        for (const char* name : COUNTER_ICONS) {
            if (XDisplayObject* icon = screen->find(name)) {
                counters.push_back(icon->canvasBounds());
            }
        }
        for (const char* name : COUNTER_TEXTS) {
            // Takes the bounds of the text and not of the element, so that only the amount itself
            // has to stay clear.
            if (XText* amount = screen->findText(name)) {
                counters.push_back(amount->canvasTextBounds());
            }
        }
    }
    return counters;
}

// A shade that darkens the whole canvas may lie over them, and a screen's own counters, which show the same; nothing
// else may.
void expectClearOf(const std::vector<Rectangle>& counters, XDisplayObject& element) {
    const auto isCounter = [&element](const char* name) { return element.name() == name; };
    // Returning here leaves out the whole branch, since the children of a hidden element do not
    // show either.
    if (!element.visible() || element.alpha() == 0 || std::ranges::any_of(COUNTER_ICONS, isCounter) ||
        std::ranges::any_of(COUNTER_TEXTS, isCounter)) {
        return;
    }
    const Rectangle canvas = XUIManager::getInstance().bounds();
    const Rectangle area = element.canvasBounds();
    // Only images and texts count as something that covers; a plain container is passed over, but
    // its children are still visited. On a canvas 1280 wide, an image of width 1280 passes as a
    // shade and one of 1270 must keep clear of the counters.
    const bool shows = dynamic_cast<XImage*>(&element) || dynamic_cast<XText*>(&element);
    if (shows && area.width < canvas.width) {
        for (const Rectangle& counter : counters) {
            EXPECT_FALSE(area.overlaps(counter)) << element.name() << " lies over a counter";
        }
    }
    for (const auto& child : element.getChildren()) {
        expectClearOf(counters, *child);
    }
}

void expectTidyTree(XDisplayObject& element) {
    if (!element.visible() || element.alpha() == 0) {
        return;
    }
    // A label without text has nothing to cut or translate, so it falls through to the next branch
    // and counts only if it can take the focus.
    if (auto* label = dynamic_cast<XText*>(&element); label && !label->text().empty()) {
        EXPECT_FALSE(label->isCut()) << label->text();
        // Finds keys left untranslated, such as IDS_ERROR, and parameters left unfilled: an
        // underscore, capitals, a 0 and a digit, as in _X01.
        EXPECT_THAT(label->text(), testing::Not(testing::ContainsRegex("IDS_|_[A-Z]+0[0-9]")));
        expectInView(element);
    } else if (element.isFocusable()) {
        expectInView(element);
    }
    for (const auto& child : element.getChildren()) {
        expectTidyTree(*child);
    }
}

} // namespace

void ScreenFixture::launch(const LaunchOptions& options) {
    mOptions = options;
    std::string address = options.serverAddress;
    // A given address wins. Without one the local server is started, unless a user folder is
    // given; then the address stays empty.
    if (address.empty() && options.userFolder.empty()) {
        // The folder belongs to the fixture and not to the server, so a second launch in the same
        // test finds the database of the first, with its players.
        mServer.emplace(server::ServerOptions{.database = mServerFolder.path("server.sqlite"),
                                              .codes = mServerFolder.write("codes.json", options.bonusCodes),
                                              .minVersion = options.minVersion,
                                              .hashCost = server::HashCost::MINIMAL});
        address = mServer->address();
    }
    mHost.emplace(HostOptions{.width = options.width, .height = options.height, .userFolder = options.userFolder});
    mHost->setRasterizing(false);
    mHost->hardware().preferredLanguages = {options.language};
    mHost->hardware().touchPoints = options.touchPoints;
    if (options.fireTV) {
        mHost->hardware().becomeAndroid("AFTB");
    }
    // The address, the language and the hardware have to be set before Main is made, so that the
    // game finds them when it starts.
    Settings::get().gameServerUrl = address;
    mMain = make<Main>(UserFolder(mHost->userFolder()), server::HashCost::MINIMAL);
    // Root is asked for first, because topIs needs a screen to look at. A failed ASSERT leaves
    // launch only; the test that called it goes on.
    ASSERT_TRUE(mHost->runUntil([] { return Root::getInstance() && topIs<TobrikScreen>(); }))
        << mHost->application().failure;
    settle();
}

// The singletons go first, then Main, and the host they run on goes last. The local server keeps
// running until the next launch replaces it or the fixture ends.
void ScreenFixture::quit() {
    Singletons::shutDown();
    mMain = nullptr;
    mHost.reset();
}

void ScreenFixture::settle() {
    // Five rounds of 120 ms make 600 ms, one more than a fade takes. Pending work is finished
    // before each round, so a screen that a reply opens in the first round still has time to fade
    // in.
    for (int step = 0; step < 5; ++step) {
        mHost->settle();
        mHost->tick(FADE_STEP);
    }
    ASSERT_EQ(mHost->application().failure, "");
}

XScreen& ScreenFixture::top() {
    return *XUIManager::getInstance().getFocusScreen();
}

// Each name is searched inside the element found before it: "uiLevel01.uiBtLevel" finds the card
// in the top screen, then the button in that card. The reference is good only as long as its
// screen lives.
XDisplayObject& ScreenFixture::element(std::string_view path) {
    XDisplayObject* found = &top();
    for (const std::string_view name : text::split(path, '.')) {
        found = &requireElement(*found, name);
    }
    return *found;
}

std::string ScreenFixture::textOf(std::string_view path) {
    // The cast to a reference throws if the element is not a text, which fails the test instead of
    // returning something empty.
    return dynamic_cast<XText&>(element(path)).text();
}

std::string ScreenFixture::imageOf(std::string_view path) {
    return dynamic_cast<XImage&>(element(path)).image();
}

testing::AssertionResult ScreenFixture::priceIsOnItsEmerald(std::string_view button) {
    auto& price = dynamic_cast<XText&>(element(std::string(button) + ".uiMTXAmount"));
    auto& label = dynamic_cast<XText&>(element(std::string(button) + ".uiLabel"));
    const Rectangle emerald = element(std::string(button) + ".uiMTXIcon").canvasBounds();
    const Rectangle amount = price.canvasTextBounds();
    const Rectangle words = label.canvasTextBounds();
    constexpr double TOLERANCE = 1; // UI units
    // Sideways the centres may differ by up to 1 unit: 101 against 100 passes, 101.5 does not.
    // Vertically the amount only has to stay within the emerald. The first condition that fails is
    // the one reported.
    if (std::abs(amount.center().x - emerald.center().x) > TOLERANCE || amount.top() < emerald.top() ||
        amount.bottom() > emerald.bottom()) {
        return testing::AssertionFailure() << price.text() << " leaves the middle of its emerald";
    }
    if (amount.height < words.height) {
        return testing::AssertionFailure() << price.text() << " is smaller than " << label.text();
    }
    if (amount.overlaps(words)) {
        return testing::AssertionFailure() << price.text() << " runs into " << label.text();
    }
    return testing::AssertionSuccess();
}

// Elements are measured in canvas units, while the input takes stage pixels. At a scale of 1.5 the
// centre 100, 40 becomes 150, 60.
Point ScreenFixture::centerOf(XDisplayObject& element) {
    const Point center = element.canvasBounds().center();
    const double scale = XUIManager::getInstance().scale();
    return {center.x * scale, center.y * scale};
}

void ScreenFixture::click(std::string_view path) {
    // A player cannot tap what is not shown; the tap would land on whatever lies there.
    EXPECT_TRUE(element(path).isShown()) << path;
    mHost->input.click(centerOf(element(path)));
}

void ScreenFixture::tap(std::string_view path) {
    click(path);
    settle();
}

void ScreenFixture::tapRoot(std::string_view name) {
    // The buttons of the root lie outside the top screen, so element would not find them.
    mHost->input.click(centerOf(*Root::getInstance()->getChildByName(name)));
    settle();
}

void ScreenFixture::press(std::uint32_t keyCode) {
    mHost->input.pressKey(keyCode);
    settle();
}

std::string ScreenFixture::menuButtonImage() {
    return Root::getInstance()->findButton("uiBtMenu")->image();
}

void ScreenFixture::give(int tomatoes, int emeralds) {
    ResourceBundle gift;
    gift.setResource(Resources::TOMATO, tomatoes);
    gift.setResource(Resources::MTX, emeralds);
    profile().add(gift);
    // Lets the gift reach the server before the test goes on, so that a purchase made next is
    // covered there too.
    settle();
}

void ScreenFixture::registerAs(const std::string& name) {
    // The third argument is a password digest, not a password: 32 characters, as long as an MD5 in
    // hexadecimal.
    profile().registerUser(name, "player@example.org", std::string(32, 'a'));
    settle();
    ASSERT_TRUE(profile().isRegistered());
}

void ScreenFixture::startRun() {
    tap("uiLevel00.uiBtLevel");
    ASSERT_TRUE(mHost->runUntil([] { return game().getState() == Game::GAME_STATE_PLAY; }));
    settle();
}

void ScreenFixture::crash(double score) {
    // A hit would be lost on a hero that is still indestructible, so the run goes on until that
    // has passed. Score and hit then follow without a frame between them, which keeps the score as
    // given. Ten times the maximum is far more than the hero can have left.
    ASSERT_TRUE(mHost->runUntil([] { return !Game::tobrik().indestructible(); }));
    Game::sScore = score;
    Game::tobrik().hit(10 * Game::tobrik().hitMaxPoints());
    ASSERT_TRUE(mHost->runUntil([] { return topIs<GameOver>(); }));
    settle();
}

// The name is extended with language and size, as in "menu-de-DE-720x1280", and marks both
// failures and pictures. Afterwards the canvas has its launch size again, but no element has the
// focus.
void ScreenFixture::expectTidy(std::string_view screenshotName) {
    for (const auto& [width, height] : {std::pair(720, 1280), {960, 720}, {1280, 720}, {1680, 720}, {2560, 1080}}) {
        const std::string name = fmt::format("{}-{}-{}x{}", screenshotName, mOptions.language, width, height);
        SCOPED_TRACE(name);
        mHost->resize(width, height);
        // One frame lets the layout follow the new size before anything is measured.
        mHost->tick();
        expectTidyTree(top());
        expectClearOf(countersBeneath(top()), top());
        if (const char* folder = std::getenv("TOBRIK_SCREENSHOTS")) {
            mHost->saveScreenshot(fmt::format("{}/{}.png", folder, name));
        }
        expectKeysReachEverything();
    }
    mHost->resize(mOptions.width, mOptions.height);
    mHost->tick();
}

// Searches outwards from the state without focus: each element that a key reaches for the first
// time becomes an origin for all four keys. As every element is added once, the search ends even
// where the keys lead in circles; ten controls take at most 44 presses.
void ScreenFixture::expectKeysReachEverything() {
    auto& ui = XUIManager::getInstance();
    std::set<XDisplayObject*> reached{nullptr};
    std::vector<XDisplayObject*> origins{nullptr};
    while (!origins.empty()) {
        XDisplayObject* const origin = origins.back();
        origins.pop_back();
        for (const std::uint32_t key : {Keyboard::LEFT, Keyboard::UP, Keyboard::RIGHT, Keyboard::DOWN}) {
            // The key before has moved the focus, so it is put back to the origin for each
            // direction.
            ui.setFocusElement(origin);
            mHost->input.pressKey(key);
            if (reached.insert(ui.getFocusElement()).second) {
                origins.push_back(ui.getFocusElement());
            }
        }
    }
    ui.setFocusElement(nullptr);
    for (XDisplayObject* control : top().getFocusElements()) {
        EXPECT_TRUE(reached.contains(control)) << "the arrow keys do not reach " << control->name();
    }
}

} // namespace tobrik::test
