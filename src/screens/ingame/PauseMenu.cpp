/*
 * Turns the pause menu's buttons and the menu event into a resumed run, the highscore list or the
 * way home. Both ways back into the run meet in `continuePlaying`.
 */
#include "screens/ingame/PauseMenu.h"

#include "game/Game.h"
#include "game/level/Level.h"
#include "screens/Highscore.h"
#include "screens/Root.h"
#include "screens/utils/Elements.h"
#include "system/dwh/TrackingManager.h"
#include "system/ui/XButton.h"

namespace tobrik {

void PauseMenu::onCreated() {
    load("PauseMenu.xml");
}

void PauseMenu::onLoadComplete() {
    TrackingManager::getInstance().trackPageView("PauseMenu");
    addWobble(requireElement(*this, "uiTitle"), GENTLE_WOBBLE);
    // Set before the base class runs, which picks a picture only where none has been named.
    setMenuButton(Root::MENU_BUTTON_X);
    TobrikScreen::onLoadComplete();
}

void PauseMenu::onButtonClick(XButton& button) {
    const std::string_view name = button.name();
    if (name == "uiBt1") {
        continuePlaying();
    } else if (name == "uiBt2") {
        // The menu stays open beneath the list, and the run isn't resumed.
        Root::addScreen(make<Highscore>(Level::getInstance()->getLevelID()));
    } else if (name == "uiBt3") {
        close();
        Game::getInstance().setState(Game::GAME_STATE_START_MENU);
    }
    TobrikScreen::onButtonClick(button);
}

void PauseMenu::onMenuButton(XEvent& event) {
    // Unstopped, the same press would go on to the play mode's listener.
    event.setStop(true);
    continuePlaying();
}

void PauseMenu::continuePlaying() {
    close();
    Game::getInstance().resume();
}

} // namespace tobrik
