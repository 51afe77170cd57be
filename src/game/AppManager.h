#pragma once

#include "platform/base/Singleton.h"
#include "system/app/BaseApp.h"

namespace tobrik {

class GameModeBoot;

/// The game's application shell. It runs the start-up tasks, hands over to the boot mode, and pays the rewards of
/// achievements.
class AppManager final : public BaseApp {
public:
    static AppManager& getInstance() { return Singleton<AppManager>::get(); }

    void init() override;

    void onAchievementSolved(XEvent& event);

private:
    void onStartUpTasksFinished();
    void onLeaveGameMode(GameMode* oldMode) override;

    Ref<GameModeBoot> mGameModeBoot;
};

} // namespace tobrik
