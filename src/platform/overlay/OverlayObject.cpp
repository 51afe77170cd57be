/*
 * Positions are relative to the parent, so stage bounds are summed up the chain of parents.
 */
#include "platform/overlay/OverlayObject.h"

#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/overlay/OverlayContainer.h"

namespace tobrik::platform {

void OverlayObject::setSize(double width, double height) {
    mWidth = width;
    mHeight = height;
}

Rectangle OverlayObject::stageBounds() const {
    // A parent at (10, 20) and a child at (3, 4) give (13, 24).
    const Rectangle outer = mParent ? mParent->stageBounds() : Rectangle{};
    return {outer.x + x(), outer.y + y(), mWidth, mHeight};
}

bool OverlayObject::isOnStage() const {
    // Without a parent, only the stage's overlay itself counts.
    return mParent ? mParent->isOnStage() : this == &Platform::get().stage().overlay();
}

void OverlayObject::onDispose() {
    if (mParent) {
        mParent->removeChild(this);
    }
    EventDispatcher::onDispose();
}

} // namespace tobrik::platform
