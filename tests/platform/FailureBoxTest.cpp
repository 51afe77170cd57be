#include "platform/sdl/FailureBox.h"

#include <gtest/gtest.h>

namespace tobrik::platform {
namespace {

TEST(FailureBox, WrapsAtSpacesAndWithinWordsThatAreTooLong) {
    constexpr std::size_t COLUMNS = 12;
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"exactly fits", "exactly fits"},
        {"Cannot load ui/Root.xml: Element uiScreens", "Cannot load\nui/Root.xml:\nElement\nuiScreens"},
        {"spritesheets/ui/library.atlas", "spritesheets\n/ui/library.\natlas"},
        {"Grüße aus Überlingenstraße", "Grüße aus\nÜberlingenst\nraße"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_EQ(wrapLine(line, COLUMNS), expected);
    }
}

} // namespace
} // namespace tobrik::platform
