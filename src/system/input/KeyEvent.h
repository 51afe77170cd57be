#pragma once

#include "system/events/XEvent.h"

#include <cstdint>

namespace tobrik {

/// A key that has gone down or up. The codes are those of `platform::Keyboard`.
class KeyEvent final : public XEvent {
public:
    explicit KeyEvent(EventType type, std::uint32_t keyCode = 0) : XEvent(type), mKeyCode(keyCode) {}

    std::uint32_t getKeyCode() const { return mKeyCode; }
    void setKeyCode(std::uint32_t keyCode) { mKeyCode = keyCode; }

private:
    std::uint32_t mKeyCode;
};

} // namespace tobrik
