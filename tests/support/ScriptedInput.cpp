/*
 * Builds SDL events by hand and passes them straight to the stage, bypassing SDL's event queue, so
 * their effects have begun by the time a call returns. The public methods reduce to a few senders
 * for buttons, fingers and keys. Key codes are first translated back into SDL keys, because the
 * stage expects what a device would report.
 */
#include "support/ScriptedInput.h"

#include "platform/base/Numbers.h"
#include "platform/sdl/SdlStage.h"

#include <SDL.h>

#include <stdexcept>

namespace tobrik::test {
namespace {

// Inverts `keyCodeOf` by trying candidates until one maps to the wanted code. For i = 79 it tries
// 79 itself and then 0x4000004F, which is SDLK_RIGHT. The first match wins.
SDL_Keycode keyFor(std::uint32_t keyCode) {
    if (keyCode == Keyboard::BACKSPACE) {
        return SDLK_BACKSPACE;
    }
    // SDL's keys are characters, or else scan codes with a mark. Backspace comes last, since it only doubles as Back.
    for (int i = SDLK_BACKSPACE + 1; i < SDL_NUM_SCANCODES; ++i) {
        for (const SDL_Keycode key : {i, SDL_SCANCODE_TO_KEYCODE(i)}) {
            if (platform::SdlKeyboard::keyCodeOf(key) == keyCode) {
                return key;
            }
        }
    }
    throw std::invalid_argument("No key has the code " + std::to_string(keyCode));
}

} // namespace

void ScriptedInput::mouseDown(Point position) {
    sendButton(SDL_MOUSEBUTTONDOWN, position);
}

void ScriptedInput::mouseMove(Point position) {
    SDL_Event event{.motion = {}};
    // The type shares its storage with the start of each event struct, so it is set after the
    // struct has been zeroed.
    event.type = SDL_MOUSEMOTION;
    event.motion.x = toInt(position.x);
    event.motion.y = toInt(position.y);
    mStage.handle(event);
}

void ScriptedInput::mouseUp(Point position) {
    sendButton(SDL_MOUSEBUTTONUP, position);
}

// Sends no motion event first; a test that needs hovering calls `mouseMove` itself.
void ScriptedInput::click(Point position) {
    mouseDown(position);
    mouseUp(position);
}

void ScriptedInput::turnWheel(int steps) {
    SDL_Event event{.wheel = {}};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = steps;
    mStage.handle(event);
}

void ScriptedInput::holdAlt(bool held) {
    // This replaces SDL's whole modifier state, which is global: releasing Alt clears the other
    // modifiers too, and a held Alt lasts until it is released here.
    SDL_SetModState(held ? KMOD_LALT : KMOD_NONE);
}

void ScriptedInput::touchDown(Point position, int finger) {
    sendFinger(SDL_FINGERDOWN, position, finger);
}

void ScriptedInput::touchMove(Point position, int finger) {
    sendFinger(SDL_FINGERMOTION, position, finger);
}

void ScriptedInput::touchUp(Point position, int finger) {
    sendFinger(SDL_FINGERUP, position, finger);
}

void ScriptedInput::keyDown(std::uint32_t keyCode) {
    sendKey(SDL_KEYDOWN, keyFor(keyCode));
}

void ScriptedInput::keyRepeat(std::uint32_t keyCode) {
    sendKey(SDL_KEYDOWN, keyFor(keyCode), true);
}

void ScriptedInput::keyUp(std::uint32_t keyCode) {
    sendKey(SDL_KEYUP, keyFor(keyCode));
}

void ScriptedInput::pressKey(std::uint32_t keyCode) {
    keyDown(keyCode);
    keyUp(keyCode);
}

void ScriptedInput::type(const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        const auto lead = static_cast<unsigned char>(text[start]);
        SDL_Event event{.text = {}};
        event.type = SDL_TEXTINPUT;
        // The leading one bits of a UTF-8 lead byte give the character's length: 0xC3 starts with
        // two, so two bytes are copied. ASCII has none and counts as 1, which also keeps the loop
        // moving. The zeroed event supplies the terminator.
        start += text.copy(event.text.text, std::max(std::countl_one(lead), 1), start);
        // SDL names letter keys by their lower-case character, so "A" presses 'a'. Beyond ASCII
        // the key is merely the lead byte; the text event carries the real character.
        sendKey(SDL_KEYDOWN, SDL_tolower(lead));
        mStage.handle(event);
        sendKey(SDL_KEYUP, SDL_tolower(lead));
    }
}

void ScriptedInput::paste(const std::string& text) {
    // SDL's clipboard needs its video subsystem, so the window must be open before the text is
    // set.
    mStage.window().open();
    SDL_SetClipboardText(text.c_str());
    pressNamedKey("V", true);
}

void ScriptedInput::pressNamedKey(const std::string& name, bool withControl) {
    mStage.window().open();
    // An unknown name yields SDLK_UNKNOWN, which is sent like any other key.
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    sendKey(SDL_KEYDOWN, key, false, withControl);
    sendKey(SDL_KEYUP, key, false, withControl);
}

void ScriptedInput::sendButton(std::uint32_t type, Point position) {
    SDL_Event event{.button = {}};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = toInt(position.x);
    event.button.y = toInt(position.y);
    mStage.handle(event);
}

void ScriptedInput::sendFinger(std::uint32_t type, Point position, int finger) {
    SDL_Event event{.tfinger = {}};
    event.type = type;
    event.tfinger.fingerId = finger;
    // SDL reports fingers as fractions of the window: x = 80 on a stage 320 wide becomes 0.25.
    event.tfinger.x = static_cast<float>(position.x / mStage.stageWidth());
    event.tfinger.y = static_cast<float>(position.y / mStage.stageHeight());
    mStage.handle(event);
}

void ScriptedInput::sendKey(std::uint32_t type, std::int32_t key, bool repeat, bool withControl) {
    SDL_Event event{.key = {}};
    event.type = type;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.mod = withControl ? KMOD_LCTRL : KMOD_NONE;
    mStage.handle(event);
}

} // namespace tobrik::test
