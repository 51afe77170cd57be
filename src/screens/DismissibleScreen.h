#pragma once

#include "screens/TobrikScreen.h"

namespace tobrik {

/// A screen that the menu button and the Back key close, without the screens beneath hearing of it.
class DismissibleScreen : public TobrikScreen {
protected:
    void onMenuButton(XEvent& event) override {
        event.setStop(true);
        close();
    }
};

} // namespace tobrik
