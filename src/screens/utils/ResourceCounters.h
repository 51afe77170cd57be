#pragma once

#include "system/basic/BaseObject.h"

namespace tobrik {

class XDisplayObject;
class XText;

/// Keeps a screen's "uiDiamondText" and "uiTomatoText" (see the template "tCounters") in step with the profile.
/// Register it as a child of the screen, then let the profile `tell`.
class ResourceCounters final : public BaseObject {
public:
    explicit ResourceCounters(XDisplayObject& screen);

private:
    void onResourceUpdate(XEvent& event);

    const Weak<XText> mEmeralds;
    const Weak<XText> mTomatoes;
};

} // namespace tobrik
