/*
 * Checks that spoilt data ends the game with a message that names the culprit. Each test makes its
 * own copy of the data, damages one file in it and has failureOnTheWay boot a game from that copy
 * and start the first grotto. The exception that stops the game becomes a string, in which the
 * test looks for the expected piece.
 */
#include "game/TestGame.h"
#include "game/level/grotto/Grotto.h"
#include "support/DataCopy.h"

#include <gmock/gmock.h>

namespace tobrik::test {
namespace {

using testing::HasSubstr;

/// The message with which the game ends on its way through the menu into the first grotto, or nothing if it gets there.
std::string failureOnTheWay(const DataCopy& data) {
    // Covers both the boot and the start of the level, as a file may be needed in either. Other
    // kinds of exception pass through and fail the test. A game that gets there gives an empty
    // string, which contains none of the messages.
    try {
        TestGame game({.launchParameters = {{"root", data.path()}}});
        game.startLevel<Grotto>();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

// The sheet now needs itself before it is complete. This has to be noticed, or the loading would
// never end.
TEST(DamagedDataTest, ASheetThatNamesItselfAsItsPictureEndsTheBoot) {
    const DataCopy data;
    data.damage("spritesheets/ui/library.atlas", "library.png", "library.atlas");
    EXPECT_THAT(failureOnTheWay(data), HasSubstr("Cannot load spritesheets/ui/library.atlas: it waits for itself"));
}

struct Damage {
    const char* file;
    const char* piece; ///< the file is cut off in its middle if this is empty
    const char* replacement;
    const char* message;
};

class DamagedFileTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFileTest, EndsTheGameWithTheFilesName) {
    const auto& [file, piece, replacement, message] = GetParam();
    const DataCopy data;
    if (std::string_view(piece).empty()) {
        const std::string content = data.read(file);
        // Half a file still begins correctly, so the fault shows only once the reader runs out of
        // data.
        data.replace(file, content.substr(0, content.size() / 2));
    } else {
        data.damage(file, piece, replacement);
    }
    EXPECT_THAT(failureOnTheWay(data), HasSubstr(message));
}

constexpr const char* MENU = "spritesheets/ui/startmenu.atlas";
constexpr const char* GROTTO = "spritesheets/game/grotto01.atlas";

// Numbers that cannot be read, by a missing comma or by overflow, are reported with their line.
// Numbers that read well but reach beyond the picture, like a negative position or a width of
// 2600, are reported with their region. The messages are shortened to the part that matters, as a
// substring is enough.
INSTANTIATE_TEST_SUITE_P(
    , DamagedFileTest,
    testing::Values(Damage{MENU, "", "", "Cannot load spritesheets/ui/startmenu.atlas: it is cut short"},
                    Damage{MENU, "xy: 620, 4", "xy: 620 4", "startmenu.atlas: line 9 does not read"},
                    Damage{MENU, "xy: 620, 4", "xy: 620, 99999999999", "startmenu.atlas: line 9 does not read"},
                    Damage{MENU, "xy: 620, 4", "xy: -620, 4", "startmenu.atlas: region lock_closed does not lie"},
                    Damage{MENU, "size: 260, 290", "size: 2600, 290", "startmenu.atlas: region lock_closed"},
                    Damage{GROTTO, "", "", "Cannot load spritesheets/game/grotto01.atlas: it is cut short"},
                    Damage{GROTTO, "xy: 1488, 1780", "xy: 1488, 1999", "grotto01.atlas: region para"},
                    Damage{"compress/bats.atf", "", "", "Cannot load compress/bats.atf: Truncated ATF data"}));

} // namespace
} // namespace tobrik::test
