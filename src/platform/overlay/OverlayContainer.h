#pragma once

#include "platform/overlay/OverlayObject.h"

#include <vector>

namespace tobrik::platform {

/// Owns overlay objects and paints them in order, the last on top.
class OverlayContainer : public OverlayObject {
public:
    int numChildren() const { return static_cast<int>(mChildren.size()); }
    OverlayObject& getChildAt(int index) const { return *mChildren[index]; }

    /// Takes the child from its former parent. An index beyond the end appends.
    void addChildAt(Ref<OverlayObject> child, int index);
    void addChild(Ref<OverlayObject> child) { addChildAt(std::move(child), numChildren()); }

    /// Does nothing if the object is not a child.
    void removeChild(OverlayObject* child);

    void paint(OverlayPainter& painter, Point origin) override;

private:
    std::vector<Ref<OverlayObject>> mChildren;
};

} // namespace tobrik::platform
