#pragma once

#include "screens/TobrikScreen.h"

namespace tobrik {

class LevelCarousel;

/// The hub between runs: the player's resources, the levels to start or unlock, and the ways to the other screens.
class MainMenu final : public TobrikScreen {
public:
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;
    void setUpUserButton();
    void showUserName();

    void chooseLevel(int level);
    void onUnlockAnswer(int result);
    void onUnlockReply(Request& request);

    void onMenuButton(XEvent& event) override;

    Ref<LevelCarousel> mCarousel;
    Weak<XButton> mUserButton;
    int mLevelToUnlock = -1;
};

} // namespace tobrik
