/*
 * Starts playbacks of one sound and looks after them until they complete. `play` creates a
 * channel, brings it into line with the sound's own pause and mute flags and adds it to the list
 * that later changes walk through. A completed channel is disposed, and its disposal removes it
 * from that list. The two subclasses differ only in how the platform creates their sound.
 */
#include "system/sound/SoundData.h"

#include "platform/Audio.h"
#include "platform/Platform.h"

namespace tobrik {

SoundData::SoundData(Ref<platform::Sound> sound, std::string_view identifier, std::string_view soundGroup)
    : mSound(std::move(sound)), mIdentifier(identifier), mSoundGroup(soundGroup) {}

Ref<ChannelData> SoundData::play(int loops, double position) {
    if (!mSound) {
        return nullptr;
    }
    auto channel = make<ChannelData>(*this, loops, position);
    // The channel's constructor has already started it, so a paused sound has to pause it again
    // here. It then resumes with the others.
    if (mPause) {
        channel->pause();
    }
    registerXEventListener(*channel, ChannelData::COMPLETE, {this, &SoundData::onChannelComplete});
    if (mMute) {
        channel->mute();
    }
    mChannels.add(channel);
    return channel;
}

void SoundData::updateVolume() {
    // `ChannelData::updateVolume` takes a parameter with a default, so its pointer does not fit
    // `forEachChannel`.
    mChannels.walk([](const Ref<ChannelData>& channel) { channel->updateVolume(); });
}

void SoundData::pause() {
    mPause = true;
    forEachChannel(&ChannelData::pause);
}

void SoundData::unpause() {
    mPause = false;
    forEachChannel(&ChannelData::unpause);
}

void SoundData::mute() {
    mMute = true;
    forEachChannel(&ChannelData::mute);
}

void SoundData::unmute() {
    mMute = false;
    forEachChannel(&ChannelData::unmute);
}

void SoundData::forEachChannel(void (ChannelData::*operation)()) {
    // An operation may shorten the list during the walk, as `dispose` does.
    mChannels.walk([&](const Ref<ChannelData>& channel) { (*channel.*operation)(); });
}

void SoundData::onChannelComplete(XEvent& event) {
    auto& channel = dynamic_cast<ChannelData&>(*event.target());
    releaseXEventListener(channel, ChannelData::COMPLETE, {this, &SoundData::onChannelComplete});
    channel.dispose();
}

void SoundData::onDispose() {
    forEachChannel(&ChannelData::dispose);
    // From here on `play` returns null.
    mSound = nullptr;
    BaseObject::onDispose();
}

StreamSoundData::StreamSoundData(std::string_view url, std::string_view identifier, std::string_view soundGroup)
    : SoundData(Platform::get().audio().createStream(std::string(url)), identifier, soundGroup) {}

EmbeddedSoundData::EmbeddedSoundData(std::string_view asset, std::string_view identifier, std::string_view soundGroup)
    : SoundData(Platform::get().audio().createEmbeddedSound(std::string(asset)), identifier, soundGroup) {}

} // namespace tobrik
