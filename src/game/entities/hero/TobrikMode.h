#pragma once

#include "platform/base/JsonText.h"

#include <cstdint>
#include <string>

namespace tobrik {

class ResourceBundle;

/// One dash, as the configuration described it when it began.
class TobrikMode final {
public:
    static constexpr std::string_view MODE_SPEED = "speedtobrik";
    static constexpr std::string_view MODE_SPEED_UP = "speedtobrikUp";
    static constexpr std::string_view MODE_SPEED_DOWN = "speedtobrikDown";

    struct Effects {
        double speed = 0; ///< added to the course's, in units per second
        bool pushesUp = false;
        bool pushesDown = false;
        bool indestructible = false;
    };

    explicit TobrikMode(std::string_view type);

    const std::string& getType() const { return mType; }
    void setType(std::string_view type);

    /// The type's entry in the configuration, as it is now.
    const Json& getData() const;
    const Effects& getEffects() const { return mEffects; }
    ResourceBundle getCosts() const;

    // In milliseconds, which go on passing while the game is paused.
    int getDuration() const { return mDuration; }
    std::int64_t getRemaining() const;

private:
    std::uint32_t mStartTime;
    std::string mType;
    int mDuration = 0;
    Effects mEffects;
};

} // namespace tobrik
