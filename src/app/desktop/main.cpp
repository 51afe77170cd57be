/*
 * Starts the desktop game: the command line leads to the user folder, the folder to the settings,
 * and the settings to the server whose account folder the platform is given. The platform must
 * exist before the game, and the game is built only if this process owns the user folder. Each
 * failure that prevents playing ends in a failing exit status.
 */
#include "app/Main.h"
#include "app/CommandLine.h"
#include "app/ServerAddress.h"
#include "app/UserFolder.h"
#include "platform/Application.h"
#include "system/config/Settings.h"

#include <cstdlib>
#include <iostream>

namespace {

using namespace tobrik;

void report(const std::string& message) {
    std::cerr << "tobrik: " << message << '\n';
}

/// The command line's server holds over the file's. Returns false if the game must not start.
bool loadSettings(const std::string& path, const std::string& serverUrl) {
    Settings& settings = Settings::get();
    // An unreadable file is reported but does not stop the game, which goes on with the settings
    // as load left them.
    if (const std::string error = settings.load(path); !error.empty()) {
        report("ignoring " + path + ": " + error);
    }
    const std::string& url = serverUrl.empty() ? settings.gameServerUrl : serverUrl;
    const auto address = ServerAddress::parse(url);
    // An empty address also parses to nothing, but it is allowed and selects the built-in server.
    if (!address && !url.empty()) {
        report("gameServerUrl in " + path + ": " + ServerAddress::EXPECTED);
        return false;
    }
    settings.gameServerUrl = address.value_or("");
    return true;
}

int play(CommandLine options) {
    if (options.desktop.userFolder.empty()) {
        report("there is no user folder; name one with --user-dir");
        return EXIT_FAILURE;
    }
    const UserFolder userFolder(options.desktop.userFolder);
    if (const std::string error = userFolder.create(); !error.empty()) {
        report("playing without saving: " + error);
    }
    if (!loadSettings(userFolder.settings(), options.serverUrl)) {
        return EXIT_FAILURE;
    }
    // Needs the address as loadSettings has rewritten it, because the folder's name is derived
    // from its spelling.
    options.desktop.serverFolder = userFolder.serverFolder(Settings::get().gameServerUrl);

    platform::DesktopPlatform desktop(std::move(options.desktop));
    if (!desktop.ownsUserFolder()) {
        // Two games would write over each other's saves.
        desktop.application().fail("Tobrik is already running with the user folder " + userFolder.fullPath() +
                                   "; another can be named with --user-dir.");
        return EXIT_FAILURE;
    }
    // Declared after the platform, so it is destroyed before it.
    const Main game(userFolder);
    return desktop.run();
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine options = CommandLine::parse(argc, argv, std::cout, std::cerr);
    // Tests whether a status is set, not its value: a status of 0 ends the program too.
    return options.exitStatus ? *options.exitStatus : play(options);
}
