#pragma once

#include "platform/base/Callback.h"
#include "platform/base/WalkList.h"
#include "system/math/M3D.h"

#include <optional>

namespace tobrik {

class XAnimation;
class XEvent;

/// What an element pushes onto the render manager's stacks while it and its children are drawn.
struct XLook {
    M3D transform;
    std::optional<M3D> color;
    double alpha = 1;
};

/// The animations of one element, in the order in which they were added.
class XAnimationList final : public IDisposable {
public:
    void add(Ref<XAnimation> animation);

    /// Adds an animation that, when it ends, leaves the list and is queued for disposal. Then `onEnd` is called.
    void playOnce(Ref<XAnimation> animation, const Callback<>& onEnd);

    void remove(const XAnimation* animation) { mEntries.remove(animation); }
    void clear() { mEntries.clear(); }

    /// Brings all to the present time. Doing so before `applyTo` keeps one that has ended and left out of the frame:
    /// after a long frame its values lie far beyond its end.
    void advance();

    /// Puts the animations in front of a look, so that the first acts first.
    void applyTo(XLook& look) const;

private:
    struct Entry {
        Ref<XAnimation> animation;
        Callback<> onEnd;

        bool operator==(const XAnimation* other) const { return animation == other; }
    };

    void onAnimationEnd(XEvent& event);
    void onDispose() override { clear(); }

    WalkList<Entry> mEntries;
};

} // namespace tobrik
