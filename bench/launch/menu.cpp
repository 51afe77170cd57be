// The game on the desktop's own platform and loop, in the user folder that the argument names. It says when it has
// shown the first frame of the loaded main menu, and ends.

#include "app/Main.h"
#include "app/UserFolder.h"
#include "platform/Application.h"
#include "platform/Stage.h"
#include "platform/Worker.h"
#include "platform/desktop/DesktopPlatform.h"
#include "screens/Root.h"
#include "screens/menu/MainMenu.h"
#include "system/gfx/RenderManager.h"
#include "system/ui/XUIManager.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace tobrik;

class MenuWatch final : public BaseObject {
public:
    MenuWatch() {
        constexpr int AFTER_THE_GAME = -1000;
        registerXEventListener(RenderManager::getInstance(), RenderManager::CLEAR_EVENT, {this, &MenuWatch::onDraw});
        registerEventListener(Platform::get().stage(), platform::Stage::ENTER_FRAME, {this, &MenuWatch::onFrameEnd},
                              AFTER_THE_GAME);
    }

private:
    void onDraw() {
        auto* const menu = dynamic_cast<MainMenu*>(XUIManager::getInstance().getFocusScreen());
        // The pictures of the level cards are read after the layout.
        mMenuIsDrawn = menu && menu->getChildByName("uiTitle") && !Platform::get().worker().isBusy();
    }

    void onFrameEnd() {
        if (mMenuIsDrawn) {
            std::puts("ready");
            std::fflush(stdout);
            Platform::get().application().exit();
        }
    }

    bool mMenuIsDrawn = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return EXIT_FAILURE;
    }
    const UserFolder userFolder(argv[1]);
    platform::DesktopPlatform desktop({.userFolder = argv[1], .serverFolder = userFolder.serverFolder("")});
    const Main game(userFolder);
    const auto watch = make<MenuWatch>();
    return desktop.run();
}
