#pragma once

#include "system/events/XEvent.h"

namespace tobrik {

/// A touch or a gesture. Only the fields that belong to the event's type are current; positions are stage pixels.
class InputEvent final : public XEvent {
public:
    explicit InputEvent(EventType type) : XEvent(type) {}

    bool getButtonDown() const { return mButtonDown; }
    double getX() const { return mX; }
    double getY() const { return mY; }
    double getDeltaZoom() const { return mDeltaZoom; }
    double getDeltaRotation() const { return mDeltaRotation; }
    double getDeltaSlideX() const { return mDeltaSlideX; }
    double getDeltaSlideY() const { return mDeltaSlideY; }

    void setButtonDown(bool down) { mButtonDown = down; }
    void setX(double x) { mX = x; }
    void setY(double y) { mY = y; }
    void setDeltaZoom(double zoom) { mDeltaZoom = zoom; }
    void setDeltaRotation(double degrees) { mDeltaRotation = degrees; }
    void setDeltaSlide(double slideX, double slideY) {
        mDeltaSlideX = slideX;
        mDeltaSlideY = slideY;
    }

private:
    bool mButtonDown = false;
    double mDeltaZoom = 0;
    double mDeltaRotation = 0;
    double mDeltaSlideX = 0; // thousands of pixels
    double mDeltaSlideY = 0;
    double mX = 0;
    double mY = 0;
};

} // namespace tobrik
