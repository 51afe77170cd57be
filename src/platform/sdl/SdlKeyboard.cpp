/*
 * Sends a key press to the focused text field if there is one, and otherwise to the stage as a
 * keyboard event. Presses sent to the stage are remembered in `mHeldKeys`, which decides whether a
 * later repeat or release is passed on. Characters for a field do not come through here but as
 * SDL's text input; only editing keys, pasting and leaving the field are handled.
 */
#include "platform/sdl/SdlKeyboard.h"

#include "platform/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/overlay/NativeTextField.h"

#include <SDL.h>

namespace tobrik::platform {
namespace {

using Edit = NativeTextField::Edit;

constexpr std::size_t USUAL_MAX_HELD_KEYS = 16;

void paste(NativeTextField& field) {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) {
        field.insert(text.get());
    }
}

} // namespace

// Modifiers have no code: held for a shortcut of the desktop, they would count as the player's input.
std::uint32_t SdlKeyboard::keyCodeOf(std::int32_t key) {
    // SDL's codes for letters are those of the lower-case characters, so `SDLK_c` becomes 'A' + 2,
    // which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    switch (key) {
    case SDLK_TAB: return Keyboard::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SELECT: return Keyboard::ENTER;
    case SDLK_ESCAPE: return Keyboard::ESCAPE;
    case SDLK_SPACE: return Keyboard::SPACE;
    case SDLK_LEFT: return Keyboard::LEFT;
    case SDLK_UP: return Keyboard::UP;
    case SDLK_RIGHT: return Keyboard::RIGHT;
    case SDLK_DOWN: return Keyboard::DOWN;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Keyboard::MENU;
    case SDLK_AC_BACK:
    case SDLK_BACKSPACE: return Keyboard::BACK;
    default: return 0;
    }
}

SdlKeyboard::SdlKeyboard(Stage& stage) : mStage(stage) {
    mHeldKeys.reserve(USUAL_MAX_HELD_KEYS);
}

void SdlKeyboard::handle(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const std::uint32_t code = keyCodeOf(key);
    const bool isHeld = std::ranges::count(mHeldKeys, key) > 0;
    // Releases are handled before the focus is looked at, so a key pressed before a field took the
    // focus still gets its KEY_UP.
    if (event.type == SDL_KEYUP) {
        release(key);
    } else if (mStage.focus() && code != Keyboard::TAB && code != Keyboard::MENU) {
        // The reference holds the field during the call, as giving up the focus runs listeners.
        typeInto(*Ref(mStage.focus()), event);
    } else if (code != 0 && (isHeld || !event.repeat)) {
        if (!isHeld) {
            mHeldKeys.push_back(key);
        }
        send(KeyboardEvent::KEY_DOWN, key);
    }
}

void SdlKeyboard::releaseAll() {
    // Each `release` takes its key out of the list, which is what ends the loop.
    while (!mHeldKeys.empty()) {
        release(mHeldKeys.back());
    }
}

void SdlKeyboard::release(std::int32_t key) {
    // The key is forgotten before listeners run, so a nested `releaseAll` cannot send its KEY_UP
    // twice.
    if (std::erase(mHeldKeys, key) > 0) {
        send(KeyboardEvent::KEY_UP, key);
    }
}

void SdlKeyboard::typeInto(NativeTextField& field, const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool control = event.keysym.mod & KMOD_CTRL;
    if ((control && key == SDLK_v) || ((event.keysym.mod & KMOD_SHIFT) && key == SDLK_INSERT) || key == SDLK_PASTE) {
        paste(field);
    } else if (control && key == SDLK_a) {
        field.edit(Edit::SELECT_ALL);
    } else if (keyCodeOf(key) == Keyboard::ENTER || key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // An Enter held since before the field got the focus must not close it at once by
        // repeating.
        if (!event.repeat) {
            mStage.setFocus(nullptr);
        }
    } else {
        switch (key) {
        case SDLK_LEFT: field.edit(Edit::LEFT); break;
        case SDLK_RIGHT: field.edit(Edit::RIGHT); break;
        case SDLK_HOME: field.edit(Edit::HOME); break;
        case SDLK_END: field.edit(Edit::END); break;
        case SDLK_BACKSPACE: field.edit(Edit::DELETE_BACK); break;
        case SDLK_DELETE: field.edit(Edit::DELETE_FORWARD); break;
        default: break;
        }
    }
}

void SdlKeyboard::send(EventType type, std::int32_t key) {
    mStage.dispatchEvent(KeyboardEvent(type, keyCodeOf(key)));
}

} // namespace tobrik::platform
