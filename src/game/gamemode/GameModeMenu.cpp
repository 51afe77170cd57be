/*
 * Opens the menu background and then the main menu, with a login in between if the player has none
 * yet. While that runs, the loading screen is up, and onLoginFinished() takes over when it ends.
 */
#include "game/gamemode/GameModeMenu.h"

#include "game/AppManager.h"
#include "game/IGameScreens.h"
#include "game/profile/ProfileManager.h"
#include "system/browsergame/achievements/AchievementManager.h"
#include "system/config/ConfigManager.h"

namespace tobrik {

void GameModeMenu::onEnter() {
    IGameScreens& screens = IGameScreens::get();
    screens.showMenuBackground();
    if (ProfileManager::getInstance().isLoggedIn()) {
        screens.showMainMenu();
    } else {
        screens.showLoading();
        ProfileManager::getInstance().init({this, &GameModeMenu::onLoginFinished});
    }
}

// It gets no result of the login and opens the menu either way. A player who is already logged in
// never comes through here, so coming back from a level adds no second achievement listener.
void GameModeMenu::onLoginFinished() {
    IGameScreens::get().closeLoading();
    AchievementManager& achievements = AchievementManager::getInstance();
    achievements.fromObject(ConfigManager::data("achievements"));
    achievements.addXEventListener(AchievementManager::ACHIEVEMENT_SOLVED,
                                   {&AppManager::getInstance(), &AppManager::onAchievementSolved});
    IGameScreens::get().showMainMenu();
}

} // namespace tobrik
