/*
 * Works out a display object's measurements and keeps its derived values in step. Sizes come from
 * contentBounds, where the subclass adds its content under a chosen transform: none for the
 * natural size, transformToParent for the size in the parent.
 */
#include "display/DisplayObject.h"

#include "display/Bounds.h"
#include "display/Sprite.h"

namespace tobrik::display {

void DisplayObject::centerPivot() {
    mPivot = contentBounds().center();
}

void DisplayObject::setRotation(double radians) {
    // transformToParent reads only the stored cosine and sine, so all three must change together.
    mRotation = radians;
    mCos = std::cos(radians);
    mSin = std::sin(radians);
}

void DisplayObject::setAlpha(double alpha) {
    // NaN fails the comparison and becomes 0; 1.7 becomes 1.
    mAlpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

Rectangle DisplayObject::bounds() const {
    return contentBounds(transformToParent());
}

void DisplayObject::setWidth(double width) {
    // Content 200 wide set to 50 gives a scale of 0.25, whatever the old scale; empty content
    // would divide by zero.
    if (const double natural = contentBounds().width; natural > 0) {
        mScale.x = width / natural;
    }
}

void DisplayObject::setHeight(double height) {
    if (const double natural = contentBounds().height; natural > 0) {
        mScale.y = height / natural;
    }
}

void DisplayObject::removeFromParent() {
    if (mParent) {
        mParent->removeChild(this);
    }
}

bool DisplayObject::isOnStage() const {
    return mParent && mParent->isOnStage();
}

void DisplayObject::onDispose() {
    removeFromParent();
    EventDispatcher::onDispose();
}

void DisplayObject::announceAddedToStage() {
    dispatchEvent(platform::Event(ADDED_TO_STAGE));
}

Rectangle DisplayObject::contentBounds(const Transform& transform) const {
    Bounds bounds;
    addContentTo(bounds, transform);
    return bounds.rectangle();
}

} // namespace tobrik::display
