#include "platform/posix/FolderLock.h"

#include "platform/LocalStorage.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <linux/capability.h>
#include <sys/syscall.h>

#include <csignal>
#include <filesystem>
#include <map>

namespace tobrik::test {
namespace {

namespace fs = std::filesystem;

/// Each file below the folder, with its content and the time it was last written.
using Snapshot = std::map<std::string, std::pair<std::string, fs::file_time_type>>;

Snapshot snapshotOf(const TemporaryFolder& folder) {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string name = fs::relative(entry.path(), folder.path());
        files[name] = {entry.is_regular_file() ? folder.read(name) : "", entry.last_write_time()};
    }
    return files;
}

/// A game in a process of its own, which has started once it has been made.
class GameInChild final {
public:
    explicit GameInChild(const std::string& userFolder,
                         platform::LocalStorage::Scope scope = platform::LocalStorage::Scope::DEVICE) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        std::fflush(nullptr);
        mProcess = fork();
        if (mProcess == 0) {
            TestHost game({.userFolder = userFolder});
            platform::LocalStore& record = game.storage().open("record", scope);
            record.data()["saved"] = true;
            record.flush();
            const char started = game.ownsUserFolder() ? 'y' : 'n';
            write(ready[1], &started, 1);
            pause();
            _exit(EXIT_SUCCESS);
        }
        close(ready[1]);
        char started = 0;
        EXPECT_EQ(read(ready[0], &started, 1), 1);
        EXPECT_EQ(started, 'y');
        close(ready[0]);
    }
    GameInChild(const GameInChild&) = delete;
    GameInChild& operator=(const GameInChild&) = delete;
    ~GameInChild() { kill(); }

    /// Ends it as `kill -9` would: the game itself closes and releases nothing on the way out.
    void kill() {
        if (mProcess > 0) {
            ::kill(mProcess, SIGKILL);
            waitpid(std::exchange(mProcess, 0), nullptr, 0);
        }
    }

private:
    pid_t mProcess = 0;
};

TEST(FolderLock, ASecondGameOnTheFolderMayWriteNothingUntilTheFirstIsKilled) {
    const TemporaryFolder folder;
    GameInChild first(folder.path());
    const Snapshot written = snapshotOf(folder);
    ASSERT_THAT(written, testing::Contains(testing::Key("record.json")));
    EXPECT_FALSE(TestHost({.userFolder = folder.path()}).ownsUserFolder());
    EXPECT_EQ(snapshotOf(folder), written);
    EXPECT_TRUE(TestHost().ownsUserFolder()) << "in a folder of its own";

    first.kill();
    const TestHost next({.userFolder = folder.path()});
    EXPECT_TRUE(next.ownsUserFolder());
}

// The folder of a server may well be writable where the user folder is not, and two games would then both save there.
TEST(FolderLock, AFolderThatCannotBeWrittenIsStillOneGames) {
    const TemporaryFolder folder;
    const fs::path user = folder.path();
    fs::create_directories(user / "server");
    fs::permissions(user, fs::perms::owner_write, fs::perm_options::remove);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capset, &header, none), 0) << "so that even root heeds the folder's mode";

    GameInChild first(folder.path(), platform::LocalStorage::Scope::SERVER);
    ASSERT_TRUE(fs::exists(user / "server/record.json"));
    ASSERT_FALSE(fs::exists(user / platform::FolderLock::FILE_NAME));
    EXPECT_FALSE(TestHost({.userFolder = folder.path()}).ownsUserFolder());
    fs::permissions(user, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(TestHost({.userFolder = folder.path()}).ownsUserFolder()) << "once the folder may be written";

    first.kill();
    EXPECT_TRUE(TestHost({.userFolder = folder.path()}).ownsUserFolder());
}

} // namespace
} // namespace tobrik::test
