#pragma once

#include "platform/events/Event.h"

#include <cstdint>

namespace tobrik::platform {

/// Positions are in stage pixels.
struct MouseEvent final : Event {
    static constexpr EventType MOUSE_DOWN = "mouseDown";
    static constexpr EventType MOUSE_UP = "mouseUp";
    static constexpr EventType MOUSE_MOVE = "mouseMove";
    static constexpr EventType MOUSE_WHEEL = "mouseWheel";

    using Event::Event;

    double stageX = 0;
    double stageY = 0;
    bool buttonDown = false;
    bool altKey = false;
    int delta = 0; // lines turned by the wheel
};

struct TouchEvent final : Event {
    static constexpr EventType TOUCH_BEGIN = "touchBegin";
    static constexpr EventType TOUCH_MOVE = "touchMove";
    static constexpr EventType TOUCH_END = "touchEnd";

    using Event::Event;

    double stageX = 0;
    double stageY = 0;
    int touchPointID = 0;
};

struct KeyboardEvent final : Event {
    static constexpr EventType KEY_DOWN = "keyDown";
    static constexpr EventType KEY_UP = "keyUp";

    KeyboardEvent(EventType type, std::uint32_t code) : Event(type), keyCode(code) {}

    std::uint32_t keyCode;
};

/// The key codes that the game knows by name. Letters and digits have the code of their upper-case character.
namespace Keyboard {

constexpr std::uint32_t BACKSPACE = 8;
constexpr std::uint32_t TAB = 9;
constexpr std::uint32_t ENTER = 13;
constexpr std::uint32_t ESCAPE = 27;
constexpr std::uint32_t SPACE = 32;
constexpr std::uint32_t LEFT = 37;
constexpr std::uint32_t UP = 38;
constexpr std::uint32_t RIGHT = 39;
constexpr std::uint32_t DOWN = 40;
constexpr std::uint32_t MENU = 0x1000012;
constexpr std::uint32_t BACK = 0x1000016;

} // namespace Keyboard
} // namespace tobrik::platform
