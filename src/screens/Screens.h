/*
 * Joins the two interfaces through which lower layers ask for screens into one shared object.
 * Callers never get a screen back, only the paired show and close calls. The sole state is a set
 * of weak handles, written by a show and read by its close.
 */
#pragma once

#include "game/IGameScreens.h"
#include "game/profile/IProfileScreens.h"
#include "platform/base/Singleton.h"

namespace tobrik {

class XScreen;

/// Opens and closes screens for the game and the profile, which lie below this layer and know no screen's class.
class Screens final : public IDisposable, public IGameScreens, public IProfileScreens {
public:
    static Screens& getInstance() { return Singleton<Screens>::get(); }

    void showRoot(const Callback<>& onReady) override;

    // Needs the root: call `showRoot` first, because the reference comes from dereferencing its
    // instance.
    IXEventDispatcher& menuEvents() override;

    void showMenuBackground() override;
    void closeMenuBackground() override;
    void showLoading() override;
    void closeLoading() override;
    void showMainMenu() override;

    void showGameoverlay() override;
    void closeGameoverlay() override;
    void showPauseMenu() override;
    void closePauseMenu() override;
    void showGameOver() override;
    void closeGameOver() override;
    void showTutorialOverlay() override;
    void getHudAreas(std::vector<Rectangle>& areas) override;

    void showVersionTooOld() override;
    void showOkPopUp(std::string_view title, std::string_view message, const Callback<int>& onResult) override;
    void showPleaseWait(std::string_view message) override;
    void closePleaseWait() override;

private:
    // Weak, so that a screen which closes itself, as the game over screen does, isn't kept alive
    // from here.
    Weak<XScreen> mGameoverlay;
    Weak<XScreen> mPauseMenu;
    Weak<XScreen> mGameOver;
    Weak<XScreen> mPleaseWait;
};

} // namespace tobrik
