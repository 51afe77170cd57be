#pragma once

#include "screens/TobrikScreen.h"

namespace tobrik {

/// Lies over a paused run, and leads back into it, to the highscores or to the main menu.
class PauseMenu final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;
    void onMenuButton(XEvent& event) override;
    void continuePlaying();
};

} // namespace tobrik
