#pragma once

#include "platform/base/Singleton.h"
#include "system/events/XEventDispatcher.h"

#include <string>

namespace tobrik {

class ChannelData;

/// The player's sound setting, which outlasts the program, and the music and ambience that are playing.
class SoundController final : public XEventDispatcher {
public:
    static constexpr EventType SETTINGS_CHANGED = "settingsChanged";
    static constexpr std::string_view SO_SOUND = "tobrikSound";

    enum State { STATE_ALL, STATE_SOUND, STATE_NONE };

    static inline Weak<ChannelData> sLastSoundChannel;
    static inline Weak<ChannelData> sAtmoSoundChannel;

    static SoundController& getInstance() { return Singleton<SoundController>::get(); }

    /// Fades the current music out and loops the file in its place.
    static void crossFadeMusic(std::string_view identifier, std::string_view file);

    /// Restores the stored setting.
    void init();

    State getState() const { return mState; }

    /// Only announces the state; `apply` puts it into effect.
    void setState(State state);

    void tell() { dispatchSimpleXEvent(SETTINGS_CHANGED); }
    void toggle();

    /// Stores the state and mutes what it asks for.
    void apply();

    std::string getSoundText() const;

private:
    State mState = STATE_ALL;
};

} // namespace tobrik
