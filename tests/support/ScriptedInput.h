#pragma once

#include "platform/base/Rectangle.h"
#include "platform/events/InputEvents.h"

#include <string>

union SDL_Event;

namespace tobrik::platform {
class SdlStage;
}

namespace tobrik::test {

namespace Keyboard = platform::Keyboard;

/// The player's hands. Each call hands the stage the SDL events that a device would send, at once and without a tick.
/// Positions are in stage pixels; keys are the codes of `Keyboard`, or upper-case letters and digits.
class ScriptedInput final {
public:
    explicit ScriptedInput(platform::SdlStage& stage) : mStage(stage) {}

    void mouseDown(Point position);
    void mouseMove(Point position);
    void mouseUp(Point position);
    void click(Point position);
    void turnWheel(int steps);
    void holdAlt(bool held);

    void touchDown(Point position, int finger = 0);
    void touchMove(Point position, int finger = 0);
    void touchUp(Point position, int finger = 0);

    void keyDown(std::uint32_t keyCode);
    void keyRepeat(std::uint32_t keyCode);
    void keyUp(std::uint32_t keyCode);
    void pressKey(std::uint32_t keyCode);

    /// Types UTF-8 text, with a key press around each character.
    void type(const std::string& text);

    /// Puts the text on the clipboard and presses Ctrl+V.
    void paste(const std::string& text);

    /// Presses and releases a key that has no code, by SDL's name for it, like "Home" or "Delete".
    void pressNamedKey(const std::string& name, bool withControl = false);

private:
    void sendButton(std::uint32_t type, Point position);
    void sendFinger(std::uint32_t type, Point position, int finger);
    void sendKey(std::uint32_t type, std::int32_t key, bool repeat = false, bool withControl = false);

    platform::SdlStage& mStage;
};

} // namespace tobrik::test
