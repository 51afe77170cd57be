/*
 * Checks what the debug console writes to the host's trace and what it draws over the stage. Log
 * lines go to the host and to the on-screen trace, which filters them by tag and keeps a limited
 * number. The graph and the counters are read back as overlay text, and pixels show whether the
 * overlay covers the stage.
 */
#include "system/debug/Console.h"

#include "platform/overlay/OverlayText.h"
#include "support/TestHost.h"
#include "system/debug/ConsoleGraph.h"
#include "system/debug/ConsoleTrace.h"
#include "system/utils/Utils.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

// Relies on the text being the last child. An object of another type makes the reference casts
// throw, which fails the test.
const platform::OverlayText& topText(const platform::OverlayObject& object) {
    const auto& container = dynamic_cast<const platform::OverlayContainer&>(object);
    return dynamic_cast<const platform::OverlayText&>(container.getChildAt(container.numChildren() - 1));
}

TEST(Console, WritesEveryLineAndKeepsTheLastTenOfEnabledTags) {
    TestHost host;
    Console::log("Create new user");
    ConsoleTrace trace;
    trace.enableTag("GFX", false);
    for (int i = 1; i <= 12; ++i) {
        trace.log(std::to_string(i));
    }
    // A disabled tag still reaches the host's trace but takes no place among the kept lines, which
    // are therefore 3 to 12.
    trace.log("driver", "GFX");

    EXPECT_EQ(host.application().traceLines.front(), "[APP] Create new user");
    EXPECT_EQ(host.application().traceLines.back(), "[GFX] driver");
    ASSERT_EQ(trace.lines().size(), 10);
    EXPECT_EQ(trace.lines().front().text, "[APP] 3");

    // However small the height, the two newest lines stay visible.
    trace.resize({0, 0, 100, 1});
    EXPECT_EQ(topText(trace).text(), "[APP] 11\n[APP] 12\n");
    EXPECT_EQ(topText(trace).y() + topText(trace).textHeight(), 710);
}

TEST(Console, EscapesWhatComesFromOutsideOnceAndKeepsItWhole) {
    TestHost host;
    Console::log("Skipped the mobs \"bat\x1b[2J\"");
    // The escape byte turns into four readable characters, while the quotes stay as they are.
    EXPECT_EQ(host.application().traceLines.back(), R"([APP] Skipped the mobs "bat\x1b[2J")");
    // The literal holds one backslash, and two are expected back: it is escaped once, not again on
    // a later stage. The line break survives, and the long tail is not cut.
    const std::string log = "0:3(1): error: `x\\' undeclared\n" + std::string(400, 'x');
    Console::log(log);
    EXPECT_EQ(host.application().traceLines.back(),
              "[APP] 0:3(1): error: `x\\\\' undeclared\n" + std::string(400, 'x'));
}

TEST(Console, AGraphIsLabelledWithItsMaximum) {
    TestHost host;
    ConsoleGraph graph("Memory", 0xFFFFFF, "KB");
    for (const double value : {10, 20, 5}) {
        graph.addValue(value);
    }
    // The label shows the largest value, 20, and not the latest, 5.
    EXPECT_EQ(topText(graph).text(), "20KB\n");
}

TEST(Console, TheOverlayCountsFramesAndFollowsTheStage) {
    TestHost host({.width = 320, .height = 240});
    host.stage().setColor(0x0000C8);
    Console::init(&host.stage().overlay());
    Console::addExtraInfo(7, "bats");
    host.runFor(9 * TestHost::FRAME_TIME);
    Console::add3DStats(12);
    host.resize(400, 300);
    host.tick();
    EXPECT_THAT(topText(Console::getContainer().getChildAt(0)).text(),
                testing::MatchesRegex("62FPS\n[1-9][0-9]0+KB\n12 faces\n1 drawcalls\n7 bats\n"));
    // The point lies outside the first 320 by 240 stage, so it is dimmed only if the overlay grew
    // with the resize. Blue falls by half, from 0xC8 to 0x64.
    EXPECT_NEAR(host.screenshot()->getPixel32(380, 280), 0xFF000064, 1);

    Console::enable(false);
    host.tick();
    EXPECT_EQ(Utils::countChildren(&host.stage().overlay()), 1);
    EXPECT_EQ(host.screenshot()->getPixel32(380, 280), 0xFF0000C8);
}

} // namespace
} // namespace tobrik::test
