#pragma once

#include "platform/base/WalkList.h"
#include "system/events/XEventDispatcher.h"
#include "system/gfx/IRenderObject.h"

namespace tobrik {

/// A node of the render tree. It owns its children, draws them in order, and disposes them with itself.
class RenderObject : public XEventDispatcher, public IRenderObject {
public:
    void draw() override;

    void addRenderChild(Ref<IRenderObject> child);
    void addRenderChildAt(Ref<IRenderObject> child, int index);

    /// Removing what is not in the list changes nothing.
    void removeRenderChild(const Ref<IRenderObject>& child);
    void removeRenderChildAt(int index);

    int getNumChildren() const { return static_cast<int>(mChildren.size()); }

protected:
    void onDispose() override;

    WalkList<Ref<IRenderObject>> mChildren;
};

} // namespace tobrik
