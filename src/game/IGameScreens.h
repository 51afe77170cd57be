#pragma once

#include "platform/base/Rectangle.h"
#include "system/events/IXEventDispatcher.h"

#include <vector>

namespace tobrik {

/// The screens that the game opens, each on top of all others. Closing one that is not open, or is already closing,
/// does nothing.
class IGameScreens {
public:
    /// Sent by `menuEvents()` for the menu button and the Back key, where the newest screen does not answer them.
    static constexpr EventType MENU_BUTTON_EVENT = "overlayMenubutton";

    /// Whoever wires the layers sets the screens before the start-up, and keeps them alive.
    static void set(const Weak<IGameScreens>& screens) { sScreens = screens; }
    static IGameScreens& get() { return *sScreens; }

    virtual ~IGameScreens() = default;

    /// Adds the root screen to the UI manager, and calls back once it has loaded its layout.
    virtual void showRoot(const Callback<>& onReady) = 0;

    virtual IXEventDispatcher& menuEvents() = 0;

    virtual void showMenuBackground() = 0;
    virtual void closeMenuBackground() = 0;
    virtual void showLoading() = 0;
    virtual void closeLoading() = 0;
    virtual void showMainMenu() = 0;

    virtual void showGameoverlay() = 0;
    virtual void closeGameoverlay() = 0;
    virtual void showPauseMenu() = 0;
    virtual void closePauseMenu() = 0;
    virtual void showGameOver() = 0;
    virtual void closeGameOver() = 0;
    virtual void showTutorialOverlay() = 0;

    /// Fills the list with where the HUD and the buttons over it draw, in UI units on the canvas: nothing while the HUD
    /// is closed. A list that is used again allocates nothing.
    virtual void getHudAreas(std::vector<Rectangle>& areas) = 0;

private:
    static inline Weak<IGameScreens> sScreens;
};

} // namespace tobrik
