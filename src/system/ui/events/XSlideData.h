#pragma once

namespace tobrik {

class XDisplayObject;

/// The data of `XDisplayObject::SLIDE_EVENT`: one step of a drag.
struct XSlideData {
    XDisplayObject* element; ///< on which the drag began
    double delta;            ///< in UI units; positive to the left
};

} // namespace tobrik
