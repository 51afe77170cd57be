/*
 * Drives the UI manager with mouse and keyboard input and checks who receives it. The fixture
 * listens to the manager's touch and slide events and turns each into a line of text, while the
 * recording screens collect the names of clicked buttons. A test acts, then compares both lists.
 * Input given straight to host.input is in stage pixels, but tap() and the announced coordinates
 * use canvas units, of which two make a pixel here.
 */
#include "system/ui/UITest.h"
#include "system/ui/XDragTracker.h"
#include "system/ui/events/XSlideData.h"

#include <fmt/core.h>

namespace tobrik::test {
namespace {

using testing::ElementsAre;

class InteractionTest : public UITest {
protected:
    InteractionTest() {
        for (const EventType type :
             {XUIManager::TOUCH_OBJECT, XUIManager::TOUCH_OUTSIDE, XUIManager::TOUCH_FINISHED_OUTSIDE,
              XUIManager::SLIDE_EVENT, XUIManager::SLIDE_FINISHED_EVENT}) {
            ui.addXEventListener(type, mListener);
        }
    }

    /// What the UI manager has announced since this was last asked.
    std::vector<std::string> announced() { return std::exchange(mAnnounced, {}); }

    std::string focusAfter(std::uint32_t key) {
        host.input.pressKey(key);
        return ui.getFocusElement() ? ui.getFocusElement()->name() : "";
    }

private:
    // Tells the events apart by what they carry, not by their type. What carries none of the three
    // is taken for the end of a slide, so a further event type added to the constructor needs a
    // branch of its own here.
    static std::string describe(XEvent& event) {
        if (const auto* touch = dynamic_cast<XUITouchEvent*>(&event)) {
            return fmt::format("{} {} {}", event.getType(), touch->mouseX(), touch->mouseY());
        }
        if (const auto* slide = event.getData<XSlideData>()) {
            return fmt::format("slide {} {}", slide->element->name(), slide->delta);
        }
        if (const auto* touched = event.getData<XDisplayObject*>()) {
            // The data is itself a pointer and may be null, which is how a touch that hits no
            // element is announced.
            return *touched ? "touched " + (*touched)->name() : "touched nothing";
        }
        return "slide finished";
    }

