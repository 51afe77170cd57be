/*
 * Registers sounds by identifier and applies volume, mute and pause to them. Group volumes and
 * mutes have maps of their own, so they can be set before the group has a sound. Channels look
 * their group's volume up when they work out their own, whereas mute and pause are pushed down to
 * the sounds. New sounds enter through `add`, which also deals with those they replace.
 */
#include "system/sound/SoundManager.h"

namespace tobrik {
namespace {

// `type_identity_t` keeps the fallback out of type deduction, so `nullptr` or 1 converts to the
// map's value type.
template <class Value>
Value valueOf(const StringMap<Value>& map, std::string_view key, const std::type_identity_t<Value>& fallback) {
    const auto entry = map.find(key);
    return entry == map.end() ? fallback : entry->second;
}

} // namespace

Ref<SoundData> SoundManager::createStreamSound(std::string_view url, std::string_view identifier,
                                               std::string_view group) {
    const auto sound = make<StreamSoundData>(url, identifier, group);
    if (isMuted(group)) {
        sound->mute();
    }
    return add(sound);
}

Ref<SoundData> SoundManager::createEmbeddedSound(std::string_view asset, std::string_view identifier) {
    return add(make<EmbeddedSoundData>(asset, identifier, SOUND_GROUP_DEFAULT));
}

Ref<SoundData> SoundManager::getSoundData(std::string_view identifier) const {
    return valueOf(mDicSoundData, identifier, nullptr);
}

Ref<ChannelData> SoundManager::playSound(std::string_view identifier, int loops) {
    const Ref<SoundData> sound = getSoundData(identifier);
    if (!sound || mPause) {
        return nullptr;
    }
    Ref<ChannelData> channel = sound->play(loops);
    // Reaches the channel that has just started, and sets the sound's own flag for later ones.
    if (isMuted(sound->getGroup())) {
        sound->mute();
    }
    return channel;
}

double SoundManager::getSoundVolume(std::string_view group) const {
    // A group whose volume was never set counts as 1, which leaves its channels unchanged.
    return valueOf(mDicSoundVolume, group, 1);
}

void SoundManager::setSoundVolume(double volume, std::string_view group) {
    // Stored first, because the channels read it back through `getSoundVolume` while they update.
    mDicSoundVolume[std::string(group)] = volume;
    forEachSound(group, &SoundData::updateVolume);
}

void SoundManager::mute(std::string_view group) {
    mMute[std::string(group)] = true;
    forEachSound(group, &SoundData::mute);
}

void SoundManager::unmute(std::string_view group) {
    mMute[std::string(group)] = false;
    forEachSound(group, &SoundData::unmute);
}

bool SoundManager::isMuted(std::string_view group) const {
    return valueOf(mMute, group, false);
}

void SoundManager::pause() {
    mPause = true;
    forEachSound({}, &SoundData::pause);
}

void SoundManager::unpause() {
    if (std::exchange(mPause, false)) {
        forEachSound({}, &SoundData::unpause);
    }
}

void SoundManager::onDeactivate() {
    // Has to be worked out before `pause` sets the flag. If the sounds were paused already, this
    // becomes false and `onActivate` leaves them paused.
    mOnActivateUnpause = !mPause;
    if (!mPause) {
        pause();
    }
}

void SoundManager::onActivate() {
    if (mOnActivateUnpause) {
        unpause();
    }
}

Ref<SoundData> SoundManager::add(Ref<SoundData> sound) {
    if (mPause) {
        sound->pause();
    }
    // Puts the new sound in and takes the old one out in one step. For an identifier not used
    // before, the old reference is empty and the block is skipped.
    if (Ref<SoundData> replaced = std::exchange(mDicSoundData[sound->getIdentifier()], sound)) {
        if (mPause) {
            // No resume will reach it any more, so its channels would wait for ever.
            replaced->dispose();
        }
        mReplacedSounds.push_back(std::move(replaced));
    }
    // Replaced sounds are dropped once their last channel has gone. This is checked only when a
    // sound is added, so a silent one may stay until then.
    std::erase_if(mReplacedSounds, [](const Ref<SoundData>& old) { return old->numChannels() == 0; });
    return sound;
}

void SoundManager::forEachSound(std::string_view group, void (SoundData::*operation)()) {
    for (const auto& [identifier, sound] : mDicSoundData) {
        if (group.empty() || sound->getGroup() == group) {
            (*sound.*operation)();
        }
    }
}

void SoundManager::onDispose() {
    killArray(mDicSoundData);
    // Replaced sounds are no longer in the map but may still own channels, so they need a pass of
    // their own.
    killArray(mReplacedSounds);
    XEventDispatcher::onDispose();
}

} // namespace tobrik
