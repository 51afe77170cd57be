#pragma once

#include "platform/overlay/OverlayContainer.h"

namespace tobrik {

/// One layer of the debug overlay. All tabs share an area at the bottom of the stage.
class ConsoleTab : public platform::OverlayContainer {
public:
    virtual void resize(const Rectangle& rect) { mRect = rect; }

protected:
    const Rectangle& rect() const { return mRect; }

private:
    Rectangle mRect{0, 0, 100, 100};
};

} // namespace tobrik
