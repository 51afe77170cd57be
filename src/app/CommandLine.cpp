/*
 * Turns the program's arguments into a CommandLine by means of CLI11. addOptions binds the options
 * to fields of the result, some directly and some through the readers above it, which throw a
 * ValidationError for bad text. parse catches these errors and turns them into a message and an
 * exit status, so the caller has to look at the status before using the rest.
 */
#include "app/CommandLine.h"

#include "app/ServerAddress.h"
#include "app/UserFolder.h"
#include "platform/sdl/SdlApplication.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <ostream>

namespace tobrik {

namespace {

using DesktopOptions = platform::DesktopPlatform::Options;

constexpr int EXIT_USAGE = 2;
constexpr int MIN_SIDE = 100;    // pixels
constexpr int MAX_SIDE = 16'384; // pixels

// The number must fill the whole text: "720" passes, while "720px", an empty text and a number too
// large for an int do not. side may have been overwritten even when the result is false.
bool readSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= MIN_SIDE && side <= MAX_SIDE;
}

void readSize(std::string_view text, DesktopOptions& desktop) {
    // Splits at the first cross: "1280x720" gives 1280 and 720, while "1280x720x2" fails, as
    // "720x2" is not a number.
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !readSide(text.substr(0, cross), desktop.width) ||
        !readSide(text.substr(cross + 1), desktop.height)) {
        throw CLI::ValidationError("--size", "expected WxH such as 1280x720, each from " + std::to_string(MIN_SIDE) +
                                                 " to " + std::to_string(MAX_SIDE));
    }
}

void readLaunchParameters(const std::vector<std::string>& arguments, DesktopOptions& desktop) {
    for (const std::string& argument : arguments) {
        // Only the first equals sign divides, so "a=b=c" sets a to "b=c". "a=" gives an empty
        // value; "=b" and a bare "a" are refused.
        const std::size_t equals = argument.find('=');
        if (equals == 0 || equals == argument.npos) {
            throw CLI::ValidationError(argument, "expected an option or NAME=VALUE");
        }
        desktop.launchParameters[argument.substr(0, equals)] = argument.substr(equals + 1);
    }
}

void addOptions(CLI::App& app, CommandLine& options) {
    DesktopOptions& desktop = options.desktop;
    app.set_version_flag("--version", "Tobrik " + std::string(platform::SdlApplication::VERSION));
    // For CLI11 an empty string from the check means that the value is accepted, and any other is
    // the error message.
    app.add_option("--server", options.serverUrl, "Game server to use in place of the built-in one")
        ->type_name("URL")
        ->check([](const std::string& url) { return ServerAddress::parse(url) ? "" : ServerAddress::EXPECTED; });
    app.add_option("--user-dir", desktop.userFolder, "Folder for the account and the settings")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--size", [&desktop](const std::string& text) { readSize(text, desktop); }, "Size of the window")
        ->type_name("WxH");
    app.add_flag("--fullscreen", desktop.fullScreen, "Start in full screen");
    // The name has no dashes, which makes this the positional option that collects the remaining
    // arguments.
    app.add_option_function<std::vector<std::string>>(
           "parameters", [&desktop](const auto& arguments) { readLaunchParameters(arguments, desktop); },
           "Launch parameters")
        ->type_name("NAME=VALUE");
}

} // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
    CommandLine options;
    // Has to be set before addOptions, which captures the folder as the default that the help
    // shows.
    options.desktop.userFolder = UserFolder::standardPath();
    CLI::App app("Tobrik: fly a bespectacled bat through four worlds with one finger.", "tobrik");
    addOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive here. Success is itself a kind of ParseError, so
        // this handler must stand before the general one.
        options.exitStatus = app.exit(request, out, errors);
    } catch (const CLI::ParseError& mistake) {
        errors << "tobrik: " << mistake.what() << '\n';
        options.exitStatus = EXIT_USAGE;
    }
    return options;
}

} // namespace tobrik
