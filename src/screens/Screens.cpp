/*
 * Makes screens and hands them to the root, which puts each on top of the others. Screens that
 * must be closed from outside are remembered in weak handles, and the matching close call goes
 * through the handle. The root itself goes straight to the UI manager, and has to come first,
 * since `Root::addScreen` does nothing before its layout has loaded.
 */
#include "screens/Screens.h"

#include "screens/Root.h"
#include "screens/VersionTooOld.h"
#include "screens/ingame/GameOver.h"
#include "screens/ingame/Gameoverlay.h"
#include "screens/ingame/PauseMenu.h"
#include "screens/ingame/TutorialOverlay.h"
#include "screens/menu/MainMenu.h"
#include "screens/utils/Elements.h"
#include "screens/utils/Loading.h"
#include "screens/utils/MenuBackground.h"
#include "screens/utils/PleaseWait.h"
#include "screens/utils/PopUp.h"
#include "system/ui/XUIManager.h"

namespace tobrik {
namespace {

// The lower layers repeat these values in their own interfaces, so a change on one side alone must
// stop the build.
static_assert(Root::MENU_BUTTON_EVENT == IGameScreens::MENU_BUTTON_EVENT);
static_assert(PopUp::RESULT_OK == IProfileScreens::RESULT_OK);

Ref<XScreen> show(const Ref<XScreen>& screen) {
    Root::addScreen(screen);
    return screen;
}

// A screen may have closed itself or never been shown, so a stale or empty handle is passed over.
void close(const Weak<XScreen>& screen) {
    if (screen && screen->isValid()) {
        screen->close();
    }
}

} // namespace

void Screens::showRoot(const Callback<>& onReady) {
    XUIManager::getInstance().addChild(make<Root>(onReady));
}

IXEventDispatcher& Screens::menuEvents() {
    return *Root::getInstance();
}

void Screens::showMenuBackground() {
    show(make<MenuBackground>());
}

// No handle is kept for this one: the class finds its own screen.
void Screens::closeMenuBackground() {
    MenuBackground::hide();
}

void Screens::showLoading() {
    show(make<Loading>());
}

void Screens::closeLoading() {
    Loading::hide();
}

void Screens::showMainMenu() {
    show(make<MainMenu>());
}

void Screens::showGameoverlay() {
    // Showing again replaces the handle, and a later close reaches only the newer screen.
    mGameoverlay = show(make<Gameoverlay>());
}

void Screens::closeGameoverlay() {
    close(mGameoverlay);
}

void Screens::showPauseMenu() {
    mPauseMenu = show(make<PauseMenu>());
}

void Screens::closePauseMenu() {
    close(mPauseMenu);
}

void Screens::showGameOver() {
    mGameOver = show(make<GameOver>());
}

void Screens::closeGameOver() {
    close(mGameOver);
}

void Screens::showTutorialOverlay() {
    show(make<TutorialOverlay>());
}

// Drops what the caller's list held, so it comes back empty while no HUD is open.
void Screens::getHudAreas(std::vector<Rectangle>& areas) {
    areas.clear();
    if (mGameoverlay && mGameoverlay->isValid() && !mGameoverlay->isClosed()) {
        addDrawnAreas(*mGameoverlay, areas);
        // These buttons belong to the root and not to the HUD, so the HUD's own areas lack them. A
        // name that isn't found is skipped.
        for (const char* name : {"uiBtMenu", "uiBtSound", "uiBtFullscreen"}) {
            if (XDisplayObject* button = Root::getInstance()->getChildByName(name)) {
                addDrawnAreas(*button, areas);
            }
        }
    }
}

void Screens::showVersionTooOld() {
    show(make<VersionTooOld>());
}

void Screens::showOkPopUp(std::string_view title, std::string_view message, const Callback<int>& onResult) {
    show(PopUp::createOkPopUp(title, message, onResult));
}

void Screens::showPleaseWait(std::string_view message) {
    mPleaseWait = show(make<PleaseWait>(message));
}

void Screens::closePleaseWait() {
    close(mPleaseWait);
}

} // namespace tobrik
