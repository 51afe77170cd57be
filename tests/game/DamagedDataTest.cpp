#include "game/TestGame.h"
#include "game/level/grotto/Grotto.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

/// The baked data as links to its files, handed to the game as its `root`, so that a test can put a damaged file in
/// the place of one without touching the others.
class DataCopy {
public:
    DataCopy() {
        const fs::path data = TestHost::bundledDataFolder();
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            const fs::path copy = mFolder.path(entry.path().lexically_relative(data).string());
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
    }

    std::string read(const std::string& file) const {
        std::ostringstream content;
        content << std::ifstream(mFolder.path(file)).rdbuf();
        return content.str();
    }

    /// Writing through the link would damage the baked file itself.
    void replace(const std::string& file, std::string_view content) const {
        fs::remove(mFolder.path(file));
        mFolder.write(file, content);
    }

    HostOptions options() const { return {.launchParameters = {{"root", mFolder.path()}}}; }

private:
    TemporaryFolder mFolder;
};

/// The message with which the game ends on its way through the menu into the first grotto, or nothing if it gets there.
std::string failureOnTheWay(const DataCopy& data) {
    try {
        TestGame game(data.options());
        game.startLevel<Grotto>();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(DamagedDataTest, ASheetThatNamesItselfAsItsPictureEndsTheBoot) {
    const DataCopy data;
    std::string atlas = data.read("spritesheets/ui/library.atlas");
    atlas.replace(atlas.find("library.png"), 11, "library.atlas");
    data.replace("spritesheets/ui/library.atlas", atlas);
    EXPECT_THAT(failureOnTheWay(data), HasSubstr("Cannot load spritesheets/ui/library.atlas: it waits for itself"));
}

struct Damage {
    const char* file;
    const char* piece; ///< the file is cut off in its middle if this is empty
    const char* replacement;
    const char* message;
};

class DamagedSheetTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSheetTest, EndsTheGameWithTheFilesName) {
    const auto& [file, piece, replacement, message] = GetParam();
    const DataCopy data;
    std::string atlas = data.read(file);
    const std::string_view cut(piece);
    atlas = cut.empty() ? atlas.substr(0, atlas.size() / 2) : atlas.replace(atlas.find(cut), cut.size(), replacement);
    data.replace(file, atlas);
    EXPECT_THAT(failureOnTheWay(data), HasSubstr(message));
}

constexpr const char* MENU = "spritesheets/ui/startmenu.atlas";
constexpr const char* GROTTO = "spritesheets/game/grotto01.atlas";

INSTANTIATE_TEST_SUITE_P(
    , DamagedSheetTest,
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
