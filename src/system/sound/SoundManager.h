#pragma once

#include "platform/base/Singleton.h"
#include "platform/base/StringMap.h"
#include "system/sound/SoundData.h"

namespace tobrik {

/// The registry of sounds. Each belongs to a group that has a volume and can be muted, and all pause together while
/// the game is in the background.
class SoundManager final : public XEventDispatcher {
public:
    static constexpr std::string_view SOUND_GROUP_MUSIC = "music";
    static constexpr std::string_view SOUND_GROUP_DEFAULT = "default";

    static SoundManager& getInstance() { return Singleton<SoundManager>::get(); }

    /// Paths lie below the data folder, like "sound/opener.mp3" and "embedded/click.mp3". A sound takes the place of
    /// an earlier one with its identifier, whose channels play on out of the registry's reach.
    Ref<SoundData> createStreamSound(std::string_view url, std::string_view identifier = {},
                                     std::string_view group = SOUND_GROUP_MUSIC);
    Ref<SoundData> createEmbeddedSound(std::string_view asset, std::string_view identifier = {});

    Ref<SoundData> getSoundData(std::string_view identifier) const;

    /// Null, and silent, for an unknown identifier and during a pause.
    Ref<ChannelData> playSound(std::string_view identifier, int loops = 0);

    double getSoundVolume(std::string_view group) const;
    void setSoundVolume(double volume, std::string_view group);

    /// Without a group these reach every registered sound, but leave the groups' own states as they are.
    void mute(std::string_view group = {});
    void unmute(std::string_view group = {});
    bool isMuted(std::string_view group = {}) const;

    void pause();
    void unpause();

    /// Activation resumes only what the deactivation has paused.
    void onDeactivate();
    void onActivate();

private:
    Ref<SoundData> add(Ref<SoundData> sound);
    void forEachSound(std::string_view group, void (SoundData::*operation)());
    void onDispose() override;

    bool mPause = false;
    bool mOnActivateUnpause = false;
    StringMap<Ref<SoundData>> mDicSoundData;
    std::vector<Ref<SoundData>> mReplacedSounds; // kept for as long as they may be heard
    StringMap<double> mDicSoundVolume;
    StringMap<bool> mMute;
};

} // namespace tobrik
