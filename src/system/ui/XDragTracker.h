#pragma once

#include "platform/base/Singleton.h"
#include "system/basic/BaseObject.h"

namespace tobrik {

class InputEvent;
class XDisplayObject;

/// Follows the one element that is being dragged, wherever the touch goes, and has the UI manager announce the slide.
class XDragTracker final : public BaseObject {
public:
    static XDragTracker& getInstance() { return Singleton<XDragTracker>::get(); }

    /// Null while nothing is dragged.
    XDisplayObject* element() const { return mElement.get(); }

    /// Does nothing while another drag goes on. `x` is the touch's, in UI units.
    void begin(XDisplayObject& element, double x);

    /// If the element is being dragged, ends that without a word.
    void forget(const XDisplayObject& element);

private:
    void onMove(InputEvent& event);
    void onFinished();
    void end();

    Weak<XDisplayObject> mElement;
    double mLastX = 0;
};

} // namespace tobrik
