/*
 * Maintains the tree of overlay objects and paints it from the back to the front. A child's parent
 * pointer and the parent's list change together, so a child is in one container at a time.
 */
#include "platform/overlay/OverlayContainer.h"

#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/overlay/NativeTextField.h"

namespace tobrik::platform {

void OverlayContainer::addChildAt(Ref<OverlayObject> child, int index) {
    if (child->mParent) {
        std::erase(child->mParent->mChildren, child);
    }
    child->mParent = this;
    // Clamped after the child has left its old list: moving one of three children to index 3 of
    // the same container inserts it at 2, the new end.
    mChildren.insert(mChildren.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void OverlayContainer::removeChild(OverlayObject* child) {
    if (!child || child->parent() != this) {
        return;
    }
    // Keeps the child alive, as the list may be its last owner.
    const Ref hold(child);
    child->mParent = nullptr;
    std::erase(mChildren, hold);

    Stage& stage = Platform::get().stage();
    // Checked after the child is detached, so it also catches a focused field deeper inside the
    // removed branch.
    if (stage.focus() && !stage.focus()->isOnStage()) {
        stage.setFocus(nullptr);
    }
}

void OverlayContainer::paint(OverlayPainter& painter, Point origin) {
    for (const Ref<OverlayObject>& child : mChildren) {
        if (child->visible()) {
            child->paint(painter, {origin.x + child->x(), origin.y + child->y()});
        }
    }
}

} // namespace tobrik::platform
