#pragma once

#include "system/sound/ChannelData.h"

#include <string>

namespace tobrik {

namespace platform {
class Sound;
}

/// A registered sound. It owns its channels until they complete, and passes pause, mute and volume on to them.
class SoundData : public BaseObject {
public:
    SoundData(Ref<platform::Sound> sound, std::string_view identifier, std::string_view soundGroup);

    /// `loops` counts repetitions, or is `ChannelData::ENDLESS`; `position` is in milliseconds. Null without a sound.
    Ref<ChannelData> play(int loops = 0, double position = 0);

    platform::Sound* getSound() const { return mSound.get(); }
    const std::string& getIdentifier() const { return mIdentifier; }
    const std::string& getGroup() const { return mSoundGroup; }
    int numChannels() const { return static_cast<int>(mChannels.size()); }

    void updateVolume();
    void pause();
    void unpause();
    void mute();
    void unmute();

private:
    friend class ChannelData;

    void forEachChannel(void (ChannelData::*operation)());
    void onChannelComplete(XEvent& event);
    void onDispose() override;

    Ref<platform::Sound> mSound;
    const std::string mIdentifier;
    const std::string mSoundGroup;
    WalkList<Ref<ChannelData>> mChannels;
    bool mMute = false;
    bool mPause = false;
};

/// Read from a file below the data folder while it plays.
class StreamSoundData final : public SoundData {
public:
    StreamSoundData(std::string_view url, std::string_view identifier, std::string_view soundGroup);
};

/// An effect that is kept in memory. The asset is its path below the data folder.
class EmbeddedSoundData final : public SoundData {
public:
    EmbeddedSoundData(std::string_view asset, std::string_view identifier, std::string_view soundGroup);
};

} // namespace tobrik
