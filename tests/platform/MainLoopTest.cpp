/*
 * Checks what drives the program over time: the desktop main loop with its exit codes, worker
 * results and timers, then the frame pacer, the timers and the opening of links on their own. The
 * MainLoop tests run in real time and have to arrange their own end before they call run. The
 * pacer and timer tests pass in made-up times, so they need no waiting.
 */
#include "platform/Timers.h"
#include "platform/Worker.h"
#include "platform/base/Singleton.h"
#include "platform/desktop/FramePacer.h"
#include "support/Listener.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <csignal>

namespace tobrik::test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

class MainLoop : public testing::Test {
protected:
    TemporaryFolder mFolder;
    DesktopPlatform mDesktop{{.userFolder = mFolder.path(), .serverFolder = mFolder.path(), .headless = true}};
};

TEST_F(MainLoop, EndsInOrderOnASignal) {
    struct Manager final : IDisposable {
        void onDispose() override { *ended = true; }
        bool* ended = nullptr;
    };
    bool ended = false;
    // The manager writes through this pointer when it is disposed. The singletons therefore have
    // to end within run, while the local variable still exists.
    Singleton<Manager>::get().ended = &ended;
    Listener<Event&> frames([](Event&) { std::raise(SIGTERM); });
    mDesktop.stage().addEventListener(Stage::ENTER_FRAME, frames);

    EXPECT_EQ(mDesktop.run(), 0);
    // The signal is raised in the first frame, and no second one may begin after it.
    EXPECT_EQ(frames.calls(), 1);
    EXPECT_TRUE(ended);
}

TEST_F(MainLoop, ReportsAFailureEvenIfAnExitFollows) {
    mDesktop.application().fail("a file is missing");
    mDesktop.application().exit();
    EXPECT_EQ(mDesktop.run(), 1);
}

TEST_F(MainLoop, WakesBetweenFramesForResultsAndTimers) {
    // With one frame a second, a loop that handled results only in frames would need about 20
    // seconds for the chain of jobs. Handled as they come in, the jobs take a few dozen
    // milliseconds, and three frames are more than enough.
    mDesktop.stage().setFrameRate(1);
    Listener<Event&> frames;
    mDesktop.stage().addEventListener(Stage::ENTER_FRAME, frames);
    Listener<> finish([&] { mDesktop.application().exit(); });
    // The comma lets the job sleep and still return an int, which is what the listener takes.
    const auto slowJob = [] { return std::this_thread::sleep_for(2ms), 0; };
    Listener<int&> next([&](int&) {
        if (next.calls() < 20) {
            mDesktop.worker().run(slowJob, next);
        } else {
            mDesktop.timers().setTimeout(10, finish);
        }
    });
    mDesktop.worker().run(slowJob, next);

    EXPECT_EQ(mDesktop.run(), 0);
    EXPECT_LE(frames.calls(), 3);
}

TEST(FramePacer, KeepsItsBeatOnAnyDisplayAndDoesNotRushAfterAStall) {
    for (const int wakeUpsPerSecond : {60, 75, 144, 1000}) {
        FramePacer pacer;
        FramePacer::Clock::time_point now(1h);
        int numFrames = 0;
        // Ten simulated seconds at 60 frames a second make 600 frames. At 75 wake-ups a second
        // there are 750, so about one in five must begin no frame.
        for (int i = 0; i < 10 * wakeUpsPerSecond; ++i) {
            now += std::chrono::nanoseconds(1s) / wakeUpsPerSecond;
            numFrames += pacer.beginFrame(now, 60);
        }
        EXPECT_NEAR(numFrames, 600, 1) << wakeUpsPerSecond;

        // After a stall of a second one frame is due. The next is not due 15 ms later, as a frame
        // lasts 16.7 ms, so the missed ones are not made up for.
        EXPECT_TRUE(pacer.beginFrame(now + 1s, 60));
        EXPECT_FALSE(pacer.beginFrame(now + 1s + 15ms, 60));
    }
}

TEST(Timers, FireOnTheClockUntilCalledOff) {
    TestHost host;
    Listener<> once;
    Listener<> repeated;
    Listener<> cancelled;
    host.timers().setTimeout(500, once);
    const Ref<Timer> interval = host.timers().setInterval(100, repeated);
    host.timers().setTimeout(1, cancelled)->dispose();

    host.runFor(499);
    EXPECT_EQ(once.calls(), 0);
    host.tick(1);
    EXPECT_EQ(once.calls(), 1);
    EXPECT_EQ(repeated.calls(), 5);

    // The interval was due some 50 times in this jump but fires once, which takes it from 5 calls
    // to 6. The extra millisecond shows that no backlog is left.
    host.tick(5000);
    host.tick(1);
    interval->dispose();
    host.runFor(1000);
    EXPECT_EQ(once.calls(), 1);
    EXPECT_EQ(repeated.calls(), 6);
    EXPECT_EQ(cancelled.calls(), 0);
}

TEST(Application, OpensOnlyWebLinks) {
    TestHost host;
    // The scheme counts in any case but must stand at the very start, and a space rules the link
    // out, so nothing can be appended as a further argument.
    for (const char* url : {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "", "HTTP://example.org",
                            "http://example.org/ --flag", "javascript:http://"}) {
        host.application().openLink(url);
    }
    EXPECT_THAT(host.application().openedLinks,
                testing::ElementsAre("https://example.org/a?b=c", "HTTP://example.org"));
}

} // namespace
} // namespace tobrik::test
