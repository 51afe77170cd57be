/*
 * Plays scripted touches, mouse moves and keys and compares the events that the input manager
 * sends in answer. A recorder turns each event into a short text, and `heard` hands over the texts
 * gathered since its last call. Every test calls `start` first, because the number of touch points
 * decides how the manager treats fingers and mouse.
 */
#include "system/input/InputManager.h"

#include "support/AllocationCounter.h"
#include "support/Listener.h"
#include "support/TestHost.h"
#include "system/clock/ClockManager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

using testing::ElementsAre;

class Input : public testing::Test {
protected:
    void start(int touchPoints) {
        // Has to be set before `init`: 0 gives a mouse only, 1 a screen that acts as the mouse,
        // and 5 or 10 fingers with gestures.
        mHost.hardware().touchPoints = touchPoints;
        ClockManager::getInstance();
        mManager.init();
        for (const EventType type :
             {InputManager::TOUCH_EVENT, InputManager::TOUCH_MOVE_EVENT, InputManager::TOUCH_FINISHED_EVENT,
              InputManager::SLIDE_EVENT, InputManager::ZOOM_EVENT, InputManager::ROTATION_EVENT, InputManager::KEY_DOWN,
              InputManager::KEY_UP, InputManager::KEYS_RELEASED}) {
            mManager.addXEventListener(type, mRecorder);
        }
    }

    static std::string describe(XEvent& event) {
        const EventType type = event.getType();
        if (const auto* key = dynamic_cast<KeyEvent*>(&event)) {
            return fmt::format("{} {}", type, key->getKeyCode());
        }
        // The cast to a reference throws std::bad_cast for an event of another class, so an
        // unexpected one fails the test.
        const auto& input = dynamic_cast<InputEvent&>(event);
        if (type == InputManager::SLIDE_EVENT) {
            return fmt::format("slide {:g} {:g}", input.getDeltaSlideX(), input.getDeltaSlideY());
        }
        if (type == InputManager::ZOOM_EVENT) {
            return fmt::format("zoom {:.2f}", input.getDeltaZoom());
        }
        if (type == InputManager::ROTATION_EVENT) {
            return fmt::format("turn {:.1f}", input.getDeltaRotation());
        }
        // All remaining types count as `up`, so a newly recorded type needs a branch of its own
        // above.
        const char* name = type == InputManager::TOUCH_EVENT        ? "down"
                           : type == InputManager::TOUCH_MOVE_EVENT ? "move"
                                                                    : "up";
        return fmt::format("{} {:g} {:g}{}", name, input.getX(), input.getY(), input.getButtonDown() ? " held" : "");
    }

    // Leaves the list empty, so that each expectation covers only what came after the previous
    // one.
    std::vector<std::string> heard() { return std::exchange(mHeard, {}); }

    TestHost mHost;
    ScriptedInput& mInput = mHost.input;
    InputManager& mManager = InputManager::getInstance();
    std::vector<std::string> mHeard;
    // Declared after `mHeard`, so it is destroyed first and its callback cannot write to a list
    // that is gone.
    Listener<XEvent&> mRecorder{[this](XEvent& event) { mHeard.push_back(describe(event)); }};
};

TEST_F(Input, OneFingerTapsAndSlides) {
    start(5);
    // A move with no finger down is not reported.
    mInput.touchMove({1, 1});
    mInput.touchDown({100, 50});
    // The value is the time passed since the last gesture. Before any movement it spans the whole
    // clock, and the move brings it to 0.
    EXPECT_EQ(mManager.getLastGestureTime(), TestHost::START_TIME);
    mInput.touchMove({250, 50});
    EXPECT_EQ(mManager.getLastGestureTime(), 0);
    EXPECT_TRUE(mManager.isGestureActive());
    mInput.touchUp({250, 50});
    // Slides are in thousandths of the distance: 250 - 100 = 150 gives 0.15. The absolute delta
    // below keeps the plain 150, even after the finger is lifted.
    EXPECT_THAT(heard(), ElementsAre("down 100 50 held", "slide 0 0", "move 250 50 held", "slide 0.15 0", "up 250 50"));
    EXPECT_EQ(mManager.getAbsoluteSlideDelta().length(), 150);
    EXPECT_FALSE(mManager.isGestureActive());
}

TEST_F(Input, TwoFingersZoomAndTurnTheShortWayRound) {
    start(5);
    mInput.touchDown({100, 201}, 0);
    mInput.touchDown({200, 200}, 1);
    // The second finger sends no `down` of its own; it opens the zoom instead.
    EXPECT_THAT(heard(), ElementsAre("down 100 201 held", "slide 0 0", "zoom 0.00"));
    mInput.touchMove({50, 199}, 0);
    // The line between the fingers goes from about 0.57 degrees on one side of the horizontal to
    // 0.38 on the other. That is 0.95, printed as 1.0, where the long way round would be 359. The
    // distance grows from 100 to 150, which reads as a zoom of 1.00.
    EXPECT_THAT(heard(), ElementsAre("move 50 199 held", "turn -1.0", "zoom 1.00"));
    mInput.touchUp({200, 200}, 1);
    // The finger that stays down goes back to sliding, measured from where it first lay: 50 - 100
    // = -50 and 199 - 201 = -2.
    EXPECT_THAT(heard(), ElementsAre("up 200 200", "slide -0.05 -0.002"));
}

