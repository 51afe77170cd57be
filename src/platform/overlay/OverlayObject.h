#pragma once

#include "platform/base/Rectangle.h"
#include "platform/events/EventDispatcher.h"

namespace tobrik::platform {

class OverlayContainer;
class OverlayPainter;

/// Something in the stage's own display list. It takes no pointer input; its place is in pixels, within its parent.
class OverlayObject : public EventDispatcher {
public:
    double x() const { return mPosition.x; }
    double y() const { return mPosition.y; }
    void setPosition(double x, double y) { mPosition = {x, y}; }

    double width() const { return mWidth; }
    double height() const { return mHeight; }
    void setSize(double width, double height);

    /// Where the object lies on the stage.
    Rectangle stageBounds() const;

    bool visible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    OverlayContainer* parent() const { return mParent.get(); }
    bool isOnStage() const;

    /// Paints the object with its top left corner at `origin`.
    virtual void paint(OverlayPainter& painter, Point origin) = 0;

protected:
    /// Takes the object out of its parent.
    void onDispose() override;

private:
    friend class OverlayContainer;

    Weak<OverlayContainer> mParent;
    Point mPosition;
    double mWidth = 0;
    double mHeight = 0;
    bool mVisible = true;
};

} // namespace tobrik::platform
