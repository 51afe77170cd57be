#pragma once

#include "system/events/XEventDispatcher.h"

#include <cstdint>

namespace tobrik {

class SoundData;

namespace platform {
class SoundChannel;
}

/// One playback of a sound, which can be faded, paused and resumed. Its volume is the product of its fade, its own
/// volume and its group's, or 0 while it is muted. Disposing it stops it for good. Times are in milliseconds.
class ChannelData final : public XEventDispatcher {
public:
    /// The playback has reached its end, or has faded to 0.
    static constexpr EventType COMPLETE = "soundChannelComplete";

    /// As a loop count: repeat until stopped.
    static constexpr int ENDLESS = -1;

    /// Plays at once.
    ChannelData(SoundData& soundData, int loops, double position = 0);

    void play(int loops, double position = 0);
    int getLoops() const { return mLoops; }

    /// Replaces a running fade. The volume follows from the next tick on, by the clock, and so also through a pause.
    void fadeTo(int duration, double start, double target, double progress = 0);
    bool isFading() const { return mFading; }
    double getFadeStart() const { return mFadeStart; }
    double getFadeTarget() const { return mFadeTarget; }
    int getFadeDuration() const { return mFadeDurationTime; }
    double getFadeProgress() const;

    double getVolume() const { return mVolume; }
    void setVolume(double volume);
    void updateVolume(double factor = 1);
    void mute();
    void unmute();

    /// Null if the platform gave none.
    platform::SoundChannel* getSoundChannel() const { return mSoundChannel.get(); }

    /// Sets the platform channel's volume directly, until it is next worked out.
    void setTransform(double volume);

    /// Each does nothing if the channel is in that state already.
    void pause();
    void unpause();
    std::uint32_t getPauseProgress() const;

private:
    void onFadeUpdate();
    void onSoundComplete();
    void releaseSoundChannel();
    void onDispose() override;

    Weak<SoundData> mSoundData;
    Ref<platform::SoundChannel> mSoundChannel;
    int mLoops = 0;
    double mFadeVolume = 1;
    double mVolume = 1;
    bool mMute = false;

    bool mPaused = false;
    std::uint32_t mPauseTime = 0;
    std::uint32_t mPausePosition = 0;

    bool mFading = false;
    std::uint32_t mFadeStartTime = 0;
    int mFadeDurationTime = 0;
    double mFadeStart = 0;
    double mFadeTarget = 0;
};

} // namespace tobrik
