/*
 * Checks how arguments turn into options, launch parameters, an exit status and printed lines, and
 * which folders hold the data of a user and of each server. The fixture clears its two streams
 * before every parse, so a test reads just what its latest call printed.
 */
#include "app/CommandLine.h"

#include "app/ServerAddress.h"
#include "app/UserFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

namespace tobrik {
namespace {

struct CommandLineTest : testing::Test {
    CommandLine parse(std::vector<const char*> arguments) {
        out.str("");
        errors.str("");
        // A program's argument list begins with its own name, so the tests can leave it out.
        arguments.insert(arguments.begin(), "tobrik");
        return CommandLine::parse(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, ReadsOptionsAndLaunchParametersInAnyOrder) {
    // A launch parameter is split at its first equals sign: "root=a=b" gives "root" the value
    // "a=b", and "canvas=" gives an empty value.
    const CommandLine options = parse(
        {"root=a=b", "--size", "800x600", "--fullscreen", "canvas=", "--user-dir", "me", "--server", "https://x.test"});
    EXPECT_FALSE(options.exitStatus);
    EXPECT_EQ(options.serverUrl, "https://x.test");
    EXPECT_EQ(options.desktop.userFolder, "me");
    EXPECT_EQ(std::pair(options.desktop.width, options.desktop.height), std::pair(800, 600));
    EXPECT_TRUE(options.desktop.fullScreen);
    EXPECT_EQ(options.desktop.launchParameters, (StringMap<std::string>{{"root", "a=b"}, {"canvas", ""}}));
}

TEST_F(CommandLineTest, AnswersHelpAndVersionWithSuccess) {
    EXPECT_EQ(parse({"--help"}).exitStatus, 0);
    EXPECT_THAT(out.str(), testing::HasSubstr("--user-dir"));
    EXPECT_EQ(parse({"--version"}).exitStatus, 0);
    // Comparing the whole output also shows that nothing else is printed with the version.
    EXPECT_EQ(out.str(), "Tobrik 1.07\n");
}

TEST_F(CommandLineTest, AMistakeGetsOneLineThatNamesIt) {
    // The first argument of each list is the one that the message has to name, also where the
    // fault lies in the value behind it, as in "0x600".
    const std::vector<const char*> mistakes[] = {{"--size", "800"},
                                                 {"--size", "0x600"},
                                                 {"--size", "800x600x2"},
                                                 {"--server", "ftp://x"},
                                                 {"--server"},
                                                 {"--sise=1"},
                                                 {"stray"},
                                                 {"=1"}};
    for (const auto& arguments : mistakes) {
        EXPECT_EQ(parse(arguments).exitStatus, 2) << arguments.back();
        EXPECT_THAT(errors.str(), testing::HasSubstr(arguments.front()));
        // The first line break must be the last character, which makes it exactly one line. For
        // empty output both sides would be npos, but then the check above has already failed.
        EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1) << errors.str();
    }
}

TEST_F(CommandLineTest, TheUserFolderFollowsXdg) {
    setenv("HOME", "/home/kim", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(parse({}).desktop.userFolder, "/data/tobrik");
    // The XDG rules have relative paths ignored, so the folder falls back to the default below
    // HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(parse({}).desktop.userFolder, "/home/kim/.local/share/tobrik");
}

TEST(UserFolderTest, KeepsServersApartButNotTwoSpellingsOfOne) {
    const UserFolder user("/user");
    const auto folderOf = [&user](std::string_view url) {
        return user.serverFolder(ServerAddress::parse(url).value());
    };
    // Case in scheme and host, and a slash at the end, make no other server.
    EXPECT_EQ(folderOf("HTTPS://Game.test/api/"), folderOf("https://game.test/api"));

    // A set drops duplicates, so five entries remain only if every address has a folder of its
    // own. The last address tries to climb out by its path; the loop below shows that its folder
    // still lies directly in "servers".
    const std::set folders{user.serverFolder(""), folderOf("https://game.test"), folderOf("https://game.test:8443"),
                           folderOf("https://game.test/api"), folderOf("https://game.test/../..")};
    EXPECT_EQ(folders.size(), 5);
    for (const auto& folder : folders) {
        EXPECT_EQ(folder.parent_path(), "/user/servers");
    }
}

} // namespace
} // namespace tobrik
