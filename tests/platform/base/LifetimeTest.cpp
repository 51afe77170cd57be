/*
 * Checks how long objects live and what may still reach them: weak pointers, callbacks,
 * construction through make, and singletons at shutdown. It then checks that lists and event
 * dispatchers keep their order when listeners or items interfere midway. Probe serves the first
 * tests as a counted object that can drop its own owner during a call.
 */
#include "platform/base/Singleton.h"
#include "platform/base/WalkList.h"
#include "platform/events/EventDispatcher.h"
#include "support/Listener.h"

#include <gtest/gtest.h>

#include <string>

namespace tobrik {
namespace {

class Probe final : public IDisposable {
public:
    void count() { ++calls; }
    void dropOwner() {
        *owner = nullptr;
        // This touches the probe after its owner has let go, which is valid only because the
        // callback holds on to it during the call.
        ++calls;
    }

    int calls = 0;
    Ref<Probe>* owner = nullptr;
};

TEST(Lifetime, WeakPointersTurnNullWithTheLastOwner) {
    auto owner = make<Probe>();
    std::vector<Weak<Probe>> watchers(20, owner);
    // Erasing one shifts the 14 behind it, and these must still be told when the object dies.
    // Nineteen remain.
    watchers.erase(watchers.begin() + 5);
    Ref<IDisposable> second = watchers[0].lock();

    owner = nullptr;
    // The second owner, though of the base type, keeps the object alive until it too lets go.
    EXPECT_TRUE(watchers.back());
    second = nullptr;
    EXPECT_EQ(std::ranges::count(watchers, Weak<Probe>()), 19);
}

TEST(Lifetime, CallbackHoldsOnDuringItsCallAndIsSilentAfterDisposal) {
    auto owner = make<Probe>();
    owner->owner = &owner;
    const Callback<> suicidal(owner.get(), &Probe::dropOwner);
    // The first call drops the only owner, so the probe ends when the call returns, and the second
    // call does nothing.
    suicidal();
    suicidal();
    EXPECT_FALSE(suicidal);

    Probe probe;
    // The callback passes an int, but the method takes nothing, so the argument is dropped.
    const Callback<int> counting(&probe, &Probe::count);
    EXPECT_EQ(counting, Callback<int>(&probe, &Probe::count));
    EXPECT_NE(counting, Callback<int>(&probe, &Probe::dropOwner));
    counting(1);
    probe.dispose();
    counting(2);
    EXPECT_EQ(probe.calls, 1);
}

TEST(Lifetime, ConstructorMayLendThisAndStartFollowsConstruction) {
    struct Base : RefCounted {
        // The reference ends while the constructor still runs. Its release must not delete the
        // object, although nobody else owns it yet.
        Base() { const Ref briefly(this); }
        // A virtual call in the constructor of Base would give "base". That "derived" is seen
        // shows that make calls this once the whole object stands.
        void onCreated() { seen = name(); }
        virtual std::string name() const { return "base"; }
        std::string seen;
    };
    struct Derived final : Base {
        std::string name() const override { return "derived"; }
    };
    EXPECT_EQ(make<Derived>()->seen, "derived");
}

TEST(Lifetime, ShutDownEndsSingletonsThatAreMadeOnTheWay) {
    static bool sLateOneEnded = false;
    struct Late final : IDisposable {
        void onDispose() override { sLateOneEnded = true; }
    };
    struct Early final : IDisposable {
        // This creates a singleton while the others are being ended, so shutDown has to go on
        // until none is left.
        void onDispose() override { Singleton<Late>::get(); }
    };
    Singleton<Early>::get();
    Singletons::shutDown();
    EXPECT_TRUE(sLateOneEnded);
    EXPECT_FALSE(Singleton<Early>::find() || Singleton<Late>::find());
}

TEST(WalkList, WalksSurviveChanges) {
    using List = WalkList<char>;
    const struct {
        // The change runs when the walk stands at "c". Items removed ahead are not visited, items
        // added during the walk are left out, even a "c" that was removed and added again, and no
        // neighbour is skipped. With "b" and "d" gone, a forward walk has already seen "b" and
        // misses only "d"; backwards it is the other way round.
        void (*changeAtC)(List&);
        std::string forwards;
        std::string backwards;
    } cases[] = {
        {[](List& list) { list.remove('c'); }, "abcde", "edcba"},
        {[](List& list) { list.remove('b'), list.remove('d'); }, "abce", "edca"},
        {[](List& list) { list.add('x'), list.insert(0, 'y'); }, "abcde", "edcba"},
        {[](List& list) { list.remove('c'), list.add('c'); }, "abcde", "edcba"},
        {[](List& list) { list.walk([&](char item) { list.remove(item); }); }, "abc", "edc"},
    };
    for (const auto& [change, forwards, backwards] : cases) {
        for (const bool forward : {true, false}) {
            List list;
            std::ranges::for_each(std::string("abcde"), [&](char item) { list.add(item); });
            std::string visited;
            const auto visit = [&, change = change](char item) {
                visited += item;
                if (item == 'c') {
                    change(list);
                }
            };
            forward ? list.walk(visit) : list.walkBackwards(visit);
            EXPECT_EQ(visited, forward ? forwards : backwards);
        }
    }
}

TEST(PlatformEvents, GoByPriorityUntilStopped) {
    using platform::Event;
    std::string order;
    test::Listener<Event&> plain([&](Event& event) { order += 'p', event.stopImmediatePropagation(); });
    test::Listener<Event&> late([&](Event&) { order += 'l'; });
    test::Listener<Event&> urgent([&](Event& event) { order += 'u', event.preventDefault(); });
    platform::EventDispatcher dispatcher;
    dispatcher.addEventListener("key", plain);
    dispatcher.addEventListener("key", late);
    // The higher priority puts this listener first although it was added last. The plain one then
    // stops the event before the late one hears it, which gives "up".
    dispatcher.addEventListener("key", urgent, 10);

    // False means that a listener prevented the default. An event without listeners returns true.
    EXPECT_FALSE(dispatcher.dispatchEvent(Event("key")));
    EXPECT_TRUE(dispatcher.dispatchEvent(Event("other")));
    EXPECT_EQ(order, "up");
}

} // namespace
} // namespace tobrik
