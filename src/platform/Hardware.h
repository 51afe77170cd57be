#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tobrik::platform {

enum class Orientation { DEFAULT, ROTATED_LEFT, ROTATED_RIGHT, UPSIDE_DOWN, UNKNOWN };

/// What the device tells about itself.
class Hardware {
public:
    virtual ~Hardware() = default;

    virtual std::string manufacturer() const = 0;

    /// The operating system, with the machine's id as its last word.
    virtual std::string operatingSystem() const = 0;

    /// The text of Android's build properties, on a device that has them.
    virtual std::optional<std::string> buildProperties() const = 0;

    /// The player's languages, the favourite first, written like "de" or "de-AT".
    virtual std::vector<std::string> languages() const = 0;

    /// How many fingers the screen can follow at once; 0 without a touch screen.
    virtual int maxTouchPoints() const = 0;

    /// How the device is being held.
    virtual Orientation orientation() const = 0;
};

} // namespace tobrik::platform
