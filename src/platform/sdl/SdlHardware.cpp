/*
 * Answers each question afresh from SDL, `uname` or a file, and keeps nothing between calls. What
 * cannot be found out comes back as an empty optional, an empty list, 0 or `UNKNOWN`.
 */
#include "platform/sdl/SdlHardware.h"

#include "platform/Files.h"
#include "platform/sdl/SdlPointers.h"

#include <SDL.h>

#include <sys/utsname.h>

namespace tobrik::platform {
namespace {

constexpr const char* BUILD_PROPERTIES_PATH = "/system/build.prop";

} // namespace

std::string SdlHardware::manufacturer() const {
    return SDL_GetPlatform();
}

std::string SdlHardware::operatingSystem() const {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.release + ' ' + system.machine;
}

std::optional<std::string> SdlHardware::buildProperties() const {
    const FileContent file = readFile(BUILD_PROPERTIES_PATH);
    return file ? std::optional(std::string(asText(file.bytes))) : std::nullopt;
}

std::vector<std::string> SdlHardware::languages() const {
    // SDL hands over the whole list as one block to be freed once. It may be null, and otherwise
    // ends with an entry that has no language; the loop checks for both.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::vector<std::string> tags;
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        // Language "en" with country "GB" gives "en-GB"; without a country it is just "en".
        tags.push_back(locale->country ? std::string(locale->language) + '-' + locale->country : locale->language);
    }
    return tags;
}

int SdlHardware::maxTouchPoints() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // Only a touch screen is direct; a touch pad does not count.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) {
            return SdlPointers::MAX_TOUCH_POINTS;
        }
    }
    return 0;
}

Orientation SdlHardware::orientation() const {
    switch (SDL_GetDisplayOrientation(0)) {
    // Portrait counts as upright here, so a display that SDL calls landscape is reported as turned
    // left.
    case SDL_ORIENTATION_PORTRAIT: return Orientation::DEFAULT;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::UPSIDE_DOWN;
    case SDL_ORIENTATION_LANDSCAPE: return Orientation::ROTATED_LEFT;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::ROTATED_RIGHT;
    default: return Orientation::UNKNOWN;
    }
}

} // namespace tobrik::platform
