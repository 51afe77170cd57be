/*
 * Swaps a button's picture when the sound settings change, reading the state from the controller
 * rather than from the event.
 */
#include "screens/utils/SoundButton.h"

#include "game/SoundController.h"
#include "system/ui/XButton.h"

#include <array>

namespace tobrik {
namespace {

// Indexed by state, so the order matters: state 0 takes the picture ending in default3. A state
// above 2 makes at() throw.
constexpr std::array PICTURES_BY_STATE{"tobrik_sound_button_default3", "tobrik_sound_button_default",
                                       "tobrik_sound_button_default2"};

} // namespace

SoundButton::SoundButton(XButton& button) : mButton(&button) {
    auto& sound = SoundController::getInstance();
    registerXEventListener(sound, SoundController::SETTINGS_CHANGED, {this, &SoundButton::onSettingsChanged});
    sound.tell();
}

void SoundButton::onSettingsChanged() {
    mButton->setImage(PICTURES_BY_STATE.at(SoundController::getInstance().getState()));
}

} // namespace tobrik
