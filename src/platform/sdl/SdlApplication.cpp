#include "platform/sdl/SdlApplication.h"

#include "platform/base/Printable.h"
#include "platform/sdl/FailureBox.h"
#include "platform/sdl/SdlSubsystem.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace tobrik::platform {
namespace {

constexpr std::string_view DESCRIPTOR = R"(<application>
    <id>tobrik</id>
    <versionNumber>{}</versionNumber>
</application>)";

bool isWebAddress(const std::string& url) {
    const auto startsWith = [&](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return (startsWith("http://") || startsWith("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

} // namespace

SdlApplication::SdlApplication(StringMap<std::string> launchParameters)
    : mDescriptor(fmt::format(DESCRIPTOR, VERSION)), mLaunchParameters(std::move(launchParameters)) {}

void SdlApplication::setIdleMode(IdleMode mode) {
    mode == IdleMode::KEEP_AWAKE ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlApplication::openLink(std::string_view url) {
    if (const std::string address(url); isWebAddress(address)) {
        openBrowser(address);
    }
}

void SdlApplication::writeTrace(std::string_view text) {
    // In one write, so that a line from another thread cannot land inside it.
    std::cerr << (std::string(text) + '\n');
}

std::size_t SdlApplication::memoryInUse() const {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void SdlApplication::exit() {
    mExitStatus = mExitStatus.value_or(EXIT_SUCCESS);
}

void SdlApplication::fail(std::string_view message) {
    // What fails next is likely a consequence, and one message is enough.
    if (std::exchange(mExitStatus, EXIT_FAILURE) != EXIT_FAILURE) {
        // The whole of it is for the report; the box shows what a player can take in.
        trace(fmt::format("tobrik: {}", message));
        showFailure(printable(message, READABLE_LENGTH));
    }
}

void SdlApplication::openBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        trace(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

void SdlApplication::showFailure(const std::string& message) {
    // Also for a failure before the window opens, which is the first to ask for the display.
    const SdlSubsystem video(SDL_INIT_VIDEO);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) != "offscreen") {
        showFailureBox(message, SDL_GL_GetCurrentWindow());
    }
}

} // namespace tobrik::platform
