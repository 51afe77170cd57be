/*
 * Takes the program from launch to the boot mode in two steps. The first readies the managers and
 * hands four tasks to one group. When that group reports back, the second completes the system
 * set-up and enters the boot mode, which is held in a member so that it can be recognised when it
 * is left.
 */
#include "game/AppManager.h"

#include "enums/Resources.h"
#include "game/ConfigUtil.h"
#include "game/gamemode/GameModeBoot.h"
#include "game/profile/ProfileManager.h"
#include "system/browsergame/achievements/Achievement.h"
#include "system/config/ConfigManager.h"
#include "system/dwh/TrackingManager.h"
#include "system/gamemode/GameModeManager.h"
#include "system/hardware/MotionManager.h"
#include "system/load/TaskGroups.h"
#include "system/locale/LocalisationManager.h"
#include "system/network/SecurityManager.h"
#include "system/utils/Globals.h"

#include <nlohmann/json.hpp>

namespace tobrik {

void AppManager::init() {
    BaseApp::init();
    ConfigManager::getInstance().setData(ConfigManager::ATF_QUALITY, "");
    MotionManager::getInstance().init();
    LocalisationManager& localisation = LocalisationManager::getInstance();
    // The language is set before localisation itself runs as one of the tasks below.
    LocalisationManager::setLanguage(localisation.getDefaultLanguage());

    const TaskList tasks{make<ConfigUtil>(), TrackingManager::initTask(Globals::getInstance().getValue("TrackerID")),
                         &SecurityManager::getInstance(), &localisation};
    registerChild(make<ParallelTasks>(tasks, Callback<>(this, &AppManager::onStartUpTasksFinished)))->startTask();
}

void AppManager::onAchievementSolved(XEvent& event) {
    // An event that carries no achievement pays nothing.
    if (const auto* achievement = event.getData<Achievement>()) {
        ProfileManager::getInstance().add(achievement->getReward());
    }
}

void AppManager::onStartUpTasksFinished() {
    initSystem();
    // Leads from a type to the name of its constant, such as from mtx to MTX.
    for (const auto& [type, name] : Resources::reverse) {
        ResourceBundle::sReverseMap.emplace(type, name);
    }
    // Stored before the mode is entered, because onLeaveGameMode compares against this member.
    mGameModeBoot = make<GameModeBoot>();
    GameModeManager::getInstance().setGameMode(mGameModeBoot);
}

void AppManager::onLeaveGameMode(GameMode* oldMode) {
    if (oldMode == mGameModeBoot.get()) {
        mGameModeBoot = kill(mGameModeBoot);
    }
}

} // namespace tobrik
