#pragma once

#include "display/Transform.h"
#include "platform/events/EventDispatcher.h"

#include <string>

namespace tobrik::display {

class Bounds;
class RenderSupport;
class Sprite;

/// Anything in the game world's display list. Its pivot is the point of its own coordinates that lies at its position
/// in its parent, and about which it is scaled and then turned. Disposing it takes it out of its parent.
class DisplayObject : public platform::EventDispatcher {
public:
    /// Sent when the object, or a sprite that holds it, becomes part of what the host draws.
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";

    double x() const { return mPosition.x; }
    double y() const { return mPosition.y; }
    void setX(double x) { mPosition.x = x; }
    void setY(double y) { mPosition.y = y; }
    void setPosition(double x, double y) { mPosition = {x, y}; }

    double pivotX() const { return mPivot.x; }
    double pivotY() const { return mPivot.y; }
    void setPivotX(double x) { mPivot.x = x; }
    void setPivotY(double y) { mPivot.y = y; }
    void setPivot(double x, double y) { mPivot = {x, y}; }

    /// Puts the pivot in the middle of the object's content.
    void centerPivot();

    double scaleX() const { return mScale.x; }
    double scaleY() const { return mScale.y; }
    void setScaleX(double scale) { mScale.x = scale; }
    void setScaleY(double scale) { mScale.y = scale; }
    void setScale(double scale) { mScale = {scale, scale}; }

    /// In radians, clockwise.
    double rotation() const { return mRotation; }
    void setRotation(double radians);

    /// Kept between 0 and 1.
    double alpha() const { return mAlpha; }
    void setAlpha(double alpha);

    bool visible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    /// The upright rectangle that the object takes up in its parent, so scale and rotation count.
    Rectangle bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// Scales the object to a size along its own axis. One that has no size stays as it is.
    void setWidth(double width);
    void setHeight(double height);

    /// From the object's own coordinates to its parent's.
    Transform transformToParent() const {
        Transform transform{mScale.x * mCos, mScale.x * mSin, -mScale.y * mSin, mScale.y * mCos};
        const Point pivot = transform.apply(mPivot);
        transform.tx = mPosition.x - pivot.x;
        transform.ty = mPosition.y - pivot.y;
        return transform;
    }

    Sprite* parent() const { return mParent.get(); }
    void removeFromParent();
    virtual bool isOnStage() const;

    /// The render step, which runs twice in a frame where the surface has a depth buffer: for the opaque pass and for
    /// the blended one. An override that draws with GPU calls of its own calls `support.beginOwnDraw()` in every pass,
    /// so that it keeps its place in the order, draws only when that returns true, and then calls `endOwnDraw()`. It
    /// leaves the depth test, the depth write and the scissor as it found them.
    virtual void render(RenderSupport& support, double parentAlpha) = 0;

protected:
    void onDispose() override;

private:
    friend class Sprite;

    /// Adds the object's content as it lies after the transform.
    virtual void addContentTo(Bounds& bounds, const Transform& transform) const = 0;
    virtual void announceAddedToStage();

    Rectangle contentBounds(const Transform& transform = {}) const;

    Point mPosition;
    Point mPivot;
    Point mScale{1, 1};
    double mRotation = 0;
    double mCos = 1;
    double mSin = 0;
    double mAlpha = 1;
    bool mVisible = true;
    Weak<Sprite> mParent;
    std::string mName;
};

} // namespace tobrik::display
