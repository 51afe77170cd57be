/*
 * Checks how a failure message is made fit to show: wrapLines breaks it into lines, and the
 * application escapes it, traces it whole and keeps a shortened copy for the box.
 */
#include "platform/sdl/FailureBox.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace tobrik::platform {
namespace {

TEST(FailureBox, WrapsAtSpacesAndWithinWordsThatAreTooLong) {
    // The width counts characters, not bytes: "Überlingenst" is 12 characters but 13 bytes and
    // still fills one line. A space at a break is dropped, while a word that is cut loses nothing.
    constexpr std::size_t COLUMNS = 12;
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"exactly fits", "exactly fits"},
        {"Cannot load ui/Root.xml: Element uiScreens", "Cannot load\nui/Root.xml:\nElement\nuiScreens"},
        {"spritesheets/ui/library.atlas", "spritesheets\n/ui/library.\natlas"},
        {"Grüße aus Überlingenstraße", "Grüße aus\nÜberlingenst\nraße"},
        {"A shader:\n0:3(1): error\n\nend", "A shader:\n0:3(1):\nerror\n\nend"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_EQ(wrapLines(line, COLUMNS), expected);
    }
}

TEST(FailureBox, ShowsTheStartOfWhatTheTerminalGetsWhole) {
    test::TestHost host;
    const std::string log = "0:3(1): error: `\x1b' undeclared\n" + std::string(400, 'x');
    host.application().fail("The graphics driver rejected a shader:\n" + log);
    // Only the first failure counts: this one shows up neither in the trace nor in the box.
    host.application().fail("what follows");

    const std::string escaped = "0:3(1): error: `\\x1b' undeclared\n" + std::string(400, 'x');
    EXPECT_THAT(host.application().traceLines,
                testing::ElementsAre("tobrik: The graphics driver rejected a shader:\n" + escaped));
    const std::string& box = host.application().failure;
    EXPECT_EQ(box.size(), READABLE_LENGTH);
    // The three dots count towards the limit, so three characters fewer of the message are kept.
    EXPECT_EQ(box, ("The graphics driver rejected a shader:\n" + escaped).substr(0, READABLE_LENGTH - 3) + "...");
}

} // namespace
} // namespace tobrik::platform
