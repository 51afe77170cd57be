/*
 * Draws the children in list order and, on disposal, takes them down from last to first.
 */
#include "system/gfx/RenderObject.h"

namespace tobrik {

void RenderObject::draw() {
    // A child's draw may release the last other reference to this node while the walk is still
    // running.
    const Ref hold(this);
    mChildren.walk([](const Ref<IRenderObject>& child) { child->draw(); });
}

void RenderObject::addRenderChild(Ref<IRenderObject> child) {
    mChildren.add(std::move(child));
}

void RenderObject::addRenderChildAt(Ref<IRenderObject> child, int index) {
    mChildren.insert(std::max(index, 0), std::move(child));
}

void RenderObject::removeRenderChild(const Ref<IRenderObject>& child) {
    mChildren.remove(child);
}

void RenderObject::removeRenderChildAt(int index) {
    if (index >= 0 && index < getNumChildren()) {
        mChildren.removeAt(index);
    }
}

void RenderObject::onDispose() {
    while (!mChildren.empty()) {
        // Taken out of the list first, so code run by the disposal sees the list without this
        // entry.
        kill(mChildren.removeAt(mChildren.size() - 1));
    }
    XEventDispatcher::onDispose();
}

} // namespace tobrik
