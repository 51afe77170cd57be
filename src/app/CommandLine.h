#pragma once

#include "platform/desktop/DesktopPlatform.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace tobrik {

/// What the player asked for on the command line.
struct CommandLine {
    static CommandLine parse(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

    /// Set if there is nothing to play: help or the version has been printed, or one line about a mistake.
    std::optional<int> exitStatus;

    std::string serverUrl; ///< empty to go by the settings
    platform::DesktopPlatform::Options desktop;
};

} // namespace tobrik
