/*
 * Drives the clock with ticks of chosen length and checks the time step it reports, that steady
 * ticks allocate nothing, and how game modes are switched and updated. Listeners on the clock and
 * on the mode manager collect what is sent. The modes write into the same log as the listener, so
 * one string shows the order of everything that happened.
 */
#include "system/clock/ClockManager.h"

#include "support/AllocationCounter.h"
#include "support/Listener.h"
#include "support/TestHost.h"
#include "system/basic/DisposeManager.h"
#include "system/gamemode/GameModeManager.h"

#include <gmock/gmock.h>

namespace tobrik {
namespace {

// Notes its letter on each update, with a sign in front on entering and leaving. The log is held
// by reference and must outlive the mode.
struct Mode final : GameMode {
    Mode(std::string& sharedLog, char letter) : log(sharedLog), name(letter) {}

    void onEnter() override { log += {'+', name}; }
    void onExit() override { log += {'-', name}; }
    void update(double) override { log += name; }

    std::string& log;
    char name;
};

TEST(ClockManager, DeltaIsTheMeanOfTwoIntervals) {
    test::TestHost host;
    std::vector<double> deltas;
    test::Listener<XEvent&> listener([&](XEvent& event) { deltas.push_back(*event.getData<double>() * 1000); });
    ClockManager::getInstance().addXEventListener(ClockManager::UPDATE_EVENT, listener);
    for (const int interval : {16, 17, 50}) {
        host.tick(interval);
    }
    // Each value averages an interval with the one before, starting from 0: (0 + 16) / 2 = 8, (16
    // + 17) / 2 = 16.5, (17 + 50) / 2 = 33.5.
    EXPECT_THAT(deltas, testing::Pointwise(testing::DoubleEq(), {8.0, 16.5, 33.5}));
}

TEST(ClockManager, SteadyTickAllocatesNothing) {
    test::TestHost host;
    test::Listener<XEvent&> listener;
    ClockManager::getInstance().addClockObject(&DisposeManager::getInstance());
    ClockManager::getInstance().addXEventListener(ClockManager::UPDATE_EVENT, listener);
    GameModeManager::getInstance().setGameMode(make<GameMode>());
    // This tick gets the work of the first round, such as entering the mode, out of the way before
    // counting starts. It is also the eleventh call below, next to ten in 160 ms.
    host.tick();

    const test::AllocationCounter allocations;
    host.runFor(160);
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_EQ(listener.calls(), 11);
}

TEST(GameModeManager, ExitsThenEntersThenAnnouncesAndUpdatesTheCurrentMode) {
    std::string log;
    test::TestHost host;
    GameModeManager& modes = GameModeManager::getInstance();
    test::Listener<XEvent&> listener([&](XEvent& event) {
        const GameMode* const oldMode = dynamic_cast<GameModeChangeEvent&>(event).getOldMode();
        // Reads "(changed)" only if the old mode is still valid while the event is being sent,
        // although it has already been left.
        log += oldMode && oldMode->isValid() ? "(changed)" : "(first)";
    });
    modes.addXEventListener(GameModeChangeEvent::CHANGE_EVENT, listener);

    modes.setGameMode(make<Mode>(log, 'a'));
    host.tick();
    modes.setGameMode(make<Mode>(log, 'b'));
    host.tick();
    EXPECT_EQ(log, "+a(first)a-a+b(changed)b");
}

} // namespace
} // namespace tobrik
