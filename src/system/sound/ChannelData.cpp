/*
 * Drives one platform channel through playing, pausing, fading and completion. A pause stops the
 * platform channel and keeps its position, and a resume starts a new channel from there. Fades
 * follow the clock and feed into `updateVolume`, which works the volume out afresh from its
 * factors. The natural end and a fade to 0 both finish with `COMPLETE`, on which the owning
 * `SoundData` disposes the playback.
 */
#include "system/sound/ChannelData.h"

#include "platform/Audio.h"
#include "system/clock/ClockManager.h"
#include "system/sound/SoundManager.h"
#include "system/utils/Utils.h"

namespace tobrik {
namespace {

using platform::SoundChannel;

// The platform is given a finite count even for `ENDLESS`: 16,777,215 repetitions.
constexpr int ENDLESS_REPETITIONS = 0xFFFFFF;

} // namespace

ChannelData::ChannelData(SoundData& soundData, int loops, double position) : mSoundData(&soundData) {
    play(loops, position);
}

void ChannelData::play(int loops, double position) {
    if (!isValid() || !mSoundData || !mSoundData->getSound()) {
        return;
    }
    // Releasing the old channel also removes its listener, so its completion cannot end the new
    // playback.
    releaseSoundChannel();
    mPaused = false;
    mSoundChannel = mSoundData->getSound()->play(position, loops == ENDLESS ? ENDLESS_REPETITIONS : loops);
    if (mSoundChannel) {
        updateVolume();
        registerEventListener(*mSoundChannel, SoundChannel::SOUND_COMPLETE, {this, &ChannelData::onSoundComplete});
        mLoops = loops;
    }
}

void ChannelData::fadeTo(int duration, double start, double target, double progress) {
    mFading = true;
    mFadeVolume = start;
    mFadeStart = start;
    mFadeTarget = target;
    mFadeDurationTime = duration;
    // Dates the start back for a fade that begins part of the way through: at timer 5000, a
    // duration of 1000 and a progress of 0.25 give a start time of 4750.
    mFadeStartTime = Utils::timer - toInt(progress * duration);
    registerXEventListener(ClockManager::getInstance(), ClockManager::UPDATE_EVENT, {this, &ChannelData::onFadeUpdate});
}

double ChannelData::getFadeProgress() const {
    const double elapsed = Utils::timer - mFadeStartTime;
    // Progress stops at 1 however late the tick is. A duration of 0 fails the comparison and gives
    // 1 without a division.
    return elapsed < mFadeDurationTime ? elapsed / mFadeDurationTime : 1;
}

void ChannelData::setVolume(double volume) {
    mVolume = volume;
    updateVolume();
}

void ChannelData::updateVolume(double factor) {
    if (mSoundChannel && mSoundData) {
        const double groupVolume = SoundManager::getInstance().getSoundVolume(mSoundData->getGroup());
        // A fade at 0.5, an own volume of 0.8 and a group volume of 0.5 give 0.2. `factor` counts
        // for this call alone and is not stored.
        mSoundChannel->setVolume(mMute ? 0 : factor * mFadeVolume * mVolume * groupVolume);
    }
}

void ChannelData::mute() {
    mMute = true;
    updateVolume();
}

void ChannelData::unmute() {
    mMute = false;
    updateVolume();
}

void ChannelData::setTransform(double volume) {
    if (mSoundChannel) {
        mSoundChannel->setVolume(volume);
    }
}

void ChannelData::pause() {
    // A second pause must not overwrite the time and position that the first one saved.
    if (std::exchange(mPaused, true)) {
        return;
    }
    mPauseTime = Utils::timer;
    if (mSoundChannel) {
        mPausePosition = toInt<std::uint32_t>(mSoundChannel->position());
        mSoundChannel->stop();
    }
}

void ChannelData::unpause() {
    // When a fade to 0 has run out of time but `onFadeUpdate` has not finished it yet, a resume
    // would start a playback that is about to end.
    const bool hasFadedOut = mFading && mFadeTarget == 0 && getFadeProgress() == 1;
    if (!mPaused || hasFadedOut) {
        return;
    }
    // Fades and mutes have gone on reaching the stopped channel, so its volume is the one to go on with.
    const Ref<SoundChannel> stopped = mSoundChannel;
    play(mLoops, mPausePosition);
    if (stopped) {
        setTransform(stopped->volume());
    }
}

std::uint32_t ChannelData::getPauseProgress() const {
    return Utils::timer - mPauseTime;
}

void ChannelData::onFadeUpdate() {
    mFadeVolume = Utils::fLerp(mFadeStart, mFadeTarget, getFadeProgress());
    updateVolume();
    if (mFadeVolume != mFadeTarget) {
        return;
    }
    mFading = false;
    releaseXEventListener(ClockManager::getInstance(), ClockManager::UPDATE_EVENT, {this, &ChannelData::onFadeUpdate});
    // A fade to another target leaves the sound playing at that volume.
    if (mFadeTarget == 0 && mSoundChannel) {
        mSoundChannel->stop();
        onSoundComplete();
    }
}

void ChannelData::onSoundComplete() {
    dispatchSimpleXEvent(COMPLETE);
}

void ChannelData::releaseSoundChannel() {
    // The member is emptied before the stop, so code that runs during `stop` no longer finds this
    // channel.
    if (const Ref<SoundChannel> channel = std::exchange(mSoundChannel, nullptr)) {
        channel->stop();
        releaseEventListener(*channel, SoundChannel::SOUND_COMPLETE, {this, &ChannelData::onSoundComplete});
    }
}

void ChannelData::onDispose() {
    releaseSoundChannel();
    if (mSoundData) {
        // Takes the playback out of the sound's list, which is also what `numChannels` counts.
        mSoundData->mChannels.remove(this);
    }
    XEventDispatcher::onDispose();
}

} // namespace tobrik
