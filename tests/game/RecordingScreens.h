/*
 * Replaces the game's screens with a set of names that a test can query, and doubles as the source
 * of menu events. A show call inserts a name and the matching close call erases it.
 */
#pragma once

#include "game/IGameScreens.h"
#include "system/events/XEventDispatcher.h"

#include <set>
#include <string>

namespace tobrik {
class XImage;
}

namespace tobrik::test {

/// Stands in for the screens: it notes which are open, and has only the two pictures that the hero tints.
class RecordingScreens final : public XEventDispatcher, public IGameScreens {
public:
    // Dispatches on the object that menuEvents() returns, so listeners registered there hear it.
    void pressMenuButton() { dispatchSimpleXEvent(MENU_BUTTON_EVENT); }

    void showRoot(const Callback<>& onReady) override;
    IXEventDispatcher& menuEvents() override { return *this; }

    void showMenuBackground() override { open.insert("MenuBackground"); }
    void closeMenuBackground() override { open.erase("MenuBackground"); }
    void showLoading() override { open.insert("Loading"); }
    void closeLoading() override { open.erase("Loading"); }
    void showMainMenu() override { open.insert("MainMenu"); }
    void showGameoverlay() override { open.insert("Gameoverlay"); }
    void closeGameoverlay() override { open.erase("Gameoverlay"); }
    void showPauseMenu() override { open.insert("PauseMenu"); }
    void closePauseMenu() override { open.erase("PauseMenu"); }
    void showGameOver() override { open.insert("GameOver"); }
    void closeGameOver() override { open.erase("GameOver"); }
    void showTutorialOverlay() override { open.insert("TutorialOverlay"); }
    void getHudAreas(std::vector<Rectangle>& areas) override { areas.clear(); }

    // Erasing by name removes every equal entry, so one close undoes two shows. Until then count()
    // tells a double show apart from a single one.
    std::multiset<std::string> open;
    // Null until showRoot() has run.
    Ref<XImage> vignette;
    Ref<XImage> tomatoIcon;
};

} // namespace tobrik::test