TEST_F(Input, TheMouseKeepsWorkingBesideATouchScreen) {
    start(10);
    mInput.mouseMove({5, 5});
    mInput.mouseDown({10, 10});
    mInput.mouseMove({10, 40});
    mInput.mouseUp({10, 40});
    // The first mouse move goes unreported here, unlike on a machine without touch points.
    EXPECT_THAT(heard(), ElementsAre("down 10 10 held", "slide 0 0", "move 10 40 held", "slide 0 0.03", "up 10 40"));
}

TEST_F(Input, TheMouseSlidesOnlyWhileItsButtonIsDown) {
    start(0);
    mInput.mouseMove({10, 10});
    mInput.mouseDown({10, 10});
    mInput.mouseMove({110, 10});
    mInput.holdAlt(true);
    mInput.mouseMove({120, 0});
    mInput.mouseUp({120, 0});
    // With only a mouse, a slide comes before its move, and moves without the button are reported
    // too. While Alt is held, the step of 10 each way turns and zooms instead of sliding.
    EXPECT_THAT(heard(), ElementsAre("move 10 10", "down 10 10 held", "slide 0.1 0", "move 110 10 held", "turn 3.6",
                                     "zoom 0.30", "move 120 0 held", "up 120 0"));
    // The slide from 10 to 110 counts, the step made with Alt does not.
    EXPECT_EQ(mManager.getAbsoluteSlideDelta().length(), 100);

    // Buttons would not take this for a click if the drag still counted.
    mInput.click({120, 0});
    EXPECT_EQ(mManager.getAbsoluteSlideDelta().length(), 0);

    // Throws away the events of the click.
    heard();
    mInput.turnWheel(1);
    // Wheel turns send no zoom until it is asked for here, so the first turn leaves no trace in
    // the list.
    mManager.listenTo(InputManager::ZOOM_EVENT);
    mInput.turnWheel(-1);
    EXPECT_THAT(heard(), ElementsAre("zoom -3.00"));
}

TEST_F(Input, ASingleTouchScreenActsAsTheMouseWithoutSlidingBetweenTaps) {
    start(1);
    mInput.touchDown({10, 10});
    // The second finger is ignored altogether on such a screen.
    mInput.touchDown({600, 600}, 1);
    mInput.touchUp({10, 10});
    mInput.touchDown({500, 10});
    mInput.touchMove({502, 10});
    // The jump to 500 is sent as a move before the button goes down, so the 490 between the taps
    // is no slide. Only the 2 after it are.
    EXPECT_THAT(heard(), ElementsAre("move 10 10", "down 10 10 held", "up 10 10", "move 500 10", "down 500 10 held",
                                     "slide 0.002 0", "move 502 10 held"));
}

TEST_F(Input, KeysDoNotRepeatAndAreReleasedWithTheFocus) {
    start(0);
    mInput.keyUp(Keyboard::UP);
    mInput.keyDown(Keyboard::SPACE);
    mInput.keyRepeat(Keyboard::SPACE);
    mInput.keyDown(Keyboard::RIGHT);
    EXPECT_TRUE(mManager.isKeyDown(Keyboard::SPACE));
    mHost.loseFocus();
    // The stray key-up and the repeat leave nothing. On losing focus the keys go up in the reverse
    // order of their presses, and one closing event carries the last of them.
    EXPECT_THAT(heard(), ElementsAre("KeyDown 32", "KeyDown 39", "KeyUp 39", "KeyUp 32", "KeysReleased 32"));
    EXPECT_FALSE(mManager.isAnyKeyDown());
}

TEST_F(Input, BackAndMenuStopHereUnlessDefaultHandlingIsOn) {
    start(0);
    Listener<platform::Event&> later;
    // Added after the manager's own listeners, so it hears only what they let through.
    mHost.stage().addEventListener(platform::KeyboardEvent::KEY_DOWN, later);
    mInput.keyDown(Keyboard::BACKSPACE);
    mInput.keyDown(Keyboard::MENU);
    EXPECT_THAT(heard(), ElementsAre("KeyDown 16777238", "KeyDown 16777234"));
    EXPECT_EQ(later.calls(), 0);

    mManager.enableDefaultKeyHandling(true);
    // MENU is still down, so the manager's listeners get no new event, yet the stage event now
    // travels on.
    mInput.keyRepeat(Keyboard::MENU);
    EXPECT_EQ(later.calls(), 1);
}

TEST_F(Input, AllocatesNothing) {
    start(5);
    // The recorder builds strings, which would be counted as allocations.
    mRecorder.dispose();
    const AllocationCounter allocations;
    mInput.touchDown({10, 10});
    mInput.touchMove({90, 10});
    mInput.click({5, 5});
    mInput.pressKey(Keyboard::SPACE);
    mHost.tick();
    EXPECT_EQ(allocations.count(), 0);
    // Forces one allocation to show that the counter works and that the 0 above means something.
    heard().emplace_back();
    EXPECT_GT(allocations.count(), 0);
}

} // namespace
} // namespace tobrik::test
