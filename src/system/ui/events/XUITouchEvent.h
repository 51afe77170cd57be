#pragma once

#include "system/events/XEvent.h"

namespace tobrik {

/// A touch that hit no element, at a position in UI units.
class XUITouchEvent final : public XEvent {
public:
    using XEvent::XEvent;

    void setTo(int mouseX, int mouseY, bool mouseDown) {
        mMouseX = mouseX;
        mMouseY = mouseY;
        mMouseDown = mouseDown;
    }

    int mouseX() const { return mMouseX; }
    int mouseY() const { return mMouseY; }
    bool mouseDown() const { return mMouseDown; }

private:
    int mMouseX = 0;
    int mMouseY = 0;
    bool mMouseDown = false;
};

} // namespace tobrik