    std::vector<std::string> mAnnounced;
    // Stands after mAnnounced so that the list exists before the listener can write to it and
    // outlives it on destruction.
    Listener<XEvent&> mListener{[this](XEvent& event) { mAnnounced.push_back(describe(event)); }};
};

TEST_F(InteractionTest, TouchReachesTheTopmostElementThatTakesItOrGoesOutside) {
    const auto screen = open(R"(
        <button name="under" width="1000" height="200"/>
        <element width="200" height="200" clickable="false"><button name="over" template="tButton"/></element>
        <button name="sealed" x="400" width="200" height="200" clickableChildren="false"/>
        <button name="disabled" x="600" width="200" height="200" enable="false"/>
        <button name="flat" x="800" width="200" height="200"/>)");
    // Scaled to nothing, the button covers no point of the canvas although its width and height
    // are still 200, so the tap at 900 goes to "under".
    screen->find("flat")->setTransform(M3D().createScaleMatrix(0));
    frame();
    // At 250 the tap lies outside the 200 units of the parent, which is not clickable itself, yet
    // still reaches "over". The other three fall through to "under".
    for (const int x : {250, 500, 700, 900}) {
        tap(x, 150);
    }
    EXPECT_THAT(screen->clicks, ElementsAre("over", "under", "under", "under"));
    // Looking at the first entry also discards the rest, which leaves the list empty for the tap
    // below.
    EXPECT_EQ(announced().front(), "touched uiSkin");

    // "under" is 1000 wide and covers 0 to 999, so 1000 is the first position beside it.
    tap(1000, 100);
    EXPECT_THAT(announced(), ElementsAre("touched nothing", "clickOutside 1000 100", "upOutside 1000 100"));
}

TEST_F(InteractionTest, ModalScreenKeepsTouchesFromWhatLiesBeneathUntilItCloses) {
    const auto lower = open(R"(<button name="lower" template="tButton"/>)");
    const auto modal = open(R"(<button name="uiBtClose" template="tButton" x="500"/>)", true);
    // One tap lies over the lower button and one near the far corner, so the blocker must cover
    // the whole canvas.
    tap(100, 100);
    tap(2040, 1530);
    EXPECT_THAT(announced(), ElementsAre("touched clickBlocker", "touched clickBlocker"));

    tap(600, 100);
    EXPECT_TRUE(modal->isClosed());
    // No time is played after the close, so the lower screen must be reachable as soon as the
    // modal one counts as closed.
    tap(100, 100);
    EXPECT_THAT(lower->clicks, ElementsAre("lower"));
}

TEST_F(InteractionTest, ButtonShowsItsStateAndActsOnlyOnAShortSlide) {
    const auto screen = open(R"(<button name="button" template="tButton"/>)");
    XButton& button = *screen->findButton("button");
    host.input.mouseMove(pixel(100, 150));
    EXPECT_EQ(colorAt(100, 150), 0xFF00FF40);

    // The longer slide comes first because the clicks add up: after 10 pixels there must still be
    // none, after 9 exactly one.
    for (const int slide : {10, 9}) {
        host.input.mouseDown({50, 75});
        EXPECT_EQ(colorAt(100, 150), 0xFF00FF40);
        host.input.mouseMove({50.0 + slide, 75});
        host.input.mouseUp({50.0 + slide, 75});
        EXPECT_EQ(screen->clicks.size(), slide < 10) << slide;
    }

    // Leaves the button before letting go, so that its plain colours can be checked without the
    // highlight of a pointer above it.
    host.input.mouseDown({50, 75});
    host.input.mouseMove({500, 500});
    host.input.mouseUp({500, 500});
    button.setEnabled(false);
    EXPECT_LE(difference(colorAt(100, 150), 0xFF008000), 1);
    button.setEnabled(true);
    EXPECT_EQ(colorAt(100, 150), GREEN);
}

TEST_F(InteractionTest, AButtonThatNeedsWhatTheLayoutLacksEndsTheGameAndNamesTheLayout) {
    const auto screen = open(R"(<button name="button" template="tButton"/>)");
    // The click itself is still recorded; the missing element ends the game only afterwards.
    screen->lacks = "uiCode";
    host.input.click(pixel(100, 150));
    EXPECT_EQ(screen->clicks.size(), 1u);
    EXPECT_EQ(host.application().failure, "Cannot load ui/Screen1.xml: Element uiCode not found");
}

TEST_F(InteractionTest, DragFollowsThePointerAnywhereUntilItEndsOrItsElementGoes) {
    const auto card = add(R"(<element name="card" x="200" width="400" height="400"/>)");
    add(R"(<element name="other" width="200" height="400"/>)");
    host.input.mouseDown({200, 50});
    // A move of 10 pixels is not yet a drag, and the one to 189 starts it without being announced.
    // Then each delta is the previous position minus the new one, in canvas units: (189 - 150) * 2
    // = 78, (150 - 50) * 2 = 200, (50 - 60) * 2 = -20. At 50 the pointer is over "other", but the
    // card keeps the drag.
    for (const double x : {190, 189, 150, 50, 60}) {
        host.input.mouseMove({x, 50});
    }
    host.input.mouseUp({60, 50});
    EXPECT_THAT(announced(),
                ElementsAre("touched card", "slide card 78", "slide card 200", "slide card -20", "slide finished"));

    host.input.mouseDown({200, 50});
    host.input.mouseMove({250, 50});
    ASSERT_EQ(XDragTracker::getInstance().element(), card.get());
    // With its element gone the drag ends silently: the release counts as an ordinary one outside,
    // with no "slide finished".
    card->dispose();
    host.input.mouseUp({250, 50});
    EXPECT_THAT(announced(), ElementsAre("touched card", "upOutside 500 100"));
}

TEST_F(InteractionTest, ArrowsMoveTheFocusBetweenWhereButtonsAreNow) {
    const auto screen = open(R"(
        <element name="row" width="100%" height="200">
            <button name="left" template="tButton"/>
            <button name="hidden" template="tButton" x="300" visible="false"/>
            <button name="right" template="tButton" x="800"/>
        </element>
        <button name="below" template="tButton" x="800" y="400"/>)");
    // Without a focus the first arrow picks "left". The next skips the hidden button, and from the
    // last in the row the focus goes round to the first.
    EXPECT_EQ(focusAfter(Keyboard::RIGHT), "left");
    EXPECT_EQ(focusAfter(Keyboard::RIGHT), "right");
    EXPECT_EQ(focusAfter(Keyboard::RIGHT), "left");

    // While another key is held, the arrow leaves the focus where it is.
    host.input.keyDown('A');
    EXPECT_EQ(focusAfter(Keyboard::RIGHT), "left");
    host.input.keyUp('A');

    screen->find("below")->setFocus();
    EXPECT_EQ(focusAfter(Keyboard::UP), "right");
    // "left" now lies at 800, straight above "below", and "right" at 1600. The way up must follow
    // the moved row, not positions kept from before.
    screen->find("row")->setX(800);
    screen->find("below")->setFocus();
    EXPECT_EQ(focusAfter(Keyboard::UP), "left");

    screen->find("left")->dispose();
    EXPECT_EQ(ui.getFocusElement(), nullptr);
}

TEST_F(InteractionTest, EnterActsOnlyOnAReachableButtonOfTheNewestOpenScreen) {
    const auto screen = open(R"(<group name="holder"><button name="button" template="tButton"/></group>)");
    const auto clicksOfEnter = [&](RecordingScreen& clicked) {
        host.input.pressKey(Keyboard::ENTER);
        return std::exchange(clicked.clicks, {}).size();
    };
    // The focus is set only once for the checks up to the close, so it must survive hiding the
    // holder and opening the modal screen.
    screen->find("button")->setFocus();
    EXPECT_EQ(clicksOfEnter(*screen), 1u);

    screen->find("holder")->setVisible(false);
    EXPECT_EQ(clicksOfEnter(*screen), 0u);
    screen->find("holder")->setVisible(true);

    const auto modal = open("", true);
    EXPECT_EQ(clicksOfEnter(*screen), 0u);
    modal->dispose();
    EXPECT_EQ(clicksOfEnter(*screen), 1u);

    screen->close();
    EXPECT_EQ(clicksOfEnter(*screen), 0u);

    const auto popup = open(R"(<button name="button" template="tButton"/>)");
    const auto holder = open("");
    // Moves the older popup into the newest screen. It counts as reachable through its holder, and
    // closing the holder shuts it off as well.
    holder->addChild(popup);
    popup->find("button")->setFocus();
    EXPECT_EQ(clicksOfEnter(*popup), 1u);
    holder->close();
    EXPECT_EQ(clicksOfEnter(*popup), 0u);
}

} // namespace
} // namespace tobrik::test
