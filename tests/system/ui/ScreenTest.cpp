/*
 * Follows screens and animations over time. A screen loads its layout, fades in, is closed, fades
 * out and is disposed. The tests move the clock with play() or with one long tick and read pixels,
 * flags and call counts at chosen moments. Loading has to be settled first, because the fade-in
 * begins only once the layout is there.
 */
#include "system/ui/UITest.h"

#include "support/ScriptedServer.h"
#include "system/network/Request.h"
#include "system/network/ServerManager.h"
#include "system/ui/animation/XAnimations.h"
#include "system/utils/Utils.h"

#include <nlohmann/json.hpp>

namespace tobrik::test {
namespace {

using ScreenTest = UITest;

// Centred on a canvas of 2048 by 1536, the panel reaches 400 units to each side of (1024, 768).
// The pixel checks below count from that centre.
constexpr std::string_view PANEL = R"(<image image="white" width="800" height="800" halign="center" valign="center"/>)";

TEST_F(ScreenTest, FadesInFromHalfItsSizeThenOutAndIsDisposedATickLater) {
    writeLibrary("Panel.xml", "", PANEL);
    const auto screen = make<RecordingScreen>("Panel.xml");
    ui.addChild(screen);
    EXPECT_FALSE(screen->loaded);
    host.settle();
    EXPECT_EQ(colorAt(1024, 768), BLACK);

    // Half of the 300 milliseconds: the scale is midway between 0.5 and 1, so the edge lies at 400
    // * 0.75 = 300, between the two positions checked, and white is half as bright.
    play(150);
    EXPECT_LE(difference(colorAt(1024 + 290, 768), 0xFF808080), 1);
    EXPECT_EQ(colorAt(1024 + 310, 768), BLACK);
    EXPECT_FALSE(screen->shown);
    play(150);
    EXPECT_TRUE(screen->shown);

    Listener<XEvent&> disposed;
    screen->addXEventListener(XScreen::SCREEN_DISPOSED, disposed);
    // The same listener hangs on the screen and on the dispatcher shared by all screens, so one
    // disposal has to count twice.
    XScreen::staticDispatcher().addXEventListener(XScreen::SCREEN_DISPOSED, disposed);
    screen->close();
    play(150);
    // A second close during the fade must not start it again; the screen is gone 150 milliseconds
    // later all the same. On its way out it grows, far enough to cover a point 990 from the
    // centre.
    screen->close();
    EXPECT_LE(difference(colorAt(1024 + 990, 768), 0xFF808080), 1);
    play(150);
    EXPECT_EQ(colorAt(1024, 768), BLACK);
    EXPECT_EQ(disposed.calls(), 0);
    // The picture has vanished, but the screen still exists until the next tick.
    host.tick();
    EXPECT_EQ(disposed.calls(), 2);
    EXPECT_EQ(ui.getNumChildren(), 0);

    EXPECT_TRUE(make<RecordingScreen>("Panel.xml")->loaded) << "from the cache, at once";
}

TEST_F(ScreenTest, TransitionsEndCleanlyAfterAVeryLongFrame) {
    writeLibrary("Panel.xml", "", PANEL);
    const auto screen = make<RecordingScreen>("Panel.xml");
    ui.addChild(screen);
    host.settle();
    // One frame of ten times the length of the transition. The panel must stop at full size, with
    // its edge at 400, and not shoot past it.
    host.tick(3000);
    EXPECT_EQ(colorAt(1024 + 410, 768), BLACK);
    EXPECT_EQ(colorAt(1024 + 390, 768), WHITE);

    const auto fade = make<XFadeOutAnimation>();
    host.tick(3000);
    EXPECT_EQ(fade->getCurrentAlpha(), 0);
}

TEST_F(ScreenTest, AReplyThatNeedsWhatTheLayoutLacksEndsTheGameAndNamesTheLayout) {
    const ScriptedServer server([](const ScriptedServer::Call&) { return ScriptedServer::Answer{R"({"data": {}})"}; });
    ServerManager::getInstance().setup(server.address(), "1.07");
    const auto screen = open("");
    // The exception leaves the listener while the reply is being handled. The call was made
    // through the screen, which is how the failure can name its layout.
    Listener<Request&> reply([](Request&) { throw std::runtime_error("Element uiC1 not found"); });
    screen->call("scores/list", Json::object(), reply);
    host.settle();
    EXPECT_EQ(reply.calls(), 1);
    EXPECT_EQ(host.application().failure, "Cannot load ui/Screen1.xml: Element uiC1 not found");
}

TEST_F(ScreenTest, MayBeDisposedOrGivenAPopupWhileItLoads) {
    writeLibrary("Late.xml", "");
    // The import makes the layout wait for a second file, which leaves time to act on screens that
    // are still loading.
    writeLibrary("Panel.xml", "<imports><lib>Late.xml</lib></imports>", PANEL);
    const auto disposed = make<RecordingScreen>("Panel.xml");
    disposed->dispose();
    // Nothing here keeps a reference to this screen, so it may go while its layout is still on the
    // way.
    make<RecordingScreen>("Panel.xml");
    const auto screen = make<RecordingScreen>("Panel.xml", true);
    ui.addChild(screen);
    screen->addChild(makeElement(R"(<element name="popup"/>)"));
    // The blocker works before the layout has come; otherwise touches would pass through a modal
    // screen as it loads.
    EXPECT_EQ(XUIManager::findInBounds(ui, 2000, 1500)->name(), "clickBlocker");
    host.settle();

    EXPECT_FALSE(disposed->loaded);
    EXPECT_EQ(screen->getChildIndex(screen->find("clickBlocker")), 0);
    // The panel itself takes index 1, between the blocker and the popup, although it arrived after
    // both. A popup added early thus stays on top.
    EXPECT_EQ(screen->getChildIndex(screen->find("popup")), 2);
}

TEST_F(ScreenTest, AnimationAdvancesOnlyWhileItIsDrawnAndItsEndMayDisposeTheElement) {
    const auto element = add<XImage>(PANEL);
    const auto blubb = make<XBlubbAnimation>();
    Listener<> onEnd([&] { element->dispose(); });
    element->playAnimation(blubb, onEnd);
    play(250);
    EXPECT_DOUBLE_EQ(element->getGlobalTransform().m11, 1.2);

    element->setVisible(false);
    // Twice the time already played passes while the element is hidden. It must not count, so the
    // end comes only with the 200 milliseconds after it is shown again.
    play(500);
    EXPECT_EQ(onEnd.calls(), 0);
    element->setVisible(true);
    play(200);
    EXPECT_EQ(onEnd.calls(), 1);
    EXPECT_FALSE(blubb->isValid());
}

TEST_F(ScreenTest, AnimationsEndOnceAFrameAndLoopsNever) {
    const auto fade = make<XFadeOutAnimation>(100, 0);
    const auto wobble = make<XWobbleAnimation>(2, 0.1, 30);
    const auto focus = make<XFocusAnimation>();
    Listener<XEvent&> ended;
    // One listener serves all three, so the count below shows how many of them ended. It grows by
    // one in each frame, which leaves no room for an end from the two loops.
    for (const Ref<XAnimation>& animation : std::array<Ref<XAnimation>, 3>{fade, wobble, focus}) {
        animation->addXEventListener(XAnimation::END_EVENT, ended);
    }
    EXPECT_LT(wobble->getTimeSinceStart(), 0);

    for (int frames = 1; frames <= 2; ++frames) {
        host.tick(2500);
        // The wobble was made with speed 2, scale swing 0.1 and 30 degrees, which are the 2.0, the
        // 0.1 and the pi / 6 in the expected value.
        const double time = 2.0 * wobble->getTimeSinceStart();
        EXPECT_DOUBLE_EQ(wobble->getCurrentTransform().m12,
                         (1 + 0.1 * std::sin(time / 200)) * std::sin(std::numbers::pi / 6 * std::sin(time / 1000)));
        EXPECT_DOUBLE_EQ(focus->getCurrentColor().m33, 1.5 + 0.5 * std::sin(0.01 * focus->getTimeSinceStart()));
        EXPECT_EQ(fade->getCurrentTransform(), M3D());
        EXPECT_EQ(fade->getCurrentColor(), M3D());
        EXPECT_EQ(ended.calls(), frames);
    }
}

} // namespace
} // namespace tobrik::test
