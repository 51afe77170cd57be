#pragma once

#include "display/DisplayObject.h"
#include "platform/base/WalkList.h"

namespace tobrik::display {

/// A display object made of others, which it owns and draws in order, the last on top. Disposing it disposes them, so
/// take out first whatever is to live on.
class Sprite : public DisplayObject {
public:
    /// A child leaves its former parent. One that is already here only changes its place.
    void addChild(Ref<DisplayObject> child);

    /// An index beyond the end appends.
    void addChildAt(Ref<DisplayObject> child, int index);

    /// Does not dispose the child. Null, or an object that is not a child, changes nothing.
    void removeChild(const Ref<DisplayObject>& child);

    int numChildren() const { return static_cast<int>(mChildren.size()); }
    DisplayObject* getChildAt(int index) const { return mChildren[index].get(); }

    /// -1 for an object that is not a child.
    int getChildIndex(const Ref<DisplayObject>& child) const { return mChildren.indexOf(child); }

    void render(RenderSupport& support, double parentAlpha) override;

protected:
    void onDispose() override;

private:
    void addContentTo(Bounds& bounds, const Transform& transform) const override;
    void announceAddedToStage() override;

    WalkList<Ref<DisplayObject>> mChildren;
};

} // namespace tobrik::display
