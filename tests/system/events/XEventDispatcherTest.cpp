/*
 * Checks the order in which an event dispatcher calls its listeners and what happens when a
 * listener changes the dispatcher, its owner or the list during a dispatch. The fixture registers
 * three listeners through an owner object, and the order of their letters is the result that most
 * tests compare. The last test covers the queue that disposes of objects on a later update.
 */
#include "system/events/XEventDispatcher.h"

#include "support/Listener.h"
#include "system/basic/DisposeManager.h"

#include <gtest/gtest.h>

namespace tobrik {
namespace {

constexpr EventType PING = "ping";
constexpr EventType PONG = "pong";

/// Three listeners that note their letter; the middle one also does what a test asks of it.
class XEventDispatcherTest : public testing::Test {
protected:
    // Registered as A, B, C, they are called in the opposite order, hence the "CBA" in the tests.
    XEventDispatcherTest() {
        for (auto* listener : {&mA, &mB, &mC}) {
            mOwner->registerXEventListener(*mDispatcher, PING, *listener);
        }
    }

    std::string ping() {
        mOrder.clear();
        mDispatcher->dispatchSimpleXEvent(PING, 7);
        return mOrder;
    }

    std::string mOrder;
    // Replaced by a test to act in the middle of a dispatch, when C has run and A is still to
    // come.
    std::function<void(XEvent&)> mInB = [](XEvent&) {};
    // Also checks that the data arrives, writing a question mark for anything but 7.
    test::Listener<XEvent&> mA{[this](XEvent& event) { mOrder += *event.getData<int>() == 7 ? 'A' : '?'; }};
    test::Listener<XEvent&> mB{[this](XEvent& event) { mOrder += 'B', mInB(event); }};
    test::Listener<XEvent&> mC{[this](XEvent&) { mOrder += 'C'; }};
    Ref<XEventDispatcher> mDispatcher = make<XEventDispatcher>();
    Ref<BaseObject> mOwner = make<BaseObject>();
};

TEST_F(XEventDispatcherTest, CallsNewestFirstAndOnlyRegisteringAgainMovesAListener) {
    EXPECT_EQ(ping(), "CBA");
    // Adding a listener that is already there keeps its place; registering it through the owner
    // moves it to the front.
    mDispatcher->addXEventListener(PING, mA);
    EXPECT_EQ(ping(), "CBA");
    mOwner->registerXEventListener(*mDispatcher, PING, mA);
    EXPECT_EQ(ping(), "ACB");
}

TEST_F(XEventDispatcherTest, StopEndsOnlyTheRunningDispatch) {
    mInB = [](XEvent& event) { event.setStop(true); };
    EXPECT_EQ(ping(), "CB");

    test::Listener<XEvent&> stopper(mInB);
    mDispatcher->addXEventListener(PONG, stopper);
    // The inner dispatch is stopped by its own listener, yet A must still hear the outer one.
    mInB = [&](XEvent&) { mDispatcher->dispatchSimpleXEvent(PONG, 8); };
    EXPECT_EQ(ping(), "CBA");
    EXPECT_EQ(stopper.calls(), 1);
}

TEST_F(XEventDispatcherTest, RemovedListenerIsSkippedAndAddedOneWaits) {
    // Registering A again drops its old entry, so this dispatch skips it, and the new entry is not
    // called until the next one.
    mInB = [&](XEvent&) { mOwner->registerXEventListener(*mDispatcher, PING, mA); };
    EXPECT_EQ(ping(), "CB");
    EXPECT_EQ(ping(), "ACB");
}

TEST_F(XEventDispatcherTest, ListenerMayDisposeAndDropTheDispatcher) {
    // The fixture gives up its reference while the dispatch is still running, so the dispatcher
    // has to last until the call returns.
    mInB = [&](XEvent&) { mDispatcher = BaseObject::kill(mDispatcher); };
    // The data is no int, which A would expect; A is not reached here.
    XEvent event(PING, mOrder);
    mDispatcher->dispatchXEvent(event);
    EXPECT_EQ(mOrder, "CB");
    EXPECT_FALSE(event.isValid());
    // The owner still has registrations with a dispatcher that is gone, and disposing of it must
    // cope with that.
    mOwner->dispose();
}

TEST_F(XEventDispatcherTest, ListenerMayDisposeItsOwnerWhichTakesItsChildrenAlong) {
    const auto child = mOwner->registerChild(make<BaseObject>());
    const auto released = mOwner->registerChild(make<BaseObject>());
    // An unregistered child no longer shares the fate of its owner.
    mOwner->unregister(released.get());
    mInB = [&](XEvent&) { mOwner = BaseObject::kill(mOwner); };

    EXPECT_EQ(ping(), "CB");
    EXPECT_EQ(ping(), "");
    // No listener is called any more, but the type still counts as having one.
    EXPECT_TRUE(mDispatcher->hasXEventListener(PING));
    EXPECT_FALSE(child->isValid());
    EXPECT_TRUE(released->isValid());
}

TEST(DisposeManager, WhatIsQueuedDuringDisposalsWaitsForTheNextTick) {
    struct Queuer final : IDisposable {
        // Runs in the middle of an update, so the new entry joins the queue while it is being
        // worked off.
        void onDispose() override { DisposeManager::getInstance().add(next); }
        Ref<BaseObject> next = make<BaseObject>();
    };
    const auto first = make<Queuer>();
    DisposeManager::getInstance().add(first);
    // Queued twice, the object must still be disposed of without trouble.
    DisposeManager::getInstance().add(first);
    EXPECT_TRUE(first->isValid());

    DisposeManager::getInstance().update(0);
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(first->next->isValid());
    DisposeManager::getInstance().update(0);
    EXPECT_FALSE(first->next->isValid());
}

} // namespace
} // namespace tobrik
