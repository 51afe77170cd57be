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

/// The message with which the game ends before it reaches its menu, or nothing if it does.
std::string bootFailure(const DataCopy& data) {
    try {
        const TestGame game(data.options());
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
    EXPECT_THAT(bootFailure(data), HasSubstr("Cannot load texspritesheets/ui/library.atlas"));
}

} // namespace
} // namespace tobrik::test
