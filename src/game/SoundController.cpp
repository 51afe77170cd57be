/*
 * Steps the player's choice through three states, keeps it in the device's storage and turns it
 * into mutes for two sound groups. A new state is heard and stored only once apply has run after
 * setState, as toggle and init see to. Cross-fading doesn't look at the setting, and holds just a
 * weak link to the latest music channel.
 */
#include "game/SoundController.h"

#include "platform/LocalStorage.h"
#include "platform/Platform.h"
#include "system/locale/Locale.h"
#include "system/sound/ChannelData.h"
#include "system/sound/SoundData.h"
#include "system/sound/SoundManager.h"
#include "system/utils/Json.h"
#include "system/utils/Text.h"

#include <nlohmann/json.hpp>

#include <array>

namespace tobrik {

namespace {

constexpr int CROSS_FADE_DURATION = 2000; // milliseconds

// In the order of State, whose value is the index.
constexpr std::array<std::string_view, 3> STATE_TEXTS{"IDS_MENU_SOUND_AND_MUSIC_ON", "IDS_MENU_MUSIC_OFF",
                                                      "IDS_MENU_SOUND_AND_MUSIC_OFF"};

platform::LocalStore& store() {
    return Platform::get().storage().open(SoundController::SO_SOUND, platform::LocalStorage::Scope::DEVICE);
}

void setMuted(std::string_view group, bool muted) {
    if (muted) {
        SoundManager::getInstance().mute(group);
    } else {
        SoundManager::getInstance().unmute(group);
    }
}

} // namespace

void SoundController::crossFadeMusic(std::string_view identifier, std::string_view file) {
    // If no music has played yet, or its channel is gone, the new music simply fades in.
    if (const auto last = sLastSoundChannel.lock()) {
        last->fadeTo(CROSS_FADE_DURATION, 1, 0);
    }
    const auto channel = SoundManager::getInstance().createStreamSound(file, identifier)->play(ChannelData::ENDLESS);
    if (channel) {
        channel->fadeTo(CROSS_FADE_DURATION, 0, 1);
        channel->updateVolume(); // or it would blare until the next tick
    }
    sLastSoundChannel = channel;
}

void SoundController::init() {
    const int stored = json::integerAt(store().data(), "sound");
    // A stored STATE_ALL needs no action, since it is the initial state, and other numbers are
    // ignored.
    if (stored == STATE_SOUND || stored == STATE_NONE) {
        setState(static_cast<State>(stored));
        apply();
    }
}

void SoundController::setState(State state) {
    // The exchange yields the old state, so setting the same one again tells nobody.
    if (std::exchange(mState, state) != state) {
        tell();
    }
}

void SoundController::toggle() {
    // Goes from 0 to 1 to 2 and back to 0.
    setState(mState == STATE_NONE ? STATE_ALL : static_cast<State>(mState + 1));
    apply();
}

void SoundController::apply() {
    store().data()["sound"] = static_cast<int>(mState);
    store().flush();
    // In STATE_SOUND the default group stays audible while music is muted; STATE_NONE mutes both.
    setMuted(SoundManager::SOUND_GROUP_DEFAULT, mState == STATE_NONE);
    setMuted(SoundManager::SOUND_GROUP_MUSIC, mState != STATE_ALL);
}

std::string SoundController::getSoundText() const {
    return text::toUpper(Locale::translate(STATE_TEXTS.at(mState)));
}

} // namespace tobrik
